#pragma once
// HittedCollider: the component of the player's hurt box ("HittedBox(Clone)", tag
// "PlayerHittedBox", a capsule trigger under the player model).
//
// Walking into a standing enemy's hurt box puts both fighters into the hold: the player's combo
// states become HOLD, the enemy's enemyState HOLD, and the enemy is snapped in front of her.
// CancelEnemyHold releases the held enemy on request (an enemy's hit, a projectile, the hold's
// time limit, an enemy that finds itself held while the player no longer holds).
#include "core/engine.h"

namespace game {

class ComboManager;

class HittedCollider : public Behaviour<HittedCollider> {
public:
    static constexpr const char* kTypeName = "HittedCollider";

    Ref<GameObject> master;          // the player model, when the hurt box's parent is tagged "Player"
    Ref<Animator> masterParent;      // the player model's controller
    Ref<ComboManager> playerCombo;   // the player's combo manager
    Ref<GameObject> holdEnemy;       // the held enemy's hurt box; null when no hold is on
    Ref<GameObject> player;          // the object tagged "Player"

    void Start() override;
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void OnTriggerStay(Collider& other, Collider& mine) override;
    void Inspect(Inspector& out) const override;

    bool CheckHold(Collider& other);
    void ProcessHold(Collider& other);
    Routine DelayCheckHoldDirection(Ref<GameObject> enemy);
    void CheckHoldDirection(GameObject* enemy);
    void CancelEnemyHold();
};

}  // namespace game
