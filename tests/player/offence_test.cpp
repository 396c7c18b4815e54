// The player's hits on an enemy: damage, reactions by damage type, what is out of reach, hold
// punches, the hit sound, the damage number, the hit counter, the special skill, jump attacks.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "tests/fight/fight_stage.h"

namespace {

using fight_testing::FightStage;
using game::ComboManager;
using game::EnemyAi;
using game::Player;
using STATE = ComboManager::STATE;

// One landed pulse of a move with this damage type and damage, then the animation step.
// Returns whether the hit marked the chain (the next frame's window check clears it again
// while no move has been performed).
bool Strike(FightStage& s, int damageType, float damage = ComboManager::DAMAGE_NORMAL_1) {
    s.combo->damageType = static_cast<ComboManager::DAMAGE_TYPE>(damageType);
    s.combo->damage = damage;
    // Cleared first so that the return value speaks for this contact and not for an earlier hit on
    // the same stage.
    s.combo->isHit = false;
    s.player->hitCollider->enabled = true;
    // The contact is handed over directly, without a key press or a played move, so the damage
    // type and damage set above are what the hit works with.
    s.player->ProcessHit(*s.hurtCapsule);
    s.player->hitCollider->enabled = false;  // no second contact when the frame steps
    bool hit = s.combo->isHit;
    s.w.Step();
    return hit;
}

// Matches the whole name, so a spawned copy has to be asked for with its "(Clone)" ending. The
// pointers are borrowed from the world: look the objects up again after steps in which they may be
// destroyed.
std::vector<engine::GameObject*> Named(FightStage& s, std::string_view name) {
    std::vector<engine::GameObject*> out;
    for (auto* g : s.w->objects())
        if (g->name == name) out.push_back(g);
    return out;
}

// A missing pop-up, or one without a Text below it, gives an empty string, so the caller's
// comparison fails instead of the test crashing.
std::string PopupText(engine::GameObject* popup) {
    auto* t = popup ? popup->GetComponentInChildren<engine::Text>() : nullptr;
    return t ? t->text : "";
}

TEST(PlayerHit, ALandedPunchDamagesTheEnemyAndMarksTheChain) {
    FightStage s;
    s.w->audio().ClearHistory();
    s.w.Press("j");
    s.w.Step(10);
    // Node 1 deals 0.1 against defence 2.
    EXPECT_NEAR(s.enemyBar(), 0.95f, 1e-5f);
    EXPECT_TRUE(s.combo->isHit);
    EXPECT_TRUE(s.enemyAnimator->IsName("damage_1"));
    EXPECT_FALSE(s.ai->damage1);
    EXPECT_EQ(s.player->hitCount, 1);
    EXPECT_EQ(PopupText(s.player->hitPopupTemp.get()), "1 Hit!");
    EXPECT_EQ(Named(s, "hit-red-3(Clone)").size(), 1u);
    auto popups = Named(s, "DamagePopup(Clone)");
    ASSERT_EQ(popups.size(), 1u);
    // atoi gives 0 for text that does not start with a number, which the lower bound then rejects.
    // The bounds are those of DAMAGE_NORMAL_1 without a power boost.
    int shown = std::atoi(PopupText(popups[0]).c_str());
    EXPECT_GE(shown, 700);
    EXPECT_LE(shown, 1299);
    const auto& heard = s.w->audio().History();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Sound/Effect/Hit1"), heard.end());
    // Effect and number go after a second.
    s.w.StepSeconds(1.1);
    EXPECT_TRUE(Named(s, "hit-red-3(Clone)").empty());
    EXPECT_TRUE(Named(s, "DamagePopup(Clone)").empty());
}

TEST(PlayerHit, APunchThatMissesChangesNothing) {
    // The same key and frame count as in the test above; just the distance differs, so the enemy's
    // full bar comes from the punch falling short.
    FightStage s(3.f);
    s.w.Press("j");
    s.w.Step(10);
    EXPECT_FLOAT_EQ(s.enemyBar(), 1.f);
    EXPECT_FALSE(s.combo->isHit);
    EXPECT_EQ(s.player->hitCount, 0);
}

struct ReactionCase {
    const char* name;
    const char* enemyState;  // the model state before the hit
    int damageType;
    const char* modelAfter;
    bool bodyFloats;
    float bodyDirection;  // when it floats
    bool damaged;
};

class Reaction : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(Reaction, FollowsTheMovesDamageType) {
    const ReactionCase& c = GetParam();
    FightStage s;
    // Zeroed so that a 1 found after the hit must have been written by the hit itself.
    s.bodyAnimator->SetFloat("Direction", 0);
    if (std::string_view(c.enemyState) != "WAIT00") s.EnemyEnter(c.enemyState);
    bool marked = Strike(s, c.damageType);
    EXPECT_TRUE(s.enemyAnimator->IsName(c.modelAfter)) << s.enemyAnimator->CurrentStateName();
    EXPECT_EQ(s.bodyAnimator->IsName("Float"), c.bodyFloats);
    if (c.bodyFloats) {
        EXPECT_FLOAT_EQ(s.bodyAnimator->GetFloat("Direction"), c.bodyDirection);
    }
    // Mark and damage go together: a lying or rising enemy gives neither, while type 5 gives both
    // without changing the enemy's pose. The bar loses 0.1 / 2 = 0.05.
    EXPECT_EQ(marked, c.damaged);
    EXPECT_NEAR(s.enemyBar(), c.damaged ? 0.95f : 1.f, 1e-5f);
}

// The enemy faces left (toward her): a launch sends it the other way, +1; a juggle goes her way, +1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reaction,
    ::testing::Values(ReactionCase{"Type1Flinches", "WAIT00", 1, "damage_1", false, 0, true},
                      ReactionCase{"Type2KnocksDown", "WAIT00", 2, "damage_3", false, 0, true},
                      ReactionCase{"Type3Launches", "WAIT00", 3, "damage_3", true, 1, true},
                      ReactionCase{"Type4Launches", "WAIT00", 4, "damage_3", true, 1, true},
                      ReactionCase{"Type5OnlyDamages", "WAIT00", 5, "WAIT00", false, 0, true},
                      ReactionCase{"AirborneIsJuggled", "damage_3", 1, "damage_3", true, 1, true},
                      ReactionCase{"LyingIsOutOfReach", "damage_4", 3, "damage_4", false, 0, false},
                      ReactionCase{"GettingUpIsOutOfReach", "Headspring", 3, "Headspring", false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerHit, JuggleFollowsHerFacingAndMarksTheEnemyAirborne) {
    FightStage s;
    s.model->transform().SetYaw(270.f);
    // The facing is read from the yaw during a step, so without this one the strike would still
    // use the old direction.
    s.w.Step();
    ASSERT_EQ(s.player->faceDirection, Player::LEFT);
    // In this state a type 1 hit juggles instead of causing a flinch, which is why the weakest
    // reaction type is enough to set the body's direction.
    s.EnemyEnter("damage_3");
    Strike(s, 1);
    EXPECT_FLOAT_EQ(s.bodyAnimator->GetFloat("Direction"), -1.f);
    EXPECT_TRUE(s.ai->isFloat);
}

TEST(PlayerHit, SuccessiveFlinchesAlternate) {
    FightStage s;
    Strike(s, 1);
    EXPECT_TRUE(s.enemyAnimator->IsName("damage_1"));
    Strike(s, 1);
    EXPECT_TRUE(s.enemyAnimator->IsName("damage_2"));
    // The third hit shows that the reactions go back and forth between two clips and do not stop
    // at the second.
    Strike(s, 1);
    EXPECT_TRUE(s.enemyAnimator->IsName("damage_1"));
}

TEST(PlayerHit, OnlyAnEnemyHurtBoxIsStruck) {
    FightStage s;
    // The first pair has the right name with the wrong tag, the second the right tag with the
    // wrong name. Neither half may be enough by itself. Type 3 would launch and damage the enemy
    // if the box were accepted.
    for (auto [name, tag] : {std::pair{"HittedBox", "Untagged"}, std::pair{"DetectBox", "Enemy"}}) {
        s.hurtBox->name = name;
        s.hurtBox->tag = tag;
        Strike(s, 3);
    }
    EXPECT_FLOAT_EQ(s.enemyBar(), 1.f);
    EXPECT_EQ(s.player->hitCount, 0);
}

TEST(PlayerHit, KillingAHeldEnemyEndsTheHold) {
    FightStage s;
    s.ai->health.TakeDamage(1.95f);  // 0.025 left against defence 2
    // The hold is recorded on both sides: in the enemy's state, in her two combo states and in her
    // animator. It is set by hand here, and the kill has to clear all of her part, or she would go
    // on holding a dead enemy.
    s.ai->enemyState = EnemyAi::HOLD;
    s.combo->playerState = s.combo->comboState = STATE::HOLD;
    s.animator->SetBool("isHold", true);
    // Takes 0.1 / 2 = 0.05, more than the 0.025 left, so this one hit kills.
    Strike(s, 1);
    EXPECT_TRUE(s.ai->health.isDie);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    EXPECT_FALSE(s.animator->GetBool("isHold"));
}

TEST(HoldPunches, TheFourthLaunchesAndReleasesTheEnemy) {
    FightStage s(0.9f);
    // Walking into the enemy starts the hold. The stick is then released so that the punches begin
    // from a standing hold.
    s.w.Axis(1, 0);
    s.w.Step(8);
    s.w.Axis(0, 0);
    s.w.Step(3);
    ASSERT_EQ(s.ai->enemyState, EnemyAi::HOLD);
    for (int punch = 1; punch <= 4; ++punch) {
        ASSERT_TRUE(s.animator->IsName("hold")) << "before punch " << punch;
        s.w.Press("j");
        s.w.Step(30);
        if (punch < 4) {
            EXPECT_EQ(s.ai->enemyState, EnemyAi::HOLD) << "punch " << punch;
            EXPECT_FALSE(s.bodyAnimator->IsName("Float"));
        }
        // Each punch lands exactly once: the bar goes 0.95, 0.9, 0.85 and 0.8. A second contact
        // from the same punch would show here as a further 0.05.
        EXPECT_NEAR(s.enemyBar(), 1.f - 0.05f * punch, 1e-4f) << "punch " << punch;
        // The wait also brings her back to the "hold" pose, which the check at the top of the loop
        // needs before the next punch.
        s.w.StepSeconds(1.0);  // the window closes; the hold goes on
    }
    EXPECT_EQ(s.ai->enemyState, EnemyAi::NORMAL);
    EXPECT_FALSE(s.enemyAnimator->GetBool("isHold"));
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    EXPECT_FALSE(s.animator->GetBool("isHold"));
    EXPECT_FALSE(s.player->isHoldPunchComplete);
}

TEST(HoldPunches, AHitAfterTheHoldSpecialReleasesTheEnemy) {
    FightStage s;
    s.ai->enemyState = EnemyAi::HOLD;
    s.enemyAnimator->SetBool("isHold", true);
    // Set by hand in place of playing the hold special. The next hit uses the flag up, lets the
    // enemy go and still causes its ordinary flinch, so the release must not swallow the reaction.
    s.player->isSolveHold = true;
    Strike(s, 1);
    EXPECT_FALSE(s.player->isSolveHold);
    EXPECT_EQ(s.ai->enemyState, EnemyAi::NORMAL);
    EXPECT_FALSE(s.enemyAnimator->GetBool("isHold"));
    EXPECT_TRUE(s.enemyAnimator->IsName("damage_1"));
}

struct SoundCase {
    STATE state;
    int node;
    const char* clip;  // empty: nothing plays
    float pitch;
};

// The same node sounds different in each state: node 1 gives Hit1 in NORMAL, Hit3 in HOLD and Hit7
// in RUN. Nodes without a sound of their own, such as 12 in NORMAL or 11 in RUN, get Hit3 at pitch
// 1.
TEST(HitSound, ByComboStateAndNode) {
    const SoundCase cases[] = {
        {STATE::NORMAL, 1, "Sound/Effect/Hit1", 1},   {STATE::NORMAL, 2222, "Sound/Effect/Hit2", 1},
        {STATE::NORMAL, 1117, "Sound/Effect/Hit3", 0.7f}, {STATE::NORMAL, 12, "Sound/Effect/Hit3", 1},
        {STATE::HOLD, 3, "Sound/Effect/Hit1", 1.5f},  {STATE::HOLD, 32, "Sound/Effect/Hit3", 0.7f},
        {STATE::HOLD, 1, "Sound/Effect/Hit3", 1},     {STATE::RUN, 1, "Sound/Effect/Hit7", 1},
        {STATE::RUN, 11, "Sound/Effect/Hit3", 1},
    };
    FightStage s;
    for (const SoundCase& c : cases) {
        s.combo->comboState = c.state;
        s.combo->nowNode = c.node;
        // Empties the queue, so the single request expected below is the one this case makes.
        s.w->audio().TakeRequests();
        s.player->PlayHitSound();
        auto requests = s.w->audio().TakeRequests();
        ASSERT_EQ(requests.size(), 1u) << c.node;
        EXPECT_EQ(requests[0].clip->name, c.clip) << c.node;
        EXPECT_FLOAT_EQ(requests[0].pitch, c.pitch) << c.node;
        EXPECT_FLOAT_EQ(requests[0].volume, 0.1f) << c.node;
        // The changed pitch belongs to the one request. If 0.7 or 1.5 stayed on the source, later
        // sounds from it would be bent too.
        EXPECT_FLOAT_EQ(s.player->audioSource->pitch, 1.f);
    }
}

TEST(DamageNumber, IsDrawnFromTheRangeOfTheDamageTimesThePowerBoost) {
    struct Range {
        float damage;
        int low, high;  // before the boost; high included
    };
    const Range ranges[] = {{ComboManager::DAMAGE_NORMAL_1, 700, 1299},
                            {ComboManager::DAMAGE_CONTINUE_1, 200, 599},
                            {ComboManager::DAMAGE_CONTINUE_2, 70, 119},
                            {ComboManager::DAMAGE_SHOT_1, 1800, 2199}};
    FightStage s;
    s.PlayScreen(1.5f, 0);
    for (const Range& r : ranges) {
        // The number is random, so one draw would prove little; twenty per range make a wrong
        // bound likely to show.
        for (int i = 0; i < 20; ++i) {
            s.player->FloatDamage(*s.hurtCapsule, r.damage);
            auto popups = Named(s, "DamagePopup(Clone)");
            ASSERT_FALSE(popups.empty());
            int shown = std::atoi(PopupText(popups.back()).c_str());
            // The boosted bounds are cut to whole numbers: 700 to 1299 becomes 1050 to 1948, since
            // 1299 x 1.5 is 1948.5.
            EXPECT_GE(shown, static_cast<int>(r.low * 1.5f)) << r.damage;
            EXPECT_LE(shown, static_cast<int>(r.high * 1.5f)) << r.damage;
            engine::Destroy(popups.back());
            // The step lets the destroyed number leave the world, so the next lookup does not find
            // a pile of old ones.
            s.w.Step();
        }
    }
    // The special skill's 1000 matches no range: the template's own text stays.
    s.player->FloatDamage(*s.hurtCapsule, 1000.f);
    auto popups = Named(s, "DamagePopup(Clone)");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(PopupText(popups[0]), "필살!");
    // Under the canvas, above the hurt box on screen.
    EXPECT_EQ(popups[0]->parent(), s.w.Find("Canvas"));
}

// Hits of a chain land a fifth to half a second apart on the same enemy: each number must still
// be readable, clear of the one before, and every number must go by the end of its second.
TEST(DamageNumber, NumbersOfAQuickChainStandApartAndFade) {
    for (double gap : {0.2, 0.3, 0.5}) {
        SCOPED_TRACE(gap);
        FightStage s;
        s.player->FloatDamage(*s.hurtCapsule, ComboManager::DAMAGE_NORMAL_1);
        s.w.StepSeconds(gap);
        s.player->FloatDamage(*s.hurtCapsule, ComboManager::DAMAGE_NORMAL_1);
        s.w.Step();
        auto popups = Named(s, "DamagePopup(Clone)");
        ASSERT_EQ(popups.size(), 2u);
        const engine::Rect older = popups[0]->GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Rect newer = popups[1]->GetComponent<engine::RectTransform>()->WorldRect();
        // Screen y grows upwards, so the older number's lower edge must have risen to the newer
        // one's upper edge. This counts on the world listing the older pop-up first.
        EXPECT_GE(older.min.y, newer.max.y) << "the older number still lies over the newer one";
        auto* text = popups[0]->GetComponentInChildren<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->color.a, 1.f);
        // Brings the older number to about 0.95 s, whatever the gap: 0.2 + 0.75 or 0.5 + 0.45.
        // That is just before its second is up, so the text still exists and must be nearly gone
        // from sight.
        s.w.StepSeconds(0.95 - gap);
        EXPECT_LT(text->color.a, 0.3f);
    }
}

// A small window must not push the number far above the body it belongs to: it starts the same
// share of the screen's height above the struck body on every screen.
TEST(DamageNumber, StartsTheSameShareOfTheScreenAboveTheBodyOnEveryWindow) {
    const int heights[] = {720, 1080, 1536};
    std::vector<float> shares;
    for (int h : heights) {
        FightStage s;
        // Set before the number is made, because its starting place depends on the screen's size.
        // The width follows at 16:9, for example 1280 for a height of 720.
        s.w.engine().SetScreenSize(h * 16 / 9, h);
        s.player->FloatDamage(*s.hurtCapsule, ComboManager::DAMAGE_NORMAL_1);
        auto popups = Named(s, "DamagePopup(Clone)");
        ASSERT_EQ(popups.size(), 1u) << h;
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 body = camera->WorldToScreenPoint(s.hurtCapsule->transform().position());
        const engine::Rect r = popups[0]->GetComponent<engine::RectTransform>()->WorldRect();
        // Takes the middle of the number's rectangle as a share of the height. A middle 72 pixels
        // above the body on a 720 screen gives 0.1, and so do 108 pixels on a 1080 screen.
        shares.push_back(((r.min.y + r.max.y) * 0.5f - body.y) / static_cast<float>(h));
    }
    for (size_t i = 1; i < shares.size(); ++i) EXPECT_NEAR(shares[i], shares[0], 0.01f) << heights[i] << " against " << heights[0];
}

TEST(HitCounter, CountsHitsLessThanASecondApart) {
    FightStage s;
    s.player->HitPopup();
    EXPECT_EQ(PopupText(s.player->hitPopupTemp.get()), "1 Hit!");
    s.w.StepSeconds(0.9);
    s.player->HitPopup();
    EXPECT_EQ(PopupText(s.player->hitPopupTemp.get()), "2 Hit!");
    s.w.Step();
    EXPECT_EQ(Named(s, "HitPopup(Clone)").size(), 1u);  // the old counter went
    // Past the one-second limit, so the next hit starts again at 1, while the 0.9 s pause above
    // still continued the series.
    s.w.StepSeconds(1.1);
    s.player->HitPopup();
    EXPECT_EQ(PopupText(s.player->hitPopupTemp.get()), "1 Hit!");
    // The counter goes 2 s after the series' last hit.
    s.w.StepSeconds(1.9);
    // The waits of 1.9 s and 2.1 s in total lie on either side of the counter's 2 s life. When it
    // goes, the hit count goes back to zero with it.
    EXPECT_EQ(Named(s, "HitPopup(Clone)").size(), 1u);
    s.w.StepSeconds(0.2);
    EXPECT_TRUE(Named(s, "HitPopup(Clone)").empty());
    EXPECT_EQ(s.player->hitCount, 0);
}

struct SpecialCase {
    const char* name;
    float remain;
    int fullHearts;
    bool allowed;
};

class Special : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(Special, NeedsHealthOrASpareHeart) {
    const SpecialCase& c = GetParam();
    FightStage s(1.4f);  // beyond the plain box, inside the enlarged one
    s.PlayScreen(1.f, c.fullHearts);
    s.player->health.remainHealth = c.remain;
    // Remembered because the skill enlarges the box for its strike. A box left enlarged would give
    // her later punches the same reach.
    glm::vec3 size = s.player->hitCollider->size;
    s.w.Press("h");
    s.w.Step();
    // The flag is checked after a single frame because it is up only briefly; three frames later
    // it must be down again, whether or not the skill was allowed.
    EXPECT_EQ(s.player->isSpecial, c.allowed);
    s.w.Step(3);
    EXPECT_FALSE(s.player->isSpecial);
    EXPECT_FALSE(s.player->hitCollider->enabled);
    EXPECT_EQ(s.player->hitCollider->size, size);
    EXPECT_EQ(s.animator->IsName("Spinkick"), c.allowed);
    // Every enemy inside the enlarged box is launched, with a pop-up but no number.
    EXPECT_EQ(s.bodyAnimator->IsName("Float"), c.allowed);
    EXPECT_EQ(s.player->hitCount, c.allowed ? 1 : 0);
    auto popups = Named(s, "DamagePopup(Clone)");
    EXPECT_EQ(popups.size(), c.allowed ? 1u : 0u);
    if (!popups.empty()) {
        EXPECT_EQ(PopupText(popups[0]), "필살!");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Special,
                         ::testing::Values(SpecialCase{"Healthy", 1.f, 0, true},
                                           SpecialCase{"LowWithoutSpareHeart", 0.25f, 0, false},
                                           SpecialCase{"LowWithSpareHeart", 0.25f, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Special, RefusedOutsideTheNormalState) {
    FightStage s(1.4f);
    // The player's state alone is enough to refuse the skill; the combo state is left as the stage
    // set it up.
    s.combo->playerState = STATE::HOLD;
    s.w.Press("h");
    s.w.Step();
    EXPECT_FALSE(s.player->isSpecial);
}

struct JumpCase {
    const char* name;
    const char* bodyJump;
    Player::JUMP_ATTACK kind;
    const char* kick;
    bool launches;
};

class JumpAttack : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpAttack, StrikesEachEnemyOncePerJump) {
    const JumpCase& c = GetParam();
    FightStage s;
    s.combo->damage = ComboManager::DAMAGE_NORMAL_1;  // the last move's damage
    // The body's jump state decides the kind of attack, so it is put in place directly. The model
    // must be in "Jump" as well before the key goes down, or the setup would not be that of a
    // jump.
    s.parentAnimator->Play(c.bodyJump, 0, 0.f);
    s.Enter("Jump");
    s.w->audio().ClearHistory();
    s.w.Press("j");
    s.w.Step();
    EXPECT_EQ(s.player->jumpAttack, c.kind);
    EXPECT_TRUE(s.player->isJumpAttack);
    EXPECT_TRUE(s.player->hitCollider->enabled);
    s.w.Step(2);
    EXPECT_TRUE(s.animator->IsName(c.kick));
    // This mark on the enemy limits a jump to one hit on it. The landing event lets it be struck
    // again by the next jump.
    EXPECT_TRUE(s.ai->isJumpHitted);
    EXPECT_TRUE(s.enemyAnimator->IsName(c.launches ? "damage_3" : "damage_1"));
    EXPECT_EQ(s.bodyAnimator->IsName("Float"), c.launches);
    EXPECT_NEAR(s.enemyBar(), 0.95f, 1e-5f);
    const auto& heard = s.w->audio().History();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "Sound/Voice/Attack2"), heard.end());
    // A second contact in the same jump does nothing.
    s.EnemyEnter("WAIT00");
    s.player->ProcessJumpHit(*s.hurtCapsule);
    EXPECT_EQ(s.player->hitCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpAttack,
                         ::testing::Values(JumpCase{"Standing", "JumpStand", Player::STAND, "tavi_jump_kick", false},
                                           JumpCase{"Walking", "JumpWalk", Player::WALK, "tavi_jump_kick", false},
                                           JumpCase{"Running", "JumpRun", Player::RUN, "JumpKick", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JumpAttackRefused, WithoutAJumpOrAgainstAnAirborneEnemy) {
    FightStage s;
    s.w.Press("j");  // standing: an ordinary punch, not a jump attack
    s.w.Step();
    EXPECT_EQ(s.player->jumpAttack, Player::NONE);
    FightStage t;
    // An airborne enemy is juggled by an ordinary hit but passed over by a jump attack. The attack
    // kind and the box are set as in a real running kick, so the enemy's pose is what refuses the
    // hit.
    t.EnemyEnter("damage_3");
    t.player->jumpAttack = Player::RUN;
    t.player->hitCollider->enabled = true;
    t.player->ProcessJumpHit(*t.hurtCapsule);
    EXPECT_FALSE(t.ai->isJumpHitted);
    EXPECT_EQ(t.player->hitCount, 0);
}

}  // namespace
