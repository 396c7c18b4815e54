#pragma once
// Bullet: the component on every enemy projectile (arrows, bullets, fireballs, thrown knives).
// The shooter gives the copy its velocity and destroys it 3 s after launch; this component only
// decides the knock-back direction, prepares the hit effect and sound, and hits the player when
// the projectile enters her hurt box ("PlayerHittedBox"). A hit does not stop the projectile.
#include <memory>
#include <string_view>

#include "core/combat_constants.h"
#include "core/engine.h"

namespace game {

class Bullet : public Behaviour<Bullet>, public CombatConstants {
public:
    static constexpr const char* kTypeName = "Bullet";
    using Clip = std::shared_ptr<const AudioClip>;

    Ref<GameObject> hitEffect;  // template, copied where the projectile hits
    Ref<AudioSource> hitSound;  // not used
    // The shared combat sound set; a projectile plays only hitSound3, hitKnife1 and iori1.
    Clip hitSound1, hitSound2, hitSound3, hitSound4, hitSound5, hitSound6;
    Clip hitSound7, hitSound8, hitSound9, hitSound10, hitSound11, hitSound12;
    Clip attackKnife1, attackSf1, attackSword1, attackSword2, attackSword3;
    Clip hitGun1, hitKnife1, hitSword1, attackMagic1, iori1;
    float direction = 0;  // knock-back given to the player: 1, -1, or 0 when facing neither way
    Clip hitAudio;        // played on a hit; chosen by the projectile's name
    bool hasHit = false;  // it has struck her: it flies on, but strikes no more

    Ref<AudioSource> audioSource;  // added at start-up

    void Start() override;  // SetDirection, audio source, GetResources, SetEffect
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void Inspect(Inspector& out) const override;

    void SetDirection();
    void GetResources();
    void SetEffect();
    void PlayHitEffect();
    // The hit on the player whose hurt box the projectile entered.
    void HitPlayer(Collider& hurtBox);
};

}  // namespace game
