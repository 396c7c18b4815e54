#pragma once
// A player's stage (camera, canvas, gem text, the heroine with her hurt box) with a play screen
// that holds the power and defence boosts, the save data, and enemies spawned as the stage flow
// spawns them: a body copy of "Prefabs/Enemy/EnemyParent" with a kind's model as its first child.
//
//   EnemyAiStage s;
//   game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {3.f, 0.f, 4.f});
//   s.w.StepSeconds(1);
#include <string>

#include "combat/combo_manager.h"
#include "enemies/enemy_ai.h"
#include "fight/hitted_collider.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "tests/player/player_stage.h"

namespace enemy_ai_test {

using namespace engine;

struct EnemyAiStage : player_testing::PlayerStage {
    game::PlayManager* play = nullptr;
    game::SaveManager* save = nullptr;

    explicit EnemyAiStage(glm::vec3 start = {0.f, 0.f, 4.f}) : PlayerStage(start) {
        // The play screen only lends its boosts here: it must not build a second heroine.
        play = w.Create("PlayManager")->AddComponent<game::PlayManager>();
        play->enabled = false;
        save = w.Create("SaveManager")->AddComponent<game::SaveManager>();
        w.Step();
    }

    // Spawns a kind's model in a fresh body at `at`, its EnemyAi switched on or off; the first
    // frame runs before this returns.
    game::EnemyAi* Spawn(const std::string& name, glm::vec3 at, bool enable = true) {
        auto& res = w->resources();
        GameObject* body = w->Instantiate(*res.LoadTemplate("Prefabs/Enemy/EnemyParent"), at, {0.f, 0.f, 0.f});
        GameObject* model = w->Instantiate(*res.LoadTemplate("Prefabs/Enemy/Model/" + name), at, {0.f, 90.f, 0.f});
        model->transform().SetParent(&body->transform(), true);
        auto* ai = model->GetComponent<game::EnemyAi>();
        ai->enabled = enable;
        w.Step();
        return ai;
    }

    // The heroine's hurt box, the collider enemies strike.
    CapsuleCollider* hurtBox() const {
        return model->transform().Find("HittedBox(Clone)")->gameObject().GetComponent<CapsuleCollider>();
    }
    float playerBar() const { return player->health.remainHealth; }
};

inline Animator* BodyAnimator(game::EnemyAi* e) { return e->gameObject().parent()->GetComponent<Animator>(); }

}  // namespace enemy_ai_test
