#pragma once
// The player's stage with one enemy standing in front of her: a body (whole-body controller)
// carrying the model (EnemyAi, model controller, attack box) with its hurt box "HittedBox".
// The enemy's own behaviour is switched off so that only the player acts; its health record is
// set here (defence 2) as its first frame would.
#include "enemies/enemy_ai.h"
#include "fight/health.h"
#include "fight/hitted_collider.h"
#include "game/play_manager.h"
#include "tests/player/player_stage.h"

namespace fight_testing {

struct FightStage : player_testing::PlayerStage {
    engine::GameObject* body = nullptr;
    engine::GameObject* enemy = nullptr;  // the model
    engine::GameObject* hurtBox = nullptr;
    engine::CapsuleCollider* hurtCapsule = nullptr;
    game::EnemyAi* ai = nullptr;
    engine::Animator* enemyAnimator = nullptr;
    engine::Animator* bodyAnimator = nullptr;
    engine::BoxCollider* enemyAttackBox = nullptr;
    game::HittedCollider* hitted = nullptr;

    // dx: the enemy's distance in x from the player (she faces +x).
    explicit FightStage(float dx = 0.8f) {
        using namespace engine;
        auto& res = w->resources();
        glm::vec3 at = position() + glm::vec3(dx, 0.f, 0.f);
        body = w.Create("EnemyBody");
        body->transform().SetPosition(at);
        bodyAnimator = body->AddComponent<Animator>(res.LoadController("Controllers/Enemy/Body"));
        enemy = w.Create("SchoolBoy_1_1(Clone)", body);
        enemy->tag = "Enemy";
        enemy->transform().SetYaw(270.f);  // facing her
        ai = enemy->AddComponent<game::EnemyAi>();
        ai->enabled = false;
        ai->faceDirection = game::EnemyAi::LEFT;
        enemyAnimator = enemy->AddComponent<Animator>(res.LoadController("Controllers/Enemy/Model"));
        enemyAttackBox = enemy->AddComponent<BoxCollider>();
        enemyAttackBox->isTrigger = true;
        enemyAttackBox->enabled = false;
        hurtBox = w.Create("HittedBox", enemy);
        hurtBox->tag = "Enemy";
        hurtCapsule = hurtBox->AddComponent<CapsuleCollider>();
        hurtCapsule->isTrigger = true;
        hurtCapsule->center = {0.f, 0.85f, 0.f};
        hurtCapsule->radius = 0.35f;
        hurtCapsule->height = 1.6f;
        ai->animator = enemyAnimator;
        ai->hitCollider = enemyAttackBox;
        ai->parentObject = body;
        ai->health = game::Health(100, 2, nullptr, enemyAnimator, "damage_3", ai, {});
        hitted = model->GetComponentInChildren<game::HittedCollider>();
        w.Step(2);
    }

    float enemyBar() const { return ai->health.remainHealth; }
    // Plays an enemy model state and lets the animation step take it.
    void EnemyEnter(std::string_view state) {
        enemyAnimator->Play(state, 0, 0.f);
        w.Step();
    }
    // A play screen that only carries the power boost and the spare hearts.
    game::PlayManager* PlayScreen(float power, int fullHearts) {
        engine::GameObject* o = w.Create("PlayManager");
        auto* pm = o->AddComponent<game::PlayManager>();
        pm->enabled = false;  // it would build a player of its own
        pm->playerPower = power;
        pm->fullHeartNum = fullHearts;
        return pm;
    }
};

}  // namespace fight_testing
