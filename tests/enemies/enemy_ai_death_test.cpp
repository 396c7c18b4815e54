/*
 * Drives enemies to death, and a boss through its health bands, by calling TakeDamage directly
 * instead of staging a fight. What the damage decides, such as isDie, healthStep and the stage's
 * stepNumber, is read straight after the call, while animations, removal and gems are checked
 * after the world has been stepped. Objects due to disappear are held through Ref, which tests
 * false once its object is gone. BossStage adds a working stage manager for the tests about
 * reinforcements.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_ai.h"
#include "stages/stage_manager.h"
#include "tests/enemies/enemy_ai_stage.h"

namespace {

using namespace enemy_ai_test;

// Counts live instances by exact name. Templates are skipped because they are only the source of
// copies, and objects marked for destruction because they can still be in the list.
int Count(const std::string& name) {
    int n = 0;
    for (GameObject* g : Engine::Current().objects())
        if (g->name == name && !g->isTemplate() && !g->markedForDestroy()) ++n;
    return n;
}

TEST(EnemyAiDeath, SmallEnemyFliesPaysTenGemsAndGoesWithItsPanel) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {3.f, 0.f, 4.f});
    // Taken before the damage, because e and everything reached through it must not be used once
    // the enemy is removed.
    Ref<GameObject> model(&e->gameObject()), body(e->gameObject().parent());
    Ref<GameObject> panel(&e->enemyInfoPanel->gameObject());
    int gems = s.save->myGem;

    e->health.TakeDamage(1.f);
    s.w.Step();
    EXPECT_TRUE(e->health.isDie);
    EXPECT_TRUE(e->animator->IsName("damage_3"));
    EXPECT_TRUE(BodyAnimator(e)->IsName("Float"));
    for (Collider* c : model->GetComponentsInChildren<Collider>(true)) EXPECT_FALSE(c->enabled);

    // Brackets the moment of removal: just over 1.4 s after the hit the model is there and nothing
    // is paid, and 0.2 s later the model, its parent and its panel are gone and the 10 gems are
    // in.
    s.w.StepSeconds(1.4);
    EXPECT_TRUE(model);
    EXPECT_EQ(s.save->myGem, gems);
    s.w.StepSeconds(0.2);
    EXPECT_FALSE(model);
    EXPECT_FALSE(body);
    EXPECT_FALSE(panel);
    EXPECT_EQ(s.save->myGem, gems + 10);
    EXPECT_EQ(Count("Gem(Clone)"), 1);
}

// Swept enemies go through the same fall and removal as a killed one, but myGem stays unchanged,
// unlike the 10 gems paid for a direct kill.
TEST(EnemyAiDeath, BossDeathBlowsAwayTheOthersAndPaysNothing) {
    EnemyAiStage s;
    game::EnemyAi* boss = s.Spawn("Samurai_Boss", {3.f, 0.f, 4.f});
    boss->kind = game::EnemyAi::BOSS;
    std::vector<Ref<GameObject>> others;
    std::vector<Ref<GameObject>> panels;
    for (float x : {-3.f, 5.f}) {
        game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {x, 0.f, 4.f});
        others.emplace_back(&e->gameObject());
        panels.emplace_back(&e->enemyInfoPanel->gameObject());
    }
    Ref<GameObject> bossModel(&boss->gameObject());
    int gems = s.save->myGem;

    boss->health.TakeDamage(10.f);  // defence 10: one whole bar
    ASSERT_TRUE(boss->health.isDie);
    s.w.Step();
    for (auto& o : others) EXPECT_TRUE(o->GetComponent<Animator>()->IsName("damage_3"));
    EXPECT_TRUE(BodyAnimator(boss)->IsName("Float"));

    s.w.StepSeconds(1.6);
    for (auto& o : others) EXPECT_FALSE(o);
    for (auto& p : panels) EXPECT_FALSE(p);
    EXPECT_TRUE(bossModel);  // the boss stays for its clearing talk
    EXPECT_EQ(s.save->myGem, gems);
    EXPECT_EQ(Count("Gem(Clone)"), 2);  // each swept enemy still drops its gem
}

// A stage manager whose every slot holds one small kind, so reinforcement waves really spawn.
struct BossStage : EnemyAiStage {
    game::StageManager* manager = nullptr;
    // The manager is filled in while its holder is inactive, so that it first runs with its parent
    // template and enemy slots already set.
    BossStage() {
        auto& res = w->resources();
        GameObject* holder = w.Create("StageManager");
        holder->SetActive(false);
        manager = holder->AddComponent<game::StageManager>();
        manager->enemyParent = res.LoadTemplate("Prefabs/Enemy/EnemyParent");
        manager->enemy.assign(60, Ref<GameObject>(res.LoadTemplate("Prefabs/Enemy/Model/SchoolBoy_1_1")));
        holder->SetActive(true);
        w.Step();
    }
};

struct BandCase {
    const char* name;
    int stepsBeforeLast;  // where the stage stands when the first band is reached
    std::vector<int> expectSteps;  // relative to the last step, after each band
};

class Reinforcements : public ::testing::TestWithParam<BandCase> {};

// stepNumber is an index into stepList and is recorded relative to the last one. Starting two
// before the end, the three bands give -1, 0 and 0: the third finds no step left to advance to.
TEST_P(Reinforcements, EachBandAdvancesTheStepUnlessLastAndSpawnsItsWave) {
    const BandCase& c = GetParam();
    BossStage s;
    const game::Stage* stage = s.manager->CurrentStage();
    ASSERT_NE(stage, nullptr);
    const int last = static_cast<int>(stage->stepList.size()) - 1;
    s.manager->stepNumber = last - c.stepsBeforeLast;
    game::EnemyAi* boss = s.Spawn("Samurai_Boss", {3.f, 0.f, 4.f});
    boss->kind = game::EnemyAi::BOSS;

    std::vector<int> steps;
    size_t before = FindObjectsOfType<game::EnemyAi>().size();
    for (float bar : {0.75f, 0.5f, 0.3f}) {
        // Defence 10 divides the damage by ten, so the wanted drop is multiplied by ten: from a
        // full bar to 0.75 takes 2.5 damage, and from 0.5 to 0.3 takes 2.
        boss->health.TakeDamage((boss->health.remainHealth - bar) * 10.f);
        steps.push_back(s.manager->stepNumber - last);
    }
    EXPECT_EQ(steps, c.expectSteps);
    s.w.Step();
    EXPECT_GT(FindObjectsOfType<game::EnemyAi>(true).size(), before);
}

INSTANTIATE_TEST_SUITE_P(Bands, Reinforcements,
                         ::testing::Values(BandCase{"ThreeStepsToGo", 3, {-2, -1, 0}},
                                           BandCase{"StopsAtTheLastStep", 2, {-1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyAiDeath, SmallEnemiesCallNoReinforcements) {
    BossStage s;
    s.manager->stepNumber = 0;
    game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {3.f, 0.f, 4.f});
    e->health.TakeDamage(0.25f);
    // Proves that the hit did cross a health band. Without this, an unchanged stepNumber could
    // just mean that the damage was too small.
    EXPECT_EQ(e->health.healthStep, 1);
    EXPECT_EQ(s.manager->stepNumber, 0);
}

}  // namespace
