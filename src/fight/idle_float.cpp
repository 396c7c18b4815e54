/*
 * Moves and turns an object as a function of the time since it was enabled, always from the pose
 * saved then, so frame steps add no drift to the position.
 */
#include "fight/idle_float.h"

#include <cmath>

namespace game {

void IdleFloat::OnEnable() {
    basePosition_ = transform().localPosition;
    baseAngle_ = transform().localEulerAngles().z;
    age_ = 0;
}

void IdleFloat::Update() {
    age_ += Time::deltaTime();
    constexpr float kTwoPi = 6.2831853f;
    // With period 1.2, age 0.3 gives a quarter turn and the full amplitude; a period of zero stops
    // the bob.
    float phase = period > 0 ? age_ / period * kTwoPi : 0.f;
    transform().localPosition = basePosition_ + glm::vec3(0.f, amplitude * std::sin(phase), 0.f);
    glm::vec3 euler = transform().localEulerAngles();
    // Pickups lie rotated -90 about x, so their local z is the world's up.
    euler.z = std::fmod(baseAngle_ + turnSpeed * age_, 360.f);
    transform().SetLocalEulerAngles(euler);
}

void IdleFloat::Inspect(Inspector& out) const {
    out.Field("amplitude", amplitude);
    out.Field("period", period);
    out.Field("turnSpeed", turnSpeed);
}

}  // namespace game
