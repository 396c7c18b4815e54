// Food in the stages: every stage lays dishes on the way, before its heaviest waves and before
// its boss, and the heroine walking the stage as a player does reaches and eats each one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "player/player.h"
#include "stages/stage_manager.h"
#include "tests/stages/stage_run.h"

using stage_testing::StageRun;

namespace {

std::vector<engine::GameObject*> Dishes(StageRun& s) {
    std::vector<engine::GameObject*> dishes;
    for (engine::GameObject* g : s.w->objects())
        if (g->name == "Food" && g->parent() && !g->markedForDestroy()) dishes.push_back(g);
    std::sort(dishes.begin(), dishes.end(),
              [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    return dishes;
}

void SetBar(float v) {
    game::Player* her = game::Player::s_instance();
    if (auto* bar = her->progressHealthBar ? her->progressHealthBar->gameObject().GetComponent<engine::ProgressBar>() : nullptr) {
        bar->animateBar = false;
        bar->SetValue(v);
    }
    her->health.remainHealth = v;
}

}  // namespace

TEST(StageFood, EveryStageHasDishesOnTheWayThatSheEats) {
    for (int stage = 1; stage <= 11; ++stage) {
        StageRun s("Stage " + std::to_string(stage));
        const std::vector<engine::GameObject*> dishes = Dishes(s);
        ASSERT_GE(dishes.size(), 2u) << "Stage " << stage;
        const float meetX = stage == 1 ? 86.f : 116.f;  // where she meets the boss
        const game::Stage& table = s.sm->stage[stage - 1];
        const float bossSpawn = table.stepList[table.bossStep].enemySpawnPosition;
        // One before the big waves of the second half, one just before the boss.
        EXPECT_LT(dishes.front()->transform().position().x, bossSpawn - 20.f) << "Stage " << stage;
        EXPECT_GT(dishes.back()->transform().position().x, bossSpawn - 12.f) << "Stage " << stage;
        EXPECT_LT(dishes.back()->transform().position().x, meetX) << "Stage " << stage;

        // Walk the stage as a player would, the waves wiped out by the developer key.
        s.Open();
        ASSERT_EQ(s.sm->stepNumber, 1) << "Stage " << stage;
        for (engine::GameObject* box : dishes) {
            engine::Ref<engine::GameObject> dish(box->parent());
            const float x = box->transform().position().x;
            for (int frame = 0; frame < 4000 && s.playerPosition().x < x - 0.5f; ++frame) {
                s.w.Axis(1.f, 0.f);
                if (frame % 30 == 0) s.w.Press("i");
                s.w.Step();
            }
            s.w.Axis(0.f, 0.f);
            s.w.Step(10);
            ASSERT_GE(s.playerPosition().x, x - 0.6f) << "Stage " << stage << ": she never got to the dish at " << x;
            SetBar(0.05f);
            s.Talk();  // the punch key, pressed against the dish
            EXPECT_NEAR(game::Player::s_instance()->health.remainHealth, 0.95f, 1e-4)
                << "Stage " << stage << ", the dish at " << x << ": not eaten from " << s.playerPosition().x << ", "
                << s.playerPosition().z;
            s.w.StepSeconds(0.3);
            EXPECT_FALSE(dish) << "Stage " << stage << ": the dish at " << x << " is still there";
        }
    }
}
