/*
 * Holds the game's dialogue as constant lists and picks one by stage slot. NpcLines, BossMeet and
 * BossClear each keep a table of eleven pointers in stage order and pass it to Pick, which checks
 * the range and returns a reference, so no text is copied. The lists are ordinary static objects
 * built at run time, so the lookups must not be used from another file's static initialiser.
 */
#include "stages/talk_table.h"

#include <array>

namespace game {

// Filled at start-up, before any scene runs; nothing reads them during static initialisation.

const std::vector<std::string> Talk::STAGE1_NPC1{
    "오늘 네 남친이 안보이네",
    "납치된 것 같으니 구해보자",
    "같이 가 줄게"
};
// NpcLines does not reach this list or the other stage 1 lists from NPC2 to NPC7; code that wants
// them has to name them directly.
const std::vector<std::string> Talk::STAGE1_NPC2{"좋은 날씨네."};
// The line break is part of the text, so this remains a single entry and a single talk-key press.
// The spaces around it are kept too.
const std::vector<std::string> Talk::STAGE1_NPC3{"학교 뒤에서 패거리들이 \n 또 모여서 무슨 짓을 벌이려고 하는 것 같은데..."};
const std::vector<std::string> Talk::STAGE1_NPC4{"숙제 안 했는데 큰일났네"};
// The keys named here are fixed text. Remapping the controls does not change them, so a change to
// the default keys has to be repeated in these lines.
const std::vector<std::string> Talk::STAGE1_NPC5{
    "→, → 빠르게 입력하면 달릴 수 있어",
    "P, P, P, ← → P 를 입력하면 더 강한 기술이 나갈거야"
};
// Holds the same sentence as STAGE1_NPC7, as a separate copy; an edit to one does not reach the
// other.
const std::vector<std::string> Talk::STAGE1_NPC6{"적을 처치하고 얻는 보석으로 기술을 구입해서 콤보를 강화해봐"};
const std::vector<std::string> Talk::STAGE1_NPC7{"적을 처치하고 얻는 보석으로 기술을 구입해서 콤보를 강화해봐"};
// From stage 2 on, each stage has a single NPC list, the one NpcLines returns for its slot: stage
// 2 is slot 1.
const std::vector<std::string> Talk::STAGE2_NPC1{"여기에 패거리들이 많이 있으니까 조심해"};
const std::vector<std::string> Talk::STAGE3_NPC1{
    "해안가에 무서운 애들이 많아",
    "보통 놈들이 아니니까 조심해야 할 거야"
};
const std::vector<std::string> Talk::STAGE4_NPC1{"배를 타려면 여기를 지나가야 해"};
const std::vector<std::string> Talk::STAGE5_NPC1{"산 속에서 길을 잃지 않도록 해"};
const std::vector<std::string> Talk::STAGE6_NPC1{
    "왠지 으스스한데...",
    "무섭당"
};
const std::vector<std::string> Talk::STAGE7_NPC1{"여긴 오래전 버려진 광산인가봐"};
const std::vector<std::string> Talk::STAGE8_NPC1{"이 앞에 괴물이 가득한거 같아"};
const std::vector<std::string> Talk::STAGE9_NPC1{
    "황량한 벌판이네",
    "여기엔 뭐가 있을까?"
};
const std::vector<std::string> Talk::STAGE10_NPC1{
    "여긴 너무 덥다",
    "말라죽기 전에 빨리 지나가야 돼"
};
const std::vector<std::string> Talk::STAGE11_NPC1{
    "공장이야",
    "로봇들이 가득한 걸"
};
// The boss lists come in pairs per stage, one for the meeting and one for the clearing. The number
// of entries sets the number of lines in the talk, so this one has three and the clearing below
// has four.
const std::vector<std::string> Talk::STAGE1_BOSS_MEET{
    "이놈들!!!",
    "학교에서 싸움이라니",
    "선생님이 혼을 내주마"
};
const std::vector<std::string> Talk::STAGE1_BOSS_CLEAR{
    "으~~윽!",
    "강하구나",
    "나는 더 이상 너를 막을 힘이 없다.",
    "가거라"
};
const std::vector<std::string> Talk::STAGE2_BOSS_MEET{
    "뭐야?",
    "나한테 덤빈걸 후회하게 해줄게"
};
const std::vector<std::string> Talk::STAGE2_BOSS_CLEAR{
    "큭~!",
    "나는 모르는 일이야",
    "해안가에 가봐"
};
// A talk of one line still needs the list form, because the lookup tables store pointers to
// vectors.
const std::vector<std::string> Talk::STAGE3_BOSS_MEET{"우리한테 시비를 걸다니 간도 크구나"};
const std::vector<std::string> Talk::STAGE3_BOSS_CLEAR{
    "남친이라고?",
    "어떤 남자가 배타고 가는 걸 봤지",
    "배를 타고 다른 섬으로 가야 될거다"
};
const std::vector<std::string> Talk::STAGE4_BOSS_MEET{"배를 내 줄 순 없다"};
const std::vector<std::string> Talk::STAGE4_BOSS_CLEAR{
    "으윽!",
    "자, 여기 배가 있으니 타고 꺼져버려"
};
const std::vector<std::string> Talk::STAGE5_BOSS_MEET{
    "신성한 산을 해치다니..",
    "용서할 수 없다"
};
const std::vector<std::string> Talk::STAGE5_BOSS_CLEAR{
    "큭~!",
    "나는 이렇게 쓰러지지만 이 앞은 힘겨울 것이다."
};
const std::vector<std::string> Talk::STAGE6_BOSS_MEET{
    "내 소중한 시체들을 엉망으로 만드는 것이 너였구나",
    "각오해라"
};
const std::vector<std::string> Talk::STAGE6_BOSS_CLEAR{"저기 동굴로 지나가거라"};
const std::vector<std::string> Talk::STAGE7_BOSS_MEET{
    "동굴을 지키는 문지기는 뭘 하고 있는거냐",
    "이런 조무래기한테 당하다니"
};
const std::vector<std::string> Talk::STAGE7_BOSS_CLEAR{"여기서 더 앞으로 내려가면 죽음밖에 없을 것이다."};
const std::vector<std::string> Talk::STAGE8_BOSS_MEET{
    "여기서 나가려면 나를 통과해야 한다.",
    "죽음이 두렵지 않다면 덤벼라!"
};
const std::vector<std::string> Talk::STAGE8_BOSS_CLEAR{
    "큭~!",
    "여기를 지나가면 밖으로 나갈 수 있을 것이다."
};
const std::vector<std::string> Talk::STAGE9_BOSS_MEET{
    "여기는 애들이 올 곳이 아니다.",
    "당장 나가지 않으면 다칠 것이다."
};
const std::vector<std::string> Talk::STAGE9_BOSS_CLEAR{
    "헉~헉~",
    "이런 곳에 네 남친이 있으거라고 생각하다니...",
    "더 이상 앞으로 가지 말 것을 경고한다."
};
const std::vector<std::string> Talk::STAGE10_BOSS_MEET{
    "여기는 군사 지역이다.",
    "당장 나가라"
};
const std::vector<std::string> Talk::STAGE10_BOSS_CLEAR{
    "큭~!",
    "강하군",
    "너 정도면 이 뒤에 공장에서 일어나는 일을 막을 수 있겠다."
};
const std::vector<std::string> Talk::STAGE11_BOSS_MEET{
    "우리의 세계 정복을 방해하러 온 것이냐?",
    "당장 없애주지"
};
// The clearing talk of the last stage, reached as slot 10; slot 11 would already give the empty
// list.
const std::vector<std::string> Talk::STAGE11_BOSS_CLEAR{
    "크~~으~~윽!",
    "세계 정복이 물거품이 되다니...",
    "네 녀석을 남자친구따윈 관심없다.",
    "이렇게 된 이상 이곳을 폭파해서 같이 죽자."
};

namespace {

using Lines = std::vector<std::string>;

// Stage slot n reads stage n + 1's list.
const Lines& Pick(const std::array<const Lines*, 11>& table, int stageSlot) {
    // Shared by all three lookups and never destroyed before exit, so callers may hold the
    // reference and can treat an empty list as no talk.
    static const Lines none;
    if (stageSlot < 0 || stageSlot >= static_cast<int>(table.size())) return none;
    // Dereferences without a null check, so every one of the eleven table entries must be set.
    return *table[static_cast<size_t>(stageSlot)];
}

}  // namespace

const Lines& Talk::NpcLines(int stageSlot) {
    // Stores addresses, not copies. If an entry were left out, std::array would fill the end with
    // null pointers and still compile, and Pick would then dereference one.
    static const std::array<const Lines*, 11> table{
        &STAGE1_NPC1, &STAGE2_NPC1, &STAGE3_NPC1, &STAGE4_NPC1, &STAGE5_NPC1,  &STAGE6_NPC1,
        &STAGE7_NPC1, &STAGE8_NPC1, &STAGE9_NPC1, &STAGE10_NPC1, &STAGE11_NPC1};
    return Pick(table, stageSlot);
}

const Lines& Talk::BossMeet(int stageSlot) {
    // The order alone ties a list to its stage: entry 0 is stage 1. Swapping two entries gives
    // bosses each other's lines without any error.
    static const std::array<const Lines*, 11> table{
        &STAGE1_BOSS_MEET, &STAGE2_BOSS_MEET, &STAGE3_BOSS_MEET, &STAGE4_BOSS_MEET,
        &STAGE5_BOSS_MEET, &STAGE6_BOSS_MEET, &STAGE7_BOSS_MEET, &STAGE8_BOSS_MEET,
        &STAGE9_BOSS_MEET, &STAGE10_BOSS_MEET, &STAGE11_BOSS_MEET};
    return Pick(table, stageSlot);
}

const Lines& Talk::BossClear(int stageSlot) {
    // Must keep the same order as the table in BossMeet, so that one slot gives both talks of the
    // same boss.
    static const std::array<const Lines*, 11> table{
        &STAGE1_BOSS_CLEAR, &STAGE2_BOSS_CLEAR, &STAGE3_BOSS_CLEAR, &STAGE4_BOSS_CLEAR,
        &STAGE5_BOSS_CLEAR, &STAGE6_BOSS_CLEAR, &STAGE7_BOSS_CLEAR, &STAGE8_BOSS_CLEAR,
        &STAGE9_BOSS_CLEAR, &STAGE10_BOSS_CLEAR, &STAGE11_BOSS_CLEAR};
    return Pick(table, stageSlot);
}

}  // namespace game
