/*
 * Checks how a pose is made, from a single track up to a running animator. Most tests put their
 * angles on one joint and read it back: first sampling between keys, then turning clip time into a
 * phase, then blending two poses. The last two carry a pose through the figure's joint matrices
 * and through a cross-fade in a stepped world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animator.h"
#include "platform/pose.h"
#include "tests/platform/fixture_scene.h"
#include "tests/world.h"

namespace {

engine::PoseTrack Track(std::initializer_list<std::pair<float, float>> keys) {  // time, right upper arm roll
    engine::PoseTrack t;
    for (auto [time, roll] : keys) {
        engine::PoseKey k;
        k.time = time;
        k.rotation[engine::kUpperArmR] = {0, 0, roll};
        t.keys.push_back(k);
    }
    return t;
}
float Roll(const platform::Pose& p) { return p.rotation[engine::kUpperArmR].z; }

TEST(PoseSampling, PassesThroughKeysClampsOutsideAndMovesSmoothlyBetween) {
    const engine::PoseTrack t = Track({{0.2f, 0}, {0.5f, 90}, {1.f, 30}});
    EXPECT_FLOAT_EQ(Roll(platform::SamplePose(t, 0.0f)), 0);  // before the first key
    EXPECT_FLOAT_EQ(Roll(platform::SamplePose(t, 0.5f)), 90);
    EXPECT_FLOAT_EQ(Roll(platform::SamplePose(t, 1.0f)), 30);
    EXPECT_FLOAT_EQ(Roll(platform::SamplePose(t, 7.0f)), 30);
    // NaN compares false with everything, so a plain range check would let it through; it must
    // give the first key's value.
    EXPECT_FLOAT_EQ(Roll(platform::SamplePose(t, NAN)), 0);
    // Between keys the value is strictly between them and rises without jumps.
    float prev = Roll(platform::SamplePose(t, 0.2f));
    // The roll climbs 90 degrees in 0.3, about 3 for each step of 0.01, so a limit of 8 leaves
    // room for easing but not for a jump.
    for (float x = 0.21f; x < 0.5f; x += 0.01f) {
        const float v = Roll(platform::SamplePose(t, x));
        EXPECT_GT(v, prev - 1e-3f);
        EXPECT_LT(v - prev, 8.f) << "a jump at " << x;
        prev = v;
    }
    EXPECT_EQ(Roll(platform::SamplePose({}, 0.5f)), 0);  // no track: bind pose
}

TEST(PoseSampling, LoopsTakeTheFractionAndOneShotsClamp) {
    engine::AnimationClip loop, once;
    loop.loop = true;
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.5f, 0.5f}, {3.75f, 0.75f}};
    for (auto [t, want] : cases) EXPECT_NEAR(platform::ClipPhase(loop, t), want, 1e-5f);
    EXPECT_FLOAT_EQ(platform::ClipPhase(once, 1.5f), 1.f);
    EXPECT_FLOAT_EQ(platform::ClipPhase(once, -0.5f), 0.f);
}

TEST(PoseBlending, EachAngleTurnsTheShortWayRound) {
    // A spin kick ends a full turn round (+360); fading from it to a guard at 0 must not unwind.
    struct Case { float from, to, weight, want; };
    // From 350 to 10 the short way is +20, so halfway is 360, the same as 0. From 10 to 350 it is
    // -20, and a quarter of that gives 5.
    const Case cases[] = {
        {360, 0, 0.5f, 0}, {350, 10, 0.5f, 0}, {10, 350, 0.25f, 5}, {0, 90, 0.5f, 45},
        {-170, 170, 0.5f, 180}, {720, 45, 1.f, 45}, {30, -30, 0.f, 30},
    };
    for (const Case& c : cases) {
        platform::Pose a, b;
        a.rotation[engine::kPelvis] = {c.from, c.from, c.from};
        b.rotation[engine::kPelvis] = {c.to, c.to, c.to};
        const glm::vec3 got = platform::BlendPose(a, b, c.weight).rotation[engine::kPelvis];
        // The difference is wrapped before the comparison, so 360 passes for 0 and -180 for 180.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(platform::WrapDegrees(got[k] - c.want), 0.f, 1e-3f) << c.from << " -> " << c.to << " at " << c.weight;
        // Halfway never strays further than the two ends are apart.
        EXPECT_LE(std::abs(platform::WrapDegrees(got.x - c.from)), 180.f);
    }
}

TEST(PoseSampling, JointRotationsCarryDownTheChain) {
    const auto model = platform_fixture::FigureModel();
    std::array<glm::mat4, engine::kJointCount> bind, raised;
    platform::JointMatrices(model->rig, {}, bind);
    platform::Pose p;
    p.rotation[engine::kUpperArmR] = {0, 0, 180};
    // The arm turn and the root drop are applied together, so the checks below must tell them
    // apart: the left hand may only drop, as the right arm's turn must not reach it.
    p.rootOffset = {0, -0.5f, 0};
    platform::JointMatrices(model->rig, p, raised);
    auto pos = [](const glm::mat4& m) { return glm::vec3(m[3]); };
    // The hand swings from below the shoulder to above it; the shoulder itself only drops with the root.
    EXPECT_LT(pos(bind[engine::kHandR]).y, pos(bind[engine::kUpperArmR]).y);
    EXPECT_GT(pos(raised[engine::kHandR]).y, pos(raised[engine::kUpperArmR]).y);
    EXPECT_NEAR(pos(raised[engine::kUpperArmR]).y, pos(bind[engine::kUpperArmR]).y - 0.5f, 1e-4f);
    EXPECT_NEAR(pos(raised[engine::kHandL]).y, pos(bind[engine::kHandL]).y - 0.5f, 1e-4f);
}

TEST(PoseSampling, AnAnimatorCrossFadeBlendsFromTheOldClip) {
    testing_world::World w(testing_world::World::Options{.content = false});
    auto still = std::make_shared<engine::AnimationClip>();
    still->name = "still";
    still->pose = Track({{0, 0}, {1, 0}});
    still->loop = true;
    auto raise = std::make_shared<engine::AnimationClip>();
    raise->name = "raise";
    raise->length = 10;
    // Both clips hold one constant roll, 0 and 100, so the angle read back shows the fade's
    // progress alone, whatever the clip time.
    raise->pose = Track({{0, 100}, {1, 100}});
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    layer.defaultState = "still";
    layer.states.push_back({"still", still, 1.f, {}, {}});
    layer.states.push_back({"raise", raise, 1.f, {}, {}});
    c->layers.push_back(layer);
    auto* g = w.Create("Figure");
    auto* a = g->AddComponent<engine::Animator>(c);
    w.Step(3);
    EXPECT_FLOAT_EQ(Roll(platform::PoseOf(a)), 0);
    a->CrossFade("raise", 0.5f);
    w.Step(16);  // about halfway through the fade
    // An even fade would be near 50 here; the wide bounds accept other curves but reject a fade
    // that has not begun or has already ended.
    const float mid = Roll(platform::PoseOf(a));
    EXPECT_GT(mid, 20);
    EXPECT_LT(mid, 80);
    w.Step(30);
    // The fade is over, so nothing of the old clip may remain.
    EXPECT_FLOAT_EQ(Roll(platform::PoseOf(a)), 100);
    EXPECT_FLOAT_EQ(Roll(platform::PoseOf(nullptr)), 0);
}

}  // namespace
