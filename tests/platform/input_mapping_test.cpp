/*
 * Checks the parts that turn raw input into engine terms, without a window or a world: the table
 * of key names, the function that snaps a touch to a direction, and the touch controls that track
 * several fingers. Coordinates here have y running up.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/key_names.h"
#include "platform/touch_controls.h"

namespace {

// Keys without an engine name give an empty string. Android's back key shares the name of Escape.
TEST(KeyNames, SdlKeysMapToTheEngineNames) {
    const std::pair<int, const char*> cases[] = {
        {SDLK_a, "a"},          {SDLK_z, "z"},         {SDLK_j, "j"},         {SDLK_0, "0"},
        {SDLK_9, "9"},          {SDLK_UP, "up"},       {SDLK_DOWN, "down"},   {SDLK_LEFT, "left"},
        {SDLK_RIGHT, "right"},  {SDLK_SPACE, "space"}, {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"},
        {SDLK_RETURN, "return"}, {SDLK_F11, "f11"},    {SDLK_LSHIFT, ""},     {SDLK_F1, ""},
    };
    for (auto [key, name] : cases) EXPECT_EQ(platform::KeyName(key), name) << "keycode " << key;
}

TEST(TouchStick, DeadZoneThenEightDirections) {
    const glm::vec2 c(200, 200);
    const float r = 100;
    struct Case { glm::vec2 at; glm::vec2 want; };
    // With a radius of 100, (215, 210) is about 18 from the centre and reads as zero. (290, 220)
    // lies about 12.5 degrees above the axis, less than the 22.5 that halve a 45 degree sector, so
    // it snaps to right.
    const Case cases[] = {
        {{200, 200}, {0, 0}},  {{215, 210}, {0, 0}},    // inside the dead zone
        {{300, 200}, {1, 0}},  {{100, 200}, {-1, 0}},   {{200, 300}, {0, 1}}, {{200, 100}, {0, -1}},
        {{270, 270}, {1, 1}},  {{130, 130}, {-1, -1}},  {{290, 220}, {1, 0}},  // slightly up still reads as right
        {{600, 210}, {1, 0}},                            // beyond the rim keeps the direction
    };
    for (const auto& k : cases) {
        const glm::vec2 got = platform::StickFromTouch(c, r, k.at);
        EXPECT_EQ(got, k.want) << "touch at " << k.at.x << "," << k.at.y;
    }
}

TEST(TouchControls, FingersDriveTheStickAndButtonsIndependently) {
    platform::TouchControls t;
    t.Resize(1280, 720);
    const auto& l = t.layout();
    // Stops the test here if the count is wrong, since buttons[0] is read next.
    ASSERT_EQ(l.buttons.size(), 5u);
    const platform::TouchButton& punch = l.buttons[0];
    EXPECT_EQ(punch.name, "Punch");
    // Down returns whether a control took the finger. The id ties later moves and releases to that
    // control.
    EXPECT_TRUE(t.Down(1, l.stickCenter + glm::vec2(l.stickRadius, 0)));
    EXPECT_TRUE(t.Down(2, punch.center));
    EXPECT_FALSE(t.Down(3, glm::vec2(640, 600)));  // the open middle of the screen is not a control
    EXPECT_EQ(t.stick(), glm::vec2(1, 0));
    EXPECT_EQ(t.heldButtons(), std::set<std::string>{"Punch"});
    t.Move(1, l.stickCenter - glm::vec2(0, l.stickRadius));
    EXPECT_EQ(t.stick(), glm::vec2(0, -1));
    t.Up(2);
    EXPECT_TRUE(t.heldButtons().empty());
    EXPECT_EQ(t.stick(), glm::vec2(0, -1));  // the stick finger is still down
    t.Up(1);
    EXPECT_EQ(t.stick(), glm::vec2(0, 0));
    // Every control stays on screen at a phone's size.
    t.Resize(2400, 1080);
    // Tests the left, right and top edges; y runs up, so adding the radius gives the top.
    for (const auto& b : t.layout().buttons) {
        EXPECT_GT(b.center.x - b.radius, 0);
        EXPECT_LT(b.center.x + b.radius, 2400);
        EXPECT_LT(b.center.y + b.radius, 1080);
    }
}

}  // namespace
