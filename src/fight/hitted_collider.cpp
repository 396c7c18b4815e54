#include "fight/hitted_collider.h"

#include "combat/combo_manager.h"
#include "fight/enemy_parts.h"
#include "player/player.h"

namespace game {

namespace {

using STATE = ComboManager::STATE;

ComboManager* CurrentCombo(const Ref<GameObject>& master, Ref<ComboManager>& cached) {
    // The player may start after the hurt box: take her manager once she has found it.
    if (!cached && master)
        if (auto* p = master->GetComponent<Player>()) cached = p->combo;
    return cached.get();
}

}  // namespace

void HittedCollider::Start() {
    player = FindWithTag("Player");
    GameObject* parent = gameObject().parent();
    master = parent && parent->tag == "Player" ? parent : nullptr;
    if (!master) return;
    masterParent = master->GetComponent<Animator>();
    if (auto* p = master->GetComponent<Player>()) playerCombo = p->combo;
}

void HittedCollider::OnTriggerEnter(Collider& other, Collider& mine) {
    if (mine.gameObject().GetComponent<HittedCollider>() == this) ProcessHold(other);
}

void HittedCollider::OnTriggerStay(Collider& other, Collider& mine) {
    if (mine.gameObject().GetComponent<HittedCollider>() == this) ProcessHold(other);
}

bool HittedCollider::CheckHold(Collider& other) {
    ComboManager* combo = CurrentCombo(master, playerCombo);
    if (!master || (combo && combo->playerState == STATE::HOLD)) return false;
    // A hold begins only by walking into an enemy, never out of an attack, a run or a jump.
    if (!masterParent || !masterParent->IsName("walk")) return false;
    if (!dynamic_cast<CapsuleCollider*>(&other) || other.gameObject().tag != "Enemy") return false;
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    if (enemy.ModelIn({"damage_3", "damage_4", "damage_41", "Headspring"})) return false;
    if (enemy.BodyIn("Rush")) return false;
    return enemy.ai && !enemy.ai->isFloat;
}

void HittedCollider::ProcessHold(Collider& other) {
    if (!CheckHold(other)) return;
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    if (enemy.ai->enemyState == EnemyAi::HOLD) return;
    ComboManager* combo = CurrentCombo(master, playerCombo);
    if (combo) combo->CancelCombo();
    holdEnemy = &other.gameObject();

    masterParent->Play("hold");
    masterParent->SetBool("isHold", true);
    // The walk blend is not written during the hold: left at the approach's values, it would walk
    // her straight back into the enemy the moment the hold ends, stick released or not.
    masterParent->SetFloat("horizontal", 0);
    masterParent->SetFloat("vertical", 0);
    if (combo) {
        combo->comboState = STATE::HOLD;
        combo->playerState = STATE::HOLD;
    }

    if (enemy.animator) {
        enemy.animator->Play("hold");
        enemy.animator->SetBool("isHold", true);
    }
    enemy.ai->enemyState = EnemyAi::HOLD;
    enemy.ai->CancelColliderRoutines();
    if (enemy.ai->hitCollider) enemy.ai->hitCollider->enabled = false;

    // Snap the enemy in front of her.
    Player* p = master->GetComponent<Player>();
    Transform& model = enemy.model->transform();
    glm::vec3 at = master->transform().position();
    glm::vec3 pos = model.position();
    int face = p ? static_cast<int>(p->faceDirection) : 0;
    if (face == 1) model.SetPosition({at.x + 0.5f, pos.y, at.z});
    else if (face == -1) model.SetPosition({at.x - 0.5f, pos.y, at.z});

    StartRoutine(DelayCheckHoldDirection(Ref<GameObject>(&other.gameObject())));
}

Routine HittedCollider::DelayCheckHoldDirection(Ref<GameObject> enemy) {
    co_await Seconds(0.05);
    if (enemy) CheckHoldDirection(enemy.get());
}

void HittedCollider::CheckHoldDirection(GameObject* enemy) {
    if (!enemy || !master) return;
    EnemyParts parts = EnemyParts::Of(*enemy);
    if (!parts.model) return;
    Transform& e = parts.model->transform();
    Transform& m = master->transform();
    // Both facing +x: one of them turns so that they face each other.
    if (e.yaw() != 90.f || m.yaw() != 90.f) return;
    if (e.position().x - m.position().x > 0) e.SetYaw(-90.f);
    else m.SetYaw(-90.f);
}

void HittedCollider::CancelEnemyHold() {
    if (!master || !holdEnemy) return;
    EnemyParts enemy = EnemyParts::Of(*holdEnemy);
    // An enemy already knocked out of its hold is left as it is.
    if (!enemy.animator || !enemy.animator->IsName("hold")) return;
    if (enemy.ai) enemy.ai->enemyState = EnemyAi::NORMAL;
    enemy.animator->SetBool("isHold", false);
    enemy.animator->Play("WAIT00");
    holdEnemy = nullptr;
    if (ComboManager* combo = CurrentCombo(master, playerCombo)) combo->playerState = STATE::NORMAL;
}

void HittedCollider::Inspect(Inspector& out) const {
    out.Field("master", master);
    out.Field("masterParent", masterParent);
    out.Field("playerCombo", playerCombo);
    out.Field("holdEnemy", holdEnemy);
    out.Field("player", player);
}

}  // namespace game
