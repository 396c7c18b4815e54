// The player's offence: what a landed pulse of the attack box does to an enemy — its reaction,
// the damage through its health record, the hit effect and sound, the damage pop-up and the
// hit counter.
#include <cmath>
#include <string>

#include "combat/combo_manager.h"
#include "core/combat_constants.h"
#include "fight/enemy_parts.h"
#include "fight/rising_popup.h"
#include "game/play_manager.h"
#include "player/player.h"

namespace game {

namespace {

using STATE = ComboManager::STATE;

// Tag and name must both match, so an enemy's other colliders do not count as hits.
bool IsEnemyHurtBox(const Collider& other) {
    return other.gameObject().tag == "Enemy" && other.gameObject().name == "HittedBox";
}

// Scales only the number shown by FloatDamage; without a play manager the factor is 1.
float PlayerPower() {
    PlayManager* play = PlayManager::s_instance();
    return play ? play->playerPower : 1.f;
}

}  // namespace

void Player::OnTriggerEnter(Collider& other, Collider& mine) {
    // The model also hears its hurt box's contacts (through its rigid body): only the attack box strikes.
    if (&mine != hitCollider.get()) return;
    // A jump attack takes its reaction from the kind of jump, other hits from the hold state and
    // the combo's damage type.
    if (jumpAttack != NONE) ProcessJumpHit(other);
    else ProcessHit(other);
}

// Picks the enemy's reaction first and leaves the health loss to OnHit, because the reaction sets
// knockDownHit_, which OnHit reads and clears. A special hit leaves early through HitSpecial,
// which makes its own OnHit call.
void Player::ProcessHit(Collider& other) {
    if (!hitCollider || !hitCollider->enabled || !IsEnemyHurtBox(other)) return;
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    // Lying down or getting up: out of reach.
    if (enemy.ModelIn({"damage_4", "damage_41", "Headspring"})) return;
    if (isSpecial) {
        HitSpecial(other);
        return;
    }
    FloatDamage(other, combo ? combo->damage : 0.f);
    if (combo) combo->isHit = true;
    // Cleared first, so that only the branch taken below can mark this hit as a knock-down.
    knockDownHit_ = false;

    if (enemy.ModelIn({"damage_3"})) {
        // Juggle: airborne or knocked down, it is launched again the way she faces.
        enemy.animator->Play("damage_3", 0, 0.f);
        if (enemy.bodyAnimator) {
            enemy.bodyAnimator->SetFloat("Direction", static_cast<float>(faceDirection));
            enemy.bodyAnimator->Play("Float", 0, 0.f);
        }
        if (enemy.ai) enemy.ai->isFloat = true;
        knockDownHit_ = true;
    } else {
        // Comes before the HOLD test, so an enemy released here takes the ordinary reaction within
        // the same hit.
        if (isSolveHold) {
            // A special move in the hold has released the enemy.
            isSolveHold = false;
            if (enemy.animator) enemy.animator->SetBool("isHold", false);
            if (enemy.ai) enemy.ai->enemyState = EnemyAi::NORMAL;
        }
        if (enemy.ai && enemy.ai->enemyState == EnemyAi::HOLD) {
            if (isHoldPunchComplete) {
                // The hit after the fourth hold punch launches and releases the enemy.
                if (combo) combo->CompleteHoldPunch();
                FloatEnemy(other);
                if (enemy.animator) enemy.animator->SetBool("isHold", false);
                enemy.ai->enemyState = EnemyAi::NORMAL;
                // Used up by this launch, so the next hold starts without it.
                isHoldPunchComplete = false;
            } else if (enemy.animator) {
                enemy.animator->Play("damage_1", 0, 0.f);
            }
        } else {
            // Type 1 flinches, 2 knocks down without the body's "Float" animation, 3 and 4 launch.
            // Without a combo manager the type is 0: no reaction plays, but OnHit still runs.
            switch (combo ? static_cast<int>(combo->damageType) : 0) {
                case 1: SelectDamageAnimation(other); break;
                case 2:
                    if (enemy.animator) enemy.animator->Play("damage_3", 0, 0.f);
                    knockDownHit_ = true;
                    break;
                case 3:
                case 4: FloatEnemy(other); break;
                default: break;
            }
        }
    }
    OnHit(other);
}

// Needs the enemy's AI, because the mark that limits a jump to one hit is kept there. Unlike
// ProcessHit, it leaves an enemy already in "damage_3" alone.
void Player::ProcessJumpHit(Collider& other) {
    if (jumpAttack == NONE || !hitCollider || !hitCollider->enabled) return;
    if (!IsEnemyHurtBox(other)) return;
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    if (!enemy.ai || enemy.ai->isJumpHitted) return;  // once per jump
    if (enemy.ModelIn({"damage_3"})) return;
    if (jumpAttack == RUN) {
        FloatEnemy(other);
        Log::Debug("JumpAttack");
    } else if (enemy.animator) {
        enemy.animator->Play("damage_1", 0, 0.f);
    }
    enemy.ai->isJumpHitted = true;
    FloatDamage(other, CombatConstants::DAMAGE_NORMAL_1);
    // Must be set before OnHit reads it: only a running jump knocks down, the other jumps cause a
    // flinch.
    knockDownHit_ = jumpAttack == RUN;
    OnHit(other);
}

// Direction is the opposite of the enemy's facing: an enemy facing -1 gets 1. Without AI the
// facing counts as 1, which gives -1. The juggle in ProcessHit uses the player's facing instead.
void Player::FloatEnemy(Collider& other) {
    knockDownHit_ = true;
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    if (enemy.animator) enemy.animator->Play("damage_3", 0, 0.f);
    if (enemy.bodyAnimator) {
        enemy.bodyAnimator->Play("Float", 0, 0.f);
        // It flies away backwards from the way it faces.
        float face = enemy.ai ? static_cast<float>(enemy.ai->faceDirection) : 1.f;
        enemy.bodyAnimator->SetFloat("Direction", -1.f * face);
    }
}

// Alternates between two flinches through a flag kept on the enemy's AI, so hits on one enemy do
// not disturb another's sequence. Without AI there is no flag and no flinch.
void Player::SelectDamageAnimation(Collider& other) {
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    if (!enemy.ai) return;
    if (enemy.animator) enemy.animator->Play(enemy.ai->damage1 ? "damage_1" : "damage_2", 0, 0.f);
    enemy.ai->damage1 = !enemy.ai->damage1;
}

void Player::HitSpecial(Collider& other) {
    FloatDamage(other, 1000.f);  // no range matches: the pop-up keeps its own text
    knockDownHit_ = false;
    // Comes before OnHit, so that the knock-down mark is set when OnHit reads it.
    FloatEnemy(other);
    OnHit(other);
}

// The shared end of ordinary, jump and special hits. Listeners are called last, when the enemy's
// health and the hit counter are already up to date.
void Player::OnHit(Collider& other) {
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    PlayHitEffect(other);
    // Copied and cleared together, so the mark cannot carry over to a later hit.
    const bool knockDown = knockDownHit_;
    knockDownHit_ = false;
    if (knockDown) Rumble::KnockDown();
    else Rumble::Hit();
    // Read before TakeDamage and the cancel calls, so listeners get the values as they stood when
    // the hit landed.
    const float dealt = combo ? combo->damage : 0.f;
    const int type = combo ? static_cast<int>(combo->damageType) : 0;
    // Without AI there is no health record to change, yet the hit is still counted and reported.
    if (!enemy.ai) {
        HitPopup();
        onHitLanded.Invoke(dealt, type, knockDown);
        return;
    }
    enemy.ai->health.TakeDamage(combo ? combo->damage : 0.f);
    // Its own move is interrupted.
    enemy.ai->CancelCombo();
    enemy.ai->CancelColliderRoutines();
    EnableEnemyHealth(other);
    if (enemy.ai->health.isDie) {
        // A held enemy that dies ends the hold.
        if (animator) animator->SetBool("isHold", false);
        if (combo) {
            combo->playerState = STATE::NORMAL;
            combo->comboState = STATE::NORMAL;
        }
    }
    HitPopup();
    onHitLanded.Invoke(dealt, type, knockDown);
}

// The random r lifts the effect by 1.1 to 1.5 units, so repeated hits do not all land on one spot:
// r = 3 gives 1.3. The sound plays even when the template or the model is missing.
void Player::PlayHitEffect(Collider& other) {
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    float r = Random::Range(1.f, 5.f);
    if (hitEffect && enemy.model) {
        glm::vec3 p = enemy.model->transform().position();
        GameObject* effect = Instantiate(*hitEffect, {p.x, p.y + 1.f + r / 10.f, p.z - 1.f}, {0.f, 0.f, 0.f});
        Destroy(effect, 1.f);
    }
    PlayHitSound();
}

// Chooses clip and pitch from the combo state and node. In NORMAL, node 1 plays hitSound1, 1111
// plays hitSound2 and 1117 plays hitSound3 at pitch 0.7; in HOLD, node 3 plays hitSound1 at 1.5.
// Other nodes fall back to hitSound3, as does a hit without a combo manager.
void Player::PlayHitSound() {
    if (!audioSource) return;
    STATE state = combo ? combo->comboState : STATE::NORMAL;
    int node = combo ? combo->nowNode : 0;
    float pitch = 1.f;
    const Clip* clip = nullptr;
    switch (state) {
        case STATE::NORMAL:
            if (node == 1 || node == 2) clip = &hitSound1;
            else if (node == 1111 || node == 2222) clip = &hitSound2;
            else if (node == 1117) pitch = 0.7f, clip = &hitSound3;
            else clip = &hitSound3;
            break;
        case STATE::HOLD:
            if (node == 3) pitch = 1.5f, clip = &hitSound1;
            else if (node == 31 || node == 32) pitch = 0.7f, clip = &hitSound3;
            else clip = &hitSound3;
            break;
        case STATE::RUN: clip = node == 1 ? &hitSound7 : &hitSound3; break;
    }
    audioSource->pitch = pitch;
    if (clip && *clip) audioSource->PlayOneShot(*clip, 0.1f);
    // Reset so that this hit's pitch does not stay on the shared audio source.
    audioSource->pitch = 1.f;
}

// Only shows a number; health changes in OnHit. Without an enemy model the pop-up is created at
// the collider instead.
void Player::FloatDamage(Collider& other, float damage) {
    if (!damagePopup) return;
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    glm::vec3 at = enemy.model ? enemy.model->transform().position() : other.transform().position();
    GameObject* popup = Instantiate(*damagePopup, at, {0.f, 0.f, 0.f});
    if (canvas) popup->transform().SetParent(&canvas->transform(), false);
    if (auto* rect = popup->GetComponent<RectTransform>())
        if (Camera* cam = Camera::main()) {
            glm::vec3 screen = cam->WorldToScreenPoint(other.transform().position());
            rect->SetPosition({screen.x, screen.y + DamagePopupLift()});
        }

    // The number is decoration, drawn from the range of the hit's damage.
    int low = 0, high = 0;
    // The comparison is exact: a damage equal to none of these constants leaves high at 0, and the
    // pop-up keeps the text it came with.
    if (damage == CombatConstants::DAMAGE_NORMAL_1) low = 700, high = 1300;
    else if (damage == CombatConstants::DAMAGE_CONTINUE_1) low = 200, high = 600;
    else if (damage == CombatConstants::DAMAGE_CONTINUE_2) low = 70, high = 120;
    else if (damage == CombatConstants::DAMAGE_SHOT_1) low = 1800, high = 2200;
    else if (damage == CombatConstants::DAMAGE_THROW_1) low = 1800, high = 2200;
    if (high > 0) {
        // A draw of 1001 with a power of 1.5 gives 1501.5, shown as 1501.
        int shown = static_cast<int>(std::trunc(Random::Range(low, high) * PlayerPower()));
        if (auto* text = popup->GetComponentInChildren<Text>()) text->text = std::to_string(shown);
    }
    Destroy(popup, 1.f);
}

void Player::EnableEnemyHealth(Collider& other) {
    EnemyParts enemy = EnemyParts::Of(other.gameObject());
    // Drawn in front of the other panels.
    if (enemy.ai && enemy.ai->enemyInfoPanel) enemy.ai->enemyInfoPanel->transform().SetAsLastSibling();
}

// Each hit replaces the old counter and restarts the one-second reset, so hits less than a second
// apart add up: hits at 0, 0.6 and 1.2 seconds show 1, 2 and 3, and the count resets at 2.2.
void Player::HitPopup() {
    ++hitCount;
    if (hitPopupTemp) Destroy(hitPopupTemp.get());
    hitPopupTemp = nullptr;
    if (hitPopup) {
        GameObject* counter = Instantiate(*hitPopup, canvas.get(), false);
        hitPopupTemp = counter;
        if (auto* text = counter->GetComponentInChildren<Text>()) text->text = std::to_string(hitCount) + " Hit!";
    }
    if (hitPoupTime) StopRoutine(hitPoupTime);
    hitPoupTime = StartRoutine(HitPoupTime());
}

Routine Player::HitPoupTime() {
    // The count resets after this second, but the pop-up stays for up to one more. A hit in that
    // time removes it at once and starts again from 1.
    co_await Seconds(1.0);
    hitCount = 0;
    if (hitPopupTemp) Destroy(hitPopupTemp.get(), 1.f);
}

}  // namespace game
