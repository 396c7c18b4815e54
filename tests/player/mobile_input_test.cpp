// The on-screen stick and buttons as key letters.
#include <gtest/gtest.h>

#include "tests/player/player_stage.h"

namespace {

using player_testing::PlayerStage;

struct StickFrame {
    float h, v;
    std::vector<std::string> buttons;
    std::string letter;  // mobileInputString that frame ("" = none)
};
struct StickCase {
    const char* name;
    // Played in order on one stage, so the letter expected in a frame depends on the frames before
    // it.
    std::vector<StickFrame> frames;
};

class MobileInput : public ::testing::TestWithParam<StickCase> {};

TEST_P(MobileInput, GivesEachLetterOnceWhenItChanges) {
    PlayerStage s;
    int frame = 0;
    for (const StickFrame& f : GetParam().frames) {
        s.w.Axis(f.h, f.v);
        // Pressed in list order before the one step, so Punch then Kick in the same frame must
        // leave "k".
        for (const auto& b : f.buttons) s.w.Button(b);
        s.w.Step();
        EXPECT_EQ(s.player->mobileInputString, f.letter) << "frame " << frame;
        ++frame;
    }
}

// The larger axis decides: (0.2, -1) gives "s", while equal sizes such as (1, 1) give nothing. A
// letter that repeats from frame to frame comes once, yet a held "d" returns after a "j" has come
// between.
INSTANTIATE_TEST_SUITE_P(
    Cases, MobileInput,
    ::testing::Values(
        StickCase{"HeldDirectionOnce", {{1, 0, {}, "d"}, {1, 0, {}, ""}, {1, 0, {}, ""}, {0, 0, {}, ""}, {0, 0, {}, ""}}},
        StickCase{"ButtonThenHeldDirectionAgain", {{1, 0, {}, "d"}, {1, 0, {"Punch"}, "j"}, {1, 0, {}, "d"}, {1, 0, {}, ""}}},
        StickCase{"EachQuadrant", {{0, 1, {}, "w"}, {-1, 0.5f, {}, "a"}, {0.2f, -1, {}, "s"}, {1, 0.3f, {}, "d"}}},
        StickCase{"ExactDiagonalsAndRestGiveNothing", {{1, 1, {}, ""}, {-1, -1, {}, ""}, {0.5f, -0.5f, {}, ""}, {0, 0, {}, ""}}},
        StickCase{"LaterButtonsWin", {{0, 0, {"Punch", "Kick"}, "k"}, {0, 0, {"Kick", "Special"}, "h"}}},
        StickCase{"SameButtonTwiceInARowOnce", {{0, 0, {"Kick"}, "k"}, {0, 0, {"Kick"}, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
