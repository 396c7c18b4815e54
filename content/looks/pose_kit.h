#pragma once
// Tools for writing pose tracks by hand (internal to the looks library).
//
// Angles are Euler degrees applied like the engine's transforms (yaw, then pitch, then roll:
// R = Ry * Rx * Rz) in the parent joint's frame; the bind pose is all zeros. With the figure
// facing +z and her right side at +x:
//   upper arm / thigh  x < 0 swings the limb forward, z > 0 swings it toward +x (out for the
//                      right side, in for the left)
//   lower arm          x < 0 bends the elbow; shin x > 0 bends the knee; foot x > 0 points the toes
//   pelvis / torso     x > 0 leans forward; y > 0 turns toward her right (left shoulder forward)
//   root               offset of the pelvis in model space (y < 0 crouches)
#include <initializer_list>
#include <utility>

#include "engine/look.h"

namespace content::looks::kit {

using engine::Joint;
using glm::vec3;

struct Pose {
    std::array<vec3, engine::kJointCount> r{};
    vec3 root{0.f};

    // A copy with some joints (and optionally the root) replaced.
    Pose With(std::initializer_list<std::pair<Joint, vec3>> changes) const;
    Pose With(std::initializer_list<std::pair<Joint, vec3>> changes, vec3 rootOffset) const;
    Pose Root(vec3 rootOffset) const;
    // Adds to the listed joints instead of replacing them.
    Pose Plus(std::initializer_list<std::pair<Joint, vec3>> deltas) const;
};

// Left and right swapped: a left hook from a right hook.
Pose Mirror(const Pose& p);
// Blend of two poses (t = 0 gives a).
Pose Lerp(const Pose& a, const Pose& b, float t);

const Pose& Neutral();  // relaxed, arms at the sides
const Pose& Stance();   // fighting stance: fists up, left foot forward, knees soft

class Track {
public:
    Track& Key(float time, const Pose& pose);
    engine::PoseTrack Done() const { return track_; }

private:
    engine::PoseTrack track_;
};

engine::PoseTrack MirrorTrack(const engine::PoseTrack& t);

}  // namespace content::looks::kit
