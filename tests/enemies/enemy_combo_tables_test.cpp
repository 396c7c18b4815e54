// The enemy's manager at start-up: the move table of its kind as nodes, the reference-combo
// check, the command list and the add rule.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/combat_constants.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemy_test;
using game::ComboNode;
using game::EnemyComboManager;

namespace {

// Short names for the expected rows. They follow the constants, so retuning a damage value needs
// no edit here, while a row that moves to another constant fails.
constexpr float N1 = game::CombatConstants::DAMAGE_NORMAL_1;
constexpr float C1 = game::CombatConstants::DAMAGE_CONTINUE_1;
constexpr float C2 = game::CombatConstants::DAMAGE_CONTINUE_2;

// One expected node: its number, the model's animation, the start and end of its command time, the
// waits before its pulses, its damage type and damage. An empty body means that the move plays on
// the model alone.
struct Move {
    int node;
    const char* animation;
    float start, end;
    std::vector<float> pulses;
    int type;
    float damage;
    const char* body = "";
};

// Compares in list order, so the expected rows must stand in the order the nodes were added. A
// wrong size returns at once, before an index can run past the shorter list; that return leaves
// only this helper, and the calling test goes on with its next kind.
void ExpectMoves(EnemyStage& s, const std::vector<Move>& expected) {
    const auto& list = s.combo().comboNodeList;
    ASSERT_EQ(list.size(), expected.size()) << s.model->name;
    for (size_t i = 0; i < expected.size(); ++i) {
        const ComboNode& n = *list[i];
        const Move& m = expected[i];
        const std::string at = s.model->name + " #" + std::to_string(i);
        EXPECT_EQ(n.node, m.node) << at;
        EXPECT_EQ(n.animation, m.animation) << at;
        EXPECT_FLOAT_EQ(n.startCommandTime, m.start) << at;
        EXPECT_FLOAT_EQ(n.endCommandTime, m.end) << at;
        EXPECT_EQ(n.ColliderActiveTime(), m.pulses) << at;
        EXPECT_EQ(n.damageType, m.type) << at;
        EXPECT_EQ(n.damage, m.damage) << at;
        EXPECT_EQ(n.parentAnimation, m.body) << at;
        // Body moves run on the body's controller; the others have none.
        EXPECT_EQ(n.parentAnimator.get(), *m.body ? s.bodyAnimator : nullptr) << at;
        EXPECT_EQ(n.animator.get(), s.animator) << at;
        EXPECT_EQ(n.hitCollider.get(), s.box) << at;
        EXPECT_TRUE(n.IsExistAnimation()) << at;
    }
    // Each node hooks itself once into the animation event and once into the collider list. A
    // larger count would mean that a node answers twice to one move.
    EXPECT_EQ(s.combo().onComboPlayerAnimation.Count(), expected.size());
    EXPECT_EQ(s.combo().onComboCollider.size(), expected.size());
}

// How far each chain reaches: the longest run 1, 11, 111, ... (and 2, 22, ...) in the table.
int ChainLength(const EnemyComboManager& combo, int skill) {
    int length = 0;
    // The run stops at the first gap. For "Warrior_1_1(Clone)" and skill 2 the nodes 2 and 22 are
    // found and 222 is not, giving 2; a kind without a table fails on the first lookup and gives
    // 0.
    for (int node = skill; combo.SearchComboNode(node); node = node * 10 + skill) ++length;
    return length;
}

}  // namespace

TEST(EnemyComboTables, EachKindGetsItsRowsAsNodesInTableOrder) {
    {
        // Rows naming several nodes are split in the order listed; the boss's 11 differs from
        // its soldiers' only in damage, and its kick row 22 comes last.
        EnemyStage s("Soldier_Boss(Clone)");
        ExpectMoves(s, {
                           {1, "kyo_skill_1", 1, 2, {0.2f}, 1, N1},
                           {2, "kyo_skill_1", 1, 2, {0.2f}, 1, N1},
                           {11, "special_21", 1, 2, {0.2f}, 1, C1},
                           {111, "special_20", 1, 2, {0.2f, 0.1f, 0.1f, 0.1f}, 2, C1},
                           {222, "special_20", 1, 2, {0.2f, 0.1f, 0.1f, 0.1f}, 2, C1},
                           {22, "special_21", 1, 2, {0.2f}, 1, N1},
                       });
        EnemyStage soldier("Soldier_1_1(Clone)");
        EXPECT_EQ(soldier.combo().SearchComboNode(11)->damage, N1);
    }
    {
        EnemyStage s("RobotBrax_1_1(Clone)");
        // The punch chain comes whole before the kick chain, so 111 stands ahead of 2: the list
        // keeps the order of the table and is not sorted by number.
        ExpectMoves(s, {
                           {1, "kyo_skill_1", 0.5f, 2, {0.1f}, 1, N1},
                           {11, "kick_20", 1, 2, {0.1f, 0.02f, 0.02f}, 2, C1, "Rush"},
                           {111, "special_20", 0.5f, 2, {0.1f, 0.02f, 0.02f}, 2, C1},
                           {2, "punch_20", 0.1f, 2, {0.1f}, 1, N1},
                           {22, "punch_22", 0.5f, 2, {0.1f, 0.1f}, 1, C1},
                           {222, "ScrewKick", 0.5f, 2, {0.1f, 0.02f, 0.02f}, 2, C1, "Rush"},
                       });
    }
    {
        EnemyStage s("Mage_Boss(Clone)");
        ExpectMoves(s, {
                           {1, "ElfMage_Attack1", 1.5f, 2, {0.1f, 0.05f, 0.05f, 0.05f, 0.05f}, 1, C2},
                           {2, "ElfMage_Attack1", 1.5f, 2, {0.1f, 0.05f, 0.05f, 0.05f, 0.05f}, 1, C2},
                           {11, "ElfMage_Attack4", 0.5f, 2, {0.1f, 0.05f, 0.05f}, 2, C2},
                           {22, "ElfMage_Attack4", 0.5f, 2, {0.1f, 0.05f, 0.05f}, 2, C2},
                       });
    }
    {
        EnemyStage s("Cow_1_1(Clone)");
        // Start and end are both 0, which leaves no time for a follow-up: the chain resets right
        // after each rush, and the table needs no second level.
        ExpectMoves(s, {
                           {1, "Run_1", 0, 0, {0.1f}, 2, N1, "Rush"},
                           {2, "Run_1", 0, 0, {0.1f}, 2, N1, "Rush"},
                       });
    }
}

TEST(EnemyComboTables, ChainsReachAsFarAsEachKindsTable) {
    struct Case {
        const char* kind;
        int punches, kicks;
    };
    // The name is looked up exactly as given, suffix included; "ryu2" is the one kind here with a
    // table under both names. The uneven pairs, Warrior with 3 and 2 and SkeletonBlade with 2 and
    // 3, would show up a mix-up of the two chains.
    const Case cases[] = {
        {"ryu2", 2, 2},
        {"ryu2(Clone)", 2, 2},
        {"SchoolBoy_1_1", 0, 0},  // without the suffix: no table
        {"Nobody(Clone)", 0, 0},
        {"Robot Brax(Clone)", 3, 3},
        {"SchoolGirl_2_1(Clone)", 1, 1},
        {"SchoolGirl_2_2(Clone)", 2, 2},
        {"SchoolBoy_2_1(Clone)", 1, 1},
        {"TeacherMan_Boss(Clone)", 3, 3},
        {"MonsterSlug_Boss(Clone)", 1, 1},
        {"KnifeMan_1_2(Clone)", 4, 4},
        {"Skeleton_1_2(Clone)", 3, 3},
        {"Warrior_1_1(Clone)", 3, 2},
        {"SkeletonBlade_1_1(Clone)", 2, 3},
        {"Killer_2_2(Clone)", 3, 3},
        {"testShotman(Clone)", 2, 2},
    };
    for (const auto& c : cases) {
        EnemyStage s(c.kind);
        EXPECT_EQ(ChainLength(s.combo(), 1), c.punches) << c.kind;
        EXPECT_EQ(ChainLength(s.combo(), 2), c.kicks) << c.kind;
    }
    // Same rows for both namings, the punch chain the same moves as the kick chain.
    EnemyStage a("ryu2"), b("ryu2(Clone)"), teacher("TeacherMan_Boss(Clone)");
    // Only the animations are compared. The results are used without a null check, so a node
    // listed here has to exist in both tables.
    for (int node : {1, 11, 2, 22})
        EXPECT_EQ(a.combo().SearchComboNode(node)->animation, b.combo().SearchComboNode(node)->animation);
    for (auto [p, k] : {std::pair{1, 2}, {11, 22}, {111, 222}})
        EXPECT_EQ(teacher.combo().SearchComboNode(p)->animation, teacher.combo().SearchComboNode(k)->animation);
}

TEST(EnemyComboTables, StartUpChecksBothCombosAndBuildsTheTwelveCommands) {
    struct Case {
        const char* kind;
        std::vector<std::string> lines;
    };
    // Each reference combo logs two lines, first all its nodes and then those the table lacks.
    // Warrior has no 222, so only its kick combo names one; when nothing is missing the second
    // line ends after its heading.
    const Case cases[] = {
        {"Warrior_1_1(Clone)",
         {"*전체 노드 : , 1, 11, 111", "   없는 노드 : ", "*전체 노드 : , 2, 22, 222", "   없는 노드 : , 222"}},
        {"Nobody(Clone)",
         {"*전체 노드 : , 1, 11, 111", "   없는 노드 : , 1, 11, 111", "*전체 노드 : , 2, 22, 222",
          "   없는 노드 : , 2, 22, 222"}},
    };
    for (const auto& c : cases) {
        EnemyStage s(c.kind);
        // Building the stage has already run the start-up once and logged these lines, so they are
        // thrown away here and the log holds the second Init() alone.
        s.w.TakeLog();
        s.combo().Init();  // again: the manager is rebuilt from scratch, not doubled
        EXPECT_EQ(s.w.TakeLog(), c.lines) << c.kind;  // and no duplicate-command warning
    }

    EnemyStage s("Warrior_1_1(Clone)");
    EnemyComboManager& m = s.combo();
    // The five are 1, 11, 111, 2 and 22. Init() has run once on this fresh stage, so the counts
    // are those of a plain start-up.
    EXPECT_EQ(m.comboNodeList.size(), 5u);
    EXPECT_EQ(m.onComboPlayerAnimation.Count(), 5u);
    EXPECT_EQ(m.comboList, (std::vector<std::vector<std::string>>{{"punch", "punch", "punch"}, {"kick", "kick", "kick"}}));
    struct Cmd {
        std::vector<std::string> inputs;
        const char* name;
        int direction, step;
    };
    // Each move stands twice, once per direction, with left and right swapped where it uses them.
    // The inputs alone do not identify a command: down, right, punch is "waryugen" for direction 1
    // and "back_adogen" for -1. The comparison goes by index, so the order of adding counts as
    // well.
    const std::vector<Cmd> commands{
        {{"punch"}, "punch", 1, 0},
        {{"punch"}, "punch", -1, 0},
        {{"kick"}, "kick", 1, 0},
        {{"kick"}, "kick", -1, 0},
        {{"down", "right", "punch"}, "waryugen", 1, 1},
        {{"down", "left", "punch"}, "waryugen", -1, 1},
        {{"left", "right", "punch"}, "punch_smash", 1, 2},
        {{"right", "left", "punch"}, "punch_smash", -1, 2},
        {{"right", "right", "punch"}, "punch_hook", 1, 2},
        {{"left", "left", "punch"}, "punch_hook", -1, 2},
        {{"down", "left", "punch"}, "back_adogen", 1, 1},
        {{"down", "right", "punch"}, "back_adogen", -1, 1},
    };
    ASSERT_EQ(m.commandList.size(), commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(m.commandList[i]->inputs, commands[i].inputs) << i;
        EXPECT_EQ(m.commandList[i]->commandName, commands[i].name) << i;
        EXPECT_EQ(m.commandList[i]->startDirection, commands[i].direction) << i;
        EXPECT_EQ(m.commandList[i]->startDirectionStep, commands[i].step) << i;
    }
    // Both command events reach every command.
    m.onInputKey.Invoke("down");
    // "down" is the first input of both commands checked here, so one key moves each on by one.
    // Number 11 is the last in the list, which shows that the event gets to its end.
    EXPECT_EQ(m.commandList[4]->order, 1);
    EXPECT_EQ(m.commandList[11]->order, 1);
    m.onCanelCommand.Invoke();
    // The cancel takes commands that were under way back to their first input and leaves the
    // others at 0.
    for (const auto& c : m.commandList) EXPECT_EQ(c->order, 0);
}

TEST(EnemyComboTables, CheckNodeExistLeavesOnlyTheMissingNodes) {
    EnemyStage s("Warrior_1_1(Clone)");
    // The list is edited in place: 2 and 22 are in the table and drop out, 222 and 2222 stay in
    // their order. 2222 belongs to neither reference combo, so the check takes any number and not
    // just those of comboList.
    std::vector<int> nodes{2, 22, 222, 2222};
    s.combo().CheckNodeExist(nodes);
    EXPECT_EQ(nodes, (std::vector<int>{222, 2222}));
}

TEST(EnemyComboTables, AddingANodeTwiceOnlyReplacesItsAnimationAndTimes) {
    EnemyStage s("Cow_1_1(Clone)");
    EnemyComboManager& m = s.combo();
    // Every value after the animator differs from the row that node 1 already has, so each check
    // below tells which side won. The animation, the times and the body animation are taken over,
    // even where the new value is empty; the attack box, pulses, damage type and damage stay those
    // of the first add.
    m.AddNode(1, m.playerAnimator, "WAIT00", 0.5f, 1.5f, nullptr, "", nullptr, {0.3f, 0.3f}, 1, C2);
    ASSERT_EQ(m.comboNodeList.size(), 2u);
    // The second add must not hook the node in again, or one move would start its pulses twice.
    EXPECT_EQ(m.onComboCollider.size(), 2u);
    const ComboNode& n = *m.SearchComboNode(1);
    EXPECT_EQ(n.animation, "WAIT00");
    EXPECT_FLOAT_EQ(n.startCommandTime, 0.5f);
    EXPECT_FLOAT_EQ(n.endCommandTime, 1.5f);
    EXPECT_EQ(n.parentAnimator.get(), nullptr);
    EXPECT_EQ(n.parentAnimation, "");
    EXPECT_EQ(n.hitCollider.get(), s.box);
    EXPECT_EQ(n.ColliderActiveTime(), std::vector<float>{0.1f});
    EXPECT_EQ(n.damageType, 2);
    EXPECT_EQ(n.damage, N1);
}

TEST(EnemyComboTables, SkillNumbersAreTheEnemysOwn) {
    // Words the enemy has no number for, "kick_hook" and "adogen" among them, give 0 just as an
    // empty word does. Numbers 1 to 6 must stay single digits, since a node number holds one
    // decimal digit per move.
    const std::pair<const char*, int> words[] = {{"punch", 1},       {"kick", 2},        {"waryugen", 3},
                                                 {"punch_smash", 4}, {"back_adogen", 5}, {"punch_hook", 6},
                                                 {"kick_hook", 0},   {"adogen", 0},      {"", 0}};
    for (auto [word, number] : words) {
        EXPECT_EQ(EnemyComboManager::ConvertToSkillNumber(word), number) << word;
        // Several words share 0, so it has no way back to a name; the reverse lookup is checked
        // for real skills only.
        if (number) {
            EXPECT_STREQ(EnemyComboManager::ConvertToSkillName(number), word);
        }
    }
    EXPECT_EQ(EnemyComboManager::ConvertToSkillName(0), nullptr);
    // One past the last skill number: outside 1 to 6 the result is null, so a caller has to check
    // before using it as text.
    EXPECT_EQ(EnemyComboManager::ConvertToSkillName(7), nullptr);
    // Gives the node reached after each word, not one number per word: punch is 1, punch_hook
    // makes 1 * 10 + 6 = 16, and kick makes 16 * 10 + 2 = 162.
    EXPECT_EQ(EnemyComboManager::CalNodesForCombo({"punch", "punch_hook", "kick"}), (std::vector<int>{1, 16, 162}));
    // Here each word is turned into its own number and nothing is carried over; an unknown word
    // keeps its place as 0 instead of being dropped.
    EXPECT_EQ(EnemyComboManager::ConvertComboToNumbers({"back_adogen", "jump"}), (std::vector<int>{5, 0}));
    // The way back from two neighbouring nodes to the skill between them: 162 - 16 * 10 = 2, the
    // kick.
    EXPECT_EQ(EnemyComboManager::CalSkillForNode(16, 162), 2);
}
