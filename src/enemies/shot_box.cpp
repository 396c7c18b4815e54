/*
 * Both trigger callbacks pass the other collider to attack, if one is set.
 */
#include "enemies/shot_box.h"

namespace game {

void ShotBox::OnTriggerEnter(Collider& other, Collider& /*mine*/) {
    if (attack) attack(other);
}

void ShotBox::OnTriggerStay(Collider& other, Collider& /*mine*/) {
    if (attack) attack(other);
}

}  // namespace game
