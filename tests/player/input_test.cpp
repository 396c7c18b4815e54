// Key presses reaching the combo manager: when they do, and when they are held back.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/player/player_stage.h"

namespace {

using player_testing::PlayerStage;

// A substring search over the lines, so a test can look for a fragment of a longer message. The
// list comes by value, which lets the result of TakeLog() be passed straight in.
bool Logged(std::vector<std::string> lines, std::string_view text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(PlayerInput, APunchKeyPlaysTheFirstMove) {
    PlayerStage s;
    s.w.Press("j");
    s.w.Step(2);
    EXPECT_TRUE(s.animator->IsName("tavi_punch_1"));
    EXPECT_EQ(s.combo->nowNode, 1);
}

TEST(PlayerInput, TheOnScreenButtonPunchesToo) {
    PlayerStage s;
    s.w.Button("Punch");
    s.w.Step(2);
    EXPECT_TRUE(s.animator->IsName("tavi_punch_1"));
}

TEST(PlayerInput, ThePressThatAteFoodDoesNotAttack) {
    PlayerStage s;
    s.player->isEatFood = true;
    s.w.Press("j");
    s.w.Step(2);
    EXPECT_FALSE(s.player->isEatFood);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
    // The second press comes after the flag has been cleared, so it must punch: the meal costs one
    // press, not the control.
    s.w.Press("j");
    s.w.Step(2);
    EXPECT_TRUE(s.animator->IsName("tavi_punch_1"));
}

TEST(PlayerInput, DamageStatesIgnoreKeysAndHoldTheComboWindow) {
    PlayerStage s;
    s.w.Press("j");
    s.w.Step(2);
    ASSERT_EQ(s.combo->nowNode, 1);
    // Drops what the opening punch logged, so the searches below see just the keys pressed during
    // the damage state.
    s.w.TakeLog();

    // Lying while dead keeps her in a damage state for as long as the test needs.
    s.animator->SetBool("isDie", true);
    s.Enter("damage_41");
    // The window opened by the punch is still running here. Finding the same value more than 1.5 s
    // later shows that its timer stood still, not merely that the combo is still at node 1.
    float windowTimer = s.combo->comboEndTimer;
    s.w.Press("j");
    s.w.Step();
    s.w.Button("Kick");
    s.w.StepSeconds(1.5);
    auto log = s.w.TakeLog();
    EXPECT_FALSE(Logged(log, "모바일"));
    EXPECT_FALSE(Logged(log, "콤보 종료"));
    EXPECT_FLOAT_EQ(s.combo->comboEndTimer, windowTimer);
    EXPECT_EQ(s.combo->nowNode, 1);

    // Up again, the window is timed and closes.
    s.animator->SetBool("isDie", false);
    s.w.StepSeconds(2.5);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
    EXPECT_EQ(s.combo->nowNode, 0);
}

TEST(PlayerInput, TalkingFreezesHerAndSwallowsKeys) {
    PlayerStage s;
    s.w.Axis(1, 0);
    s.w.StepSeconds(0.3);
    ASSERT_TRUE(s.animator->IsName("walk"));
    s.player->isTalking = true;
    glm::vec3 at = s.position();
    s.w.Press("j");
    s.w.StepSeconds(0.5);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
    EXPECT_FLOAT_EQ(s.animator->GetFloat("horizontal"), 0.f);
    EXPECT_EQ(s.combo->nowNode, 0);
    // The stick is still held right. At the walking speed of 2 units per second she would cover 1
    // unit in this half second, far beyond the tolerance.
    EXPECT_NEAR(s.position().x, at.x, 0.05f);
}

struct DeveloperKeyCase {
    const char* key;
    const char* modelState;
    const char* bodyState;  // nullptr: the body stays as it is
};

class DeveloperKeys : public ::testing::TestWithParam<DeveloperKeyCase> {};

TEST_P(DeveloperKeys, PlayTheirTestAnimations) {
    const DeveloperKeyCase& c = GetParam();
    PlayerStage s;
    // Switched off beforehand so that the check below can tell that "c" turns it on and the other
    // keys leave it alone.
    s.animator->applyRootMotion = false;
    s.w.TakeLog();
    s.w.Press(c.key);
    s.w.Step();
    EXPECT_TRUE(s.animator->IsName(c.modelState)) << s.animator->CurrentStateName();
    EXPECT_TRUE(s.parentAnimator->IsName(c.bodyState ? c.bodyState : "New State"));
    // The key is wrapped in a string_view because == on two const char* compares addresses, not
    // letters.
    EXPECT_EQ(s.animator->applyRootMotion, std::string_view(c.key) == "c");
    EXPECT_EQ(Logged(s.w.TakeLog(), "I Pressed 1"), std::string_view(c.key) == "1");
    EXPECT_EQ(s.combo->nowNode, 0);  // none of them reaches the combo manager
}

INSTANTIATE_TEST_SUITE_P(Cases, DeveloperKeys,
                         ::testing::Values(DeveloperKeyCase{"1", "WAIT01", nullptr}, DeveloperKeyCase{"2", "WAIT02", nullptr},
                                           DeveloperKeyCase{"3", "WAIT03", nullptr}, DeveloperKeyCase{"4", "WAIT04", nullptr},
                                           DeveloperKeyCase{"c", "ScrewKick", nullptr},
                                           DeveloperKeyCase{"space", "JUMP00", "Jump"}),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
