// EnemyAi: its hits on the player, the attack-box housekeeping, falling after a launch, and
// what it does while struck, held and thrown by the player.
#include <glm/vec3.hpp>

#include "combat/combo_manager.h"
#include "core/combat_constants.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_kind.h"
#include "fight/hitted_collider.h"
#include "player/player.h"

namespace game {

namespace {

// A missing animator counts as being in none of the states, so a player without one passes every
// pose test in PlayPlayerHittedAnimation and reaches the damageType switch.
bool In(Animator* a, std::initializer_list<std::string_view> states) {
    if (!a) return false;
    for (auto s : states)
        if (a->IsName(s)) return true;
    return false;
}

// The Player whose hurt box is `other` (the capsule's parent is the player model).
Player* PlayerOf(Collider& other) {
    // Null when the box has no parent or the parent carries no Player; OnHit then still shows the
    // effect but deals no damage.
    GameObject* model = other.gameObject().parent();
    return model ? model->GetComponent<Player>() : nullptr;
}

}  // namespace

void EnemyAi::OnHitted() {
    BoxCollider* box = hitCollider.get();
    if (!box) return;
    // An enemy that is being hurt cannot hit.
    if (ModelIn({"damage_1", "damage_2", "damage_3", "damage_4"})) {
        box->isTrigger = false;
        box->enabled = false;
    } else {
        // Recovery restores isTrigger but not enabled, so an attack cut short by a flinch does not
        // resume when the flinch ends.
        box->isTrigger = true;
    }
}

// Follows a launch over repeated calls. While the body plays "Float" its height is left alone;
// after that it sinks 0.04 a call until y is 0.1 or less, then the model lies down at y 0. Leaving
// "Float" at 0.25 gives 0.21, 0.17, 0.13, 0.09, and the fifth call lands it.
void EnemyAi::OnFloat() {
    Animator* body = BodyAnimator();
    bool inFloat = body && body->IsName("Float");
    if (inFloat) isFloat = true;
    else if (!isFloat) return;
    Transform* t = parentTransform();
    if (!t) return;
    glm::vec3 p = t->position();
    if (p.y > 0.1f) {
        if (!inFloat) t->SetPosition({p.x, p.y - 0.04f, p.z});
        return;
    }
    if (inFloat) return;
    if (animator) animator->Play("damage_4");
    t->SetPosition({p.x, 0.f, p.z});
    isFloat = false;
    Log::Debug("플로팅 완료");
}

void EnemyAi::ForceCondition() {
    // A flinch during "Rush" is turned into a launch opposite to faceDirection. Setting isFloat
    // here means OnFloat brings the body down even if it never sees the "Float" state itself.
    if (BodyIn("Rush")) {
        Animator* body = BodyAnimator();
        if (ModelIn({"damage_1", "damage_2"})) {
            animator->Play("damage_3", 0, 0.f);
            body->SetFloat("Direction", static_cast<float>(-faceDirection));
            body->Play("Float", 0, 0.f);
            isFloat = true;
        }
        if (enemyState == HOLD) body->Play("New State");
    }
    // The box may be seen enabled on one call but not on two running: off then on leaves it alone,
    // on then on closes it.
    oldColliderEnabled = nowColliderEnabled;
    nowColliderEnabled = hitCollider && hitCollider->enabled;
    if (oldColliderEnabled && nowColliderEnabled) hitCollider->enabled = false;
}

void EnemyAi::OnTriggerEnter(Collider& other, Collider& /*mine*/) {
    if (hitCollider) PlayPlayerHittedAnimation(other);
}

// Takes the same path as the first contact, so one overlap can land repeatedly while the box is
// enabled; the hitTime test in OnHit closes it on quick repeats.
void EnemyAi::OnTriggerStay(Collider& other, Collider& /*mine*/) {
    if (hitCollider) PlayPlayerHittedAnimation(other);
}

void EnemyAi::PlayPlayerHittedAnimation(Collider& other) {
    if (!hitCollider || !hitCollider->enabled) return;
    if (other.gameObject().tag != "PlayerHittedBox" || !dynamic_cast<CapsuleCollider*>(&other)) return;
    // Set before the pose checks, so even a contact that deals no damage lets ProcessCombo go on
    // to the chain's second move.
    combo->isHit = true;

    Player* p = PlayerOf(other);
    Animator* model = p ? p->animator.get() : nullptr;
    Animator* parent = p ? p->parentAnimator.get() : nullptr;

    // A player in one of these poses takes no hit, and the juggle count starts again from 0.
    if (In(model, {"damage_4", "damage_41", "Headspring"})) {
        playerFloatHitted = 0;
        return;
    }
    if (In(model, {"damage_3"})) {
        // Counts 0 to 5 pass, so six hits land on a player already in "damage_3" and the seventh
        // is ignored. The launch that put the player there is not counted.
        if (playerFloatHitted > 5) return;
        FloatPlayer(other);
        ++playerFloatHitted;
        OnHit(other);
        return;
    }
    // In these poses the player is launched whatever damageType says.
    if (In(parent, {"JumpStand", "JumpWalk", "JumpRun", "KickWing"}) ||
        In(model, {"JumpKick", "tavi_jump_kick", "RISING_P"})) {
        FloatPlayer(other);
        OnHit(other);
        return;
    }
    // A type outside 1 to 3 plays no reaction but still goes on to OnHit and its damage.
    switch (combo->damageType) {
        case 1:
        case 3:
            if (model) model->Play("damage_1", 0, 0.f);
            break;
        case 2:
            FloatPlayer(other);
            break;
        default:
            break;
    }
    OnHit(other);
}

void EnemyAi::FloatPlayer(Collider& other) {
    Player* p = PlayerOf(other);
    if (!p) return;
    if (Animator* model = p->animator.get()) model->Play("damage_3", 0, 0.f);
    if (Animator* parent = p->parentAnimator.get()) {
        // Uses faceDirection as it is, where an enemy's own launch uses its negative.
        parent->SetFloat("Direction", static_cast<float>(faceDirection));
        parent->Play("Float", 0, 0.f);
    }
    PlayOnce(p->hitVoice2, 0.05f);
}

void EnemyAi::OnHit(Collider& other) {
    // Two landings this close together: the second still deals damage but ends the pulse.
    if (hitTime < 0.04f) {
        if (hitCollider) hitCollider->enabled = false;
    } else {
        hitTime = 0;
    }
    PlayHitEffect(other);
    Player* p = PlayerOf(other);
    if (!p) {
        OnHitRush();
        return;
    }
    p->health.TakeDamage(combo->damage);
    PlayOnce(p->hitVoice1, 0.03f);
    // A hit breaks off what the player was doing: the held enemy is released, the attack box and
    // chain are cancelled, and command input is opened again.
    if (ComboManager* manager = p->combo.get()) {
        manager->playerState = CombatConstants::STATE::NORMAL;
        manager->comboState = CombatConstants::STATE::NORMAL;
        if (auto* hurtBox = p->gameObject().GetComponentInChildren<HittedCollider>(true)) hurtBox->CancelEnemyHold();
        manager->CancelHitCollider();
        manager->CancelCombo();
        manager->isCommandInputTime = true;
    }
    OnHitRush();
}

void EnemyAi::PlayHitEffect(Collider& other) {
    float r = Random::Range(1.f, 5.f);
    GameObject* target = other.gameObject().parent();
    if (!target) target = player.get();
    if (GameObject* effect = hitEffect.get(); effect && target) {
        glm::vec3 p = target->transform().position();
        // The height is scattered between 1.1 and 1.5 above the target; r = 3 gives 1.3.
        if (GameObject* copy = Instantiate(*effect, {p.x, p.y + 1.f + r / 10.f, p.z - 1.f}, {0.f, 0.f, 0.f}))
            Destroy(copy, 1.f);
    }
    PlayHitSound();
}

void EnemyAi::PlayHitSound() {
    if (const KindSound* sound = EnemyKind::HitSound(gameObject().name))
        PlayOnce(Resources::LoadClip(sound->path), sound->volume);
}

void EnemyAi::OnHitRush() {
    const std::string& name = gameObject().name;
    if (name == "RushMan_1_1(Clone)" || name == "Cow_1_1(Clone)") StartRoutine(DelayAnimation("WAIT00", 0.3f));
}

// ani is taken by value because the routine goes on after its caller has returned; a reference to
// the caller's temporary string would dangle after the wait.
Routine EnemyAi::DelayAnimation(std::string ani, float time) {
    co_await Seconds(time);
    if (Animator* body = BodyAnimator()) body->Play("Idle");
    if (animator) animator->Play(ani);
}

// Nothing calls it; the flag it alternates is this enemy's own.
void EnemyAi::SelectDamageAnimation(Collider& other) {
    Player* p = PlayerOf(other);
    if (!p || !p->animator) return;
    p->animator->Play(damage1 ? "damage_1" : "damage_2", 0, 0.f);
    damage1 = !damage1;
}

// Clears the chain's state only; pulses already started run on until CancelColliderRoutines stops
// them.
void EnemyAi::CancelCombo() { combo->CancelCombo(); }

void EnemyAi::CancelColliderRoutines() { combo->CancelColliderRoutines(); }

void EnemyAi::OnJumpEnd() { isJumpHitted = false; }

void EnemyAi::ForceSolveHold() {
    if (enemyState != HOLD) return;
    Player* p = PlayerComponent();
    // While the player's own state is still HOLD the grip is genuine and must not be broken.
    if (p && p->combo && p->combo->playerState == CombatConstants::STATE::HOLD) return;
    HittedCollider* grip = p ? p->gameObject().GetComponentInChildren<HittedCollider>(true) : nullptr;
    if (grip) grip->CancelEnemyHold();
    if (enemyState != HOLD) return;
    // Her hold is over but the release found this enemy out of its "hold" pose (flinching from
    // a hold punch, say): it frees itself, or it would stay held for good.
    enemyState = NORMAL;
    if (Animator* a = animator.get()) a->SetBool("isHold", false);
    // Cleared only when the grip is on a child of this enemy, so a hold on another enemy is kept.
    if (grip && grip->holdEnemy && grip->holdEnemy->parent() == &gameObject()) grip->holdEnemy = nullptr;
}

void EnemyAi::OnThrow(float throwDirection, bool throwMove) {
    Log::Debug("Throw");
    // Only a held enemy reacts. The state goes to NORMAL below, so a second throw event for the
    // same hold does nothing.
    if (enemyState != HOLD) return;
    Transform& me = transform();
    if (throwMove) {
        glm::vec3 p = me.position();
        // From x = 2, a throwDirection of -1 moves the model to 2.7 and 1 moves it to 1.3.
        p.x += throwDirection == -1 ? 0.7f : -0.7f;
        me.SetPosition(p);
    }
    PlayOnce(throwSound1, 0.1f);
    PlayOnce(attackVoice1, 0.05f);
    if (Animator* body = BodyAnimator()) {
        // enemyAiParent reads this parameter back when the throw ends and compares it with exactly
        // -1 and 1; another value would match neither end.
        body->SetFloat("Direction", throwDirection);
        body->Play("Throw");
    }
    if (animator) {
        animator->SetBool("isHold", false);
        animator->Play("damage_3");
    }
    enemyState = NORMAL;
    health.TakeDamage(CombatConstants::DAMAGE_THROW_1);
    if (enemyInfoPanel) enemyInfoPanel->transform().SetAsLastSibling();
    // The same fields as the manager's CancelCombo: with preNode 0, the next try is an opening
    // move again.
    combo->preNode = 0;
    combo->nowNode = 0;
    combo->cancelComboRoutine = {};
    combo->isComboProcessing = false;
    combo->isHit = false;
}

}  // namespace game
