// The health record: the damage chain with hearts, recovery, bands, death and removal.
#include <gtest/gtest.h>

#include "fight/health.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "player/player.h"
#include "tests/world.h"

namespace {

using namespace engine;
using game::Health;
using testing_world::World;

// A fighter model with its colliders and bar, and a play screen holding the hearts.
class HealthFixture : public ::testing::Test {
protected:
    // The hierarchy is body, then model, then hurt box. The attack box and capsule sit on the
    // model itself while the hurt box is on a child, so the collider tests cover both places.
    void SetUp() override {
        play = w.Create("PlayManager")->AddComponent<game::PlayManager>();
        bar = w.Create("HorizontalBox")->AddComponent<RectTransform>();
        bar->sizeDelta = {400, 40};
        progress = bar->gameObject().AddComponent<ProgressBar>();
        body = w.Create("Body");
        model = w.Create("Model", body);
        animator = model->AddComponent<Animator>(w->resources().LoadController("Controllers/Player/Model"));
        attackBox = model->AddComponent<BoxCollider>();
        capsule = model->AddComponent<CapsuleCollider>();
        hurtBox = w.Create("HittedBox", model)->AddComponent<CapsuleCollider>();
    }

    // The model's tag tells the record whose rules apply. The record's own defence is 1 here, so a
    // damage of 0.25 takes a quarter of the bar unless play->defence changes it.
    Health MakePlayer(float barValue = 1.f) {
        model->tag = "Player";
        return Make(1, barValue);
    }
    Health MakeEnemy(float defence, float barValue = 1.f) {
        model->tag = "Enemy";
        return Make(defence, barValue);
    }
    // Sets the spare hearts that are full and the slots that can hold one; full must not exceed
    // slots.
    void Hearts(int full, int slots) {
        play->fullHeartNum = full;
        play->heartNum = slots;
    }

    World w;
    game::PlayManager* play = nullptr;
    RectTransform* bar = nullptr;
    ProgressBar* progress = nullptr;
    GameObject* body = nullptr;
    GameObject* model = nullptr;
    Animator* animator = nullptr;
    BoxCollider* attackBox = nullptr;
    CapsuleCollider* capsule = nullptr;
    CapsuleCollider* hurtBox = nullptr;
    // Raised by the death callback of each record that Make() builds, so a test with two records
    // counts both in the same number.
    int deaths = 0;

private:
    // The bar's animation is off while the start value is set, so the bar begins there without a
    // transition. It is on again before the record is built, so the hits run against an animated
    // bar. The callback captures the fixture, which therefore has to outlive the record.
    Health Make(float defence, float barValue) {
        progress->animateBar = false;
        progress->SetValue(barValue);
        progress->animateBar = true;
        return Health(100, defence, bar, animator, "damage_3", animator, [this] { ++deaths; });
    }
};

// The ratio is bar width per point of health: 400 wide / 100 health = 4. The master is the object
// that carries the animator, not its parent body.
TEST_F(HealthFixture, CreationMirrorsTheBarAndItsWidth) {
    progress->SetValue(0.7f);
    Health h(100, 1, bar, animator, "damage_3", animator, {});
    EXPECT_FLOAT_EQ(h.remainHealth, 0.7f);
    EXPECT_FLOAT_EQ(h.currentHealth, 100);
    EXPECT_FLOAT_EQ(h.ratioHealth, 4.f);
    EXPECT_EQ(h.master.get(), model);
    EXPECT_EQ(h.healthStep, 0);
    EXPECT_FALSE(h.isDie);
}

// One hit on a player: bar and hearts before, damage as a fraction of a full bar, and what is
// left. playDefence goes to the play screen's defence, not to the record's own.
struct HeartCase {
    const char* name;
    float bar;
    int hearts;
    float damage;
    float playDefence;
    float barAfter;
    int heartsAfter;
    bool dies;
};

class PlayerDamage : public HealthFixture, public ::testing::WithParamInterface<HeartCase> {};

// A hit that empties the bar spends full hearts, and the refilled bar starts at 1 whatever was
// left of the damage. With the bar at 0.5, a hit of 2.5 overshoots by 2.0: two of three hearts go
// and the bar ends full, not partly drained.
TEST_P(PlayerDamage, SpendsSpareHeartsAndLosesTheOvershoot) {
    const HeartCase& c = GetParam();
    Hearts(c.hearts, 5);
    play->defence = c.playDefence;
    Health h = MakePlayer(c.bar);
    h.TakeDamage(c.damage);
    EXPECT_NEAR(progress->Value(), c.barAfter, 1e-5f);
    // At death the record may stand below zero while the bar shows 0: 0.3 - 0.8 leaves -0.5. The
    // clamp lets both be compared with the same expected value.
    EXPECT_NEAR(std::max(h.remainHealth, 0.f), c.barAfter, 1e-5f);
    EXPECT_EQ(play->fullHeartNum, c.heartsAfter);
    EXPECT_EQ(h.isDie, c.dies);
    EXPECT_EQ(deaths, c.dies ? 1 : 0);
}

// The pairs differ in one thing at a time. Reaching exactly 0 already counts as empty, so it costs
// a heart or, without one, the life. In the last case 0.5 - 2.0 is -1.5, more than the single
// heart can cover, so the heart is spent and the player still dies.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDamage,
    ::testing::Values(HeartCase{"PlainHit", 1.f, 0, 0.25f, 1, 0.75f, 0, false},
                      HeartCase{"DefenceBoostHalves", 1.f, 0, 0.5f, 2, 0.75f, 0, false},
                      HeartCase{"ExactEmptyUsesHeart", 1.f, 1, 1.f, 1, 1.f, 0, false},
                      HeartCase{"ExactEmptyNoHeartDies", 1.f, 0, 1.f, 1, 0.f, 0, true},
                      HeartCase{"OvershootIsLost", 0.3f, 2, 0.8f, 1, 1.f, 1, false},
                      HeartCase{"TwoAndAHalfBarsUseTwoHearts", 0.5f, 3, 2.5f, 1, 1.f, 1, false},
                      HeartCase{"OvershootWithoutHeartDies", 0.3f, 0, 0.8f, 1, 0.f, 0, true},
                      HeartCase{"LastHeartThenDeath", 0.5f, 1, 2.0f, 1, 0.f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthFixture, PlayerDeathShowsGameOverOnceAndSwitchesCollidersOff) {
    auto* panel = w.Create("GameOver");
    // Hidden first, so that finding it active later proves that the death showed it.
    panel->SetActive(false);
    play->gameoverPanel = panel;
    model->AddComponent<game::Player>();
    auto* player = model->GetComponent<game::Player>();
    player->audioSource = model->AddComponent<AudioSource>();
    player->dieVoice1 = w->resources().LoadClip("Sound/Voice/Die1");
    // Switched on by hand; otherwise the check after the death could pass without anything having
    // switched it off.
    attackBox->enabled = true;
    // This separate record is the one under test, not the Player component's own. The component is
    // there to supply the voice and its audio source.
    Health h = MakePlayer(0.2f);

    h.TakeDamage(0.5f);
    EXPECT_TRUE(h.isDie);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(animator->GetBool("isDie"));
    EXPECT_FALSE(attackBox->enabled);
    EXPECT_FALSE(capsule->enabled);
    EXPECT_FALSE(hurtBox->enabled);
    // An ASSERT, because the next line reads the clip's name through this pointer.
    ASSERT_NE(player->dieVoice1, nullptr);
    EXPECT_EQ(w->audio().History(), (std::vector<std::string>{player->dieVoice1->name}));

    h.TakeDamage(0.5f);  // a dead fighter absorbs further hits
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(w->audio().History().size(), 1u);

    h.EnableCollider();  // continuing: hurt boxes back on, the attack box stays off
    EXPECT_TRUE(capsule->enabled);
    EXPECT_TRUE(hurtBox->enabled);
    EXPECT_FALSE(attackBox->enabled);
}

// An enemy loses power x damage / defence, and hearts play no part.
TEST_F(HealthFixture, EnemyDamageScalesWithPowerAndDefenceAndDiesOnce) {
    play->playerPower = 2;
    Health h = MakeEnemy(10);
    h.TakeDamage(0.5f);  // 2 x 0.5 / 10
    EXPECT_NEAR(h.remainHealth, 0.9f, 1e-5f);

    // The same model gets a second record with a full bar. At power 2 the hit is worth 2 x 1 / 1 =
    // 2, twice the bar, yet an enemy's record stops at exactly 0 where a player's can go negative.
    Health weak = MakeEnemy(1);
    weak.TakeDamage(1.f);
    EXPECT_TRUE(weak.isDie);
    EXPECT_FLOAT_EQ(weak.remainHealth, 0.f);
    weak.TakeDamage(1.f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(capsule->enabled);
}

// 0.1 has no exact binary form, so ten subtractions from 1 need not end on exactly 0. A tiny
// remainder has to count as empty, or a fighter would live on with a bar that looks drained.
TEST_F(HealthFixture, TenBlowsOfATenthEmptyABarDespiteRounding) {
    Health enemy = MakeEnemy(1);
    for (int i = 0; i < 10; ++i) enemy.TakeDamage(0.1f);
    EXPECT_TRUE(enemy.isDie) << "left at " << enemy.remainHealth;
    EXPECT_EQ(deaths, 1);

    // Hearts() is not called, so the player has the play screen's initial counts; a spare heart
    // there would refill the bar and prevent this death.
    Health player = MakePlayer(1.f);
    for (int i = 0; i < 10; ++i) player.TakeDamage(0.1f);
    EXPECT_TRUE(player.isDie) << "left at " << player.remainHealth;
}

struct RecoveryCase {
    const char* name;
    float bar;
    float recovery;
    int hearts, slots;
    float barAfter;
    int heartsAfter;
};

class Recovery : public HealthFixture, public ::testing::WithParamInterface<RecoveryCase> {};

// Recovery above a full bar fills a free heart slot and the rest becomes the new bar: 0.5 + 0.9 =
// 1.4 gives one more heart and a bar of 0.4. With no free slot the surplus is dropped and the bar
// stays at 1.
TEST_P(Recovery, SpillsIntoAFreeHeartSlot) {
    const RecoveryCase& c = GetParam();
    Hearts(c.hearts, c.slots);
    Health h = MakePlayer(c.bar);
    h.RecoverHealth(c.recovery);
    EXPECT_NEAR(progress->Value(), c.barAfter, 1e-5f);
    EXPECT_NEAR(h.remainHealth, c.barAfter, 1e-5f);
    EXPECT_EQ(play->fullHeartNum, c.heartsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, Recovery,
                         ::testing::Values(RecoveryCase{"WithinTheBar", 0.5f, 0.3f, 0, 2, 0.8f, 0},
                                           RecoveryCase{"SpillsIntoFreeSlot", 0.5f, 0.9f, 1, 2, 0.4f, 2},
                                           RecoveryCase{"AllSlotsFullCapsAtOne", 0.5f, 0.9f, 2, 2, 1.f, 2},
                                           RecoveryCase{"NoSlotsCapsAtOne", 0.2f, 1.f, 0, 0, 1.f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthFixture, RecoveryAfterDeathRefillsTheBar) {
    Hearts(0, 0);
    Health h = MakePlayer(0.2f);
    h.TakeDamage(0.7f);  // remainHealth goes negative at death
    ASSERT_TRUE(h.isDie);
    // The record stands at 0.2 - 0.7 = -0.5. Adding 1 to that would give only 0.5, so the expected
    // full bar shows that recovery counts from zero, not from the negative rest.
    h.RecoverHealth(1);
    EXPECT_FLOAT_EQ(h.remainHealth, 1.f);
}

struct BandCase {
    const char* name;
    std::vector<float> barsAfterHits;  // the bar after each hit
    std::vector<int> announcedSteps;   // healthStep at each announcement
};

class Bands : public HealthFixture, public ::testing::WithParamInterface<BandCase> {};

// A band is announced only when the one before it has been, so jumping over a band silences all
// later ones.
TEST_P(Bands, AreAnnouncedInOrderAndSkippedForGood) {
    const BandCase& c = GetParam();
    Health h = MakeEnemy(1);
    std::vector<int> announced;
    Health* record = &h;
    // The step is read inside the callback, so the list holds the value already advanced at that
    // moment. The pointer stays valid because the record is a local that outlives every hit.
    h.onCheckHealth = [&announced, record] { announced.push_back(record->healthStep); };
    // Defence is 1 and the power is left at its initial value, so the difference to the target
    // lands the bar on the target.
    for (float target : c.barsAfterHits) h.TakeDamage(h.remainHealth - target);
    EXPECT_EQ(announced, c.announcedSteps);
}

// Going from 0.85 straight to 0.55 misses the first band, and 0.3 then announces nothing either.
// 0.7 and 0.5 give steps 1 and 2, but 0.4 does not reach step 3. In the last case two hits at 0
// add step 3 only once.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bands,
    ::testing::Values(BandCase{"EachBandOnce", {0.9f, 0.75f, 0.7f, 0.5f, 0.45f, 0.3f, 0.1f}, {1, 2, 3}},
                      BandCase{"SkippedBandStopsTheRest", {0.85f, 0.55f, 0.3f}, {}},
                      BandCase{"ExactlyPointFourIsNoBand", {0.7f, 0.5f, 0.4f}, {1, 2}},
                      BandCase{"HitsAfterDeathStillAnnounce", {0.7f, 0.5f, 0.f, 0.f}, {1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthFixture, EnemyRemovalPaysGemsAndTakesTheBody) {
    auto* save = w.Create("SaveManager")->AddComponent<game::SaveManager>();
    auto* gemText = w.Create("GemText")->AddComponent<Text>();
    w.Step();  // the save data starts
    Health h = MakeEnemy(1);
    int before = save->myGem;
    // Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> bodyRef(body), modelRef(model);

    // The routine runs on the model's animator, so it removes the very object that hosts it. The
    // record must stay alive until it has finished. The two waits check either side of the delay:
    // 1.4 s is too early, 1.6 s is past it.
    animator->StartRoutine(h.DelayDestroy(1.5f));
    w.StepSeconds(1.4);
    EXPECT_TRUE(bodyRef);
    w.StepSeconds(0.2);
    EXPECT_FALSE(modelRef);
    EXPECT_FALSE(bodyRef);
    EXPECT_EQ(save->myGem, before + 10);
    EXPECT_EQ(gemText->text, std::to_string(before + 10));
}

// The expected state is the name that Make() gave the constructor. The animator needs one step
// before it reports the new state.
TEST_F(HealthFixture, FallDownRestartsTheFallAnimation) {
    Health h = MakeEnemy(1);
    h.FallDown();
    w.Step();
    EXPECT_TRUE(animator->IsName("damage_3"));
}

}  // namespace
