// Jumps: which body jump each stance starts, the run it ends, and the landing.
#include <gtest/gtest.h>

#include "tests/player/player_stage.h"

namespace {

using game::ComboManager;
using game::Player;
using player_testing::PlayerStage;

struct JumpCase {
    const char* name;
    const char* stance;  // model state when "l" goes down
    bool running;
    const char* bodyState;
    float direction;  // the body's "Direction" afterwards (every key press also sets it to the facing)
};

class Jump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(Jump, StartsTheBodyJumpOfTheStance) {
    const JumpCase& c = GetParam();
    PlayerStage s;
    s.parentAnimator->SetFloat("Direction", 0);
    if (c.running) {
        s.combo->playerState = s.combo->comboState = ComboManager::STATE::RUN;
        s.combo->isRightRun = true;
        s.w.Axis(1, 0);  // keeps the run blend fed
    } else if (std::string_view(c.stance) == "walk") {
        s.w.Axis(-1, 0);
        s.w.Step(3);  // turns left
    }
    s.Enter(c.stance);
    ASSERT_TRUE(s.animator->IsName(c.stance));
    s.w.Press("l");
    s.w.Step();
    s.w.Step();
    EXPECT_TRUE(s.parentAnimator->IsName(c.bodyState));
    EXPECT_TRUE(s.animator->IsName("Jump"));
    EXPECT_FLOAT_EQ(s.parentAnimator->GetFloat("Direction"), c.direction);
    if (c.running) {
        EXPECT_EQ(s.combo->playerState, ComboManager::STATE::NORMAL);
        EXPECT_EQ(s.combo->comboState, ComboManager::STATE::NORMAL);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Jump,
                         ::testing::Values(JumpCase{"Standing", "WAIT00", false, "JumpStand", 1},
                                           JumpCase{"WalkingLeft", "walk", false, "JumpWalk", -1},
                                           JumpCase{"RunningEndsTheRun", "run", true, "JumpRun", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JumpLanding, EndsTheJumpOnceAndSwitchesTheAttackBoxOff) {
    PlayerStage s;
    int landings = 0;
    s.playerParent->onJumpEnd.Add([&landings] { ++landings; });
    float ground = s.parent->transform().position().y;
    s.w.Press("l");
    s.w.StepSeconds(0.3);
    EXPECT_GT(s.parent->transform().position().y, ground + 0.5f);
    // A jump attack in progress: its box is on until the landing.
    s.player->jumpAttack = Player::STAND;
    s.player->hitCollider->enabled = true;
    s.w.StepSeconds(0.7);
    EXPECT_EQ(landings, 1);  // only the handler of the way she faces acts
    EXPECT_EQ(s.player->jumpAttack, Player::NONE);
    EXPECT_FALSE(s.player->hitCollider->enabled);
    EXPECT_NEAR(s.parent->transform().position().y, ground, 1e-4f);
    EXPECT_TRUE(s.parentAnimator->IsName("New State"));
}

TEST(JumpLanding, AJumpCutShortInTheAirEndsAsALandingWould) {
    PlayerStage s;
    int landings = 0;
    s.playerParent->onJumpEnd.Add([&landings] { ++landings; });
    s.w.Press("l");
    s.w.StepSeconds(0.2);
    ASSERT_TRUE(s.parentAnimator->IsName("JumpStand"));
    s.player->jumpAttack = Player::STAND;  // a jump kick, its box on
    s.player->hitCollider->enabled = true;
    // Struck in the air: launched, so the jump clip and its landing events never finish.
    s.parentAnimator->Play("Float", 0, 0.f);
    s.animator->Play("damage_3", 0, 0.f);
    s.w.Step(2);
    EXPECT_EQ(s.player->jumpAttack, Player::NONE);
    EXPECT_FALSE(s.player->hitCollider->enabled);
    EXPECT_EQ(landings, 1);  // the enemies may be struck by her next jump again
    s.w.StepSeconds(2);
    EXPECT_EQ(landings, 1);
}

TEST(JumpLanding, AJumpKickStandsUpOnLanding) {
    PlayerStage s;
    s.w.Press("l");
    s.w.StepSeconds(0.2);
    s.animator->Play("tavi_jump_kick", 0, 0.f);
    s.w.StepSeconds(0.4);
    EXPECT_TRUE(s.animator->IsName("tavi_jump_kick"));
    s.w.StepSeconds(0.2);  // landed; the kick's own clip has not ended yet
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
}

struct LandingCase {
    const char* name;
    float yaw;            // the way she faces
    const char* handler;  // the landing event the body's clip raises
    bool acts;
};

class LandingHandler : public ::testing::TestWithParam<LandingCase> {};

TEST_P(LandingHandler, ActsOnlyForTheWaySheFaces) {
    const LandingCase& c = GetParam();
    PlayerStage s;
    s.model->transform().SetYaw(c.yaw);
    s.w.Step(3);
    int landings = 0;
    s.playerParent->onJumpEnd.Add([&landings] { ++landings; });
    // A running jump kick in progress, its attack box on.
    s.parentAnimator->Play("JumpRun", 0, 0.f);
    s.Enter("JumpKick");
    s.player->jumpAttack = Player::RUN;
    s.player->hitCollider->enabled = true;

    EXPECT_TRUE(s.parent->SendMessage(c.handler));
    s.w.Step();
    EXPECT_EQ(landings, c.acts ? 1 : 0);
    EXPECT_EQ(s.player->jumpAttack, c.acts ? Player::NONE : Player::RUN);
    EXPECT_EQ(s.player->hitCollider->enabled, !c.acts);
    EXPECT_TRUE(s.animator->IsName(c.acts ? "WAIT00" : "JumpKick"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LandingHandler,
                         ::testing::Values(LandingCase{"RightWhileFacingRight", 90, "EndRightJump", true},
                                           LandingCase{"LeftWhileFacingRight", 90, "EndLeftJump", false},
                                           LandingCase{"LeftWhileFacingLeft", 270, "EndLeftJump", true},
                                           LandingCase{"RightWhileFacingLeft", 270, "EndRightJump", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
