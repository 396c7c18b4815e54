// The window's frame schedule: one engine frame per 1/60 s, missed frames run before the next
// picture up to a cap, and never a frame early.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_schedule.h"

namespace {

using platform::FrameSchedule;

TEST(FrameSchedule, RunsTheFramesMissedBeforeThePictureUpToTheCap) {
    constexpr uint64_t kTick = 1000;  // ticks per frame at 60 000 a second
    struct Case {
        const char* what;
        std::vector<uint64_t> pictures;  // when each loop asks, in ticks
        std::vector<int> due;
    };
    const Case cases[] = {
        {"on time: one each", {0, 1000, 2000, 3000}, {1, 1, 1, 1}},
        {"early asks wait", {0, 500, 999, 1000, 1500}, {1, 0, 0, 1, 0}},
        {"a slow picture is caught up", {0, 2500, 3000, 4000}, {1, 2, 1, 1}},
        {"two and a half frames late", {0, 3500, 4000}, {1, 3, 1}},
        {"beyond the cap the schedule moves on", {0, 10500, 11000, 11500, 12500}, {1, 4, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameSchedule s(60 * kTick, 0);
        std::vector<int> due;
        for (uint64_t t : c.pictures) due.push_back(s.Due(t));
        EXPECT_EQ(due, c.due);
    }
}

TEST(FrameSchedule, GameTimeKeepsUpWithWallTimeWhileWithinTheCap) {
    FrameSchedule s(60'000, 0);
    int frames = 0;
    // Pictures that take 1.7 frames each, for ten seconds: every frame still runs.
    for (uint64_t t = 0; t < 600'000; t += 1700) frames += s.Due(t);
    EXPECT_GE(frames, 599);
    EXPECT_LE(frames, 601);
}

}  // namespace
