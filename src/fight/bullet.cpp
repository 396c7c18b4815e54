/*
 * Sets a projectile up once in Start, then turns contact with the player's hurt box into a hit.
 * OnTriggerEnter filters by tag and passes the box to HitPlayer, which checks the player's
 * animation state and hasHit before changing anything. An accepted hit plays the knock-back,
 * effect and voice, takes health, and finally resets the player's combo state. The direction and
 * hit sound it uses were chosen during Start.
 */
#include "fight/bullet.h"

#include <string>

#include "combat/combo_manager.h"
#include "fight/hitted_collider.h"
#include "player/player.h"

namespace game {

namespace {

constexpr const char* kHitEffectPath = "Prefabs/hit-red-3";

// "damage_3" plays from its start on whichever layer of the model's controller holds it.
void PlayOnAnyLayer(Animator& animator, std::string_view state) {
    if (!animator.controller) return;
    const auto& layers = animator.controller->layers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].FindState(state)) {
            animator.Play(state, static_cast<int>(i), 0.f);
            return;
        }
}

// Tries the direct reference, then the comboManager object, then the whole scene. If comboManager
// is set but lacks the component, the result is null and the scene is not searched.
ComboManager* ComboOf(Player& p) {
    if (p.combo) return p.combo.get();
    if (p.comboManager) return p.comboManager->GetComponent<ComboManager>();
    return FindObjectOfType<ComboManager>();
}

}  // namespace

// The order matters: SetEffect copies clips that GetResources loads, and for testBullet it plays
// one at once through the new audio source.
void Bullet::Start() {
    SetDirection();
    audioSource = gameObject().AddComponent<AudioSource>();
    GetResources();
    SetEffect();
}

void Bullet::SetDirection() {
    float yaw = transform().yaw();
    // An exact comparison: a yaw of 89.9 matches neither case and leaves direction at 0.
    if (yaw == 90.f) direction = 1;
    else if (yaw == 270.f) direction = -1;
}

void Bullet::GetResources() {
    Clip* hits[] = {&hitSound1, &hitSound2, &hitSound3,  &hitSound4,  &hitSound5,  &hitSound6,
                    &hitSound7, &hitSound8, &hitSound9, &hitSound10, &hitSound11, &hitSound12};
    // Index 0 loads "Hit1" and index 11 "Hit12", so the array must stay in numeric order.
    for (int i = 0; i < 12; ++i) *hits[i] = Resources::LoadClip("Sound/Effect/Hit" + std::to_string(i + 1));
    attackKnife1 = Resources::LoadClip("Sound/Effect/AttackKnife1");
    attackSf1 = Resources::LoadClip("Sound/Effect/AttackSf1");
    attackSword1 = Resources::LoadClip("Sound/Effect/AttackSword1");
    attackSword2 = Resources::LoadClip("Sound/Effect/AttackSword2");
    attackSword3 = Resources::LoadClip("Sound/Effect/AttackSword3");
    hitGun1 = Resources::LoadClip("Sound/Effect/HitGun1");
    hitKnife1 = Resources::LoadClip("Sound/Effect/HitKnife1");
    hitSword1 = Resources::LoadClip("Sound/Effect/HitSword1");
    attackMagic1 = Resources::LoadClip("Sound/Effect/AttackMagic1");
    iori1 = Resources::LoadClip("Sound/Effect/Iori1");
}

// Matches the full object name; any other name leaves hitEffect and hitAudio as they were.
// testBullet sets no hitAudio, so it sounds here, at launch.
void Bullet::SetEffect() {
    const std::string& n = gameObject().name;
    if (n == "Arrow_1(Clone)" || n == "Bullet_1(Clone)" || n == "Bullet_2(Clone)") {
        hitEffect = Resources::LoadTemplate(kHitEffectPath);
        hitAudio = iori1;
    } else if (n == "FireBall_1(Clone)" || n == "FireBall_2(Clone)" || n == "FireBall_3(Clone)") {
        hitEffect = Resources::LoadTemplate(kHitEffectPath);
        hitAudio = hitSound3;
    } else if (n == "Knife_1(Clone)") {
        hitEffect = Resources::LoadTemplate(kHitEffectPath);
        hitAudio = hitKnife1;
    } else if (n == "testBullet(Clone)") {
        hitEffect = Resources::LoadTemplate(kHitEffectPath);
        if (audioSource && hitSound3) audioSource->PlayOneShot(hitSound3, 0.1f);
    }
}

void Bullet::OnTriggerEnter(Collider& other, Collider& /*mine*/) {
    if (other.gameObject().tag != "PlayerHittedBox") return;
    HitPlayer(other);
}

void Bullet::HitPlayer(Collider& hurtBox) {
    GameObject& box = hurtBox.gameObject();
    Animator* model = box.GetComponentInParent<Animator>();
    // Already knocked down or getting up: the projectile passes.
    if (model && (model->IsName("damage_4") || model->IsName("damage_41") || model->IsName("Headspring"))) return;
    // The knock-back can carry her out of a grazing bullet and back in: it strikes once.
    if (hasHit) return;
    // Set only after the state check above, so a projectile that passed a knocked-down player can
    // still strike on a later entry.
    hasHit = true;
    if (model) PlayOnAnyLayer(*model, "damage_3");

    // Expects the hierarchy body, then model, then hurt box; without a body object the knock-back
    // is skipped but damage still applies.
    GameObject* modelObject = box.parent();
    GameObject* body = modelObject ? modelObject->parent() : nullptr;
    if (body)
        if (auto* bodyAnimator = body->GetComponent<Animator>()) {
            bodyAnimator->SetFloat("Direction", direction);
            bodyAnimator->Play("Float", 0, 0.f);
        }

    PlayHitEffect();

    Player* p = box.GetComponentInParent<Player>();
    if (p && audioSource && p->hitVoice1) audioSource->PlayOneShot(p->hitVoice1, 0.03f);
    if (p) p->health.TakeDamage(DAMAGE_SHOT_1);
    // Drops the player out of any combo in progress, so an interrupted attack does not carry on
    // after the hit.
    if (ComboManager* cm = p ? ComboOf(*p) : nullptr) {
        cm->playerState = STATE::NORMAL;
        cm->comboState = STATE::NORMAL;
    }
    if (auto* hc = box.GetComponent<HittedCollider>()) hc->CancelEnemyHold();
    if (ComboManager* cm = p ? ComboOf(*p) : nullptr) cm->CancelHitCollider();
}

void Bullet::PlayHitEffect() {
    if (hitEffect) {
        // The effect is a separate object, so it stays where the hit happened while the projectile
        // flies on.
        GameObject* fx = Instantiate(*hitEffect, transform().position(), glm::vec3(0.f));
        Destroy(fx, 1.f);
    }
    if (audioSource && hitAudio) audioSource->PlayOneShot(hitAudio, 0.2f);
}

void Bullet::Inspect(Inspector& out) const {
    out.Field("hitEffect", hitEffect);
    out.Field("direction", direction);
    out.Field("hitAudio", hitAudio ? hitAudio->name : std::string());
}

}  // namespace game
