// The player's own side of being struck: the attack box while hurt, the fall after a launch and
// the hold's time limit. The strikers play her reactions and deal the damage.
#include "combat/combo_manager.h"
#include "fight/hitted_collider.h"
#include "player/player.h"

namespace game {

namespace {
constexpr float kFallPerFrame = 0.08f;  // per frame, not per second
constexpr float kLandHeight = 0.1f;
constexpr float kHoldSeconds = 10.f;
}  // namespace

void Player::OnHitted() {
    if (!hitCollider) return;
    // A pulse interrupted by a hit ends, and she cannot strike while flinching or lying.
    if (ModelIn({"damage_1", "damage_2", "damage_3", "damage_4"})) {
        hitCollider->isTrigger = false;
        hitCollider->enabled = false;
    } else {
        hitCollider->isTrigger = true;
    }
}

void Player::OnFloat() {
    Transform* body = parentTransform();
    bool floating = parentAnimator && parentAnimator->IsName("Float");
    if (floating) isFloat = true;
    if (body && isFloat) {
        glm::vec3 p = body->position();
        if (p.y > kLandHeight) {
            if (!floating) {
                p.y -= kFallPerFrame;
                body->SetPosition(p);
            }
            if (body->position().y == 0.f && animator) animator->Play("damage_4");
        } else if (!floating) {
            if (animator) animator->Play("damage_4");
            body->SetPosition({p.x, 0.f, p.z});
            isFloat = false;
            Log::Debug("플로팅 완료");
        }
    }
    // A knock-down on the ground goes straight to lying.
    if (body && ModelIn({"damage_3"}) && !isFloat && body->position().y <= 0.f) {
        if (animator) animator->Play("damage_4");
        glm::vec3 p = body->position();
        body->SetPosition({p.x, 0.f, p.z});
    }
}

void Player::ForceClearHold() {
    if (!combo || combo->playerState != ComboManager::STATE::HOLD) {
        holdTime = kHoldSeconds;
        return;
    }
    holdTime -= Time::deltaTime();
    if (holdTime >= 0) return;
    holdTime = kHoldSeconds;
    combo->playerState = ComboManager::STATE::NORMAL;
    combo->comboState = ComboManager::STATE::NORMAL;
    if (animator) {
        animator->Play("WAIT00");
        // Otherwise her next move would end back in "hold" with nobody held.
        animator->SetBool("isHold", false);
    }
    if (Transform* box = transform().Find("HittedBox(Clone)"))
        if (auto* hitted = box->gameObject().GetComponent<HittedCollider>()) hitted->CancelEnemyHold();
}

void Player::RumbleWhenStruck() {
    int now = 0;
    if (ModelIn({"damage_1", "damage_2"})) now = 1;
    if (ModelIn({"damage_3", "damage_4", "damage_41"}) || isFloat) now = 2;
    // A flinch played again from its start is a new blow.
    const float t = animator ? animator->NormalizedTime() : 0.f;
    const bool again = now == 1 && struckState_ == 1 && t < struckTime_;
    if (now > struckState_ || again) {
        if (now == 2) Rumble::KnockDown();
        else Rumble::Hit();
    }
    struckState_ = now;
    struckTime_ = t;
}

}  // namespace game
