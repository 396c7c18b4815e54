/*
 * Gives the joints their names and parent links, and stamps a particle emitter with the game time
 * at which it wakes.
 */
#include "engine/look.h"

#include "engine/engine.h"

namespace engine {

const char* JointName(Joint j) {
    static constexpr const char* kNames[kJointCount] = {
        "pelvis", "torso", "head", "upperArmL", "lowerArmL", "handL", "upperArmR", "lowerArmR",
        "handR", "thighL", "shinL", "footL", "thighR", "shinR", "footR"};
    return j < kJointCount ? kNames[j] : "none";
}

// Walking up ends at kJointCount: kHandL, kLowerArmL, kUpperArmL, kTorso, kPelvis, kJointCount.
// Test for that value before using the result as an index.
Joint JointParent(Joint j) {
    switch (j) {
        case kPelvis: return kJointCount;
        case kTorso: return kPelvis;
        case kHead: return kTorso;
        case kUpperArmL: case kUpperArmR: return kTorso;
        case kLowerArmL: return kUpperArmL;
        case kHandL: return kLowerArmL;
        case kLowerArmR: return kUpperArmR;
        case kHandR: return kLowerArmR;
        case kThighL: case kThighR: return kPelvis;
        case kShinL: return kThighL;
        case kFootL: return kShinL;
        case kShinR: return kThighR;
        case kFootR: return kShinR;
        default: return kJointCount;
    }
}

// Without a current engine startTime keeps the value it had.
void ParticleEmitter::Awake() {
    if (auto* e = Engine::CurrentOrNull()) startTime = e->clock().time;
}

}  // namespace engine
