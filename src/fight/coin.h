#pragma once
// Coin: the gem dropped by a destroyed enemy. It hovers for 0.5 s, then flies to the point one
// unit above the player and vanishes there with a sparkle and a chime. The reward itself is
// credited by the enemy's health record; the gem credits nothing.
#include "core/engine.h"

namespace game {

class Coin : public Behaviour<Coin> {
public:
    static constexpr const char* kTypeName = "Coin";
    static constexpr float MOVE_SPEED = 0.15f;  // world units per frame
    static constexpr float HOVER_TIME = 0.5f;

    Ref<GameObject> player;         // the object tagged "Player"
    glm::vec3 playerPosition{0.f};  // not used
    bool isLeftPosition = false;    // not used
    Ref<GameObject> gemEffect;      // template "Prefabs/Particle/GemEffect"
    Ref<GameObject> gemSound;       // template "Prefabs/Sound/GemSound"
    bool isMove = false;            // flying to the player

    void Start() override;
    void Update() override;
    void Inspect(Inspector& out) const override;

    Routine Move();
    void PlayEffect();

private:
    glm::vec3 Target() const;  // one unit above the player
};

}  // namespace game
