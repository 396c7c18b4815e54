// The shared combat vocabulary: skill numbers, node chains, commands, damage values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combo_manager.h"
#include "core/combo_node_calculate.h"
#include "core/command.h"
#include "core/number_text.h"

using game::ComboManager;
using game::ComboNodeCalculate;
using game::Command;

TEST(Vocabulary, SkillWordsMapToTheirNumbersAndEverythingElseToZero) {
    // The match is exact and case-sensitive: "Punch" gives 0 like the empty word, and "adogen"
    // gives 0 although "back_adogen" is 9.
    const std::vector<std::pair<std::string, int>> cases{
        {"punch", 1},       {"kick", 2},        {"waryugen", 3},   {"kick_waryugen", 4}, {"punch_hook", 5},
        {"kick_hook", 6},   {"punch_smash", 7}, {"kick_smash", 8}, {"back_adogen", 9},   {"adogen", 0},
        {"jump", 0},        {"run", 0},         {"", 0},           {"Punch", 0},
    };
    ComboManager manager;
    ComboNodeCalculate calculate;
    // The manager and the calculator each have their own conversion, so both are held to the same
    // table.
    for (const auto& [word, number] : cases) {
        EXPECT_EQ(manager.ConvertToSkillNumber(word), number) << word;
        EXPECT_EQ(calculate.ConvertToSkillNumber(word), number) << word;
    }
}

TEST(Vocabulary, ChainsSpellTheirSkillsAsDigits) {
    struct Case {
        std::vector<std::string> combo;
        std::vector<int> nodes;
    };
    // Each node is the one before times ten plus the skill's number: 111 followed by punch_smash
    // (7) gives 1117, and a kick (2) then gives 11172. An unknown word still takes a digit, so
    // punch, jump ends in 10, but a leading one vanishes from the next node: 0 * 10 + 1 = 1.
    const std::vector<Case> cases{
        {{"punch", "kick", "punch"}, {1, 12, 121}},
        {{"waryugen", "kick", "kick"}, {3, 32, 322}},
        {{"punch", "punch", "punch", "punch_smash", "kick"}, {1, 11, 111, 1117, 11172}},
        {{"punch", "jump"}, {1, 10}},
        {{"jump", "punch"}, {0, 1}},
        {{}, {}},
    };
    ComboManager manager;
    ComboNodeCalculate calculate;
    for (const auto& c : cases) {
        EXPECT_EQ(manager.CalNodesForCombo(c.combo), c.nodes);
        EXPECT_EQ(calculate.ConvertToComboNode(c.combo), c.nodes);
    }
    EXPECT_EQ(manager.ConvertComboToNumbers({"kick", "adogen", "back_adogen"}), (std::vector<int>{2, 0, 9}));
    EXPECT_EQ(calculate.CalculateNode(1117, "kick"), 11172);
    // From node 0 the result is the bare skill number, 0 * 10 + 9, which is how a chain starts.
    EXPECT_EQ(calculate.CalculateNode(0, "back_adogen"), 9);
    EXPECT_EQ(calculate.CalculateNode(31, "jump"), 310);
}

TEST(Vocabulary, AMismatchRestartsACommandWithoutCountingAsAFirstInput) {
    Command waryugen({"down", "right", "punch"}, "waryugen", 1, 1);
    // The first "down" moves the order to 1. The second one mismatches "right" and resets it to 0
    // without being taken as a new start, so "right" and "punch" then fail against "down" as well.
    for (const char* input : {"down", "down", "right", "punch"}) waryugen.CheckCommand(input);
    EXPECT_FALSE(waryugen.isActive);
    EXPECT_EQ(waryugen.order, 0);

    for (const char* input : {"down", "right", "punch"}) waryugen.CheckCommand(input);
    EXPECT_TRUE(waryugen.isActive);
    EXPECT_EQ(waryugen.order, 3);

    // An active command that is not cancelled starts over on its next input.
    waryugen.CheckCommand("down");
    // The input that ends the active state is used up by the reset: order is 0 here, not 1,
    // although "down" is the command's first input.
    EXPECT_FALSE(waryugen.isActive);
    EXPECT_EQ(waryugen.order, 0);

    // This "down" is accepted and brings the order to 1, so the cancel below has progress to
    // clear.
    waryugen.CheckCommand("down");
    waryugen.CancelCommand();
    EXPECT_EQ(waryugen.order, 0);
    EXPECT_FALSE(waryugen.isActive);
}

TEST(Vocabulary, DamageConstantsAreTheExactQuotientsOfTheirBases) {
    EXPECT_EQ(ComboManager::RATE, 100.f);
    // No tolerance is allowed: each constant must be the very float that the division gives.
    EXPECT_EQ(ComboManager::DAMAGE_NORMAL_1, 10.f / 100.f);
    EXPECT_EQ(ComboManager::DAMAGE_CONTINUE_1, 5.f / 100.f);
    EXPECT_EQ(ComboManager::DAMAGE_CONTINUE_2, 1.f / 100.f);
    EXPECT_NE(ComboManager::DAMAGE_CONTINUE_2, ComboManager::DAMAGE_NORMAL_1);
    EXPECT_EQ(ComboManager::DAMAGE_POWER_1, 20.f / 100.f);
    EXPECT_EQ(ComboManager::DAMAGE_THROW_1, 20.f / 100.f);
    EXPECT_EQ(ComboManager::DAMAGE_SHOT_1, 20.f / 100.f);
}

TEST(Vocabulary, DiagnosticNumbersPrintAsTheGameLogPrintsThem) {
    // The shortest plain form is expected: no trailing zeros, no decimal point on whole values,
    // and 1/60 rounded to seven significant digits.
    const std::vector<std::pair<float, std::string>> cases{
        {0.3f, "0.3"}, {5.5f, "5.5"}, {0.f, "0"}, {2.f, "2"}, {1.f / 60.f, "0.01666667"}, {-0.05f, "-0.05"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(game::NumberText(value), text);
    EXPECT_EQ(game::NumberText(11171), "11171");
}
