/*
 * Answers play and hit events for one node number and turns a list of waits into short openings of
 * the attack box. Both handlers ignore other numbers, and nodes whose clip was not found at
 * construction stay idle. The pulses run as a coroutine of their own, which goes on after the
 * handler has returned.
 */
#include "core/combo_node.h"

#include <utility>

namespace game {

namespace {

// Takes its own copies, so a pulse in flight never reaches back into the node.
Routine PulseCollider(Ref<Collider> box, std::vector<float> schedule) {
    for (float wait : schedule) {
        co_await Seconds(wait);
        // The reference is resolved again after every wait, because the box may be destroyed while
        // the routine is suspended.
        if (Collider* c = box.get()) c->enabled = true;
        // The box stays on across one fixed step so that the physics can register a contact.
        co_await NextFixedStep{};
        if (Collider* c = box.get()) c->enabled = false;
    }
}

}  // namespace

ComboNode::ComboNode(int node, Ref<Animator> animator, std::string animation, float start, float end,
                     Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
                     std::vector<float> colliderActiveTime, int damageType, float damage)
    : node(node),
      animator(animator),
      animation(std::move(animation)),
      startCommandTime(start),
      endCommandTime(end),
      parentAnimator(parentAnimator),
      parentAnimation(std::move(parentAnimation)),
      hitCollider(hitCollider),
      damageType(damageType),
      damage(damage),
      colliderActiveTime(std::move(colliderActiveTime)) {
    CheckAnimation();
}

void ComboNode::CheckAnimation() {
    isExistAnimation = false;
    Animator* a = animator.get();
    if (!a || !a->controller) return;
    for (const auto& clip : a->controller->Clips()) {
        if (clip && clip->name == animation) {
            isExistAnimation = true;
            return;
        }
    }
}

void ComboNode::OnComboPlayAnimation(int node) {
    if (!isExistAnimation || node != this->node) return;
    if (Animator* a = animator.get()) a->Play(animation, 0, 0.f);
    if (Animator* p = parentAnimator.get(); p && !parentAnimation.empty()) p->Play(parentAnimation, 0, 0.f);
}

Routine ComboNode::OnComboCollider(int node) {
    if (!isExistAnimation || node != this->node) return PulseCollider(hitCollider, {});
    return PulseCollider(hitCollider, colliderActiveTime);
}

}  // namespace game
