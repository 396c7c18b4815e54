/*
 * Turns an animator's state into joint matrices in two stages. PoseOf finds the phase of the
 * current clip, samples its track and, during a fade, blends it with the clip being left;
 * JointMatrices then chains the resulting rotations down the rig. Angles stay plain Euler degrees
 * until EulerRotation, so a track can hold a full turn and SamplePose runs through it unwrapped,
 * while BlendPose wraps only differences.
 */
#include "platform/pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace platform {
namespace {

// Uniform Catmull-Rom: passes through the keys with continuous velocity.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    // t = 0 gives p1 and t = 1 gives p2; the outer two points only shape the slopes, and the curve
    // may overshoot between keys.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 + (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

}  // namespace

Pose SamplePose(const engine::PoseTrack& track, float t) {
    Pose out;
    const auto& keys = track.keys;
    if (keys.empty()) return out;
    // clamp would let a NaN through; infinities also become 0 here, not the nearer end.
    t = std::clamp(std::isfinite(t) ? t : 0.f, 0.f, 1.f);
    if (keys.size() == 1 || t <= keys.front().time) {
        out.rotation = keys.front().rotation;
        out.rootOffset = keys.front().rootOffset;
        return out;
    }
    if (t >= keys.back().time) {
        out.rotation = keys.back().rotation;
        out.rootOffset = keys.back().rootOffset;
        return out;
    }
    // Expects keys in ascending time. At least two remain here, and the bound keeps i + 1 valid.
    // Keys at 0, 0.5 and 1 with t = 0.6 give i = 1 and u = 0.2.
    size_t i = 0;
    while (i + 2 < keys.size() && keys[i + 1].time <= t) ++i;
    const auto& k1 = keys[i];
    const auto& k2 = keys[i + 1];
    // At either end of the track the missing neighbour is replaced by the segment's own key.
    const auto& k0 = keys[i > 0 ? i - 1 : i];
    const auto& k3 = keys[i + 2 < keys.size() ? i + 2 : i + 1];
    const float span = k2.time - k1.time;
    const float u = span > 0 ? (t - k1.time) / span : 1.f;
    for (int j = 0; j < engine::kJointCount; ++j)
        out.rotation[j] = CatmullRom(k0.rotation[j], k1.rotation[j], k2.rotation[j], k3.rotation[j], u);
    out.rootOffset = CatmullRom(k0.rootOffset, k1.rootOffset, k2.rootOffset, k3.rootOffset, u);
    return out;
}

float ClipPhase(const engine::AnimationClip& clip, float normalizedTime) {
    if (!std::isfinite(normalizedTime)) return 0.f;
    // floor, not truncation, so a negative time wraps forward: -0.25 becomes 0.75.
    if (clip.loop) return normalizedTime - std::floor(normalizedTime);
    return std::clamp(normalizedTime, 0.f, 1.f);
}

float WrapDegrees(float d) {
    if (!std::isfinite(d)) return 0.f;
    // 190 becomes 370, then 10, then -170. fmod keeps the sign of its input, so a negative
    // remainder needs the extra turn.
    d = std::fmod(d + 180.f, 360.f);
    if (d < 0) d += 360.f;
    return d - 180.f;
}

// The result stays near a's turn count: from 350 to 10 the difference wraps to 20, so weight 1
// gives 370, not 10.
Pose BlendPose(const Pose& a, const Pose& b, float w) {
    w = std::clamp(w, 0.f, 1.f);
    Pose out;
    // The short way round: a spin kick ends at +360 and must not unwind during the fade.
    for (int j = 0; j < engine::kJointCount; ++j)
        for (int k = 0; k < 3; ++k) out.rotation[j][k] = a.rotation[j][k] + WrapDegrees(b.rotation[j][k] - a.rotation[j][k]) * w;
    out.rootOffset = a.rootOffset + (b.rootOffset - a.rootOffset) * w;
    return out;
}

Pose PoseOf(const engine::Animator* animator) {
    if (!animator) return {};
    const engine::AnimationClip* clip = animator->CurrentClip(0);
    Pose now = clip ? SamplePose(clip->pose, ClipPhase(*clip, animator->NormalizedTime(0))) : Pose{};
    // The weight belongs to the current clip. With no clip to fade from, the current pose shows in
    // full whatever the weight.
    const float w = animator->FadeWeight(0);
    if (w < 1.f)
        if (const engine::AnimationClip* from = animator->FadeFromClip(0))
            return BlendPose(SamplePose(from->pose, ClipPhase(*from, animator->FadeFromTime(0))), now, w);
    return now;
}

glm::mat4 EulerRotation(const glm::vec3& d) {
    return glm::eulerAngleYXZ(glm::radians(d.y), glm::radians(d.x), glm::radians(d.z));
}

void JointMatrices(const engine::Rig& rig, const Pose& pose, std::array<glm::mat4, engine::kJointCount>& out) {
    // Joints are listed parents first, so one pass suffices.
    for (int j = 0; j < engine::kJointCount; ++j) {
        const auto joint = static_cast<engine::Joint>(j);
        const engine::Joint parent = engine::JointParent(joint);
        glm::vec3 offset = rig.offset[j];
        // kJointCount as parent marks a root. Only there is the root offset added; the other
        // joints inherit it through their parent's matrix.
        if (parent == engine::kJointCount) offset += pose.rootOffset;
        const glm::mat4 base = parent == engine::kJointCount ? glm::mat4(1.f) : out[parent];
        // Translating first places the joint in its parent's turned frame; its own rotation then
        // pivots about that point and carries its children along.
        out[j] = glm::translate(base, offset) * EulerRotation(pose.rotation[j]);
    }
}

}  // namespace platform
