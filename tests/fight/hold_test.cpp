// Holds: walking into a standing enemy grabs it; what refuses a hold; releasing it; the throw.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/fight/fight_stage.h"

namespace {

using fight_testing::FightStage;
using game::ComboManager;
using game::EnemyAi;
using STATE = ComboManager::STATE;

// Walks her right into the enemy for a few frames (the stick stays pushed).
void WalkIn(FightStage& s, int frames = 20) {
    // Nothing here centres the stick again; a test that needs her to stand still afterwards sets
    // the axis to 0 itself.
    s.w.Axis(1, 0);
    s.w.Step(frames);
}

// She starts 0.9 away and needs fewer than eight frames to make contact. A grab changes both
// fighters together: her two states, the enemy's state, both animators and the stored hurt box
// have to agree, since release and throw work from them.
TEST(Hold, WalkingIntoAStandingEnemyGrabsItInFrontOfHer) {
    FightStage s(0.9f);
    WalkIn(s, 8);  // the same approach that every refused case below makes
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    EXPECT_EQ(s.combo->comboState, STATE::HOLD);
    EXPECT_EQ(s.ai->enemyState, EnemyAi::HOLD);
    EXPECT_EQ(s.hitted->holdEnemy.get(), s.hurtBox);
    EXPECT_TRUE(s.animator->IsName("hold"));
    EXPECT_TRUE(s.animator->GetBool("isHold"));
    EXPECT_TRUE(s.enemyAnimator->IsName("hold"));
    EXPECT_TRUE(s.enemyAnimator->GetBool("isHold"));
    // A held enemy must not be able to hit her, so its attack box is off during the hold.
    EXPECT_FALSE(s.enemyAttackBox->enabled);
    // Snapped half a unit in front of her, on her depth line.
    glm::vec3 her = s.position(), it = s.enemy->transform().position();
    EXPECT_NEAR(it.x - her.x, 0.5f, 0.05f);
    EXPECT_NEAR(it.z, her.z, 1e-4f);
    // Only one enemy at a time: a second contact changes nothing.
    s.w.Step(10);
    EXPECT_EQ(s.hitted->holdEnemy.get(), s.hurtBox);
}

TEST(Hold, CancelsTheRunningComboAndTheEnemysPulses) {
    FightStage s(1.0f);
    // Planted directly to stand for a combo in progress; any non-zero node would do. The grab has
    // to clear both values, or the old combo could carry on inside the hold.
    s.combo->preNode = 12;
    s.combo->isHit = true;
    WalkIn(s);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    EXPECT_EQ(s.combo->preNode, 0);
    EXPECT_FALSE(s.combo->isHit);
}

// The setup runs on the finished stage before she moves, dx is the starting distance, and walk
// tells whether the stick is pushed.
struct RefusedCase {
    const char* name;
    std::function<void(FightStage&)> setup;
    float dx;
    bool walk;
};

class HoldRefused : public ::testing::TestWithParam<RefusedCase> {};

// The distance and frame count match the successful grab, so in the walking cases only the setup
// can be what refuses the hold.
TEST_P(HoldRefused, LeavesBothFightersFree) {
    const RefusedCase& c = GetParam();
    FightStage s(c.dx);
    c.setup(s);
    if (c.walk) WalkIn(s, 8);
    else s.w.Step(8);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_FALSE(s.hitted->holdEnemy);
    EXPECT_FALSE(s.animator->IsName("hold"));
}

// The first three cases refuse by the enemy's animation, the others by its flag, the body's
// animation, her lack of movement or the enemy's state. Standing still starts at 0.6, nearer than
// the rest, to show that closeness alone does not grab.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoldRefused,
    ::testing::Values(
        RefusedCase{"EnemyKnockedDown", [](FightStage& s) { s.EnemyEnter("damage_3"); }, 0.9f, true},
        RefusedCase{"EnemyLying", [](FightStage& s) { s.EnemyEnter("damage_4"); }, 0.9f, true},
        RefusedCase{"EnemyGettingUp", [](FightStage& s) { s.EnemyEnter("Headspring"); }, 0.9f, true},
        RefusedCase{"EnemyAirborne", [](FightStage& s) { s.ai->isFloat = true; }, 0.9f, true},
        RefusedCase{"EnemyRushing",
                    [](FightStage& s) {
                        // The rush plays on the body's animator, not the model's, and needs a step
                        // to become the current state before she sets off.
                        s.bodyAnimator->Play("Rush", 0, 0.f);
                        s.w.Step();
                    },
                    0.9f, true},
        RefusedCase{"SheStandsStill", [](FightStage&) {}, 0.6f, false},
        RefusedCase{"EnemyAlreadyHeld", [](FightStage& s) { s.ai->enemyState = EnemyAi::HOLD; }, 0.9f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hold, FacingFixUpTurnsTheEnemyAroundWhenBothFaceRight) {
    FightStage s(1.0f);
    // Yaw 90 faces +x, the way she walks, so the enemy would be held with its back to her. The
    // fix-up turns it to 270, towards her.
    s.enemy->transform().SetYaw(90.f);
    WalkIn(s);  // the fix-up comes 0.05 s after the grab
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    EXPECT_FLOAT_EQ(s.enemy->transform().yaw(), 270.f);
    EXPECT_FLOAT_EQ(s.model->transform().yaw(), 90.f);
}

TEST(Hold, FacingFixUpTurnsHerWhenTheEnemyIsNotToHerRight) {
    FightStage s(1.0f);
    WalkIn(s);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    // Both face +x with the enemy behind her: she is the one who turns.
    s.enemy->transform().SetYaw(90.f);
    s.enemy->transform().SetPosition(s.position() - glm::vec3(0.5f, 0, 0));
    // Called directly because the delayed fix-up already ran during the walk, before the enemy was
    // moved behind her.
    s.hitted->CheckHoldDirection(s.hurtBox);
    EXPECT_FLOAT_EQ(s.model->transform().yaw(), 270.f);
    EXPECT_FLOAT_EQ(s.enemy->transform().yaw(), 90.f);
}

// Release clears the enemy's state, its animator flag, the stored hurt box and her playerState,
// but comboState stays at HOLD until the caller changes it.
TEST(HoldRelease, FreesAHeldEnemyAndLeavesHerComboStateToTheCaller) {
    FightStage s(1.0f);
    WalkIn(s);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    s.hitted->CancelEnemyHold();
    EXPECT_EQ(s.ai->enemyState, EnemyAi::NORMAL);
    EXPECT_FALSE(s.enemyAnimator->GetBool("isHold"));
    EXPECT_FALSE(s.hitted->holdEnemy);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, STATE::HOLD);
    // With the stick still pushed she would walk on into the enemy that was just freed.
    s.w.Axis(0, 0);
    s.w.Step();
    EXPECT_TRUE(s.enemyAnimator->IsName("WAIT00"));
}

// The enemy's state still says HOLD, so it is the animation it has entered that turns the release
// into a no-op. Nothing is half undone: her state and the stored hurt box stay as well.
TEST(HoldRelease, IgnoredOnceTheEnemyWasKnockedOutOfItsHold) {
    FightStage s(1.0f);
    WalkIn(s);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    s.EnemyEnter("damage_3");
    s.hitted->CancelEnemyHold();
    EXPECT_EQ(s.hitted->holdEnemy.get(), s.hurtBox);
    EXPECT_EQ(s.ai->enemyState, EnemyAi::HOLD);
    EXPECT_EQ(s.combo->playerState, STATE::HOLD);
}

TEST(HoldRelease, WithoutAHoldDoesNothing) {
    FightStage s;
    // Set by hand with no enemy stored. A release that ran on regardless would show by putting
    // this back to NORMAL.
    s.combo->playerState = STATE::HOLD;
    s.hitted->CancelEnemyHold();
    EXPECT_EQ(s.combo->playerState, STATE::HOLD);
}

TEST(HoldRelease, AnEnemysLaunchingHitBreaksTheHoldAndSheLandsLying) {
    FightStage s(0.9f);
    WalkIn(s, 8);
    s.w.Axis(0, 0);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    // The enemy's pulse of a type-2 move lands on her hurt box.
    s.ai->player = s.model;
    s.ai->hitTime = 1.f;
    s.ai->combo->damageType = 2;
    s.ai->combo->damage = 0.1f;
    // The box is on only for this direct call, which makes it exactly one hit without waiting for
    // an enemy attack to connect.
    s.enemyAttackBox->enabled = true;
    auto* hurt = s.hitted->gameObject().GetComponent<engine::CapsuleCollider>();
    s.ai->PlayPlayerHittedAnimation(*hurt);
    s.enemyAttackBox->enabled = false;
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    EXPECT_FALSE(s.hitted->holdEnemy);
    EXPECT_EQ(s.ai->enemyState, EnemyAi::NORMAL);
    EXPECT_NEAR(s.player->health.remainHealth, 0.9f, 1e-4f);
    bool wasFloat = false;
    // Runs until she has been in the air and is down again, with 300 frames as a limit. wasFloat
    // remembers the flight, since isFloat is false both before the launch and after the landing.
    for (int i = 0; i < 300 && !(wasFloat && !s.player->isFloat); ++i) {
        s.w.Step();
        wasFloat = wasFloat || s.player->isFloat;
        EXPECT_FALSE(s.player->hitCollider->enabled);  // no pulse while hurt
    }
    EXPECT_TRUE(wasFloat);
    s.w.Step();
    EXPECT_TRUE(s.animator->IsName("damage_4"));
    EXPECT_FLOAT_EQ(s.parent->transform().position().y, 0.f);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);  // lying, she grabs nobody
}

TEST(Throw, PunchWithTheStickPushedThrowsTheHeldEnemy) {
    FightStage s(1.0f);
    // The handler holds a Ref and tests it, so a throw after the enemy is gone does nothing. The
    // test makes the link from her throw event to the enemy itself.
    engine::Ref<EnemyAi> ai(s.ai);
    s.combo->onThrow.Add([ai](float d, bool move) {
        if (ai) ai->OnThrow(d, move);
    });
    WalkIn(s);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    s.w.Step(3);  // the stick stays pushed right
    s.w.Press("j");
    s.w.Step(2);
    EXPECT_TRUE(s.animator->IsName("tavi_throw"));
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    EXPECT_EQ(s.ai->enemyState, EnemyAi::NORMAL);
    // The enemy's flight plays on its body's animator, while her own throw plays on her model's.
    EXPECT_TRUE(s.bodyAnimator->IsName("Throw"));
    // The throw's damage: 0.2 against defence 2.
    EXPECT_NEAR(s.enemyBar(), 0.9f, 1e-4f);
}

}  // namespace
