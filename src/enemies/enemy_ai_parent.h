#pragma once
// enemyAiParent: the component of the enemy body object. The body's throw clips end with
// LeftEndThrow / RightEndThrow; the one matching the throw's direction lays the model down and
// shows the damage pop-up.
#include "core/engine.h"

namespace game {

class enemyAiParent : public Behaviour<enemyAiParent> {
public:
    static constexpr const char* kTypeName = "enemyAiParent";

    Ref<GameObject> enemy;           // the body's first child: the enemy model
    Ref<Animator> enemyAnimator;     // the model's controller
    Ref<GameObject> damagePopup;     // template "Prefabs/UI/DamagePopup"
    Ref<RectTransform> canvas;       // "Canvas"

    void Start() override;
    void LeftEndThrow();
    void RightEndThrow();
    // Decoration only: the throw's damage was dealt when the throw began.
    void DamagePopup();

    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

private:
    void EndThrow();
    void Find();
    Animator* BodyAnimator() const;
};

}  // namespace game
