/*
 * Builds, on the first call, one rest-pose skeleton and hands out a reference to it, with each
 * joint placed by its offset from the joint it hangs on.
 */
#include "content/looks/looks.h"

namespace content::looks {

// About 1.72 units from sole to crown with a large head: hips at 0.87, shoulders at 1.36.
const engine::Rig& HumanoidRig() {
    static const engine::Rig rig = [] {
        engine::Rig r;
        using namespace engine;
        r.offset[kPelvis] = {0, 0.92f, 0};
        r.offset[kTorso] = {0, 0.08f, 0};
        r.offset[kHead] = {0, 0.44f, 0};
        r.offset[kUpperArmL] = {-0.175f, 0.36f, 0};
        r.offset[kLowerArmL] = {0, -0.25f, 0};
        r.offset[kHandL] = {0, -0.23f, 0};
        r.offset[kUpperArmR] = {0.175f, 0.36f, 0};
        r.offset[kLowerArmR] = {0, -0.25f, 0};
        r.offset[kHandR] = {0, -0.23f, 0};
        // Offsets add up down the leg: 0.92 - 0.05 puts the hip at 0.87, the knee is at 0.46 and
        // the foot joint at 0.06. Longer legs need a pelvis raised by the same amount.
        r.offset[kThighL] = {-0.09f, -0.05f, 0};
        r.offset[kShinL] = {0, -0.41f, 0};
        r.offset[kFootL] = {0, -0.40f, 0};
        r.offset[kThighR] = {0.09f, -0.05f, 0};
        r.offset[kShinR] = {0, -0.41f, 0};
        r.offset[kFootR] = {0, -0.40f, 0};
        return r;
    }();
    return rig;
}

}  // namespace content::looks
