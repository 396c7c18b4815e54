#include <gtest/gtest.h>

#include <string_view>

#include "core/combat_constants.h"
#include "enemies/enemy_ai.h"
#include "tests/enemies/enemy_ai_stage.h"
#include "enemies/enemy_ai_parent.h"
#include "fight/hitted_collider.h"

namespace {

using namespace enemy_ai_test;
using game::CombatConstants;

// An enemy standing next to the heroine whose attack box is mid-pulse; Land() is one landing
// contact with her hurt box.
class EnemyHit : public ::testing::Test {
protected:
    void SetUp() override {
        e = s.Spawn("SchoolBoy_1_1", {5.f, 0.f, 4.f});
        e->enabled = false;  // no decisions of its own: the test lands each pulse
        e->faceDirection = game::EnemyAi::LEFT;
    }
    void Land(int type, float damage = 0.1f) {
        e->hitCollider->enabled = true;
        e->combo->damageType = type;
        e->combo->damage = damage;
        e->PlayPlayerHittedAnimation(*s.hurtBox());
    }
    void Stand(const char* modelState, const char* parentState = nullptr) {
        s.animator->Play(modelState, 0, 0.f);
        if (parentState) s.parentAnimator->Play(parentState, 0, 0.f);
        s.w.Step();
    }
    EnemyAiStage s;
    game::EnemyAi* e = nullptr;
};

struct ReactionCase {
    const char* name;
    int damageType;
    const char* parentBefore;  // null: standing
    const char* modelAfter;
    bool launched;
};

class Reactions : public EnemyHit, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reactions, HeroineReactsByTheMoveAndTakesItsDamage) {
    const ReactionCase& c = GetParam();
    Stand("WAIT00", c.parentBefore);
    Land(c.damageType);
    s.w.Step();

    EXPECT_TRUE(s.animator->IsName(c.modelAfter)) << s.animator->CurrentStateName();
    EXPECT_EQ(s.parentAnimator->IsName("Float"), c.launched);
    if (c.launched) {
        EXPECT_FLOAT_EQ(s.parentAnimator->GetFloat("Direction"), -1.f);  // away from the enemy
    }
    EXPECT_NEAR(s.playerBar(), 0.9f, 1e-5f);
    EXPECT_TRUE(e->combo->isHit);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Reactions,
    ::testing::Values(ReactionCase{"Flinch", 1, nullptr, "damage_1", false},
                      ReactionCase{"Launch", 2, nullptr, "damage_3", true},
                      ReactionCase{"HeavyFlinch", 3, nullptr, "damage_1", false},
                      ReactionCase{"JumpingIsAlwaysLaunched", 1, "JumpStand", "damage_3", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyHit, DamageIsDividedByTheDefenceBoostAndCancelsHerCombo) {
    s.play->defence = 2.f;
    s.combo->preNode = 1;
    s.combo->isComboProcessing = true;
    s.combo->playerState = CombatConstants::STATE::HOLD;
    s.combo->comboState = CombatConstants::STATE::HOLD;
    s.combo->isCommandInputTime = false;
    Stand("WAIT00");
    Land(1, 0.2f);

    EXPECT_NEAR(s.playerBar(), 0.9f, 1e-5f);
    EXPECT_EQ(s.combo->preNode, 0);
    EXPECT_FALSE(s.combo->isComboProcessing);
    EXPECT_EQ(s.combo->playerState, CombatConstants::STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, CombatConstants::STATE::NORMAL);
    EXPECT_TRUE(s.combo->isCommandInputTime);
    EXPECT_NE(s.w.Find("hit-red-3(Clone)"), nullptr);
}

TEST_F(EnemyHit, HeroineDownTakesNothingButTheChainGoesOn) {
    Stand("damage_4");
    e->playerFloatHitted = 3;
    Land(1);
    EXPECT_FLOAT_EQ(s.playerBar(), 1.f);
    EXPECT_TRUE(e->combo->isHit);
    EXPECT_EQ(e->playerFloatHitted, 0);
}

TEST_F(EnemyHit, AirborneHeroineTakesSixMoreThenNothingUntilShesDown) {
    Stand("damage_3");
    for (int i = 1; i <= 7; ++i) Land(1);
    EXPECT_EQ(e->playerFloatHitted, 6);
    EXPECT_NEAR(s.playerBar(), 1.f - 6 * 0.1f, 1e-4f);

    Stand("damage_4");
    Land(1);
    EXPECT_EQ(e->playerFloatHitted, 0);
}

TEST_F(EnemyHit, SecondLandingWithinFourHundredthsEndsThePulse) {
    Stand("WAIT00");
    e->hitTime = 1.f;
    Land(0);
    EXPECT_TRUE(e->hitCollider->enabled);
    EXPECT_FLOAT_EQ(e->hitTime, 0.f);
    e->PlayPlayerHittedAnimation(*s.hurtBox());
    EXPECT_FALSE(e->hitCollider->enabled);
    EXPECT_NEAR(s.playerBar(), 0.8f, 1e-5f);  // both landings dealt damage
}

TEST_F(EnemyHit, OnlyTheHeroinesCapsuleCounts) {
    Stand("WAIT00");
    e->hitCollider->enabled = true;
    e->PlayPlayerHittedAnimation(*s.model->GetComponent<CapsuleCollider>());  // her body, not the hurt box
    EXPECT_FALSE(e->combo->isHit);
    EXPECT_FLOAT_EQ(s.playerBar(), 1.f);
}

TEST(EnemyAiFight, EnemyNextToHerLandsItsMovesThroughItsAttackBox) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("SchoolGirl_2_2", {1.f, 0.f, 4.f});
    e->enemyMoveNumber = 1;
    s.w.StepSeconds(2.0);
    EXPECT_LT(s.playerBar(), 1.f);
}

TEST(EnemyAiThrow, HeldEnemyIsThrownAndLandsWithAPopup) {
    EnemyAiStage s;
    game::EnemyAi* held = s.Spawn("SchoolBoy_1_1", {1.f, 0.f, 4.f});
    game::EnemyAi* other = s.Spawn("SchoolBoy_1_2", {-3.f, 0.f, 4.f});
    held->enemyState = game::EnemyAi::HOLD;
    s.combo->playerState = game::ComboManager::STATE::HOLD;  // she holds it
    held->animator->Play("hold");
    s.w.Step();
    float x0 = held->transform().position().x;

    s.combo->onThrow.Invoke(-1.f, true);
    EXPECT_NEAR(held->transform().position().x, x0 + 0.7f, 1e-4f);
    EXPECT_EQ(held->enemyState, game::EnemyAi::NORMAL);
    EXPECT_NEAR(held->health.remainHealth, 1.f - CombatConstants::DAMAGE_THROW_1, 1e-5f);
    EXPECT_FLOAT_EQ(other->health.remainHealth, 1.f);  // only the held enemy is thrown
    s.w.Step();
    EXPECT_TRUE(BodyAnimator(held)->IsName("Throw"));

    // The throw clip ends with the left-hand end event: the model lies down, a number pops up.
    GameObject* popup = nullptr;
    for (int frame = 0; frame < 180 && !popup; ++frame) {
        s.w.Step();
        popup = s.w.Find("DamagePopup(Clone)");
    }
    ASSERT_NE(popup, nullptr);
    s.w.Step();
    EXPECT_TRUE(held->animator->IsName("damage_4")) << held->animator->CurrentStateName();
    int shown = std::stoi(popup->GetComponentInChildren<Text>(true)->text);
    EXPECT_GE(shown, 700);
    EXPECT_LT(shown, 1300);
}

}  // namespace

namespace {

// Launches the enemy at the start of a physics step, before that step's contacts, as the
// heroine's hit does: the model to "damage_3", the body to "Float" away from the way it faces.
class Launcher : public Behaviour<Launcher> {
public:
    static constexpr const char* kTypeName = "Launcher";
    Ref<game::EnemyAi> enemy;
    bool armed = false;
    bool fired = false;
    void FixedUpdate() override {
        game::EnemyAi* e = enemy.get();
        if (!armed || !e) return;
        armed = false;
        fired = true;
        e->attackTimer = 0;  // its next decision falls in this very step
        e->animator->Play("damage_3", 0, 0.f);
        Animator* body = BodyAnimator(e);
        body->Play("Float", 0, 0.f);
        body->SetFloat("Direction", -1.f * static_cast<float>(e->faceDirection));
        e->animator->SetBool("isHold", false);  // the fourth hold punch releases it
        e->enemyState = game::EnemyAi::NORMAL;
        if (auto* p = game::Player::s_instance()) p->combo->playerState = game::ComboManager::STATE::NORMAL;
    }
};

}  // namespace

// A launched enemy flies away and starts no move on the way, whatever it was doing when the
// launch came: held (the fourth hold punch) or standing.
TEST(EnemyAiLaunch, ALaunchedEnemyNeverStartsAMove) {
    for (const char* before : {"hold", "WAIT00"}) {
        EnemyAiStage s;
        game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {-0.5f, 0.f, 4.f}, false);  // on her left, facing her
        e->enemyMoveNumber = 1;
        e->attackTimer = 10;  // no decision before the launch
        e->enabled = true;
        s.w.Step();  // its first frame
        const bool held = std::string_view(before) == "hold";
        e->animator->SetBool("isHold", held);
        if (held) {
            e->enemyState = game::EnemyAi::HOLD;
            s.combo->playerState = game::ComboManager::STATE::HOLD;  // she holds it
        }
        e->animator->Play(before, 0, 0.f);
        s.w.Step(2);
        ASSERT_TRUE(e->animator->IsName(before) || (!held && e->animator->IsName("walk"))) << before;
        auto* launcher = s.w.Create("Launcher")->AddComponent<Launcher>();
        launcher->enemy = e;
        launcher->armed = true;
        for (int i = 0; i < 3 && !launcher->fired; ++i) s.w.Step();
        ASSERT_TRUE(launcher->fired);

        const float x0 = e->transform().position().x;
        int moves = 0;
        for (int frame = 0; frame < 30; ++frame) {  // half a second in the air
            moves += e->combo->preNode != 0;
            EXPECT_FLOAT_EQ(BodyAnimator(e)->GetFloat("Direction"), -1.f) << before << ": turned back at her";
            s.w.Step();
        }
        EXPECT_EQ(moves, 0) << before << ": a move started in the air";
        EXPECT_LT(e->transform().position().x, x0 - 0.5f) << before << ": it should fly away from her";
    }
}

// However her hold ends — its 10 s run out, or another enemy strikes her — the held enemy is
// freed, even when it is flinching from a hold punch at that moment.
TEST(EnemyAiHold, AnEndedHoldFreesTheEnemyInEveryState) {
    for (bool byTimeOut : {true, false}) {
        for (const char* state : {"hold", "damage_1"}) {
            EnemyAiStage s;
            game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {0.9f, 0.f, 4.f}, false);
            e->enemyMoveNumber = 1;
            e->attackTimer = 100;  // it stands and never decides
            e->enabled = true;
            game::EnemyAi* other = s.Spawn("SchoolBoy_1_2", {-4.f, 0.f, 7.f});  // far off, for now
            s.w.Axis(1.f, 0.f);
            for (int i = 0; i < 40 && e->enemyState != game::EnemyAi::HOLD; ++i) s.w.Step();
            s.w.Axis(0.f, 0.f);
            ASSERT_EQ(e->enemyState, game::EnemyAi::HOLD);
            auto* grip = s.hurtBox()->gameObject().GetComponent<game::HittedCollider>();
            e->animator->Play(state, 0, 0.f);  // a hold punch makes it flinch
            s.w.Step();
            if (byTimeOut) {
                s.player->holdTime = 0.001f;
            } else {
                other->hitCollider->enabled = true;  // its pulse lands on her
                other->PlayPlayerHittedAnimation(*s.hurtBox());
            }
            s.w.StepSeconds(1.0);
            const std::string how = std::string(byTimeOut ? "time-out" : "hit") + " while in " + state;
            EXPECT_NE(s.combo->playerState, game::ComboManager::STATE::HOLD) << how;
            EXPECT_EQ(e->enemyState, game::EnemyAi::NORMAL) << how;
            EXPECT_FALSE(e->animator->GetBool("isHold")) << how;
            EXPECT_FALSE(e->animator->IsName("hold")) << how;
            EXPECT_FALSE(grip->holdEnemy) << how;
        }
    }
}

// The throw's number goes as the hit numbers go, 1 s after it shows: eight throws leave none.
TEST(EnemyAiThrow, TheThrowsNumberLeavesAfterASecond) {
    EnemyAiStage s;
    game::EnemyAi* held = s.Spawn("SchoolBoy_1_1", {1.f, 0.f, 4.f});
    auto* parent = held->gameObject().parent()->GetComponent<game::enemyAiParent>();
    ASSERT_NE(parent, nullptr);
    for (int i = 0; i < 8; ++i) {
        parent->DamagePopup();
        s.w.StepSeconds(0.5);
    }
    auto count = [&] {
        int n = 0;
        for (GameObject* g : s.w->objects()) n += g->name == "DamagePopup(Clone)" && !g->markedForDestroy();
        return n;
    };
    EXPECT_LE(count(), 2);  // the last two are still within their second
    s.w.StepSeconds(1.1);
    EXPECT_EQ(count(), 0);
}
