#include <gtest/gtest.h>

#include <vector>

#include "content/looks/enemy_looks.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_kind.h"
#include "tests/enemies/enemy_ai_stage.h"

namespace {

using namespace enemy_ai_test;

// Records the physics steps at which the enemy took a melee decision (its timer was rearmed).
class DecisionProbe : public Behaviour<DecisionProbe> {
public:
    static constexpr const char* kTypeName = "DecisionProbe";
    Ref<game::EnemyAi> enemy;
    std::vector<int> steps;
    int step = 0;
    float last = 0;
    void FixedUpdate() override {
        ++step;
        if (!enemy) return;
        if (enemy->attackTimer > last) steps.push_back(step);
        last = enemy->attackTimer;
    }
};

// A kind that fights hand to hand but has no moves: its decisions never touch the heroine.
std::string SilentKind() {
    for (const std::string& name : content::looks::EnemyKindNames()) {
        std::string kind = name + "(Clone)";
        if (!game::EnemyKind::HasMoves(kind) && !game::EnemyKind::Shoots(kind) && !game::EnemyKind::IsBoss(kind))
            return name;
    }
    return "";
}

struct ApproachCase {
    const char* name;
    float startX;
    float yaw;
    game::EnemyAi::DIRECTION face;
    bool isRight;
};

class Approach : public ::testing::TestWithParam<ApproachCase> {};

// Outside the camera limits a stretch always runs along x, so the walk is certain.
TEST_P(Approach, FacesAndWalksToThePlayerFromOutsideTheView) {
    const ApproachCase& c = GetParam();
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {c.startX, 0.f, 4.f});
    float x0 = e->transform().position().x;
    s.w.StepSeconds(0.9);

    glm::vec3 p = e->transform().position();
    EXPECT_NEAR(std::abs(p.x - x0), 0.9f, 0.1f);
    EXPECT_LT(std::abs(p.x), std::abs(x0));  // toward the heroine at x 0
    EXPECT_FLOAT_EQ(p.z, 4.f);
    EXPECT_FLOAT_EQ(e->transform().yaw(), c.yaw);
    EXPECT_EQ(e->faceDirection, c.face);
    EXPECT_EQ(e->animator->GetBool("isRight"), c.isRight);
    EXPECT_FLOAT_EQ(e->animator->GetFloat("horizontal"), static_cast<float>(c.face));
}

INSTANTIATE_TEST_SUITE_P(Sides, Approach,
                         ::testing::Values(ApproachCase{"FromTheRight", 7.f, 270.f, game::EnemyAi::LEFT, true},
                                           ApproachCase{"FromTheLeft", -7.f, 90.f, game::EnemyAi::RIGHT, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyAiMove, DepthStretchBouncesAtTheNearLimit) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {3.f, 0.f, 1.7f});
    e->moveTimer = 3.f;
    e->isMove = true;
    e->isUpDown = true;
    e->isDown = true;
    s.w.StepSeconds(0.5);
    EXPECT_FALSE(e->isDown);  // dipped below zMin 1.6 and turned
    EXPECT_GT(e->transform().position().z, 1.6f);
}

TEST(EnemyAiMove, PauseStandsButStillTurns) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {-3.f, 0.f, 4.f});
    e->moveTimer = 3.f;
    e->isMove = false;
    glm::vec3 before = e->transform().position();
    s.w.StepSeconds(0.5);
    EXPECT_EQ(e->transform().position(), before);
    EXPECT_FLOAT_EQ(e->animator->GetFloat("horizontal"), 0.f);
    EXPECT_FLOAT_EQ(e->animator->GetFloat("vertical"), 0.f);
    EXPECT_EQ(e->faceDirection, game::EnemyAi::RIGHT);
}

TEST(EnemyAiMelee, DecidesAtContactThenEveryIntervalAndTheTimerWaitsOutside) {
    std::string kind = SilentKind();
    ASSERT_FALSE(kind.empty());
    EnemyAiStage s;
    auto* probe = s.w.Create("Probe")->AddComponent<DecisionProbe>();
    game::EnemyAi* e = s.Spawn(kind, {6.f, 0.f, 4.f});
    e->enemyMoveNumber = 1;  // every stretch a pause: the enemy stays where it is put
    e->moveTimer = 0;
    probe->enemy = e;
    s.w.Step();
    probe->steps.clear();
    int base = probe->step;

    e->transform().SetPosition({0.6f, 0.f, 4.f});  // the heroine's hurt box is in melee range
    s.w.StepSeconds(1.0);
    ASSERT_GE(probe->steps.size(), 2u);
    EXPECT_EQ(probe->steps[0] - base, 2);  // taken at the first step of contact, seen at the next
    int gap = probe->steps[1] - probe->steps[0];
    EXPECT_TRUE(gap == 20 || gap == 21) << gap;  // 0.4 s of steps, counted down only in contact
    EXPECT_FALSE(e->isMove);

    // Out of range the timer stands still and resumes on return.
    e->transform().SetPosition({6.f, 0.f, 4.f});
    s.w.Step(2);
    float held = e->attackTimer;
    ASSERT_GT(held, 0.f);
    s.w.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(e->attackTimer, held);
}

TEST(EnemyAiMelee, HeldEnemyTakesNoDecision) {
    std::string kind = SilentKind();
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn(kind, {1.f, 0.f, 4.f});
    e->enemyMoveNumber = 1;
    e->enemyState = game::EnemyAi::HOLD;
    s.combo->playerState = game::ComboManager::STATE::HOLD;  // she holds it
    e->attackTimer = 0;
    s.w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(e->attackTimer, 0.f);
}

TEST(EnemyAiShots, LongRangeBoxRestsWhileTheHeroineIsInMeleeRange) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("Killer_1_1", {0.6f, 0.f, 4.f});
    e->enemyMoveNumber = 1;
    s.w.Step(3);
    EXPECT_FALSE(e->shotBox->activeSelf());
    e->transform().SetPosition({5.f, 0.f, 4.f});
    s.w.Step(3);
    EXPECT_TRUE(e->shotBox->activeSelf());
}

struct ShotCase {
    const char* kind;
    const char* bullet;
    float speed;
};

class Shots : public ::testing::TestWithParam<ShotCase> {};

TEST_P(Shots, AtRangeFiresAlongItsFacing) {
    const ShotCase& c = GetParam();
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn(c.kind, {4.f, 0.f, 4.f});
    ASSERT_TRUE(e->shotBox);
    e->enemyMoveNumber = 1;
    s.w.StepSeconds(1.2);

    GameObject* shot = s.w.Find(std::string(c.bullet) + "(Clone)");
    ASSERT_NE(shot, nullptr);
    auto* body = shot->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->velocity.x, -c.speed, 1e-3f);  // toward the heroine on the left
    EXPECT_NEAR(shot->transform().position().y, 1.1f, 0.2f);
    EXPECT_GT(e->attackShotTimer, 0.f);  // the next shot waits
}

INSTANTIATE_TEST_SUITE_P(Kinds, Shots,
                         ::testing::Values(ShotCase{"Killer_1_1", "Bullet_1", 6.f},
                                           ShotCase{"BarbarianBow_1_1", "Arrow_1", 6.f},
                                           ShotCase{"ElfBow_Boss", "Arrow_1", 12.f}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
