#pragma once
// DetectBox: the enemy's melee-range box ("DetectBox" child of the model). It hands every
// collider that stays inside it to the enemy's melee decision, and gives a shooting enemy its
// long-range box back when the player steps out of melee range.
#include <functional>

#include "core/engine.h"

namespace game {

// Argument: the touching collider. A single assignment: the enemy sets its handler at start-up.
using AttackEvent = std::function<void(Collider&)>;

class DetectBox : public Behaviour<DetectBox> {
public:
    static constexpr const char* kTypeName = "DetectBox";

    AttackEvent attack;

    // Every physics step of a contact, the first one included.
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void OnTriggerStay(Collider& other, Collider& mine) override;
    void OnTriggerExit(Collider& other, Collider& mine) override;
};

}  // namespace game
