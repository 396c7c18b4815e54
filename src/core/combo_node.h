#pragma once
// ComboNode: one move of a combo tree. Plays its animation (and its body animation on the
// parent's controller) and pulses its attack box, each only when asked for its own node number.
#include <string>
#include <vector>

#include "core/engine.h"

namespace game {

class ComboNode {
public:
    ComboNode(int node, Ref<Animator> animator, std::string animation, float start, float end,
              Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
              std::vector<float> colliderActiveTime, int damageType, float damage);

    int node = 0;
    Ref<Animator> animator;
    std::string animation;
    float startCommandTime = 0;  // seconds after the move starts until a follow-up is accepted
    float endCommandTime = 0;    // length of the input window after that
    Ref<Animator> parentAnimator;
    std::string parentAnimation;  // empty: none
    Ref<Collider> hitCollider;
    int damageType = 1;
    float damage = 0;

    // Sets isExistAnimation: whether the controller owns a clip named `animation`.
    void CheckAnimation();
    // Play-event handler: plays the move when `node` is this node's number.
    void OnComboPlayAnimation(int node);
    // Attack-box event handler: a routine pulsing the box for one physics step per schedule
    // entry (each entry is the wait before its pulse); ends at once for any other node.
    Routine OnComboCollider(int node);

    bool IsExistAnimation() const { return isExistAnimation; }
    const std::vector<float>& ColliderActiveTime() const { return colliderActiveTime; }

private:
    std::vector<float> colliderActiveTime;
    bool isExistAnimation = false;
};

}  // namespace game
