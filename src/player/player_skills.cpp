// The two attacks that do not come from the combo trees: the special skill and the jump attack.
#include "combat/combo_manager.h"
#include "game/play_manager.h"
#include "player/player.h"

namespace game {

void Player::SpecialSkill() {
    if (!ModelIn({"WAIT00", "Headspring", "walk", "run"})) return;
    if (!Input::GetKeyDown("h") && mobileInputString != "h") return;
    if (combo && combo->playerState != ComboManager::STATE::NORMAL) return;
    // It costs 0.2 of the bar: refused when that could not be paid from a spare heart.
    PlayManager* play = PlayManager::s_instance();
    int fullHearts = play ? play->fullHeartNum : 0;
    if (health.remainHealth < 0.3f && fullHearts < 1) return;
    if (animator) animator->Play("Spinkick");
    if (hitCollider) {
        colliderSize = hitCollider->size;
        hitCollider->size = {colliderSize.x + 2.f, colliderSize.y, colliderSize.z + 2.f};
        hitCollider->enabled = true;
    }
    isSpecial = true;
    health.TakeDamage(0.2f);
    StartRoutine(Special());
}

Routine Player::Special() {
    // One physics step of the enlarged box strikes every enemy inside it.
    co_await NextFixedStep{};
    if (hitCollider) hitCollider->size = colliderSize;
    isSpecial = false;
    if (hitCollider) hitCollider->enabled = false;
}

bool Player::CheckJumpAttack() {
    if (!parentAnimator || !animator) return false;
    bool jumping = parentAnimator->IsName("JumpStand") || parentAnimator->IsName("JumpWalk") ||
                   parentAnimator->IsName("JumpRun");
    if (!jumping || !animator->IsName("Jump")) return false;
    bool pressed = Input::GetKeyDown("j") || Input::GetButtonDown("Punch") || Input::GetKeyDown("k") ||
                   Input::GetButtonDown("Kick");
    if (!pressed) return false;
    if (parentAnimator->IsName("JumpStand")) {
        animator->Play("tavi_jump_kick", 0, 0.f);
        jumpAttack = STAND;
    } else if (parentAnimator->IsName("JumpWalk")) {
        animator->Play("tavi_jump_kick", 0, 0.f);
        jumpAttack = WALK;
    } else {
        animator->Play("JumpKick", 0, 0.f);
        jumpAttack = RUN;
    }
    if (hitCollider) hitCollider->enabled = true;
    isJumpAttack = true;
    if (audioSource) {
        if (attackVoice2) audioSource->PlayOneShot(attackVoice2, 0.05f);
        if (attackSound1) audioSource->PlayOneShot(attackSound1, 0.1f);
    }
    return true;
}

}  // namespace game
