#pragma once
// PlayerParent: the component of the player model's parent object (the whole body). It ends
// jumps when the parent's jump clips land and tells the enemies that a jump is over.
#include "core/engine.h"

namespace game {

class PlayerParent : public Behaviour<PlayerParent> {
public:
    static constexpr const char* kTypeName = "PlayerParent";

    Ref<GameObject> player;  // the first child: the player model
    Ref<Animator> playerAnimator;
    Ref<Animator> parentAnimator;
    Ref<Rigidbody> rigidbody;
    Ref<GameObject> mainCamera;
    // Raised at every landing; each enemy subscribes so it can be struck once per jump.
    Event<> onJumpEnd;

    void Start() override;
    // Animation events of the jump clips: each acts only while the player faces its way.
    void EndRightJump();
    void EndLeftJump();
    // A jump cut short in the air (she is struck and launched) never reaches its landing events.
    void Update() override;

    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

private:
    void EndJump();
};

}  // namespace game
