#pragma once
// Health: the hit-point record of one fighter (the player's character or an enemy).
// A plain record owned by the fighter's component. Remaining health is a fraction of one bar
// that lives in the fighter's progress bar and is mirrored in remainHealth. The player's overflow
// damage uses up whole spare hearts of the play screen.
#include <functional>
#include <string>

#include "core/engine.h"

namespace game {

using HealthEvent = std::function<void()>;
using DieEvent = std::function<void()>;

class Health {
public:
    Health() = default;
    Health(float maxHealth, float defence, RectTransform* healthBar, Animator* animator, std::string animation,
           Component* mono, DieEvent dieEvent);

    // Single assignments: the last handler set wins.
    HealthEvent onCheckHealth;  // health bands; only bosses assign it
    DieEvent onDie;
    int test = 0;
    float maxHealth = 0;
    float defence = 1;
    float currentHealth = 0;
    float ratioHealth = 0;
    Ref<Animator> animator;
    std::string strAnimation;
    Ref<Component> mono;
    bool isDie = false;
    float remainHealth = 0;
    int healthStep = 0;  // last band announced: 0 none, 1, 2, 3; only grows
    Ref<GameObject> master;
    Ref<ProgressBar> progressBar;

    void TakeDamage(float perDamage);
    void ProcessHeart(float perDamage);
    bool CheckRemainHeart();
    void ResetProgressBar();
    void RecoverHealth(float recovery);
    void EnemyHealthEvent();
    void DisableCollider();
    void EnableCollider();
    void GameOver();
    // Runs on mono, which keeps this record: the routine ends with mono's object.
    Routine DelayDestroy(float time);
    void DestrotyEnemy();
    void GetGem(int g);
    void FallDown();

    bool IsPlayer() const;
    void Inspect(Inspector& out) const;  // the record's fields, for the owner's trace

private:
    float BarValue() const;
    void SetBar(float value);
    void SetBarAnimated(bool on);
    float fallbackBar_ = 1.f;  // stands in for a missing bar
};

}  // namespace game
