// EnemyAi: the death reaction, the boss's clearing of the field and reinforcements, and what
// an enemy leaves behind when it is destroyed.
#include <glm/vec3.hpp>

#include "combat/combo_manager.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_kind.h"
#include "enemies/enemy_stage_link.h"
#include "player/player_parent.h"

namespace game {

void EnemyAi::EnemyDieEvent() {
    if (animator) animator->Play("damage_3", 0, 0.f);
    if (Animator* body = BodyAnimator()) {
        body->SetFloat("Direction", static_cast<float>(-faceDirection));
        body->Play("Float", 0, 0.f);
    }
}

void EnemyAi::BossClear() {
    if (!IsBossKind()) return;
    for (GameObject* g : FindGameObjectsWithTag("Enemy")) {
        const std::string& name = g->name;
        if (EnemyKind::IsBoss(name) || name == "HittedBox" || name == "DetectBox") continue;
        StartRoutine(RemoveAllEnemy(g));
    }
}

Routine EnemyAi::RemoveAllEnemy(Ref<GameObject> enemy) {
    if (GameObject* g = enemy.get()) {
        if (auto* a = g->GetComponent<Animator>()) a->Play("damage_3", 0, 0.f);
        if (GameObject* body = g->parent())
            if (auto* a = body->GetComponent<Animator>()) {
                a->SetFloat("Direction", static_cast<float>(-faceDirection));
                a->Play("Float", 0, 0.f);
            }
    }
    co_await Seconds(1.5f);
    if (GameObject* g = enemy.get())
        if (GameObject* body = g->parent()) Destroy(body);
}

void EnemyAi::BossSpawnEnemy() {
    if (!IsBossKind()) return;
    StageCallReinforcements();
}

void EnemyAi::OnDestroy() {
    GameObject& model = gameObject();
    if (model.isTemplate()) return;  // a template is no enemy on the field
    StageEnemyKindGone(model);
    if (GameObject* g = gem.get()) {
        glm::vec3 p = transform().position();
        Instantiate(*g, {p.x, p.y + 0.5f, p.z}, {-90.f, 0.f, 0.f});
    }
    if (ComboManager* manager = throwSource_.get()) manager->onThrow.Remove(throwToken_);
    if (PlayerParent* parent = jumpEndSource_.get()) parent->onJumpEnd.Remove(jumpEndToken_);
    // An enemy swept away with its boss leaves no stale health bar on the screen.
    if (RectTransform* panel = enemyInfoPanel.get(); panel && !panel->gameObject().isTemplate())
        Destroy(&panel->gameObject());
    if (model.tag == "Enemy") StageEnemyGone();
}

}  // namespace game
