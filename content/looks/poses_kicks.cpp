// Kicks: front, roundhouse, high, axe, side, sweep, spinning, jumping and the kick flurries.
#include "content/looks/pose_library.h"

namespace content::looks {

using namespace kit;
using namespace engine;

// Sets only the four arm bones and leaves the legs and trunk to the caller. Negative z swings a
// left limb outward and positive z a right one, so 8 on the left arm and -8 on the right both tuck
// the elbows in.
static Pose Guard(const Pose& p) {
    return p.With({
        {kUpperArmL, {-45, 0, 8}}, {kLowerArmL, {-100, 0, 0}},
        {kUpperArmR, {-30, 0, -8}}, {kLowerArmR, {-120, 0, 0}},
    });
}

// Support leg almost straight under the body.
static Pose OnLeftLeg(const Pose& p) { return p.With({{kThighL, {-5, 0, -3}}, {kShinL, {12, 0, 0}}, {kFootL, {-7, 0, 0}}}); }
// Mirror of OnLeftLeg, with only the z signs flipped. The x angles sum to zero (-5 + 12 - 7), so
// the sole stays level under an upright pelvis; change one of the three and the others must make
// up for it.
static Pose OnRightLeg(const Pose& p) { return p.With({{kThighR, {-5, 0, 3}}, {kShinR, {12, 0, 0}}, {kFootR, {-7, 0, 0}}}); }

// Both the chamber and the hit are built on the same left-leg base, so the support leg holds still
// between them. The thigh hardly moves (-75 to -80); the kick comes from the knee opening from 115
// to 4.
static PoseTrack FrontKick() {
    const Pose base = OnLeftLeg(Guard(Stance())).With({{kPelvis, {0, 10, 0}}}, {0, -0.02f, 0});
    const Pose chamber = base.With({{kThighR, {-75, 0, 3}}, {kShinR, {115, 0, 0}}, {kFootR, {20, 0, 0}}, {kTorso, {0, 5, 0}}});
    const Pose hit = base.With({
        {kThighR, {-80, 0, 2}}, {kShinR, {4, 0, 0}}, {kFootR, {40, 0, 0}},
        {kTorso, {-18, 5, 0}}, {kHead, {5, -10, 0}},
    }, {0, -0.01f, 0.08f});
    return Strike(chamber, hit, hit.Plus({{kShinR, {10, 0, 0}}}), 0.36f);
}

// height is the thigh's outward angle in degrees, where 90 is level with the hip: 80 lands just
// below it and 105 above it.
static PoseTrack Roundhouse(float height) {
    const Pose base = OnLeftLeg(Guard(Stance()));
    const Pose chamber = base.With({
        {kPelvis, {0, -20, 0}}, {kTorso, {0, 20, 10}},
        {kThighR, {-55, 0, 55}}, {kShinR, {115, 0, 0}}, {kFootR, {30, 0, 0}},
    });
    // The head turns against the hips to keep facing the target: -70 pelvis + 40 torso + 20 head
    // leaves a yaw of only -10.
    const Pose hit = base.With({
        {kPelvis, {0, -70, 0}}, {kTorso, {0, 40, 28}}, {kHead, {0, 20, -15}},
        {kThighR, {-20, 0, height}}, {kShinR, {4, 0, 0}}, {kFootR, {40, 0, 0}},
        {kUpperArmR, {10, 0, 40}}, {kLowerArmR, {-50, 0, 0}},
    }, {0, -0.02f, 0.05f});
    return Strike(chamber, hit, hit.Plus({{kPelvis, {0, -15, 0}}, {kShinR, {15, 0, 0}}}), 0.38f);
}

// Kicks with the left leg, so it stands on the right. The thigh ends at -125, which is 35 degrees
// above level, and the torso leans back 28 as a counterweight.
static PoseTrack HighKick() {
    const Pose base = OnRightLeg(Guard(Stance()));
    const Pose chamber = base.With({{kThighL, {-100, 0, -4}}, {kShinL, {125, 0, 0}}, {kFootL, {20, 0, 0}}, {kTorso, {-5, 0, 0}}});
    const Pose hit = base.With({
        {kPelvis, {0, 20, 0}}, {kThighL, {-125, 0, -4}}, {kShinL, {3, 0, 0}}, {kFootL, {35, 0, 0}},
        {kTorso, {-28, 0, 0}}, {kHead, {18, -20, 0}},
        {kUpperArmL, {10, 0, -40}}, {kLowerArmL, {-60, 0, 0}},
    }, {0, 0.01f, 0.05f});
    return Strike(chamber, hit, hit.Plus({{kThighL, {8, 0, 0}}}), 0.38f);
}

// Axe kick: the leg goes up straight (the wind-up) and comes down hard.
static PoseTrack AxeKick() {
    const Pose base = OnLeftLeg(Guard(Stance()));
    const Pose up = base.With({
        {kThighR, {-150, 0, 15}}, {kShinR, {5, 0, 0}}, {kFootR, {10, 0, 0}},
        {kTorso, {-22, 0, 0}}, {kHead, {15, 0, 0}},
    }, {0, 0.03f, 0});
    // With comes after Squat, so the kicking leg keeps its own angles whatever the squat did to
    // the legs. The thigh falls from -150 to -60, a 90 degree drop.
    const Pose down = Squat(base, 12).With({
        {kThighR, {-60, 0, 2}}, {kShinR, {6, 0, 0}}, {kFootR, {35, 0, 0}},
        {kTorso, {22, 0, 0}}, {kHead, {-15, 0, 0}},
    }, {0, -0.08f, 0.1f});
    // Keyed by hand because the raised leg needs a key of its own. The bent knee at 0.2 folds the
    // leg on its way up, and the drop from 0.3 to 0.42 is the fastest part.
    return Track()
        .Key(0, Stance())
        .Key(0.2f, base.With({{kThighR, {-70, 0, 10}}, {kShinR, {80, 0, 0}}}))
        .Key(0.3f, up)
        .Key(0.42f, down)
        .Key(0.55f, down.Plus({{kShinR, {15, 0, 0}}}))
        .Key(0.8f, Lerp(down, Stance(), 0.7f))
        .Key(1, Stance())
        .Done();
}

// Side kick: side-on, the heel thrust straight out at the foe.
static PoseTrack SideKick() {
    // The head undoes the turn of the hips (85 - 80 = 5), so she still looks at the foe while her
    // body is side-on.
    const Pose base = OnRightLeg(Guard(Stance())).With({{kPelvis, {0, 85, 0}}, {kHead, {0, -80, 0}}});
    const Pose chamber = base.With({{kThighL, {-60, 0, -30}}, {kShinL, {125, 0, 0}}, {kTorso, {0, 0, -10}}});
    // With replaces a bone's whole rotation, so the head's -80 yaw has to be repeated here to add
    // the 30 degree tilt.
    const Pose hit = base.With({
        {kThighL, {0, 0, -88}}, {kShinL, {0, 0, 0}}, {kFootL, {0, 0, 10}},
        {kTorso, {0, 0, -35}}, {kHead, {0, -80, 30}},
    }, {0, 0.02f, 0.1f});
    return Strike(chamber, hit, hit.Plus({{kThighL, {0, 0, 6}}}), 0.38f);
}

// Low sweep: dropped almost to the floor, the leg scything round.
static PoseTrack Sweep() {
    // Dropped onto the left leg, the right leg out straight and scything round at ankle height.
    const Pose low = Guard(Stance()).With({
        {kThighL, {-80, 0, -10}}, {kShinL, {140, 0, 0}}, {kFootL, {-60, 0, 0}},
        {kTorso, {30, 0, 0}},
    }, {0, -0.52f, 0});
    // The pelvis turns from 40 to -60 while the leg stays out to the side, so this 100 degree turn
    // is what carries the foot round.
    const Pose wind = low.With({{kPelvis, {0, 40, 0}}, {kThighR, {-5, 0, 68}}, {kShinR, {10, 0, 0}}});
    const Pose hit = low.With({
        {kPelvis, {0, -60, 0}}, {kTorso, {30, 30, 20}},
        {kThighR, {-10, 0, 82}}, {kShinR, {0, 0, 0}}, {kFootR, {20, 0, 0}},
        {kUpperArmR, {-30, 0, 50}}, {kLowerArmR, {-20, 0, 0}},
    });
    return Strike(wind, hit, hit.Plus({{kPelvis, {0, -20, 0}}}), 0.4f);
}

// Spinning hook kick. The body turns a full circle (the last key is the stance turned by 360).
static PoseTrack SpinKick(float lift) {
    const Pose base = OnLeftLeg(Guard(Stance()));
    // Yaws are measured from the stance's own pelvis yaw, so the clip starts and ends facing the
    // same way even if the stance is changed.
    const float y0 = Stance().r[kPelvis].y;
    const Pose extended = base.With({
        {kThighR, {-15, 0, 88}}, {kShinR, {2, 0, 0}}, {kFootR, {30, 0, 0}},
        {kTorso, {0, 0, 30}}, {kUpperArmR, {0, 0, 50}}, {kUpperArmL, {-20, 0, -50}},
    }, {0, lift, 0});
    // Overwrites the yaw after any blend. Lerp would mix the yaws of its two poses and lose the
    // running total of the spin.
    auto turned = [](Pose p, float yaw) { p.r[kPelvis].y = yaw; return p; };
    const Pose wind = Squat(base, 12).With({{kPelvis, {0, y0 + 50, 0}}, {kThighR, {-40, 0, 50}}, {kShinR, {90, 0, 0}}});
    // The yaw only grows: 50, 170, 270, 320, 355, 360 above y0. Ending on y0 instead of y0 + 360
    // would unwind the spin. The lift is only in the extended pose, so the blends at 0.28 and 0.72
    // carry just a share of it.
    return Track()
        .Key(0, Stance())
        .Key(0.14f, wind)
        .Key(0.28f, turned(Lerp(wind, extended, 0.6f), y0 + 170))
        .Key(0.4f, turned(extended, y0 + 270))
        .Key(0.52f, turned(extended, y0 + 320))
        .Key(0.72f, turned(Lerp(extended, Stance(), 0.6f), y0 + 355))
        .Key(1, turned(Stance(), y0 + 360))
        .Done();
}

// Flurries: several strikes in one clip, each with its own chamber.
static PoseTrack ThreeKicks() {
    const Pose base = Guard(Stance());
    // The support leg changes with each kick: left, right, left.
    const Pose onL = OnLeftLeg(base), onR = OnRightLeg(base);
    const Pose chamberR = onL.With({{kThighR, {-75, 0, 3}}, {kShinR, {115, 0, 0}}});
    const Pose hitR = onL.With({{kThighR, {-85, 0, 2}}, {kShinR, {3, 0, 0}}, {kFootR, {40, 0, 0}}, {kTorso, {-18, 0, 0}}}, {0, 0, 0.06f});
    const Pose chamberL = onR.With({{kThighL, {-95, 0, -3}}, {kShinL, {120, 0, 0}}});
    const Pose hitL = onR.With({{kThighL, {-115, 0, -2}}, {kShinL, {3, 0, 0}}, {kFootL, {40, 0, 0}}, {kTorso, {-25, 0, 0}}}, {0, 0.03f, 0.12f});
    const Pose hitR2 = onL.With({
        {kPelvis, {0, -65, 0}}, {kTorso, {0, 40, 28}},
        {kThighR, {-25, 0, 100}}, {kShinR, {3, 0, 0}}, {kFootR, {40, 0, 0}},
    }, {0, 0.02f, 0.18f});
    // The forward offset grows with each hit (0.06, 0.12, 0.18), so the flurry advances. At 0.6
    // the front-kick chamber is opened into a roundhouse one: its thigh z goes from 3 to 53, near
    // the 55 that Roundhouse uses.
    return Track()
        .Key(0, Stance())
        .Key(0.16f, chamberR)
        .Key(0.3f, hitR)
        .Key(0.4f, chamberL)
        .Key(0.5f, hitL)
        .Key(0.6f, chamberR.Plus({{kPelvis, {0, -30, 0}}, {kThighR, {0, 0, 50}}}))
        .Key(0.7f, hitR2)
        .Key(0.82f, hitR2.Plus({{kShinR, {25, 0, 0}}}))
        .Key(1, Stance())
        .Done();
}

// Airborne double kick (the parent lifts the body): legs alternate, knees snapping.
static PoseTrack FlyingKicks() {
    // Built on Neutral rather than Stance, since neither foot bears weight. The root offset adds
    // only a little height to what the parent gives.
    const Pose air = Guard(Neutral()).Root({0, 0.12f, 0});
    const Pose kickR = air.With({
        {kThighR, {-85, 0, 3}}, {kShinR, {2, 0, 0}}, {kFootR, {40, 0, 0}},
        {kThighL, {-50, 0, -4}}, {kShinL, {120, 0, 0}}, {kTorso, {-15, 0, 0}},
    });
    const Pose kickL = air.With({
        {kThighL, {-95, 0, -3}}, {kShinL, {2, 0, 0}}, {kFootL, {40, 0, 0}},
        {kThighR, {-40, 0, 4}}, {kShinR, {120, 0, 0}}, {kTorso, {-20, 0, 0}},
    });
    const Pose crouch = Squat(Stance(), 30);
    // The third kick reuses kickR with the thigh 15 degrees higher (-100), then settles to -85 by
    // 0.75. The squats at 0.16 and 0.9 are the take-off and the landing.
    return Track()
        .Key(0, Stance())
        .Key(0.16f, crouch)
        .Key(0.32f, kickR)
        .Key(0.46f, kickL)
        .Key(0.6f, kickR.Plus({{kThighR, {-15, 0, 0}}}))
        .Key(0.75f, kickR)
        .Key(0.9f, Squat(Stance(), 22))
        .Key(1, Stance())
        .Done();
}

// Jumping kick off the dash (the parent rushes the body forward).
static PoseTrack DashKick() {
    const Pose air = Guard(Neutral()).Root({0, 0.22f, 0});
    const Pose tuck = air.With({{kThighL, {-60, 0, -5}}, {kShinL, {110, 0, 0}}, {kThighR, {-70, 0, 5}}, {kShinR, {115, 0, 0}}});
    const Pose hit = air.With({
        {kPelvis, {0, -25, 0}}, {kThighR, {-88, 0, 4}}, {kShinR, {0, 0, 0}}, {kFootR, {45, 0, 0}},
        {kThighL, {-45, 0, -5}}, {kShinL, {125, 0, 0}},
        {kTorso, {-22, 10, 0}}, {kUpperArmR, {25, 0, 45}}, {kLowerArmR, {-40, 0, 0}},
    });
    // The hit is keyed twice, at 0.42 and 0.68, to freeze the pose for about a quarter of the clip
    // while the body travels.
    return Track()
        .Key(0, Stance())
        .Key(0.18f, Squat(Stance(), 28))
        .Key(0.3f, tuck)
        .Key(0.42f, hit)
        .Key(0.68f, hit)
        .Key(0.86f, Squat(Stance(), 20))
        .Key(1, Stance())
        .Done();
}

// The table keys are clip names and must match exactly; they do not describe the move. Roundhouse
// and SpinKick each fill two clips with different arguments.
void AddKickPoses(PoseTable& t) {
    t["kalchi_kick_1"] = FrontKick();
    t["kalchi_kick_2"] = Roundhouse(80);
    t["kalchi_kick_3"] = HighKick();
    t["kalchi_kick_4"] = DashKick();
    t["tavi_kick_2"] = AxeKick();
    t["bk_rh_right_A"] = Roundhouse(105);
    t["hk_side_left_A"] = SideKick();
    t["kick_21"] = Sweep();
    t["Spinkick"] = SpinKick(0.f);
    t["ScrewKick"] = SpinKick(0.3f);
    t["SAMK"] = ThreeKicks();
    t["tavi_kick_3"] = FlyingKicks();
}

}  // namespace content::looks
