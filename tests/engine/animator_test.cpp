// Animation controllers: deferred Play, transitions, triggers, clip events, root motion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/engine.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Records the named operations that clip events call, with the animator's state at the time.
class EventLog : public Behaviour<EventLog> {
public:
    static constexpr const char* kTypeName = "EventLog";
    std::vector<std::string> calls;
    bool Invoke(std::string_view op) override {
        calls.push_back(std::string(op));
        return true;
    }
    bool Invoke(std::string_view op, float arg) override {
        calls.push_back(std::string(op) + "(" + std::to_string(arg).substr(0, 3) + ")");
        return true;
    }
};

// Counts enter and exit callbacks of the states it is placed on.
class CountingBehaviour : public StateBehaviour {
public:
    int enters = 0, exits = 0;
    void OnStateEnter(Animator&) override { ++enters; }
    void OnStateExit(Animator&) override { ++exits; }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    return c;
}

// "WAIT00" (looping idle, default) ; "punch" (0.5 s, events, exit-time transition back to WAIT00) ;
// "hit" (reached from any state by the trigger "Hit") ; "rush" (root motion signed by "Direction").
struct Rig {
    std::shared_ptr<CountingBehaviour> punchCalls = std::make_shared<CountingBehaviour>();
    std::shared_ptr<CountingBehaviour> idleCalls = std::make_shared<CountingBehaviour>();
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();

    Rig() {
        auto idle = Clip("idle", 1.f, true);
        idle->events = {{0.f, "Step", {}}, {0.5f, "Half", {}}};
        auto punch = Clip("punch", 0.5f, false);
        punch->events = {{0.f, "Begin", {}}, {0.5f, "Strike", 2.5f}};
        auto rush = Clip("rush", 1.f, false);
        rush->motion.keys = {{0.f, {0, 0, 0}}, {1.f, {2, 1, 0}}};
        rush->motion.signParameter = "Direction";

        controller->parameters = {{"Direction", ParamType::Float, 1.f},
                                  {"Hit", ParamType::Trigger, 0.f},
                                  {"isHold", ParamType::Bool, 0.f},
                                  {"count", ParamType::Int, 3.f}};
        AnimatorLayer layer;
        layer.defaultState = "WAIT00";
        layer.states.push_back({"hit", Clip("hit", 1.f, false), 1.f, {}, {}});
        layer.states.push_back({"WAIT00", idle, 1.f, {}, {idleCalls}});
        Transition back;
        back.to = "WAIT00";
        back.hasExitTime = true;
        back.exitTime = 1.f;
        layer.states.push_back({"punch", punch, 1.f, {back}, {punchCalls}});
        layer.states.push_back({"rush", rush, 1.f, {}, {}});
        layer.states.push_back({"shared", idle, 1.f, {}, {}});  // same clip as WAIT00
        Transition onHit;
        onHit.to = "hit";
        onHit.conditions = {{"Hit", ConditionMode::If, 0.f}};
        onHit.canTransitionToSelf = true;  // so an unconsumed trigger would restart it every step
        layer.anyState.push_back(onHit);
        layer.states.push_back({"hold", Clip("hold", 1.f, true), 1.f, {}, {}});
        Transition onHold;
        onHold.to = "hold";
        onHold.conditions = {{"isHold", ConditionMode::If, 0.f}};
        layer.anyState.push_back(onHold);
        controller->layers.push_back(layer);
    }
};

struct Fixture {
    World w{World::Options{.content = false}};
    Rig rig;
    GameObject* g = w.Create("fighter");
    Animator* anim = g->AddComponent<Animator>(rig.controller);
    EventLog* log = g->AddComponent<EventLog>();
    Fixture() { w.Step(); }  // awake, started, one animation step into "WAIT00"
};

TEST(Animator, StartsInTheDefaultStateWithParameterDefaults) {
    Fixture f;
    EXPECT_TRUE(f.anim->IsName("WAIT00"));  // not the first state listed
    EXPECT_NEAR(f.anim->NormalizedTime(), kFrame, 1e-5);
    EXPECT_EQ(f.rig.idleCalls->enters, 1);
    EXPECT_FLOAT_EQ(f.anim->GetFloat("Direction"), 1.f);
    EXPECT_EQ(f.anim->GetInteger("count"), 3);
    EXPECT_EQ(f.anim->ClipNames(), (std::vector<std::string>{"hit", "idle", "punch", "rush", "hold"}));
}

TEST(Animator, PlayTakesEffectAtTheNextAnimationStep) {
    Fixture f;
    f.anim->Play("punch");
    EXPECT_TRUE(f.anim->IsName("WAIT00"));  // queries still report the state before
    EXPECT_EQ(f.rig.punchCalls->enters, 0);
    f.w.Step();
    EXPECT_TRUE(f.anim->IsName("punch"));
    EXPECT_EQ(f.anim->CurrentStateName(), "punch");
    EXPECT_EQ(f.anim->CurrentClip()->name, "punch");
    EXPECT_NEAR(f.anim->NormalizedTime(), kFrame / 0.5f, 1e-5);
    EXPECT_EQ(f.rig.idleCalls->exits, 1);
    EXPECT_EQ(f.rig.punchCalls->enters, 1);
}

TEST(Animator, PlayingTheCurrentStateGoesOnUnlessAskedToStartOver) {
    struct Case {
        float normalizedTime;
        float expectedTime;  // after 10 frames, Play, 1 frame
        int enters, exits;
    } cases[] = {
        {-1.f, 11 * kFrame / 0.5f, 1, 0},  // plain Play: it goes on
        {0.f, kFrame / 0.5f, 2, 1},        // from its start: it restarts, re-entering
        {0.5f, 0.5f + kFrame / 0.5f, 2, 1},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.anim->Play("punch");
        f.w.Step(10);
        f.anim->Play("punch", 0, c.normalizedTime);
        f.w.Step();
        SCOPED_TRACE(c.normalizedTime);
        EXPECT_TRUE(f.anim->IsName("punch"));
        EXPECT_NEAR(f.anim->NormalizedTime(), c.expectedTime, 1e-4);
        EXPECT_EQ(f.rig.punchCalls->enters, c.enters);
        EXPECT_EQ(f.rig.punchCalls->exits, c.exits);
    }
}

TEST(Animator, ExitTimeTransitionReturnsToTheDefaultStateWhenTheClipEnds) {
    Fixture f;
    f.anim->Play("punch");
    float last = 0;
    int frames = 0;
    for (f.w.Step(); f.anim->IsName("punch") && frames < 100; ++frames) {
        last = f.anim->NormalizedTime();
        f.w.Step();
    }
    EXPECT_TRUE(f.anim->IsName("WAIT00"));
    EXPECT_LT(last, 1.f);                      // never left early
    EXPECT_GE(last + kFrame / 0.5f, 1.f - 1e-4);  // left on the step that reached the end
    EXPECT_EQ(f.rig.punchCalls->exits, 1);
    EXPECT_EQ(f.rig.idleCalls->enters, 2);
}

TEST(Animator, AnyStateTransitionsFireOnceForTheirCondition) {
    Fixture f;
    f.anim->Play("punch");
    f.w.Step(5);
    f.anim->SetTrigger("Hit");
    EXPECT_TRUE(f.anim->GetBool("Hit"));
    f.w.Step();
    EXPECT_TRUE(f.anim->IsName("hit"));
    EXPECT_FALSE(f.anim->GetBool("Hit"));
    f.w.Step(10);  // a trigger left set would restart "hit" every step
    EXPECT_TRUE(f.anim->IsName("hit"));
    EXPECT_NEAR(f.anim->NormalizedTime(), 10 * kFrame, 1e-4);

    // A bool that stays true does not restart the state it leads to.
    f.anim->SetBool("isHold", true);
    f.w.Step(11);
    EXPECT_TRUE(f.anim->IsName("hold"));
    EXPECT_NEAR(f.anim->NormalizedTime(), 10 * kFrame, 1e-4);
}

TEST(Animator, ClipEventsFireOnceAtTheirTimeAndOncePerLoop) {
    Fixture f;  // WAIT00 entered from the start: its event at 0 fired on the first step
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"Step"}));
    f.w.StepSeconds(2.0);  // two more loops of the 1 s idle clip
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"Step", "Half", "Step", "Half", "Step"}));

    f.log->calls.clear();
    f.anim->Play("punch");
    f.w.StepSeconds(1.0);  // plays through (0.5 s), then back to WAIT00 from its start
    EXPECT_EQ(f.log->calls, (std::vector<std::string>{"Begin", "Strike(2.5)", "Step", "Half"}));
}

TEST(Animator, RootMotionMovesByDeltasSignedByTheParameter) {
    struct Case {
        bool body;
        float direction;
        float dx;  // over the whole clip
    } cases[] = {{false, 1.f, 2.f}, {false, -2.5f, -2.f}, {true, -1.f, -2.f}, {false, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "body " << c.body << " direction " << c.direction);
        Fixture f;
        if (c.body) f.g->AddComponent<Rigidbody>()->isKinematic = true;
        f.g->transform().localPosition = {5, 0, 0};
        f.anim->SetFloat("Direction", c.direction);
        f.anim->Play("rush");
        f.w.Step(30);  // halfway
        const glm::vec3 half = f.g->transform().position();
        EXPECT_NEAR(half.x, 5 + c.dx / 2, 1e-3);
        EXPECT_NEAR(half.y, 0.5f, 1e-3);
        // Moved by other code meanwhile: the track carries on from where the object is.
        f.g->transform().localPosition = {0, 0, 0};
        f.w.Step(40);  // past the end: no further motion
        const glm::vec3 end = f.g->transform().position();
        EXPECT_NEAR(end.x, c.dx / 2, 1e-3);
        EXPECT_NEAR(end.y, 0.5f, 1e-3);
    }
}

TEST(Animator, RootMotionSwitchedOffLeavesTheObjectAndResumesWithoutAJump) {
    Fixture f;
    f.anim->Play("rush");
    f.anim->applyRootMotion = false;
    f.w.Step(30);
    EXPECT_EQ(f.g->transform().position(), glm::vec3(0.f));
    f.anim->applyRootMotion = true;
    f.w.Step(30);
    EXPECT_NEAR(f.g->transform().position().x, 1.f, 1e-3);  // only the second half
}

TEST(Animator, UnknownNamesAndLayersAreIgnored) {
    Fixture f;
    f.w.TakeLog();
    f.anim->Play("no such state");
    f.anim->Play("no such state");
    f.anim->Play("punch", 3);
    f.anim->SetFloat("missing", 2.f);
    f.anim->SetTrigger("missing");
    f.w.Step();
    EXPECT_TRUE(f.anim->IsName("WAIT00"));
    EXPECT_EQ(f.anim->GetFloat("missing"), 0.f);
    EXPECT_FALSE(f.anim->GetBool("missing"));
    EXPECT_FALSE(f.anim->IsName("WAIT00", 1));
    EXPECT_EQ(f.anim->CurrentStateName(7), "");
    EXPECT_EQ(f.anim->CurrentClip(-1), nullptr);
    EXPECT_EQ(f.anim->NormalizedTime(2), 0.f);
    int warnings = 0;
    for (auto& line : f.w.TakeLog()) warnings += line.find("no such state") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST(Animator, CrossFadeKeepsThePreviousStateOnlyForTheBlend) {
    Fixture f;
    f.anim->CrossFade("punch", 0.1f);
    f.w.Step();
    EXPECT_TRUE(f.anim->IsName("punch"));  // the logical state switches at once
    ASSERT_NE(f.anim->FadeFromClip(), nullptr);
    EXPECT_EQ(f.anim->FadeFromClip()->name, "idle");
    EXPECT_GT(f.anim->FadeWeight(), 0.f);
    EXPECT_LT(f.anim->FadeWeight(), 1.f);
    f.w.Step(10);
    EXPECT_EQ(f.anim->FadeFromClip(), nullptr);
    EXPECT_EQ(f.anim->FadeWeight(), 1.f);
}

TEST(Animator, ACopyStartsFreshFromTheController) {
    Fixture f;
    f.anim->Play("punch");
    f.anim->SetFloat("Direction", -1.f);
    f.w.Step(3);
    GameObject* copy = f.w->Instantiate(*f.g, glm::vec3(0.f), glm::vec3(0.f));
    auto* a = copy->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsName("WAIT00"));
    EXPECT_EQ(a->GetFloat("Direction"), 1.f);
    f.w.Step();
    EXPECT_TRUE(a->IsName("WAIT00"));
    EXPECT_TRUE(f.anim->IsName("punch"));
}

}  // namespace
