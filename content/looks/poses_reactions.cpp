// Flinches, launches, lying on the floor and getting up.
#include "content/looks/pose_library.h"

namespace content::looks {

using namespace kit;
using namespace engine;

// Flat on her back, feet toward where she was facing.
static Pose OnTheBack() {
    // The pelvis pitch of -90 lays the whole body flat and the root offset brings it down to the
    // floor. Every lying or rising clip here shares this pose so that one can follow another
    // without a jump; changing it moves them all. The limbs are uneven on purpose of looking limp:
    // the right knee bends 30, the left 12.
    return Neutral().With({
        {kPelvis, {-90, 0, 0}}, {kHead, {12, 15, 0}},
        {kUpperArmL, {0, 0, -70}}, {kLowerArmL, {-20, 0, 0}},
        {kUpperArmR, {0, 0, 75}}, {kLowerArmR, {-35, 0, 0}},
        {kThighL, {-5, 0, -6}}, {kShinL, {12, 0, 0}}, {kFootL, {30, 0, 0}},
        {kThighR, {-18, 0, 8}}, {kShinR, {30, 0, 0}}, {kFootR, {25, 0, 0}},
    }, {0, -0.78f, 0});
}

// Head snapped back by a blow to the face.
static PoseTrack HeadHit() {
    const Pose& s = Stance();
    // Pelvis, torso and head all pitch backward and add up (-8 - 28 - 40 = -76), so the head is
    // thrown furthest. The root slides back 0.16 with the blow.
    const Pose hit = s.With({
        {kPelvis, {-8, 35, 0}}, {kTorso, {-28, 15, 0}}, {kHead, {-40, -20, 12}},
        {kUpperArmL, {-30, 0, -55}}, {kLowerArmL, {-40, 0, 0}},
        {kUpperArmR, {-15, 0, 60}}, {kLowerArmR, {-30, 0, 0}},
        {kThighL, {-8, 0, -5}}, {kShinL, {10, 0, 0}}, {kFootL, {-2, 0, 0}},
    }, {0, -0.03f, -0.16f});
    // The hit is reached early, at 0.14, and the recovery takes the rest. By 0.35 the head has
    // eased from -40 to -32, and at 0.7 the body is 60 percent of the way back to the stance.
    return Track().Key(0, s).Key(0.14f, hit).Key(0.35f, hit.Plus({{kHead, {8, 0, 0}}})).Key(0.7f, Lerp(hit, s, 0.6f)).Key(1, s).Done();
}

// Doubled over by a blow to the body.
static PoseTrack BodyHit() {
    const Pose& s = Stance();
    const Pose hit = Squat(s, 18).With({
        {kTorso, {40, 0, 0}}, {kHead, {20, -20, 0}},
        {kUpperArmL, {-35, 0, 15}}, {kLowerArmL, {-95, 0, 0}},
        {kUpperArmR, {-35, 0, -15}}, {kLowerArmR, {-95, 0, 0}},
    });
    // Root sets the offset rather than adding to it, so the shove is added to hit.root by hand;
    // passing the vector alone would lose the height from the squat. She is pushed back 0.08 and
    // drifts forward again by 0.4.
    return Track().Key(0, s).Key(0.15f, hit.Root(hit.root + vec3(0, 0, -0.08f))).Key(0.4f, hit).Key(0.75f, Lerp(hit, s, 0.6f)).Key(1, s).Done();
}

// Knocked flying: thrown back, laid out in the air, down on the back with a bounce.
static PoseTrack KnockedFlying() {
    // This is the very first key, so the clip opens already struck, with no wind-up from the
    // stance.
    const Pose hit = Stance().With({
        {kPelvis, {-25, 20, 0}}, {kTorso, {-30, 0, 0}}, {kHead, {-35, 0, 0}},
        {kUpperArmL, {-100, 0, -40}}, {kLowerArmL, {-30, 0, 0}},
        {kUpperArmR, {-100, 0, 40}}, {kLowerArmR, {-30, 0, 0}},
        {kThighL, {-35, 0, -5}}, {kShinL, {30, 0, 0}}, {kThighR, {-15, 0, 5}}, {kShinR, {40, 0, 0}},
    }, {0, -0.05f, 0});
    const Pose air = Neutral().With({
        {kPelvis, {-65, 0, 0}}, {kTorso, {-15, 0, 0}}, {kHead, {-20, 0, 0}},
        {kUpperArmL, {-160, 0, -30}}, {kLowerArmL, {-20, 0, 0}},
        {kUpperArmR, {-160, 0, 30}}, {kLowerArmR, {-20, 0, 0}},
        {kThighL, {-25, 0, -8}}, {kShinL, {35, 0, 0}}, {kThighR, {-40, 0, 8}}, {kShinR, {55, 0, 0}},
    }, {0, -0.15f, 0});
    const Pose down = OnTheBack();
    // Lifts the hips 10 degrees off the floor (-90 to -80) and the root by 0.1 (-0.78 to -0.68),
    // while the thighs lag upward by 20 and 25.
    const Pose bounce = down.Plus({{kPelvis, {10, 0, 0}}, {kThighL, {-20, 0, 0}}, {kThighR, {-25, 0, 0}}}).Root({0, -0.68f, 0});
    // The body tips steadily: -25, -65, then -80 from the blend, then -90. The blend's height is
    // set by hand to control the fall. The last two keys are the same pose, so she lies still at
    // the end.
    return Track()
        .Key(0, hit)
        .Key(0.25f, air)
        .Key(0.55f, Lerp(air, down, 0.6f).Root({0, -0.45f, 0}))
        .Key(0.7f, down)
        .Key(0.8f, bounce)
        .Key(0.92f, down)
        .Key(1, down)
        .Done();
}

// Launched upward (the parent lifts the body): limp, tipping back to horizontal.
static PoseTrack Launched() {
    const Pose hit = Stance().With({
        {kTorso, {-30, 0, 0}}, {kHead, {-40, 0, 0}},
        {kUpperArmL, {-60, 0, -50}}, {kUpperArmR, {-60, 0, 50}},
        {kLowerArmL, {-20, 0, 0}}, {kLowerArmR, {-20, 0, 0}},
    }, {0, 0.f, 0});
    // The lower arms are not set, so they keep their Neutral angles and hang loose.
    const Pose limp = Neutral().With({
        {kPelvis, {-50, 0, 0}}, {kTorso, {-10, 0, 0}}, {kHead, {-30, 0, 0}},
        {kUpperArmL, {-140, 0, -40}}, {kUpperArmR, {-130, 0, 40}},
        {kThighL, {-30, 0, -6}}, {kShinL, {50, 0, 0}}, {kThighR, {-15, 0, 6}}, {kShinR, {40, 0, 0}},
    }, {0, -0.2f, 0});
    // The pitch goes from -50 to -75 and then to -90, while the root sinks to the floor height of
    // OnTheBack, which is held from 0.85 to the end.
    return Track()
        .Key(0, hit)
        .Key(0.2f, limp)
        .Key(0.55f, limp.Plus({{kPelvis, {-25, 0, 0}}}).Root({0, -0.45f, 0}))
        .Key(0.85f, OnTheBack())
        .Key(1, OnTheBack())
        .Done();
}

// A slight breath: the torso and head move by 3 and 4 degrees at the middle. The first and last
// keys are equal, so the clip can repeat without a seam.
static PoseTrack Lying() {
    const Pose down = OnTheBack();
    return Track().Key(0, down).Key(0.5f, down.Plus({{kTorso, {-3, 0, 0}}, {kHead, {4, 0, 0}}})).Key(1, down).Done();
}

// Headspring: knees to the chest, hands by the ears, kip up onto the feet.
static PoseTrack Headspring() {
    const Pose down = OnTheBack();
    // The pelvis rolls past flat, to -110, which brings the hips up over the shoulders; the root
    // rises to -0.6 to make room for the rounded back.
    const Pose coil = down.With({
        {kPelvis, {-110, 0, 0}}, {kHead, {25, 0, 0}},
        {kThighL, {-125, 0, -5}}, {kShinL, {100, 0, 0}}, {kThighR, {-125, 0, 5}}, {kShinR, {100, 0, 0}},
        {kUpperArmL, {-165, 0, -15}}, {kLowerArmL, {-120, 0, 0}},
        {kUpperArmR, {-165, 0, 15}}, {kLowerArmR, {-120, 0, 0}},
    }, {0, -0.6f, 0});
    const Pose kip = Neutral().With({
        {kPelvis, {-45, 0, 0}}, {kTorso, {-20, 0, 0}}, {kHead, {-20, 0, 0}},
        {kThighL, {-40, 0, -5}}, {kShinL, {40, 0, 0}}, {kThighR, {-40, 0, 5}}, {kShinR, {40, 0, 0}},
        {kUpperArmL, {-170, 0, -10}}, {kLowerArmL, {-5, 0, 0}},
        {kUpperArmR, {-170, 0, 10}}, {kLowerArmR, {-5, 0, 0}},
    }, {0, -0.15f, 0});
    const Pose land = Squat(Stance(), 45).Plus({{kTorso, {25, 0, 0}}});
    // The extra 10 degrees of roll at 0.42 is the last loading before the legs whip out. The kip
    // to the landing then takes only 0.16 of the clip, so the spring reads as fast.
    return Track()
        .Key(0, down)
        .Key(0.28f, coil)
        .Key(0.42f, coil.Plus({{kPelvis, {-10, 0, 0}}}))
        .Key(0.58f, kip)
        .Key(0.74f, land)
        .Key(1, Stance())
        .Done();
}

// Plain getting up: sit up, over onto one knee, stand.
static PoseTrack StandUp() {
    const Pose down = OnTheBack();
    // The torso bends 70 forward against the pelvis at -80, leaving the chest only 10 degrees back
    // from upright.
    const Pose sit = Neutral().With({
        {kPelvis, {-80, 0, 0}}, {kTorso, {70, 0, 0}}, {kHead, {10, 0, 0}},
        {kThighL, {-45, 0, -6}}, {kShinL, {90, 0, 0}}, {kThighR, {-30, 0, 6}}, {kShinR, {60, 0, 0}},
        {kUpperArmL, {25, 0, -15}}, {kUpperArmR, {25, 0, 15}},
    }, {0, -0.72f, 0});
    // The left shin stands vertical (-85 + 85 = 0) with its foot flat, while the right shin, bent
    // 95 from a vertical thigh, lies back along the floor.
    const Pose kneel = Neutral().With({
        {kTorso, {25, 0, 0}},
        {kThighL, {-85, 0, -5}}, {kShinL, {85, 0, 0}},
        {kThighR, {0, 0, 5}}, {kShinR, {95, 0, 0}}, {kFootR, {30, 0, 0}},
        {kUpperArmL, {-40, 0, -10}}, {kLowerArmL, {-60, 0, 0}},
    }, {0, -0.42f, 0});
    return Track().Key(0, down).Key(0.3f, sit).Key(0.6f, kneel).Key(0.85f, Squat(Stance(), 15)).Key(1, Stance()).Done();
}

// Lying fills two names, so a floor clip asked for under either one looks the same.
void AddReactionPoses(PoseTable& t) {
    t["damage_1"] = HeadHit();
    t["damage_2"] = BodyHit();
    t["damage_3"] = KnockedFlying();
    t["damage_4"] = Launched();
    t["damage_41"] = Lying();
    t["lying"] = Lying();
    t["Headspring"] = Headspring();
    t["standup"] = StandUp();
}

}  // namespace content::looks
