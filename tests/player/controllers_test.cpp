// The player's two controllers: the states the game plays and tests by name, and the chains
// the controllers must run on their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animator.h"
#include "tests/world.h"

namespace {

using namespace engine;

// The tests look at layer 0 alone; at() throws if a controller has no layers.
const AnimatorLayer& BaseLayer(const AnimatorController& c) { return c.layers.at(0); }

TEST(PlayerControllers, EveryNamedStatePlaysAClipOfItsName) {
    testing_world::World w;
    auto model = w->resources().LoadController("Controllers/Player/Model");
    auto body = w->resources().LoadController("Controllers/Player/Parent");
    ASSERT_TRUE(model && body);
    const std::vector<std::string> modelStates = {
        "WAIT00", "walk", "run", "hold", "Jump", "tavi_jump_kick", "JumpKick", "Spinkick", "tavi_throw", "pick_1",
        "damage_1", "damage_2", "damage_3", "damage_4", "damage_41", "Headspring", "RISING_P", "WAIT01", "WAIT02",
        "WAIT03", "WAIT04", "ScrewKick", "JUMP00", "tavi_punch_1", "ho_hook_left_A", "bp_upper_left_A", "punch_21",
        "kalchi_punch_1", "kalchi_kick_1", "kalchi_kick_2", "kalchi_kick_3", "kalchi_kick_4", "tavi_kick_2",
        "bk_rh_right_A", "hk_side_left_A", "hp_straight_right_A", "kick_21", "kyo_punch_3", "SAMK",
        "bp_hook_right_A", "tavi_hold_kick", "ryu_skill_1", "tavi_kick_3"};
    for (const auto& name : modelStates) {
        const AnimatorState* s = BaseLayer(*model).FindState(name);
        ASSERT_NE(s, nullptr) << name;
        ASSERT_TRUE(s->clip) << name;
        // Comparing the names catches a state wired to another state's clip, which finding the
        // state alone would miss.
        EXPECT_EQ(s->clip->name, name);
        EXPECT_FALSE(s->clip->pose.Empty()) << name;
    }
    // For the body, finding the state is enough here; the jump test below looks into the clips of
    // some of them.
    for (const char* name : {"New State", "JumpStand", "JumpWalk", "JumpRun", "Jump", "Float", "RunPunch", "Waryugen", "KickWing"})
        EXPECT_NE(BaseLayer(*body).FindState(name), nullptr) << name;
    EXPECT_EQ(BaseLayer(*body).defaultState, "New State");
}

TEST(PlayerControllers, DeclareTheParametersTheGameSets) {
    testing_world::World w;
    auto model = w->resources().LoadController("Controllers/Player/Model");
    auto body = w->resources().LoadController("Controllers/Player/Parent");
    ASSERT_TRUE(model && body);
    // The raw pointers are good for the whole loop because model and body above keep the
    // controllers alive.
    struct Expected {
        const AnimatorController* controller;
        const char* name;
        ParamType type;
    };
    for (const Expected& e : {Expected{model.get(), "horizontal", ParamType::Float},
                              Expected{model.get(), "vertical", ParamType::Float},
                              Expected{model.get(), "runHorizontal", ParamType::Float},
                              Expected{model.get(), "runVertical", ParamType::Float},
                              Expected{model.get(), "isRight", ParamType::Bool},
                              Expected{model.get(), "isHold", ParamType::Bool},
                              Expected{model.get(), "isDie", ParamType::Bool},
                              Expected{body.get(), "Direction", ParamType::Float}}) {
        const auto& ps = e.controller->parameters;
        auto it = std::find_if(ps.begin(), ps.end(), [&](const ParameterDef& p) { return p.name == e.name; });
        // Has to stop the test here, as the next line reads through the iterator.
        ASSERT_NE(it, ps.end()) << e.name;
        EXPECT_EQ(it->type, e.type) << e.name;
    }
    // The model's controller names no animation event: landings belong to the body's clips.
    for (const auto& clip : model->Clips()) EXPECT_TRUE(clip->events.empty()) << clip->name;
}

TEST(PlayerControllers, JumpsLiftAndLandWithBothLandingEvents) {
    testing_world::World w;
    auto body = w->resources().LoadController("Controllers/Player/Parent");
    for (const char* name : {"JumpStand", "JumpWalk", "JumpRun", "Jump"}) {
        const AnimationClip& clip = *BaseLayer(*body).FindState(name)->clip;
        // The height is checked in mid-jump and at the end: a clip that never rises, or one that
        // leaves the body in the air, fails.
        EXPECT_GT(clip.motion.Sample(0.4f).y, 0.8f) << name;
        EXPECT_NEAR(clip.motion.Sample(1.f).y, 0.f, 1e-5f) << name;
        std::vector<std::string> events;
        for (const auto& e : clip.events) {
            events.push_back(e.operation);
            EXPECT_GT(e.time, 0.8f) << name;
        }
        // Comparing whole lists fixes the order, right before left, and fails on a missing, extra
        // or repeated event.
        EXPECT_EQ(events, (std::vector<std::string>{"EndRightJump", "EndLeftJump"})) << name;
    }
    const AnimationClip& walkJump = *BaseLayer(*body).FindState("JumpWalk")->clip;
    // The parameter must also be declared by the body's controller, as a Float; the parameter test
    // above checks that.
    EXPECT_EQ(walkJump.motion.signParameter, "Direction");
    EXPECT_GT(walkJump.motion.Sample(1.f).x, 0.5f);
    EXPECT_GT(BaseLayer(*body).FindState("Float")->clip->motion.Sample(1.f).y, 0.5f);  // stays up; code lowers it
}

// The model's own transitions, driven by its parameters alone.
class ModelChains : public ::testing::Test {
protected:
    // The object gets an Animator with the player's model controller, and the tests set its
    // parameters by hand. The step lets the controller run once before a test changes anything.
    void SetUp() override {
        animator = w.Create("Model")->AddComponent<Animator>(w->resources().LoadController("Controllers/Player/Model"));
        w.Step();
    }
    void PlayAndWait(std::string_view state, double seconds) {
        // Starts the state from its beginning, so the seconds that follow count from a known
        // point.
        animator->Play(state, 0, 0.f);
        w.Step();
        w.StepSeconds(seconds);
    }
    testing_world::World w;
    Animator* animator = nullptr;
};

TEST_F(ModelChains, StickParametersBlendBetweenStandWalkAndRun) {
    // Half a stick to the negative side: walking must depend on the size of the value, not its
    // sign.
    animator->SetFloat("vertical", -0.5f);
    w.Step(2);
    EXPECT_TRUE(animator->IsName("walk"));
    animator->SetFloat("vertical", 0);
    // The walk value is back at 0, so the run parameter must bring on the run by itself.
    animator->SetFloat("runHorizontal", 1);
    w.Step(2);
    EXPECT_TRUE(animator->IsName("run"));
    animator->SetFloat("runHorizontal", 0);
    // Small but not zero, so a plain test against 0 would wrongly start the walk.
    animator->SetFloat("horizontal", 0.005f);  // below the dead zone
    w.Step(2);
    EXPECT_TRUE(animator->IsName("WAIT00"));
}

TEST_F(ModelChains, KnockDownLiesThenGetsUpUnlessDead) {
    // The waits add up: damage_4 is seen at about 1.2 s, damage_41 at 1.8, Headspring at 2.7 and
    // standing at 3.5. Changing a clip's length or a transition moves all the later checks.
    PlayAndWait("damage_3", 1.2);
    EXPECT_TRUE(animator->IsName("damage_4"));
    w.StepSeconds(0.6);
    EXPECT_TRUE(animator->IsName("damage_41"));
    w.StepSeconds(0.9);
    EXPECT_TRUE(animator->IsName("Headspring"));
    w.StepSeconds(0.8);
    EXPECT_TRUE(animator->IsName("WAIT00"));

    // Set before the fall is played, so it already holds when the chain reaches the point of
    // getting up.
    animator->SetBool("isDie", true);
    // The living chain above got from damage_3 to Headspring within about 2.7 s. Starting later in
    // it and waiting 3 s leaves ample time to get up, so still being in damage_41 shows that isDie
    // holds the body down.
    PlayAndWait("damage_4", 3);
    EXPECT_TRUE(animator->IsName("damage_41"));
}

TEST_F(ModelChains, MovesReturnToStandingOrToTheHold) {
    PlayAndWait("tavi_punch_1", 0.5);
    EXPECT_TRUE(animator->IsName("WAIT00"));
    // The flag is up before the move starts, so when the move ends the controller must choose the
    // hold over standing.
    animator->SetBool("isHold", true);
    PlayAndWait("bp_hook_right_A", 0.6);
    EXPECT_TRUE(animator->IsName("hold"));
    // Clearing the flag must end the hold by itself, with no new Play call.
    animator->SetBool("isHold", false);
    w.Step(2);
    EXPECT_TRUE(animator->IsName("WAIT00"));
}

}  // namespace
