// The player's side of being struck: the attack box while hurt, the fall after a launch, the
// hold's time limit and the death reaction.
#include <gtest/gtest.h>

#include "tests/fight/fight_stage.h"

namespace {

using fight_testing::FightStage;
using game::ComboManager;
using game::EnemyAi;
using player_testing::PlayerStage;
using STATE = ComboManager::STATE;

// Measures the parent body, since a launch lifts the body and the model rides along under it.
float Height(const PlayerStage& s) { return s.parent->transform().position().y; }

TEST(HurtAttackBox, AFlinchEndsThePulseUntilTheNextMoveSwitchesItOn) {
    PlayerStage s;
    auto* box = s.player->hitCollider.get();
    // Set by hand, so the flinch has something to cut short.
    box->enabled = true;  // a pulse in flight
    s.Enter("damage_1");
    s.w.Step();
    EXPECT_FALSE(box->enabled);
    // A flinch also takes away the trigger flag; returning to WAIT00 restores that flag but leaves
    // the box disabled.
    EXPECT_FALSE(box->isTrigger);
    s.Enter("WAIT00");
    s.w.Step();
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FALSE(box->enabled);  // not switched on here
}

TEST(HurtAttackBox, AFlinchedPlayerCannotLandAPulse) {
    FightStage s;
    s.Enter("damage_2");
    // Enabled after the flinch has begun, so the hurt state must switch it off again before it can
    // cost the enemy health.
    s.player->hitCollider->enabled = true;
    s.w.Step(3);
    EXPECT_FLOAT_EQ(s.enemyBar(), 1.f);
}

// One unit in 12 frames is about 0.083 a frame, or 5 units a second at 60 frames.
TEST(Launch, SinksFromOneUnitAndLandsLyingAfterAboutTwelveFrames) {
    PlayerStage s;
    s.Enter("damage_3");
    glm::vec3 p = s.parent->transform().position();
    s.parent->transform().SetPosition({p.x, 1.f, p.z});
    s.player->isFloat = true;  // the body's "Float" has just ended
    s.w.TakeLog();
    int frames = 0;
    // The cap of 60 makes a fall that never ends fail the checks below instead of hanging.
    while (s.player->isFloat && frames < 60) {
        s.w.Step();
        ++frames;
    }
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 13);
    EXPECT_FLOAT_EQ(Height(s), 0.f);
    // Landing clears isFloat first; the animator shows the lying state a step later.
    s.w.Step();
    EXPECT_TRUE(s.animator->IsName("damage_4"));
    EXPECT_TRUE(s.w.LogContains("플로팅 완료"));
}

TEST(Launch, AFullLaunchRisesThenComesDownLying) {
    PlayerStage s;
    s.animator->Play("damage_3", 0, 0.f);
    s.parentAnimator->SetFloat("Direction", -1);
    s.parentAnimator->Play("Float", 0, 0.f);
    float top = 0;
    bool wasFloat = false;
    // isFloat is still false while she rises, so the loop waits until it has been true and is
    // false again. 300 frames, or 5 s, is the limit.
    for (int i = 0; i < 300 && !(wasFloat && !s.player->isFloat); ++i) {
        s.w.Step();
        wasFloat = wasFloat || s.player->isFloat;
        top = std::max(top, Height(s));
    }
    EXPECT_TRUE(wasFloat);
    EXPECT_FALSE(s.player->isFloat);
    EXPECT_GT(top, 0.1f);
    EXPECT_FLOAT_EQ(Height(s), 0.f);
    s.w.Step();
    EXPECT_TRUE(s.animator->IsName("damage_4")) << s.animator->CurrentStateName();
}

// With the body at height 0 there is nothing to sink through, so isFloat is never needed.
TEST(Launch, AKnockDownOnTheGroundGoesStraightToLying) {
    PlayerStage s;
    s.Enter("damage_3");
    s.w.Step();
    EXPECT_TRUE(s.animator->IsName("damage_4"));
    EXPECT_FALSE(s.player->isFloat);
}

TEST(HoldLimit, AHoldEndsAfterTenSeconds) {
    FightStage s(0.9f);
    // Eight frames of walking right bring her into the hold; the stick is then released.
    s.w.Axis(1, 0);
    s.w.Step(8);
    s.w.Axis(0, 0);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    s.w.StepSeconds(9.5);
    EXPECT_EQ(s.combo->playerState, STATE::HOLD);
    // After 9.5 s about 0.5 s of the 10 remain; the next 0.6 s cross the limit, and holdTime is
    // refilled.
    EXPECT_LT(s.player->holdTime, 1.f);
    s.w.StepSeconds(0.6);
    // Released, and with the stick let go she stands rather than walking back into a new hold.
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    EXPECT_EQ(s.ai->enemyState, EnemyAi::NORMAL);
    EXPECT_FALSE(s.hitted->holdEnemy);
    EXPECT_FLOAT_EQ(s.player->holdTime, 10.f);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
    EXPECT_TRUE(s.enemyAnimator->IsName("WAIT00"));
    // Her next move ends standing, not back in an empty hold.
    EXPECT_FALSE(s.animator->GetBool("isHold"));
}

TEST(HoldLimit, TheClockStaysFullOutsideAHold) {
    PlayerStage s;
    // A partly used clock outside a hold is refilled within one step.
    s.player->holdTime = 3.f;
    s.w.Step();
    EXPECT_FLOAT_EQ(s.player->holdTime, 10.f);
}

TEST(Death, SheIsLaunchedTheWaySheFaces) {
    PlayerStage s;
    // Starts from 0, so the 1 expected at the end must come from the death reaction; the stage
    // builds her facing right.
    s.parentAnimator->SetFloat("Direction", 0);
    s.player->health.TakeDamage(5.f);
    s.w.Step();
    EXPECT_TRUE(s.player->health.isDie);
    EXPECT_TRUE(s.animator->IsName("damage_3"));
    EXPECT_TRUE(s.parentAnimator->IsName("Float"));
    EXPECT_FLOAT_EQ(s.parentAnimator->GetFloat("Direction"), 1.f);
}

}  // namespace
