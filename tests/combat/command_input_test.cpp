// Key presses becoming commands: key texts, the facing choice, the 0.3 s time-out, presses
// dropped while a move's window is closed, and running by double tap.
#include <gtest/gtest.h>

#include "tests/combat/combat_fixture.h"

using namespace combat_test;
using game::ComboManager;
using STATE = game::ComboManager::STATE;

TEST(CommandInput, KeyTextsBecomeInputWords) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"up", "up"},     {"w", "up"},       {"down", "down"}, {"s", "down"},          {"left", "left"},
        {"a", "left"},    {"right", "right"}, {"d", "right"},   {"j", "punch"},         {"joystick button 0", "punch"},
        {"k", "kick"},    {"l", "jump"},     {"jk", ""},       {"", ""},               {"joystick button 1", ""},
        {"J", ""},
    };
    ComboManager manager;
    for (const auto& [key, word] : cases) EXPECT_EQ(manager.SetKey(key), word) << key;
}

TEST(CommandInput, FacingHistoryChoosesBetweenCommandsWithTheSameInputs) {
    struct Case {
        std::array<int, 3> history;
        int candidate;
        bool sameDirection;
    };
    // Facing right: down, forward, punch. Facing left, the "right" press turned the model
    // right, so the history reads [+1, -1]: down, back, punch.
    for (const Case& c : {Case{{1, 1, 1}, 3, true}, Case{{1, -1, -1}, 9, false}}) {
        CombatStage s;
        s.Face(c.history, 90.f);
        s.Keys({"s", "d", "j"});
        auto moves = s.Read();
        EXPECT_EQ(moves.candidates, std::vector<int>{c.candidate});
        EXPECT_EQ(s.combo->isSameDirection, c.sameDirection);
        // No normal node 3 or 9: nothing is performed and the player is not turned back.
        EXPECT_TRUE(moves.performed.empty());
        EXPECT_EQ(s.yaw(), 90.f);
        s.Frames(1);
        EXPECT_TRUE(s.animator->IsName("WAIT00"));
    }
}

TEST(CommandInput, CommandInputsMustFollowWithinTheTimeOut) {
    struct Case {
        std::vector<std::string> keys;
        double gap;  // seconds between presses
        int candidate;
    };
    const std::vector<Case> cases{
        {{"s", "d", "j"}, 0.2, 3},         // down, forward, punch: waryugen
        {{"s", "d", "j"}, 0.35, 1},        // the time-out reset the command between presses
        {{"s", "d", "jk", "j"}, 0.0, 1},   // two keys at once are no word: progress starts over
        {{"s", "d", "", "j"}, 0.0, 1},
        {{"s", "d", "w", "j"}, 0.0, 1},
    };
    for (const auto& c : cases) {
        CombatStage s;
        for (const auto& key : c.keys) {
            s.Key(key);
            s.Seconds(c.gap);
        }
        EXPECT_EQ(s.Candidates(), std::vector<int>{c.candidate}) << c.keys.size() << " keys, gap " << c.gap;
    }
}

TEST(CommandInput, APunchOrKickBeforeTheWindowOpensIsDroppedEntirely) {
    CombatStage s;
    s.Key("j");
    s.combo->isHit = true;  // the first punch landed
    ASSERT_EQ(s.Performed(), std::vector<int>{1});
    // Node 1 accepts a follow-up 0.1 s after it starts. The kick inside that time must not
    // reset the down, forward being prepared, nor be performed.
    s.Keys({"s", "d", "k"});
    EXPECT_FALSE(s.combo->isCommandInputTime);
    s.Seconds(0.1);
    s.Key("j");
    auto moves = s.Read();
    EXPECT_EQ(moves.candidates, std::vector<int>{13});  // waryugen after punch: no such node
    EXPECT_TRUE(moves.performed.empty());
    EXPECT_EQ(s.combo->preNode, 1);
}

TEST(CommandInput, EveryPressSetsTheBodyDirectionFromTheCurrentFacing) {
    CombatStage s;
    s.Face({-1, 1, 1}, 270.f);
    s.Key("w");
    EXPECT_EQ(s.bodyAnimator->GetFloat("Direction"), -1.f);
    s.Face({1, -1, 1}, 90.f);
    s.Key("w");
    EXPECT_EQ(s.bodyAnimator->GetFloat("Direction"), 1.f);
}

TEST(CommandInput, ADoubleTapWithinTheRunTimeStartsARun) {
    struct Case {
        std::array<int, 3> history;
        const char* key;
        double gap;
        STATE state;
        bool right;
        int tapsCounted;  // left over after the second tap
    };
    const std::vector<Case> cases{
        {{1, 1, 1}, "d", 0.15, STATE::RUN, true, 0},
        {{1, 1, 1}, "right", 0.25, STATE::NORMAL, false, 1},  // the first tap's count was cleared
        {{1, -1, -1}, "d", 0.15, STATE::NORMAL, false, 0},    // a turn, not a run: entry 1 faced left
        {{-1, -1, 1}, "a", 0.15, STATE::RUN, false, 0},
        {{-1, -1, 1}, "d", 0.15, STATE::NORMAL, false, 0},
    };
    for (const auto& c : cases) {
        CombatStage s;
        s.Face(c.history, c.history[0] == 1 ? 90.f : 270.f);
        s.Key(c.key);
        s.Seconds(c.gap);
        s.Key(c.key);
        EXPECT_EQ(s.combo->comboState, c.state) << c.key << " " << c.gap;
        EXPECT_EQ(s.combo->playerState, c.state) << c.key << " " << c.gap;
        EXPECT_EQ(s.combo->isRightRun, c.right);
        EXPECT_EQ(s.combo->runReadyL + s.combo->runReadyR, c.tapsCounted);
    }
}

TEST(CommandInput, AVerticalPressForgetsTheFirstTap) {
    CombatStage s;
    s.Keys({"d", "s", "d"});
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->runReadyR, 1);
}

TEST(CommandInput, ARunEndsWhenTheStickIsReleasedOrReversed) {
    struct Case {
        bool right;
        float stick;
        STATE after;
    };
    const std::vector<Case> cases{
        {true, 0.f, STATE::NORMAL}, {true, -1.f, STATE::NORMAL}, {true, 1.f, STATE::RUN},
        {false, 1.f, STATE::NORMAL}, {false, -1.f, STATE::RUN},
    };
    for (const auto& c : cases) {
        ComboManager m;
        m.comboState = m.playerState = STATE::RUN;
        m.isRightRun = c.right;
        m.StopRunCondition(c.stick);
        EXPECT_EQ(m.comboState, c.after);
        EXPECT_EQ(m.playerState, c.after);
    }
    ComboManager half;  // a run already left by the body is not the stick's to end
    half.comboState = STATE::RUN;
    half.StopRunCondition(0.f);
    EXPECT_EQ(half.comboState, STATE::RUN);
}

TEST(CommandInput, ForwardForwardPunchWhileRunningIsARunPunch) {
    CombatStage s;
    s.Keys({"d", "d"});
    ASSERT_EQ(s.combo->playerState, STATE::RUN);
    s.Stand("run");
    s.Seconds(0.35);  // the taps' command progress has timed out
    s.Read();
    s.Keys({"d", "d", "j"});  // also completes the hook
    auto moves = s.Read();
    EXPECT_EQ(moves.candidates, std::vector<int>{1});
    EXPECT_EQ(moves.performed, std::vector<int>{1});
    s.Frames(1);
    EXPECT_TRUE(s.animator->IsName("hp_straight_right_A"));
    EXPECT_TRUE(s.bodyAnimator->IsName("RunPunch"));
    // The body stopped running; the follow-up is still looked up in the run tree.
    EXPECT_EQ(s.combo->comboState, STATE::RUN);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_TRUE(s.combo->isRunComboProcessing);
    s.Seconds(1.0);  // the window (0.2 + 0.7 s) closes
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    EXPECT_FALSE(s.combo->isRunComboProcessing);
}
