// Punches: jab, hooks, uppercut, straights, chop, lunge; and the generic enemy attacks.
#include "content/looks/pose_library.h"

namespace content::looks {

using namespace kit;
using namespace engine;

// Lead-hand jab: quick, the body barely turns.
static PoseTrack Jab() {
    // A const reference works whether Stance returns a reference or a value, since a returned
    // temporary lives as long as s.
    const Pose& s = Stance();
    const Pose wind = s.Plus({{kPelvis, {0, 8, 0}}, {kUpperArmL, {12, 0, 0}}, {kLowerArmL, {-20, 0, 0}}});
    // The head cancels the turn of the body: 35 + 12 - 40 leaves 7, so the face stays forward. The
    // front leg sums to zero about x (-28 + 24 + 4), which keeps that foot flat in the small step.
    const Pose hit = s.With({
        {kPelvis, {0, 35, 0}}, {kTorso, {12, 12, 0}}, {kHead, {-8, -40, 0}},
        {kUpperArmL, {-88, -42, 4}}, {kLowerArmL, {-4, 0, 0}}, {kHandL, {0, 0, 0}},
        {kThighL, {-28, 0, -5}}, {kShinL, {24, 0, 0}}, {kFootL, {4, 0, 0}},
    }, {0, -0.05f, 0.08f});
    return Strike(wind, hit, hit.Plus({{kLowerArmL, {-12, 0, 0}}}), 0.32f);
}

// Left hook: the elbow comes round at shoulder height, the hips drive it.
static PoseTrack LeftHook() {
    const Pose& s = Stance();
    // The torso is wound the opposite way to the punch, -15 here against 12 at the hit, so the
    // shoulders swing 27 degrees on top of the hips.
    const Pose wind = s.With({
        {kPelvis, {0, 5, 0}}, {kTorso, {10, -15, 0}},
        {kUpperArmL, {0, 20, -80}}, {kLowerArmL, {-100, 0, 0}},
    }, {0, -0.07f, 0});
    // The elbow stays bent at about 95 to 100 degrees throughout; the arc comes from the upper
    // arm's yaw (20 to 42) and the turning trunk, not from straightening the arm.
    const Pose hit = s.With({
        {kPelvis, {0, 32, 0}}, {kTorso, {12, 12, 0}}, {kHead, {-6, -40, 0}},
        {kUpperArmL, {0, 42, -85}}, {kLowerArmL, {-95, 0, 0}},
        {kThighL, {-22, 15, -5}}, {kFootR, {-30, 0, 0}},
    }, {0, -0.05f, 0.05f});
    // Torso and arm each turn 12 degrees further the same way, so the fist sweeps through the
    // target instead of stopping on it.
    const Pose follow = hit.Plus({{kTorso, {0, 12, 0}}, {kUpperArmL, {0, 12, 0}}});
    return Strike(wind, hit, follow, 0.38f);
}

// Left uppercut: dip, then rise through the fist.
static PoseTrack LeftUppercut() {
    const Pose& s = Stance();
    // Plus adds the dip to the torso angles the stance already has, while With sets the arm
    // outright. Swapping the two calls for the torso would discard the stance's lean.
    const Pose wind = Squat(s, 28).Plus({{kTorso, {15, -20, 8}}}).With({
        {kUpperArmL, {-5, 0, 5}}, {kLowerArmL, {-105, 0, 0}},
    });
    // The root goes above the stance here (0.04) after the squat of the wind-up, and that rise
    // gives the punch its upward drive.
    const Pose hit = s.With({
        {kPelvis, {0, 30, 0}}, {kTorso, {-12, 25, -5}}, {kHead, {-18, -45, 0}},
        {kUpperArmL, {-118, -30, 10}}, {kLowerArmL, {-70, 0, 0}},
        {kFootL, {25, 0, 0}}, {kFootR, {0, 0, 0}},
    }, {0, 0.04f, 0.04f});
    return Strike(wind, hit, hit.Plus({{kUpperArmL, {-6, 0, 0}}, {kLowerArmL, {8, 0, 0}}}), 0.4f);
}

// Right hook, used from the hold and as a mirror of the left.
static PoseTrack RightHook() {
    // The arm angles mirror LeftHook with y and z negated (20, -80 becomes -20, 80). The hips do
    // not mirror: they turn from 40 to 0 here, against 5 to 32 there, so the two hooks must be
    // tuned separately.
    const Pose& s = Stance();
    const Pose wind = s.With({
        {kPelvis, {0, 40, 0}}, {kTorso, {10, 15, 0}},
        {kUpperArmR, {0, -20, 80}}, {kLowerArmR, {-100, 0, 0}},
    }, {0, -0.07f, 0});
    const Pose hit = s.With({
        {kPelvis, {0, 0, 0}}, {kTorso, {12, -22, 0}}, {kHead, {-6, 0, 0}},
        {kUpperArmR, {0, -42, 85}}, {kLowerArmR, {-95, 0, 0}},
        {kThighR, {8, -20, 6}}, {kFootR, {-30, 0, 0}},
    }, {0, -0.05f, 0.06f});
    return Strike(wind, hit, hit.Plus({{kTorso, {0, -12, 0}}, {kUpperArmR, {0, -12, 0}}}), 0.38f);
}

// The rear straight that finishes the punch chain: a step and the whole body behind it.
static PoseTrack Cross(float lunge, float dip) {
    // lunge is the forward offset at the hit and dip is the squat amount, which also lowers the
    // root.
    const Pose& s = Stance();
    const Pose wind = s.With({
        {kPelvis, {0, 45, 0}}, {kTorso, {4, 15, 0}},
        {kUpperArmR, {25, 0, 10}}, {kLowerArmR, {-120, 0, 0}},
    }, {0, -0.05f, -0.05f});
    // Root comes last and sets the whole offset, replacing what Squat left. The height follows
    // dip: 10 gives -0.06 - 0.04 = -0.10, and 18 gives -0.132. Before the squat both legs sum to
    // zero about x (-40 + 35 + 5 and 25 + 0 - 25).
    const Pose hit = Squat(s.With({
        {kPelvis, {0, -20, 0}}, {kTorso, {18, -28, 0}}, {kHead, {-15, 30, 0}},
        {kUpperArmR, {-92, 0, -6}}, {kLowerArmR, {-3, 0, 0}},
        {kUpperArmL, {15, 0, -15}}, {kLowerArmL, {-125, 0, 0}},
        {kThighL, {-40, 0, -5}}, {kShinL, {35, 0, 0}}, {kFootL, {5, 0, 0}},
        {kThighR, {25, 0, 6}}, {kShinR, {0, 0, 0}}, {kFootR, {-25, 0, 0}},
    }), dip).Root({0, -0.06f - dip * 0.004f, lunge});
    return Strike(wind, hit, hit.Plus({{kTorso, {5, -6, 0}}}), 0.36f);
}

// Knife-hand chop from high to low.
static PoseTrack Chop() {
    const Pose& s = Stance();
    // The arm starts almost straight up (-170) and the torso leans back 12, so the blow has 100
    // degrees of arm swing and 40 of torso to fall through.
    const Pose wind = s.With({
        {kPelvis, {0, 35, 0}}, {kTorso, {-12, 10, 0}},
        {kUpperArmR, {-170, 0, 15}}, {kLowerArmR, {-70, 0, 0}}, {kHandR, {0, 0, 0}},
    }, {0, 0.02f, 0});
    const Pose hit = Squat(s, 14).With({
        {kPelvis, {0, -5, 0}}, {kTorso, {28, -20, 0}}, {kHead, {-25, 10, 0}},
        {kUpperArmR, {-70, 0, -12}}, {kLowerArmR, {-8, 0, 0}},
        {kUpperArmL, {10, 0, -20}}, {kLowerArmL, {-110, 0, 0}},
    });
    return Strike(wind, hit, hit.Plus({{kUpperArmR, {12, 0, 0}}}), 0.42f);
}

// Low lunging body blow with a deep step.
static PoseTrack Lunge() {
    const Pose& s = Stance();
    const Pose wind = Squat(s, 20).With({
        {kPelvis, {0, 55, 0}}, {kTorso, {10, 20, 0}},
        {kUpperArmR, {30, 0, 15}}, {kLowerArmR, {-110, 0, 0}},
        {kUpperArmL, {-80, 0, 10}}, {kLowerArmL, {-30, 0, 0}},
    });
    // The front leg makes a deep step with a level sole (-70 + 75 - 5 = 0). The root drops 0.2 and
    // moves 0.3 forward to match; change the leg angles and these offsets need retuning.
    const Pose hit = s.With({
        {kPelvis, {0, -25, 0}}, {kTorso, {32, -30, 0}}, {kHead, {-30, 35, 0}},
        {kUpperArmR, {-78, 0, -10}}, {kLowerArmR, {-2, 0, 0}},
        {kUpperArmL, {30, 0, -25}}, {kLowerArmL, {-100, 0, 0}},
        {kThighL, {-70, 0, -8}}, {kShinL, {75, 0, 0}}, {kFootL, {-5, 0, 0}},
        {kThighR, {35, 0, 6}}, {kShinR, {5, 0, 0}}, {kFootR, {-30, 0, 0}},
    }, {0, -0.2f, 0.3f});
    return Strike(wind, hit, hit.Plus({{kTorso, {5, 0, 0}}}), 0.4f);
}

// Generic enemy attacks for clip names the enemy controllers bring.
static PoseTrack Slash() {
    const Pose& s = Stance();
    // The hips swing 70 degrees (50 to -20) and the torso 60 (25 to -35), carrying the arm across
    // the body.
    const Pose wind = s.With({
        {kPelvis, {0, 50, 0}}, {kTorso, {-5, 25, 0}},
        {kUpperArmR, {-140, -30, 60}}, {kLowerArmR, {-40, 0, 0}},
    });
    const Pose hit = s.With({
        {kPelvis, {0, -20, 0}}, {kTorso, {20, -35, 0}},
        {kUpperArmR, {-60, -60, 20}}, {kLowerArmR, {-5, 0, 0}},
    }, {0, -0.08f, 0.1f});
    return Strike(wind, hit, hit.Plus({{kUpperArmR, {20, -20, 0}}}), 0.4f);
}

// Keyed directly instead of through Strike, because the aim has to be held before and after the
// recoil.
static PoseTrack Shot() {
    const Pose& s = Stance();
    // The yaws cancel exactly (60 + 10 - 70 = 0), so the head looks straight ahead while the body
    // stands side-on.
    const Pose aim = s.With({
        {kPelvis, {0, 60, 0}}, {kTorso, {0, 10, 0}}, {kHead, {0, -70, 0}},
        {kUpperArmR, {-88, -55, 0}}, {kLowerArmR, {-5, 0, 0}},
        {kUpperArmL, {-80, 20, 0}}, {kLowerArmL, {-40, 0, 0}},
    });
    const Pose recoil = aim.Plus({{kUpperArmR, {-18, 0, 0}}, {kTorso, {-6, 0, 0}}});
    // The recoil lasts from 0.25 to 0.55 and returns to the same aim, which is then held until 0.8
    // before the arms come down.
    return Track().Key(0, s).Key(0.25f, aim).Key(0.4f, recoil).Key(0.55f, aim).Key(0.8f, aim).Key(1, s).Done();
}

// Both arms move alike, with only the z signs flipped between left and right.
static PoseTrack Cast() {
    const Pose& s = Stance();
    const Pose gather = s.With({
        {kTorso, {-10, 0, 0}}, {kHead, {-15, -25, 0}},
        {kUpperArmL, {-140, 0, -30}}, {kLowerArmL, {-40, 0, 0}},
        {kUpperArmR, {-140, 0, 30}}, {kLowerArmR, {-40, 0, 0}},
    }, {0, 0.02f, 0});
    const Pose release = s.With({
        {kTorso, {15, 0, 0}},
        {kUpperArmL, {-85, 0, 8}}, {kLowerArmL, {-5, 0, 0}},
        {kUpperArmR, {-85, 0, -8}}, {kLowerArmR, {-5, 0, 0}},
    }, {0, -0.04f, 0.05f});
    // The release is passed as the follow-through too, so the arms stay out instead of swinging
    // on.
    return Strike(gather, release, release, 0.42f);
}

// One Cross serves three clips that differ in reach and dip, from the generic "attack" (0.12, 8)
// to the deepest straight (0.28, 18). A change to Cross therefore shows in all three.
void AddPunchPoses(PoseTable& t) {
    t["tavi_punch_1"] = Jab();
    t["ho_hook_left_A"] = LeftHook();
    t["bp_upper_left_A"] = LeftUppercut();
    t["bp_hook_right_A"] = RightHook();
    t["punch_21"] = Cross(0.18f, 10);
    t["hp_straight_right_A"] = Cross(0.28f, 18);
    t["kalchi_punch_1"] = Chop();
    t["kyo_punch_3"] = Lunge();
    t["attack"] = Cross(0.12f, 8);
    t["attack_slash"] = Slash();
    t["attack_shot"] = Shot();
    t["attack_cast"] = Cast();
}

}  // namespace content::looks
