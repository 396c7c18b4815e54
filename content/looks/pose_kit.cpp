/*
 * Builds poses as plain values and strings them into keyed tracks. Each editing method copies the
 * pose it is called on, so the shared Neutral and Stance poses can be the start of many others
 * without changing. Track collects keys in call order, and mirroring works on a single pose or on
 * a whole track.
 */
#include "content/looks/pose_kit.h"

namespace content::looks::kit {

using namespace engine;

Pose Pose::With(std::initializer_list<std::pair<Joint, vec3>> changes) const {
    Pose p = *this;
    for (const auto& [j, v] : changes) p.r[j] = v;
    return p;
}

Pose Pose::With(std::initializer_list<std::pair<Joint, vec3>> changes, vec3 rootOffset) const {
    Pose p = With(changes);
    p.root = rootOffset;
    return p;
}

Pose Pose::Root(vec3 rootOffset) const {
    Pose p = *this;
    p.root = rootOffset;
    return p;
}

Pose Pose::Plus(std::initializer_list<std::pair<Joint, vec3>> deltas) const {
    Pose p = *this;
    for (const auto& [j, v] : deltas) p.r[j] += v;
    return p;
}

// Swapping twice gives the joint back, and centre joints map to themselves, so Mirror fills every
// slot exactly once.
static Joint Opposite(Joint j) {
    switch (j) {
        case kUpperArmL: return kUpperArmR;
        case kLowerArmL: return kLowerArmR;
        case kHandL: return kHandR;
        case kUpperArmR: return kUpperArmL;
        case kLowerArmR: return kLowerArmL;
        case kHandR: return kHandL;
        case kThighL: return kThighR;
        case kShinL: return kShinR;
        case kFootL: return kFootR;
        case kThighR: return kThighL;
        case kShinR: return kShinL;
        case kFootR: return kFootL;
        default: return j;
    }
}

// Reflects across the body's middle plane: pitch survives, yaw and roll change sign. Stance's left
// upper arm {-50, 0, 6} becomes the right one at {-50, 0, -6}.
Pose Mirror(const Pose& p) {
    Pose m;
    for (int i = 0; i < kJointCount; ++i) {
        const vec3 v = p.r[i];
        m.r[Opposite(static_cast<Joint>(i))] = {v.x, -v.y, -v.z};
    }
    m.root = {-p.root.x, p.root.y, p.root.z};
    return m;
}

// Blends raw Euler numbers without wrapping or clamping, so 170 to -170 passes through 0, and t
// above 1 overshoots b.
Pose Lerp(const Pose& a, const Pose& b, float t) {
    Pose p;
    for (int i = 0; i < kJointCount; ++i) p.r[i] = a.r[i] + (b.r[i] - a.r[i]) * t;
    p.root = a.root + (b.root - a.root) * t;
    return p;
}

const Pose& Neutral() {
    static const Pose p = Pose{}.With({
        {kUpperArmL, {0, 0, -7}},
        {kUpperArmR, {0, 0, 7}},
        {kLowerArmL, {-12, 0, 0}},
        {kLowerArmR, {-12, 0, 0}},
        {kThighL, {0, 0, -2}},
        {kThighR, {0, 0, 2}},
    });
    return p;
}

// Thigh, shin and foot pitches cancel (-20 + 16 + 4 and 10 + 14 - 24), which keeps both soles
// level.
const Pose& Stance() {
    // Side-on to the foe (the camera sees her from the side), lead fist out, rear fist by the chin.
    static const Pose p = Pose{}.With(
        {
            {kPelvis, {0, 25, 0}},
            {kTorso, {8, 5, 0}},
            {kHead, {-6, -28, 0}},
            {kUpperArmL, {-50, 0, 6}},
            {kLowerArmL, {-95, 0, 0}},
            {kUpperArmR, {-25, 0, -6}},
            {kLowerArmR, {-125, 0, 0}},
            {kThighL, {-20, 0, -5}},
            {kShinL, {16, 0, 0}},
            {kFootL, {4, 0, 0}},
            {kThighR, {10, 0, 6}},
            {kShinR, {14, 0, 0}},
            {kFootR, {-24, 0, 0}},
        },
        {0, -0.035f, 0});
    return p;
}

// Keys are appended unsorted, so callers must add them in rising time.
Track& Track::Key(float time, const Pose& pose) {
    PoseKey k;
    k.time = time;
    k.rotation = pose.r;
    k.rootOffset = pose.root;
    track_.keys.push_back(k);
    return *this;
}

PoseTrack MirrorTrack(const PoseTrack& t) {
    PoseTrack out;
    for (const auto& k : t.keys) {
        Pose p;
        p.r = k.rotation;
        p.root = k.rootOffset;
        Pose m = Mirror(p);
        // Copying the key first keeps its time.
        PoseKey mk = k;
        mk.rotation = m.r;
        mk.rootOffset = m.root;
        out.keys.push_back(mk);
    }
    return out;
}

}  // namespace content::looks::kit
