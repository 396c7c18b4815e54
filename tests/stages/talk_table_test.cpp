// The dialogue table against the list of every line the talk panel may show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "stages/talk_table.h"

using game::Talk;

namespace {

// Pairs one line of dialogue with the names of the conversations that contain it. The names are
// matched as plain strings against the keys of TalkFields, so the spelling has to agree exactly.
struct Listed {
    const char* line;
    std::vector<std::string> fields;  // every conversation that shows it, in the list's order
};

// Every line the talk panel may show, in order; a line shown by several conversations is
// listed once. "\n" is the line break inside STAGE1_NPC3's line.
const std::vector<Listed>& ListedLines() {
    // The order of the rows is part of the data, because a conversation's lines are collected from
    // top to bottom. STAGE1_NPC1 heads the first three rows, so its conversation is those three
    // lines in that order. A shared line has a single position that counts for all its
    // conversations: "큭~!" stands above the other lines of stages 2, 5, 8 and 10's CLEAR lists and
    // so opens all four. Moving that row below stage 5's own CLEAR line would make the test expect
    // the two swapped there.
    static const std::vector<Listed> lines{
        {"오늘 네 남친이 안보이네", {"STAGE1_NPC1"}},
        {"납치된 것 같으니 구해보자", {"STAGE1_NPC1"}},
        {"같이 가 줄게", {"STAGE1_NPC1"}},
        {"좋은 날씨네.", {"STAGE1_NPC2"}},
        {"학교 뒤에서 패거리들이 \n 또 모여서 무슨 짓을 벌이려고 하는 것 같은데...", {"STAGE1_NPC3"}},
        {"숙제 안 했는데 큰일났네", {"STAGE1_NPC4"}},
        {"→, → 빠르게 입력하면 달릴 수 있어", {"STAGE1_NPC5"}},
        {"P, P, P, ← → P 를 입력하면 더 강한 기술이 나갈거야", {"STAGE1_NPC5"}},
        {"적을 처치하고 얻는 보석으로 기술을 구입해서 콤보를 강화해봐", {"STAGE1_NPC6", "STAGE1_NPC7"}},
        {"여기에 패거리들이 많이 있으니까 조심해", {"STAGE2_NPC1"}},
        {"해안가에 무서운 애들이 많아", {"STAGE3_NPC1"}},
        {"보통 놈들이 아니니까 조심해야 할 거야", {"STAGE3_NPC1"}},
        {"배를 타려면 여기를 지나가야 해", {"STAGE4_NPC1"}},
        {"산 속에서 길을 잃지 않도록 해", {"STAGE5_NPC1"}},
        {"왠지 으스스한데...", {"STAGE6_NPC1"}},
        {"무섭당", {"STAGE6_NPC1"}},
        {"여긴 오래전 버려진 광산인가봐", {"STAGE7_NPC1"}},
        {"이 앞에 괴물이 가득한거 같아", {"STAGE8_NPC1"}},
        {"황량한 벌판이네", {"STAGE9_NPC1"}},
        {"여기엔 뭐가 있을까?", {"STAGE9_NPC1"}},
        {"여긴 너무 덥다", {"STAGE10_NPC1"}},
        {"말라죽기 전에 빨리 지나가야 돼", {"STAGE10_NPC1"}},
        {"공장이야", {"STAGE11_NPC1"}},
        {"로봇들이 가득한 걸", {"STAGE11_NPC1"}},
        {"이놈들!!!", {"STAGE1_BOSS_MEET"}},
        {"학교에서 싸움이라니", {"STAGE1_BOSS_MEET"}},
        {"선생님이 혼을 내주마", {"STAGE1_BOSS_MEET"}},
        {"으~~윽!", {"STAGE1_BOSS_CLEAR"}},
        {"강하구나", {"STAGE1_BOSS_CLEAR"}},
        {"나는 더 이상 너를 막을 힘이 없다.", {"STAGE1_BOSS_CLEAR"}},
        {"가거라", {"STAGE1_BOSS_CLEAR"}},
        {"뭐야?", {"STAGE2_BOSS_MEET"}},
        {"나한테 덤빈걸 후회하게 해줄게", {"STAGE2_BOSS_MEET"}},
        {"큭~!", {"STAGE2_BOSS_CLEAR", "STAGE5_BOSS_CLEAR", "STAGE8_BOSS_CLEAR", "STAGE10_BOSS_CLEAR"}},
        {"나는 모르는 일이야", {"STAGE2_BOSS_CLEAR"}},
        {"해안가에 가봐", {"STAGE2_BOSS_CLEAR"}},
        {"우리한테 시비를 걸다니 간도 크구나", {"STAGE3_BOSS_MEET"}},
        {"남친이라고?", {"STAGE3_BOSS_CLEAR"}},
        {"어떤 남자가 배타고 가는 걸 봤지", {"STAGE3_BOSS_CLEAR"}},
        {"배를 타고 다른 섬으로 가야 될거다", {"STAGE3_BOSS_CLEAR"}},
        {"배를 내 줄 순 없다", {"STAGE4_BOSS_MEET"}},
        {"으윽!", {"STAGE4_BOSS_CLEAR"}},
        {"자, 여기 배가 있으니 타고 꺼져버려", {"STAGE4_BOSS_CLEAR"}},
        {"신성한 산을 해치다니..", {"STAGE5_BOSS_MEET"}},
        {"용서할 수 없다", {"STAGE5_BOSS_MEET"}},
        {"나는 이렇게 쓰러지지만 이 앞은 힘겨울 것이다.", {"STAGE5_BOSS_CLEAR"}},
        {"내 소중한 시체들을 엉망으로 만드는 것이 너였구나", {"STAGE6_BOSS_MEET"}},
        {"각오해라", {"STAGE6_BOSS_MEET"}},
        {"저기 동굴로 지나가거라", {"STAGE6_BOSS_CLEAR"}},
        {"동굴을 지키는 문지기는 뭘 하고 있는거냐", {"STAGE7_BOSS_MEET"}},
        {"이런 조무래기한테 당하다니", {"STAGE7_BOSS_MEET"}},
        {"여기서 더 앞으로 내려가면 죽음밖에 없을 것이다.", {"STAGE7_BOSS_CLEAR"}},
        {"여기서 나가려면 나를 통과해야 한다.", {"STAGE8_BOSS_MEET"}},
        {"죽음이 두렵지 않다면 덤벼라!", {"STAGE8_BOSS_MEET"}},
        {"여기를 지나가면 밖으로 나갈 수 있을 것이다.", {"STAGE8_BOSS_CLEAR"}},
        {"여기는 애들이 올 곳이 아니다.", {"STAGE9_BOSS_MEET"}},
        {"당장 나가지 않으면 다칠 것이다.", {"STAGE9_BOSS_MEET"}},
        {"헉~헉~", {"STAGE9_BOSS_CLEAR"}},
        {"이런 곳에 네 남친이 있으거라고 생각하다니...", {"STAGE9_BOSS_CLEAR"}},
        {"더 이상 앞으로 가지 말 것을 경고한다.", {"STAGE9_BOSS_CLEAR"}},
        {"여기는 군사 지역이다.", {"STAGE10_BOSS_MEET"}},
        {"당장 나가라", {"STAGE10_BOSS_MEET"}},
        {"강하군", {"STAGE10_BOSS_CLEAR"}},
        {"너 정도면 이 뒤에 공장에서 일어나는 일을 막을 수 있겠다.", {"STAGE10_BOSS_CLEAR"}},
        {"우리의 세계 정복을 방해하러 온 것이냐?", {"STAGE11_BOSS_MEET"}},
        {"당장 없애주지", {"STAGE11_BOSS_MEET"}},
        {"크~~으~~윽!", {"STAGE11_BOSS_CLEAR"}},
        {"세계 정복이 물거품이 되다니...", {"STAGE11_BOSS_CLEAR"}},
        {"네 녀석을 남자친구따윈 관심없다.", {"STAGE11_BOSS_CLEAR"}},
        {"이렇게 된 이상 이곳을 폭파해서 같이 죽자.", {"STAGE11_BOSS_CLEAR"}},
    };
    return lines;
}

// Maps the name of a conversation to the address of its list in the table. C++ can't look a static
// member up by its name, so the pairing is written out by hand. Holding pointers means the
// comparison reads the table itself and not a copy made here. A new conversation needs an entry
// here and at least one row in the list above, or the size check and the name check no longer
// agree.
const std::map<std::string, const std::vector<std::string>*>& TalkFields() {
    static const std::map<std::string, const std::vector<std::string>*> fields{
        {"STAGE1_NPC1", &Talk::STAGE1_NPC1},
        {"STAGE1_NPC2", &Talk::STAGE1_NPC2},
        {"STAGE1_NPC3", &Talk::STAGE1_NPC3},
        {"STAGE1_NPC4", &Talk::STAGE1_NPC4},
        {"STAGE1_NPC5", &Talk::STAGE1_NPC5},
        {"STAGE1_NPC6", &Talk::STAGE1_NPC6},
        {"STAGE1_NPC7", &Talk::STAGE1_NPC7},
        {"STAGE2_NPC1", &Talk::STAGE2_NPC1},
        {"STAGE3_NPC1", &Talk::STAGE3_NPC1},
        {"STAGE4_NPC1", &Talk::STAGE4_NPC1},
        {"STAGE5_NPC1", &Talk::STAGE5_NPC1},
        {"STAGE6_NPC1", &Talk::STAGE6_NPC1},
        {"STAGE7_NPC1", &Talk::STAGE7_NPC1},
        {"STAGE8_NPC1", &Talk::STAGE8_NPC1},
        {"STAGE9_NPC1", &Talk::STAGE9_NPC1},
        {"STAGE10_NPC1", &Talk::STAGE10_NPC1},
        {"STAGE11_NPC1", &Talk::STAGE11_NPC1},
        {"STAGE1_BOSS_MEET", &Talk::STAGE1_BOSS_MEET},
        {"STAGE1_BOSS_CLEAR", &Talk::STAGE1_BOSS_CLEAR},
        {"STAGE2_BOSS_MEET", &Talk::STAGE2_BOSS_MEET},
        {"STAGE2_BOSS_CLEAR", &Talk::STAGE2_BOSS_CLEAR},
        {"STAGE5_BOSS_CLEAR", &Talk::STAGE5_BOSS_CLEAR},
        {"STAGE8_BOSS_CLEAR", &Talk::STAGE8_BOSS_CLEAR},
        {"STAGE10_BOSS_CLEAR", &Talk::STAGE10_BOSS_CLEAR},
        {"STAGE3_BOSS_MEET", &Talk::STAGE3_BOSS_MEET},
        {"STAGE3_BOSS_CLEAR", &Talk::STAGE3_BOSS_CLEAR},
        {"STAGE4_BOSS_MEET", &Talk::STAGE4_BOSS_MEET},
        {"STAGE4_BOSS_CLEAR", &Talk::STAGE4_BOSS_CLEAR},
        {"STAGE5_BOSS_MEET", &Talk::STAGE5_BOSS_MEET},
        {"STAGE6_BOSS_MEET", &Talk::STAGE6_BOSS_MEET},
        {"STAGE6_BOSS_CLEAR", &Talk::STAGE6_BOSS_CLEAR},
        {"STAGE7_BOSS_MEET", &Talk::STAGE7_BOSS_MEET},
        {"STAGE7_BOSS_CLEAR", &Talk::STAGE7_BOSS_CLEAR},
        {"STAGE8_BOSS_MEET", &Talk::STAGE8_BOSS_MEET},
        {"STAGE9_BOSS_MEET", &Talk::STAGE9_BOSS_MEET},
        {"STAGE9_BOSS_CLEAR", &Talk::STAGE9_BOSS_CLEAR},
        {"STAGE10_BOSS_MEET", &Talk::STAGE10_BOSS_MEET},
        {"STAGE11_BOSS_MEET", &Talk::STAGE11_BOSS_MEET},
        {"STAGE11_BOSS_CLEAR", &Talk::STAGE11_BOSS_CLEAR},
    };
    return fields;
}

}  // namespace
// Walking the list in order gives each conversation its lines in showing order; the table must
// hold exactly those, byte for byte, and nothing else.
TEST(TalkTable, EveryConversationShowsExactlyTheListedLinesInOrder) {
    // Turns the list inside out, from line to conversations into conversation to lines.
    // STAGE2_BOSS_CLEAR, for example, ends up with "큭~!", "나는 모르는 일이야" and "해안가에 가봐".
    std::map<std::string, std::vector<std::string>> expected;
    // operator[] creates an empty vector the first time a name turns up, so a conversation gets a
    // key only if some row names it. One with no lines at all would therefore be missing from the
    // result, not present and empty.
    for (const Listed& listed : ListedLines())
        for (const std::string& field : listed.fields) expected[field].push_back(listed.line);

    // Equal sizes, together with the lookup of each name below, prove that both sides hold the
    // same 39 names. The size alone would miss a name misspelt in all its rows, and the lookup
    // alone would miss a surplus name in the list.
    ASSERT_EQ(expected.size(), TalkFields().size());
    for (const auto& [field, lines] : TalkFields()) {
        // Has to come before expected[field], which would insert an empty vector for an unknown
        // name and report a difference in lines instead of a missing conversation.
        ASSERT_TRUE(expected.count(field)) << field;
        // Compares count, order and bytes at once. It is an EXPECT, so one wrong conversation
        // doesn't hide the others.
        EXPECT_EQ(*lines, expected[field]) << field;
    }
}

// Makes sure the break is one real newline character and not a backslash followed by the letter n,
// which a panel would draw as text.
TEST(TalkTable, TheClassroomLineBreaksInsideTheLine) {
    // Stops the test here if the list is empty, since index 0 would then be out of bounds.
    ASSERT_EQ(Talk::STAGE1_NPC3.size(), 1u);
    const std::string& line = Talk::STAGE1_NPC3[0];
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.find('\\'), std::string::npos);
    // Takes three bytes starting one before the newline, which shows that a space stands on either
    // side of it. Offsets in a UTF-8 string count bytes, and since both neighbours are one-byte
    // spaces the slice cuts no Korean character in half.
    EXPECT_EQ(line.substr(line.find('\n') - 1, 3), " \n ");
}

// The lookups the conversations use: stage slot n reads stage n + 1's lists.
TEST(TalkTable, StageSlotsPickTheirStagesConversations) {
    // Holds addresses and not contents, so the test can tell which list a lookup picked even if
    // two lists had the same text.
    struct Case {
        int slot;
        const std::vector<std::string>* npc;
        const std::vector<std::string>* meet;
        const std::vector<std::string>* clear;
    };
    // Covers both ends of the valid range, 0 and 10, and some slots between. Slot 9 is where the
    // stage number gains a second digit: 9 + 1 gives STAGE10.
    const Case cases[] = {
        {0, &Talk::STAGE1_NPC1, &Talk::STAGE1_BOSS_MEET, &Talk::STAGE1_BOSS_CLEAR},
        {1, &Talk::STAGE2_NPC1, &Talk::STAGE2_BOSS_MEET, &Talk::STAGE2_BOSS_CLEAR},
        {5, &Talk::STAGE6_NPC1, &Talk::STAGE6_BOSS_MEET, &Talk::STAGE6_BOSS_CLEAR},
        {9, &Talk::STAGE10_NPC1, &Talk::STAGE10_BOSS_MEET, &Talk::STAGE10_BOSS_CLEAR},
        {10, &Talk::STAGE11_NPC1, &Talk::STAGE11_BOSS_MEET, &Talk::STAGE11_BOSS_CLEAR},
    };
    for (const Case& c : cases) {
        // Equal addresses show that the lookup hands back a reference to the table's own list.
        EXPECT_EQ(&Talk::NpcLines(c.slot), c.npc) << c.slot;
        EXPECT_EQ(&Talk::BossMeet(c.slot), c.meet) << c.slot;
        EXPECT_EQ(&Talk::BossClear(c.slot), c.clear) << c.slot;
    }
    // Takes the slot just below the range, the first one past the last valid slot 10, and one
    // further out.
    for (int slot : {-1, 11, 14}) {
        // A slot without a stage gives an empty list, so a caller can loop over the result and
        // simply show nothing.
        EXPECT_TRUE(Talk::NpcLines(slot).empty()) << slot;
        EXPECT_TRUE(Talk::BossMeet(slot).empty()) << slot;
        EXPECT_TRUE(Talk::BossClear(slot).empty()) << slot;
    }
}
