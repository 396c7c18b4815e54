// A virtual SDL gamepad drives the same virtual stick and buttons as the touch controls.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input.h"
#include "platform/input_devices.h"
#include "tests/world.h"

namespace {

class Gamepad : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Frame();  // the device-added event opens the pad
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_Quit();
    }
    void Frame() {
        ++frame;
        w.engine().input().BeginFrame();
        devices.BeginFrame(1280, 720, frame);
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) devices.Handle(e);
        devices.EndEvents();
    }
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        Frame();
    }

    testing_world::World w{testing_world::World::Options{.content = false}};
    platform::InputDevices devices{w.engine(), nullptr};
    SDL_Joystick* joystick = nullptr;
    int index = -1;
    uint64_t frame = 0;
};

TEST_F(Gamepad, FaceButtonsPressVirtualButtonsAndJoystickKeys) {
    auto& in = w.engine().input();
    struct Case {
        SDL_GameControllerButton button;
        const char* virtualButton;
        const char* key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "Punch", "joystick button 0"},
        {SDL_CONTROLLER_BUTTON_B, "Kick", "joystick button 1"},
        {SDL_CONTROLLER_BUTTON_X, "Special", nullptr},
        {SDL_CONTROLLER_BUTTON_Y, "Jump", nullptr},
    };
    for (const auto& c : cases) {
        Button(c.button, true);
        EXPECT_TRUE(in.GetButtonDown(c.virtualButton)) << c.virtualButton;
        if (c.key) {
            EXPECT_TRUE(in.GetKeyDown(c.key)) << c.key;
        }
        Button(c.button, false);
        EXPECT_TRUE(in.GetButtonUp(c.virtualButton)) << c.virtualButton;
        EXPECT_FALSE(in.GetButton(c.virtualButton)) << c.virtualButton;
    }
    Button(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_TRUE(in.backPressed());
}

TEST_F(Gamepad, TheLeftStickAndDpadDriveTheVirtualStick) {
    auto& in = w.engine().input();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Frame();
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1.f);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 4000);  // inside the dead zone
    Frame();
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 0.f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), -1.f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(in.GetAxisRaw("MVertical"), 1.f);  // up is positive, as on the touch stick
}

}  // namespace
