#pragma once
// Posing a rig from an animator: sample the current clip's pose track, blend a cross-fade,
// and turn joint rotations into model-space joint matrices.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/animator.h"
#include "engine/look.h"

namespace platform {

struct Pose {
    std::array<glm::vec3, engine::kJointCount> rotation{};  // Euler degrees per joint
    glm::vec3 rootOffset{0.f};
};

// The track at a normalised time in 0..1 (clamped), smoothly through the keys. Empty = bind pose.
Pose SamplePose(const engine::PoseTrack& track, float t);
// Where a clip stands at an animator's normalised time: the fraction for loops, else clamped.
float ClipPhase(const engine::AnimationClip& clip, float normalizedTime);
// weight 0 gives a, 1 gives b (the same orientation, maybe a turn apart); each angle takes the short way.
// An angle difference in degrees brought into [-180, 180).
float WrapDegrees(float degrees);
Pose BlendPose(const Pose& a, const Pose& b, float weight);
// The pose an animator shows on layer 0 now, cross-fade included; null animator = bind pose.
Pose PoseOf(const engine::Animator* animator);

// Model-space matrix of every joint: the parent's, then the joint's offset, then its rotation.
void JointMatrices(const engine::Rig& rig, const Pose& pose, std::array<glm::mat4, engine::kJointCount>& out);
// Euler degrees as the engine's transforms apply them (Z, then X, then Y).
glm::mat4 EulerRotation(const glm::vec3& degrees);

}  // namespace platform
