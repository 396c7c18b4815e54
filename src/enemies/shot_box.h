#pragma once
// ShotBox: the long-range box of a shooting enemy ("ShotBox" child of the model). It hands every
// collider that stays inside it to the enemy's shot decision.
#include "core/engine.h"
#include "enemies/detect_box.h"

namespace game {

class ShotBox : public Behaviour<ShotBox> {
public:
    static constexpr const char* kTypeName = "ShotBox";

    AttackEvent attack;  // single assignment: EnemyAi::AttackShot

    // Every physics step of a contact, the first one included.
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void OnTriggerStay(Collider& other, Collider& mine) override;
};

}  // namespace game
