// Enemy projectiles against the player: knock-back direction, damage, effect and sounds, and
// what a projectile ignores.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fight/bullet.h"
#include "tests/player/player_stage.h"

namespace {

using namespace engine;
using game::Bullet;
using game::ComboManager;
using player_testing::PlayerStage;

constexpr glm::vec3 kPlayerAt{0.f, 0.f, 4.f};

bool Heard(testing_world::World& w, std::string_view clip) {
    const auto& h = w->audio().History();
    return std::find(h.begin(), h.end(), clip) != h.end();
}

// Fires a copy of a projectile template as a shooter does: 1.1 above the ground, along its
// forward axis at 6 units a second, from `gap` units behind the player along its flight.
GameObject* Fire(PlayerStage& s, const std::string& kind, float yaw, float gap = 3.f) {
    GameObject* shot = s.w->resources().LoadTemplate("Prefabs/Bullet/" + kind);
    if (!shot) return nullptr;
    float side = yaw == 270.f ? 1.f : -1.f;
    GameObject* copy = s.w->Instantiate(*shot, s.position() + glm::vec3(side * gap, 1.1f, 0.f), {0.f, yaw, 0.f});
    copy->GetComponent<Rigidbody>()->velocity = copy->transform().forward() * 6.f;
    return copy;
}

float Bar(PlayerStage& s) { return s.player->health.remainHealth; }

struct KnockCase {
    const char* name;
    const char* kind;
    float yaw;
    float direction;
    const char* hitClip;
};

class ProjectileHit : public ::testing::TestWithParam<KnockCase> {};

TEST_P(ProjectileHit, KnocksThePlayerAlongItsFlightWithDamageEffectAndSound) {
    const KnockCase& c = GetParam();
    PlayerStage s(kPlayerAt);
    s.combo->playerState = s.combo->comboState = ComboManager::STATE::RUN;
    GameObject* shot = Fire(s, c.kind, c.yaw);
    ASSERT_NE(shot, nullptr);
    const float startX = shot->transform().position().x;
    s.w->audio().ClearHistory();

    s.w.StepSeconds(0.45);  // 2.7 units at 6 a second: into the hurt box
    EXPECT_NEAR(std::abs(shot->transform().position().x - startX), 2.7f, 0.15f);
    s.w.Step();  // the plays take effect

    EXPECT_FLOAT_EQ(shot->GetComponent<Bullet>()->direction, c.direction);
    EXPECT_FLOAT_EQ(s.parentAnimator->GetFloat("Direction"), c.direction);
    EXPECT_TRUE(s.parentAnimator->IsName("Float"));
    EXPECT_TRUE(s.animator->IsName("damage_3"));
    EXPECT_NEAR(Bar(s), 1.f - Bullet::DAMAGE_SHOT_1, 1e-5);
    EXPECT_NE(s.w.Find("hit-red-3(Clone)"), nullptr);
    EXPECT_TRUE(Heard(s.w, c.hitClip));
    EXPECT_TRUE(Heard(s.w, "Sound/Voice/Hit1"));
    EXPECT_EQ(s.combo->playerState, ComboManager::STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, ComboManager::STATE::NORMAL);

    // The hit does not stop it: it flies on until its shooter removes it.
    const float hitX = shot->transform().position().x;
    s.w.Step(6);
    ASSERT_NE(s.w.Find(shot->name), nullptr);
    EXPECT_GT(std::abs(shot->transform().position().x - hitX), 0.4f);
    // The spark is gone a second after the hit.
    s.w.StepSeconds(1.1);
    EXPECT_EQ(s.w.Find("hit-red-3(Clone)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProjectileHit,
    ::testing::Values(KnockCase{"ArrowFromTheLeft", "Arrow_1", 90.f, 1.f, "Sound/Effect/Iori1"},
                      KnockCase{"BulletFromTheRight", "Bullet_1", 270.f, -1.f, "Sound/Effect/Iori1"},
                      KnockCase{"RobotShot", "Bullet_2", 90.f, 1.f, "Sound/Effect/Iori1"},
                      KnockCase{"WitchFire", "FireBall_1", 90.f, 1.f, "Sound/Effect/Hit3"},
                      KnockCase{"Fireball", "FireBall_2", 270.f, -1.f, "Sound/Effect/Hit3"},
                      KnockCase{"MagicBolt", "FireBall_3", 90.f, 1.f, "Sound/Effect/Hit3"},
                      KnockCase{"Knife", "Knife_1", 90.f, 1.f, "Sound/Effect/HitKnife1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Projectile, TestShotSoundsAtLaunchNotOnTheHit) {
    PlayerStage s(kPlayerAt);
    s.w->audio().ClearHistory();
    GameObject* shot = Fire(s, "testBullet", 90.f);
    s.w.Step();
    EXPECT_EQ(s.w->audio().History(), std::vector<std::string>{"Sound/Effect/Hit3"});
    EXPECT_FALSE(shot->GetComponent<Bullet>()->hitAudio);

    s.w->audio().ClearHistory();
    s.w.StepSeconds(0.5);
    EXPECT_NEAR(Bar(s), 1.f - Bullet::DAMAGE_SHOT_1, 1e-5);
    EXPECT_NE(s.w.Find("hit-red-3(Clone)"), nullptr);
    EXPECT_FALSE(Heard(s.w, "Sound/Effect/Hit3"));
}

TEST(Projectile, FacingNeitherWayPushesNowhere) {
    PlayerStage s(kPlayerAt);
    GameObject* shot = Fire(s, "Arrow_1", 90.f);
    shot->transform().SetLocalYaw(89.f);
    s.w.Step();
    EXPECT_FLOAT_EQ(shot->GetComponent<Bullet>()->direction, 0.f);
}

// A player already down or getting up is passed over; one staggered in the air is hit again.
struct DownCase {
    const char* state;
    bool hit;
    bool airborne = false;  // launched: the body floats, so the stagger lasts
};

class ProjectileOnStance : public ::testing::TestWithParam<DownCase> {};

TEST_P(ProjectileOnStance, SparesOnlyAPlayerOnTheGround) {
    const DownCase& c = GetParam();
    PlayerStage s(kPlayerAt);
    if (c.airborne) s.parentAnimator->Play("Float", 0, 0.f);
    s.Enter(c.state);
    ASSERT_TRUE(s.animator->IsName(c.state));
    Fire(s, "Arrow_1", 90.f, 1.f);
    s.w->audio().ClearHistory();
    s.w.StepSeconds(0.3);
    EXPECT_NEAR(Bar(s), c.hit ? 1.f - Bullet::DAMAGE_SHOT_1 : 1.f, 1e-5);
    EXPECT_EQ(s.w.Find("hit-red-3(Clone)") != nullptr, c.hit);
    EXPECT_EQ(Heard(s.w, "Sound/Voice/Hit1"), c.hit);
}

INSTANTIATE_TEST_SUITE_P(Stances, ProjectileOnStance,
                         ::testing::Values(DownCase{"damage_4", false}, DownCase{"damage_41", false},
                                           DownCase{"Headspring", false}, DownCase{"damage_3", true, true}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST(Projectile, PassesThroughEnemiesAndScenery) {
    PlayerStage s(kPlayerAt);
    GameObject* enemy = s.w.Create("Enemy");
    enemy->tag = "Enemy";
    GameObject* enemyBox = s.w.Create("HittedBox", enemy);
    enemyBox->tag = "Enemy";
    enemyBox->transform().SetPosition({-2.f, 0.f, 4.f});
    auto* capsule = enemyBox->AddComponent<CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->center = {0.f, 0.85f, 0.f};
    GameObject* zone = s.w.Create("TalkBox");
    zone->transform().SetPosition({-4.f, 0.f, 4.f});
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {1.f, 3.f, 2.f};

    // Fired through a talk box and the enemy, and stopped short of the player.
    GameObject* shot = Fire(s, "Arrow_1", 90.f, 5.f);
    s.w.StepSeconds(0.5);
    shot->GetComponent<Rigidbody>()->velocity = glm::vec3(0.f);
    s.w.Step();
    EXPECT_LT(shot->transform().position().x, -1.2f);
    EXPECT_FLOAT_EQ(Bar(s), 1.f);
    EXPECT_EQ(s.w.Find("hit-red-3(Clone)"), nullptr);
}

}  // namespace

namespace {

void Teleport(PlayerStage& s, glm::vec3 p) {
    s.model->transform().SetPosition(p);
    if (auto* body = s.model->GetComponent<Rigidbody>()) body->SetPosition(p);
}

}  // namespace

// A bullet hits once: when the knock-back carries her out of it and she comes back into it
// (or walks into it again), it passes.
TEST(Projectile, HitsOnceEvenWhenSheComesBackIntoIt) {
    PlayerStage s(kPlayerAt);
    GameObject* shot = Fire(s, "Bullet_1", 90.f, 1.f);
    for (int i = 0; i < 60 && Bar(s) == 1.f; ++i) s.w.Step();
    ASSERT_NEAR(Bar(s), 1.f - Bullet::DAMAGE_SHOT_1, 1e-5);
    shot->GetComponent<Rigidbody>()->velocity = glm::vec3(0.f);  // it hangs where it hit her
    const glm::vec3 at = shot->transform().position();

    Teleport(s, at + glm::vec3(3.f, -1.1f, 0.f));  // out of it
    s.Enter("WAIT00");
    s.w.Step(3);
    Teleport(s, {at.x, 0.f, at.z});  // and back in, standing
    s.w.Step(3);
    EXPECT_NEAR(Bar(s), 1.f - Bullet::DAMAGE_SHOT_1, 1e-5);
}
