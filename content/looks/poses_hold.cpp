// The hold (grabbing a foe), the strikes from it, the throw and the rising specials.
#include "content/looks/pose_library.h"

namespace content::looks {

using namespace kit;
using namespace engine;

// Both hands on the foe's collar at chest height, feet planted wide.
static Pose Grab() {
    // Leg pitches cancel on both sides (-22 + 20 + 2 and 16 + 14 - 30), so the feet lie flat. The
    // strikes and the throw below start from this pose.
    return Neutral().With({
        {kPelvis, {0, 10, 0}}, {kTorso, {14, -5, 0}}, {kHead, {-10, -5, 0}},
        {kUpperArmL, {-78, -12, 12}}, {kLowerArmL, {-25, 0, 0}},
        {kUpperArmR, {-78, 12, -12}}, {kLowerArmR, {-25, 0, 0}},
        {kThighL, {-22, 0, -8}}, {kShinL, {20, 0, 0}}, {kFootL, {2, 0, 0}},
        {kThighR, {16, 0, 8}}, {kShinR, {14, 0, 0}}, {kFootR, {-30, 0, 0}},
    }, {0, -0.05f, 0});
}

static PoseTrack Hold() {
    const Pose g = Grab();
    return Track()
        .Key(0, g)
        .Key(0.5f, g.Plus({{kTorso, {4, 0, 4}}, {kUpperArmL, {6, 0, 0}}, {kUpperArmR, {-4, 0, 0}}}).Root({0, -0.07f, 0}))
        .Key(1, g)
        .Done();
}

// Knee to the body while pulling the foe's head down.
static PoseTrack HoldKnee() {
    const Pose g = Grab();
    const Pose wind = g.With({{kThighR, {25, 0, 8}}, {kShinR, {45, 0, 0}}, {kTorso, {6, 0, 0}}});
    // The standing leg straightens, with its foot still level (-5 + 10 - 5), so the root rises
    // from -0.05 to 0.03 and moves a little forward.
    const Pose hit = g.With({
        {kThighR, {-105, 0, 4}}, {kShinR, {125, 0, 0}}, {kFootR, {30, 0, 0}},
        {kThighL, {-5, 0, -4}}, {kShinL, {10, 0, 0}}, {kFootL, {-5, 0, 0}},
        {kTorso, {22, 0, 0}}, {kHead, {-20, 0, 0}},
        {kUpperArmL, {-55, -12, 12}}, {kLowerArmL, {-40, 0, 0}},
        {kUpperArmR, {-55, 12, -12}}, {kLowerArmR, {-40, 0, 0}},
    }, {0, 0.03f, 0.05f});
    // The track begins in the grab but ends in the stance, so the hold is over once the knee has
    // landed.
    return Track()
        .Key(0, g)
        .Key(0.22f, wind)
        .Key(0.38f, hit)
        .Key(0.52f, hit.Plus({{kShinR, {-10, 0, 0}}}))
        .Key(0.8f, Lerp(hit, Stance(), 0.7f))
        .Key(1, Stance())
        .Done();
}

// Over-the-shoulder throw: load, turn the back into the foe, pull over, slam down.
static PoseTrack Throw() {
    const Pose g = Grab();
    // Plus adds to the grab, taking the arms from -78 to -108, and keeps the root drop from Squat.
    const Pose load = Squat(g, 20).Plus({{kTorso, {-12, 0, 0}}, {kUpperArmL, {-30, 0, 0}}, {kUpperArmR, {-30, 0, 0}}});
    // Squat wraps the finished pose so that its drop adds to the grab's own -0.05. The head yaws
    // against the pelvis and torso.
    const Pose turn = Squat(g.With({
        {kPelvis, {0, -90, 0}}, {kTorso, {10, -40, 0}}, {kHead, {-10, 60, 0}},
        {kUpperArmL, {-150, 0, 20}}, {kLowerArmL, {-40, 0, 0}},
        {kUpperArmR, {-150, 0, -20}}, {kLowerArmR, {-40, 0, 0}},
    }), 30);
    // The pelvis turns 50 degrees further while the arms come down from -150 to -55, which carries
    // the foe over.
    const Pose slam = Squat(g.With({
        {kPelvis, {0, -140, 0}}, {kTorso, {45, -30, 0}}, {kHead, {-30, 40, 0}},
        {kUpperArmL, {-55, 0, 10}}, {kLowerArmL, {-10, 0, 0}},
        {kUpperArmR, {-55, 0, -10}}, {kLowerArmR, {-10, 0, 0}},
    }), 38);
    // The slam lands at 0.45, and the next key bends the torso 5 degrees more before she recovers.
    return Track()
        .Key(0, g)
        .Key(0.18f, load)
        .Key(0.33f, turn)
        .Key(0.45f, slam)
        .Key(0.6f, slam.Plus({{kTorso, {5, 0, 0}}}))
        .Key(0.82f, Lerp(slam, Stance(), 0.6f))
        .Key(1, Stance())
        .Done();
}

// Rising uppercut special: crouch deep, then leap up through the fist.
static PoseTrack RisingFist(bool bothHands) {
    const Pose& s = Stance();
    // With gets no root here, so the depth of the squat is kept.
    const Pose crouch = Squat(s, 42).With({
        {kTorso, {25, -20, 0}}, {kUpperArmR, {10, 0, 10}}, {kLowerArmR, {-100, 0, 0}},
    });
    // The leap is part of the pose itself: the root goes 0.3 above the bind height.
    Pose rise = Neutral().With({
        {kPelvis, {0, 15, 0}}, {kTorso, {-12, -25, 0}}, {kHead, {-20, 10, 0}},
        {kUpperArmR, {-172, 0, 4}}, {kLowerArmR, {-12, 0, 0}},
        {kUpperArmL, {-20, 0, -35}}, {kLowerArmL, {-90, 0, 0}},
        {kThighL, {-75, 0, -5}}, {kShinL, {95, 0, 0}}, {kFootL, {25, 0, 0}},
        {kThighR, {8, 0, 4}}, {kShinR, {25, 0, 0}}, {kFootR, {40, 0, 0}},
    }, {0, 0.3f, 0.05f});
    // Raises the left arm too and replaces the whole torso angle, so the -25 yaw of the one-handed
    // version goes and the chest faces front. The 0.3 lift stays.
    if (bothHands) rise = rise.With({{kUpperArmL, {-168, 0, -4}}, {kLowerArmL, {-15, 0, 0}}, {kTorso, {-15, 0, 0}}});
    // She twists another 20 degrees at the top, then lands in a 25 degree squat before standing
    // up.
    return Track()
        .Key(0, s)
        .Key(0.2f, crouch)
        .Key(0.38f, rise)
        .Key(0.6f, rise.Plus({{kTorso, {-5, -20, 0}}}))
        .Key(0.84f, Squat(s, 25))
        .Key(1, s)
        .Done();
}

// Assignment overwrites an entry of the same name, unlike the emplace used for the enemy clips.
void AddHoldPoses(PoseTable& t) {
    t["hold"] = Hold();
    t["tavi_hold_kick"] = HoldKnee();
    t["tavi_throw"] = Throw();
    t["ryu_skill_1"] = RisingFist(false);
    t["RISING_P"] = RisingFist(true);
}

}  // namespace content::looks
