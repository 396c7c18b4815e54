// Timed routines: start runs to the first wait, game-time waits, physics-step waits, stopping.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

class Runner : public Behaviour<Runner> {
public:
    static constexpr const char* kTypeName = "Runner";
    std::vector<std::string> events;
    // Records the frame on which the wait ended, so a test can check the exact resume frame and
    // not just that it resumed.
    Routine Timed(double seconds) {
        events.push_back("begin");
        co_await Seconds(seconds);
        events.push_back("after " + std::to_string(Engine::Current().clock().frameCount));
    }
    // The count is written only after the wait, so a caller's starting value of -1 means the
    // routine has not resumed. The pointer must stay valid until then.
    Routine Pulse(int* fixedSteps) {
        events.push_back("on");
        co_await NextFixedStep{};
        *fixedSteps = static_cast<int>(Engine::Current().clock().fixedStepCount);
        events.push_back("off");
    }
    // Has no exit of its own: it ends only when stopped from outside or along with its object.
    // Each resume adds one tick, so the event count shows how many copies are still running.
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            events.push_back("tick");
        }
    }
    Routine StopsItself(RoutineHandle* self) {
        // This wait must come first: the start runs the body up to here before the caller has
        // stored the returned handle, so reading *self any earlier would see the old value.
        co_await NextFrame{};
        StopRoutine(*self);
        events.push_back("still runs to its next wait");
        co_await NextFrame{};
        events.push_back("never");
    }
};

struct Fixture {
    World w{World::Options{.content = false}};
    Runner* r;
    Fixture() {
        r = w.Create("runner")->AddComponent<Runner>();
        // Runs the pending awake work without stepping a frame, so the first Step() in a test is
        // frame 1.
        w->FlushAwake();
    }
};

TEST(Routines, StartRunsToTheFirstWaitAndSecondsCountGameTime) {
    Fixture f;
    f.r->StartRoutine(f.r->Timed(0.3));
    EXPECT_EQ(f.r->events, (std::vector<std::string>{"begin"}));
    f.w.Step(17);
    // 17 frames at 1/60 s are about 0.283 s, just short of 0.3, so only "begin" is there.
    EXPECT_EQ(f.r->events.size(), 1u);
    f.w.Step();  // 18 frames = 0.3 s
    ASSERT_EQ(f.r->events.size(), 2u);
    EXPECT_EQ(f.r->events[1], "after 18");
}

TEST(Routines, ZeroSecondsResumesNextFrameAndTimeScaleZeroFreezesWaits) {
    Fixture f;
    f.r->StartRoutine(f.r->Timed(0));
    f.w.Step();
    EXPECT_EQ(f.r->events.back(), "after 1");
    f.r->events.clear();
    f.w->clock().timeScale = 0;
    f.r->StartRoutine(f.r->Timed(0.1));
    f.w.Step(120);
    EXPECT_EQ(f.r->events.size(), 1u) << "a game-time wait stands still at time scale 0";
    f.w->clock().timeScale = 1;
    // 6 frames at 1/60 s make up the whole 0.1 s, so none of the 120 frozen frames counted towards
    // the wait.
    f.w.Step(6);
    EXPECT_EQ(f.r->events.size(), 2u);
}

TEST(Routines, NextFixedStepResumesAfterTheNextPhysicsStep) {
    Fixture f;
    int step = -1;
    f.r->StartRoutine(f.r->Pulse(&step));
    EXPECT_EQ(f.r->events.back(), "on");
    f.w.Step();  // frame 1: 1/60 s, no physics step yet
    EXPECT_EQ(step, -1);
    f.w.Step();  // frame 2 holds the first step
    EXPECT_EQ(step, 1);
    EXPECT_EQ(f.r->events.back(), "off");
}

TEST(Routines, StopByHandleStopAllAndEndWithTheObject) {
    Fixture f;
    RoutineHandle a = f.r->StartRoutine(f.r->Forever());
    f.r->StartRoutine(f.r->Forever());
    f.w.Step();
    EXPECT_EQ(f.r->events.size(), 2u);
    f.r->StopRoutine(a);
    f.w.Step();
    // Two ticks from before plus one from the routine still running: stopping by handle leaves the
    // other alone.
    EXPECT_EQ(f.r->events.size(), 3u);
    f.r->StopAllRoutines();
    f.w.Step();
    EXPECT_EQ(f.r->events.size(), 3u);

    f.r->StartRoutine(f.r->Forever());
    f.r->gameObject().SetActive(false);
    f.w.Step();
    EXPECT_EQ(f.r->events.size(), 3u) << "deactivating the object ends its routines";
    f.r->gameObject().SetActive(true);
    f.r->StartRoutine(f.r->Forever());
    Destroy(&f.r->gameObject());
    // Nothing is read through f.r from here on, as the component may be gone.
    f.w.Step(3);  // must not resume into a destroyed component (sanitizer build)
}

TEST(Routines, ARoutineCanStopItselfSafely) {
    Fixture f;
    static RoutineHandle self;
    self = f.r->StartRoutine(f.r->StopsItself(&self));
    f.w.Step(3);
    EXPECT_EQ(f.r->events, (std::vector<std::string>{"still runs to its next wait"}));
    EXPECT_FALSE(f.w->routines().IsRunning(self));
}

}  // namespace
