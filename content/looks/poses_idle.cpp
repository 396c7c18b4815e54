// Stances, idles, locomotion cycles, jumps and the pick-up.
#include "content/looks/pose_library.h"

namespace content::looks {

using namespace kit;
using namespace engine;

static PoseTrack FightingIdle() {
    // A fighter's bounce: knees give, shoulders drop, fists stay up.
    const Pose& s = Stance();
    // Squat by 7 lowers the root by about 0.02 on top of the stance's -0.035. Plus then changes
    // joints without touching that drop.
    const Pose low = Squat(s, 7).Plus({{kTorso, {4, 0, 0}}, {kUpperArmL, {4, 0, 0}}, {kUpperArmR, {4, 0, 0}}, {kHead, {-3, 0, 0}}});
    return Track().Key(0, s).Key(0.5f, low).Key(1, s).Done();
}

// The doubled keys hold the look for a moment on each side, first to her left, then to her right.
// The torso follows the head by 10 degrees.
static PoseTrack LookAround() {
    const Pose n = Neutral();
    return Track()
        .Key(0, n)
        .Key(0.25f, n.With({{kHead, {0, -45, 0}}, {kTorso, {0, -10, 0}}}))
        .Key(0.45f, n.With({{kHead, {0, -45, 0}}, {kTorso, {0, -10, 0}}}))
        .Key(0.7f, n.With({{kHead, {0, 45, 0}}, {kTorso, {0, 10, 0}}}))
        .Key(0.85f, n.With({{kHead, {0, 45, 0}}, {kTorso, {0, 10, 0}}}))
        .Key(1, n)
        .Done();
}

static PoseTrack Stretch() {
    const Pose n = Neutral();
    const Pose up = n.With({
        {kUpperArmL, {-172, 0, 8}}, {kLowerArmL, {-10, 0, 0}},
        {kUpperArmR, {-172, 0, -8}}, {kLowerArmR, {-10, 0, 0}},
        {kTorso, {-12, 0, 0}}, {kHead, {-15, 0, 0}},
    }, {0, 0.03f, 0});
    // At 0.6 the raised pose tips 8 degrees sideways before the arms come down.
    return Track().Key(0, n).Key(0.35f, up).Key(0.6f, up.Plus({{kTorso, {0, 0, 8}}})).Key(1, n).Done();
}

static PoseTrack HandsOnHips() {
    // The elbows go out by roll, 40 degrees, and the forearms roll 95 back in, which brings the
    // hands to the waist.
    const Pose base = Neutral().With({
        {kUpperArmL, {10, 0, -40}}, {kLowerArmL, {0, 0, 95}},
        {kUpperArmR, {10, 0, 40}}, {kLowerArmR, {0, 0, -95}},
        {kHead, {-5, 0, 6}},
    });
    // The foot's -20 outweighs the thigh and shin (-8 + 10), so the toes lift for the tap.
    const Pose tap = base.With({{kThighR, {-8, 0, 4}}, {kShinR, {10, 0, 0}}, {kFootR, {-20, 0, 0}}});
    return Track().Key(0, base).Key(0.2f, tap).Key(0.4f, base).Key(0.6f, tap).Key(0.8f, base).Key(1, base).Done();
}

static PoseTrack Cheer() {
    const Pose n = Neutral();
    const Pose up = n.With({
        {kUpperArmR, {-165, 0, 12}}, {kLowerArmR, {-35, 0, 0}},
        {kUpperArmL, {-20, 0, -10}}, {kLowerArmL, {-110, 0, 0}},
        {kHead, {-12, 0, 0}},
    }, {0, 0.06f, 0});
    // The With after Squat lists arms alone and leaves the lowered root in place. The track opens
    // and closes on this pose.
    const Pose down = Squat(n, 15).With({{kUpperArmR, {-120, 0, 12}}, {kLowerArmR, {-70, 0, 0}}, {kLowerArmL, {-110, 0, 0}}, {kUpperArmL, {-20, 0, -10}}});
    return Track().Key(0, down).Key(0.3f, up).Key(0.55f, up).Key(0.8f, down).Key(1, down).Done();
}

// Contact, passing, contact (other side), passing: the first key repeats at the end.
static PoseTrack Walk() {
    // Both steps are built on this pose with Plus, so its arm spread and elbow bend carry through
    // the cycle.
    const Pose guard = Neutral().With({
        {kUpperArmL, {0, 0, -8}}, {kLowerArmL, {-70, 0, 0}},
        {kUpperArmR, {0, 0, 8}}, {kLowerArmR, {-70, 0, 0}},
        {kTorso, {5, 0, 0}},
    });
    // The front foot lands heel first (-25 + 5 + 10 = -10) while the rear heel is up (20 + 15 - 20
    // = 15). Arms swing against the legs and the torso against the pelvis. The root drops because
    // spread legs reach less far down.
    const Pose contact = guard.Plus({
        {kThighL, {-25, 0, 0}}, {kShinL, {5, 0, 0}}, {kFootL, {10, 0, 0}},
        {kThighR, {20, 0, 0}}, {kShinR, {15, 0, 0}}, {kFootR, {-20, 0, 0}},
        {kUpperArmL, {22, 0, 0}}, {kUpperArmR, {-22, 0, 0}},
        {kPelvis, {0, 6, 0}}, {kTorso, {0, -9, 0}},
    }).Root({0, -0.07f, 0});
    // The right knee folds so that its foot clears the floor, and the nearly straight left leg
    // carries the root back to 0.
    const Pose passing = guard.Plus({
        {kThighR, {-18, 0, 0}}, {kShinR, {50, 0, 0}}, {kFootR, {-10, 0, 0}},
        {kShinL, {4, 0, 0}},
    }).Root({0, 0.f, 0});
    // Mirroring supplies the other half of the cycle, so a change to either pose alters both steps
    // alike.
    return Track()
        .Key(0, contact)
        .Key(0.25f, passing)
        .Key(0.5f, Mirror(contact))
        .Key(0.75f, Mirror(passing))
        .Key(1, contact)
        .Done();
}

static PoseTrack Run() {
    // The head tilts back 12 degrees against the 16 degree lean, keeping her eyes ahead.
    const Pose base = Neutral().With({
        {kUpperArmL, {0, 0, -10}}, {kLowerArmL, {-95, 0, 0}},
        {kUpperArmR, {0, 0, 10}}, {kLowerArmR, {-95, 0, 0}},
        {kTorso, {16, 0, 0}}, {kHead, {-12, 0, 0}},
    });
    const Pose contact = base.Plus({
        {kThighL, {-38, 0, 0}}, {kShinL, {20, 0, 0}}, {kFootL, {10, 0, 0}},
        {kThighR, {25, 0, 0}}, {kShinR, {45, 0, 0}}, {kFootR, {-15, 0, 0}},
        {kUpperArmL, {45, 0, 0}}, {kUpperArmR, {-50, 0, 0}},
        {kPelvis, {0, 10, 0}}, {kTorso, {0, -16, 0}},
    }).Root({0, -0.1f, 0});
    // With both knees bent and the root slightly raised, neither foot reaches the floor.
    const Pose flight = base.Plus({
        {kThighL, {10, 0, 0}}, {kShinL, {35, 0, 0}},
        {kThighR, {-55, 0, 0}}, {kShinR, {95, 0, 0}}, {kFootR, {10, 0, 0}},
        {kUpperArmL, {-10, 0, 0}}, {kUpperArmR, {10, 0, 0}},
    }).Root({0, 0.02f, 0});
    return Track()
        .Key(0, contact)
        .Key(0.25f, Mirror(flight))
        .Key(0.5f, Mirror(contact))
        .Key(0.75f, flight)
        .Key(1, contact)
        .Done();
}

// Carries a root lift of 0.15. A With that names no root keeps it, as in JumpKick.
static Pose Tuck() {
    return Neutral().With({
        {kThighL, {-70, 0, -6}}, {kShinL, {100, 0, 0}}, {kFootL, {20, 0, 0}},
        {kThighR, {-45, 0, 6}}, {kShinR, {110, 0, 0}}, {kFootR, {20, 0, 0}},
        {kUpperArmL, {-40, 0, -35}}, {kLowerArmL, {-60, 0, 0}},
        {kUpperArmR, {-40, 0, 35}}, {kLowerArmR, {-60, 0, 0}},
        {kTorso, {10, 0, 0}},
    }, {0, 0.15f, 0});
}

static PoseTrack Jump() {
    const Pose& s = Stance();
    // The first key is already this crouch, not the stance, so the jump starts at once. The added
    // 40 degrees swing the arms back, the left from -50 to -10.
    const Pose crouch = Squat(s, 30).Plus({{kTorso, {15, 0, 0}}, {kUpperArmL, {40, 0, 0}}, {kUpperArmR, {40, 0, 0}}});
    const Pose extend = Neutral().With({
        {kUpperArmL, {-150, 0, -15}}, {kLowerArmL, {-20, 0, 0}},
        {kUpperArmR, {-150, 0, 15}}, {kLowerArmR, {-20, 0, 0}},
        {kFootL, {40, 0, 0}}, {kFootR, {40, 0, 0}}, {kHead, {-10, 0, 0}},
    }, {0, 0.05f, 0});
    const Pose land = Squat(s, 22).Plus({{kTorso, {10, 0, 0}}});
    // Two Tuck keys hold the pose from 0.35 to 0.72. The legs then open with toes pointed before
    // the landing squat at 0.95.
    return Track()
        .Key(0, crouch)
        .Key(0.14f, extend)
        .Key(0.35f, Tuck())
        .Key(0.72f, Tuck())
        .Key(0.88f, Neutral().With({{kFootL, {30, 0, 0}}, {kFootR, {30, 0, 0}}, {kUpperArmL, {-60, 0, -30}}, {kUpperArmR, {-60, 0, 30}}}))
        .Key(0.95f, land)
        .Key(1, s)
        .Done();
}

static PoseTrack BigJump() {
    const Pose n = Neutral();
    // Serves as both take-off and landing. This jump starts from and ends in the neutral pose, not
    // the fighting stance.
    const Pose crouch = Squat(n, 35).Plus({{kTorso, {20, 0, 0}}, {kUpperArmL, {35, 0, 0}}, {kUpperArmR, {35, 0, 0}}});
    const Pose star = n.With({
        {kUpperArmL, {-20, 0, -140}}, {kUpperArmR, {-20, 0, 140}},
        {kLowerArmL, {-10, 0, 0}}, {kLowerArmR, {-10, 0, 0}},
        {kThighL, {0, 0, -25}}, {kThighR, {0, 0, 25}}, {kFootL, {30, 0, 0}}, {kFootR, {30, 0, 0}},
        {kHead, {-15, 0, 0}},
    }, {0, 0.1f, 0});
    return Track().Key(0, crouch).Key(0.2f, star).Key(0.5f, Tuck()).Key(0.85f, crouch).Key(1, n).Done();
}

static PoseTrack JumpKick() {
    // Standing jump kick: the rear leg snaps straight out, the other stays tucked.
    const Pose t = Tuck();
    // Joints left out keep their tuck values, such as the left foot's 20.
    const Pose kick = t.With({
        {kThighR, {-85, 0, 4}}, {kShinR, {0, 0, 0}}, {kFootR, {35, 0, 0}},
        {kThighL, {-40, 0, -6}}, {kShinL, {120, 0, 0}},
        {kTorso, {-15, -15, 0}}, {kPelvis, {0, -15, 0}},
        {kUpperArmL, {-70, 0, -20}}, {kLowerArmL, {-90, 0, 0}},
        {kUpperArmR, {20, 0, 30}}, {kLowerArmR, {-60, 0, 0}},
    });
    // At 0.18 the right leg folds tighter (thigh -65, shin 130) so that it has further to snap.
    // The kick then holds from 0.32 to 0.7.
    return Track().Key(0, t).Key(0.18f, t.Plus({{kThighR, {-20, 0, 0}}, {kShinR, {20, 0, 0}}})).Key(0.32f, kick).Key(0.7f, kick).Key(0.88f, t).Key(1, Stance()).Done();
}

static PoseTrack RunningJumpKick() {
    // Flying side kick off a run: turned side-on, the lead leg driving through.
    const Pose t = Tuck();
    // The 80 degree pelvis yaw brings her left side to the front, so rolling the left thigh out by
    // 88 sends it at the foe. The torso leans away from the kick and the head turns back by 75 to
    // face it.
    const Pose kick = Neutral().With({
        {kPelvis, {0, 80, 0}}, {kTorso, {0, 0, -30}}, {kHead, {0, -75, 20}},
        {kThighL, {0, 0, -88}}, {kShinL, {0, 0, 0}}, {kFootL, {0, 0, -10}},
        {kThighR, {-60, 0, 10}}, {kShinR, {120, 0, 0}},
        {kUpperArmL, {-30, 0, -20}}, {kLowerArmL, {-100, 0, 0}},
        {kUpperArmR, {20, 0, 60}}, {kLowerArmR, {-40, 0, 0}},
    }, {0, 0.2f, 0});
    // The key at 0.2 has the pelvis at 40, halfway through the turn.
    return Track().Key(0, t).Key(0.2f, t.Plus({{kPelvis, {0, 40, 0}}})).Key(0.34f, kick).Key(0.72f, kick).Key(0.9f, t).Key(1, Stance()).Done();
}

static PoseTrack PickUp() {
    const Pose& s = Stance();
    // Squat by 65 drops the root by about 0.47. The final With must not pass a root, or she would
    // bend her knees in mid-air.
    const Pose reach = Squat(Neutral(), 65).Plus({{kTorso, {35, 0, 0}}, {kHead, {-20, 0, 0}}}).With({
        {kUpperArmR, {-55, 0, 5}}, {kLowerArmR, {-10, 0, 0}},
        {kUpperArmL, {-20, 0, -20}}, {kLowerArmL, {-60, 0, 0}},
    });
    // The forearm folds by 135 degrees to bring the hand up to the face.
    const Pose eat = Neutral().With({
        {kUpperArmR, {-35, 0, -20}}, {kLowerArmR, {-135, 0, 0}}, {kHead, {8, 0, 0}},
    });
    // At 0.45 the right elbow bends from -10 to -35 to scoop the item up, and the eating pose
    // holds from 0.7 to 0.85.
    return Track().Key(0, s).Key(0.3f, reach).Key(0.45f, reach.Plus({{kLowerArmR, {-25, 0, 0}}})).Key(0.7f, eat).Key(0.85f, eat).Key(1, s).Done();
}

// FamilyOf falls back on "WAIT00", "walk" and "run", and the enemy list copies "run", so renaming
// one of these keys means changing those places too. "Idle" is the same motion as "WAIT00" under a
// second name.
void AddIdlePoses(PoseTable& t) {
    t["WAIT00"] = FightingIdle();
    t["Idle"] = FightingIdle();
    t["WAIT01"] = LookAround();
    t["WAIT02"] = Stretch();
    t["WAIT03"] = HandsOnHips();
    t["WAIT04"] = Cheer();
    t["walk"] = Walk();
    t["run"] = Run();
    t["Jump"] = Jump();
    t["JUMP00"] = BigJump();
    t["tavi_jump_kick"] = JumpKick();
    t["JumpKick"] = RunningJumpKick();
    t["pick_1"] = PickUp();
}

}  // namespace content::looks
