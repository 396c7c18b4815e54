#pragma once
// IdleFloat: the idle animation of a pickup: it bobs up and down and turns slowly about its own
// axis until switched off. Its owner switches it off to take over the movement.
#include "core/engine.h"

namespace game {

class IdleFloat : public Behaviour<IdleFloat> {
public:
    static constexpr const char* kTypeName = "IdleFloat";

    float amplitude = 0.08f;     // world units up and down
    float period = 1.2f;         // seconds per bob
    float turnSpeed = 120.f;     // degrees per second about the local up axis

    void OnEnable() override;
    void Update() override;
    void Inspect(Inspector& out) const override;

private:
    glm::vec3 basePosition_{0.f};
    float baseAngle_ = 0;
    float age_ = 0;
};

}  // namespace game
