#include "enemies/detect_box.h"

#include "enemies/enemy_ai.h"

namespace game {

void DetectBox::OnTriggerEnter(Collider& other, Collider& /*mine*/) {
    if (attack) attack(other);
}

void DetectBox::OnTriggerStay(Collider& other, Collider& /*mine*/) {
    if (attack) attack(other);
}

// The melee decision switches the long-range box off; leaving melee range brings it back.
void DetectBox::OnTriggerExit(Collider& /*other*/, Collider& /*mine*/) {
    EnemyAi* enemy = gameObject().GetComponentInParent<EnemyAi>();
    if (enemy && enemy->shotBox) enemy->shotBox->SetActive(true);
}

}  // namespace game
