// A virtual SDL gamepad drives the same virtual stick and buttons as the touch controls.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/haptics.h"
#include "engine/input.h"
#include "platform/input_devices.h"
#include "tests/world.h"

namespace {

// Attaches a virtual controller and passes its state through InputDevices one frame at a time. A
// test changes an axis or a button, runs a frame, and then reads the engine's input. Where SDL
// cannot offer virtual joysticks the tests are skipped, not failed.
class Gamepad : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL drops joystick events while the application has no focused window, and this test
        // opens none.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index < 0) GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Frame();  // the device-added event opens the pad
    }
    // Runs even when SetUp skipped, so the handle may still be null and the index -1. The handle
    // is closed before its device is detached, and SDL shuts down last.
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_Quit();
    }
    // The order matters: the input starts its new frame first, so presses from the last frame stop
    // counting as new; SDL_JoystickUpdate then turns the virtual pad's state into events, the loop
    // delivers them, and EndEvents completes the frame.
    void Frame() {
        ++frame;
        w.engine().input().BeginFrame();
        devices.BeginFrame(1280, 720, frame);
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) devices.Handle(e);
        devices.EndEvents();
    }
    // Sets the state and runs a whole frame, so the down and up edges can be checked right after
    // the call.
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        Frame();
    }

    testing_world::World w{testing_world::World::Options{.content = false}};
    // Built from the world's engine, so `w` has to be declared above it.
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
    // A null key means that no joystick key is checked for that button.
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
    // SDL axes run from -32768 to 32767. 30000 reads as a full 1, and 4000, about 12 percent of
    // the range, reads as 0.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Frame();
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1.f);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 4000);  // inside the dead zone
    Frame();
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 0.f);
    // The stick still rests at 4000 here, so the -1 comes from the D-pad alone.
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), -1.f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(in.GetAxisRaw("MVertical"), 1.f);  // up is positive, as on the touch stick
}

TEST_F(Gamepad, RemappedButtonsPerformTheirNewActionsAndAWaitingPanelCapturesThem) {
    auto& in = w.engine().input();
    auto& controls = w.engine().controls();
    // Pad buttons are named by SDL's own strings, such as "rightshoulder" and "x".
    ASSERT_TRUE(controls.RemapPad(engine::Action::Punch, "rightshoulder"));
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_TRUE(in.GetButtonDown("Punch"));
    // The joystick key follows the action, not the physical button: the shoulder now sends the key
    // that A sent before.
    EXPECT_TRUE(in.GetKeyDown("joystick button 0"));
    Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    EXPECT_FALSE(in.GetButton("Punch"));
    Button(SDL_CONTROLLER_BUTTON_A, true);  // A gave punch up to the shoulder and does nothing now
    EXPECT_FALSE(in.GetButton("Punch"));
    Button(SDL_CONTROLLER_BUTTON_A, false);

    // While listening is set, a press is kept for the panel and does not act in the game. Taking
    // the captured name also clears it, so the second call returns an empty string.
    controls.listening = true;
    Button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_FALSE(in.GetButton("Special"));
    EXPECT_EQ(controls.TakeCapturedPad(), "x");
    EXPECT_EQ(controls.TakeCapturedPad(), "");
}

// A pad that counts its rumbles.
struct RumblePad {
    // SDL passes the descriptor's userdata back as `self`. A call with both strengths at zero is a
    // stop and is not counted; returning 0 reports success.
    static int SDLCALL Rumble(void* self, Uint16 low, Uint16 high) {
        auto* pad = static_cast<RumblePad*>(self);
        if (low || high) pad->levels.push_back(low);
        return 0;
    }
    std::vector<Uint16> levels;
};

TEST(GamepadRumble, HitsAndKnockDownsRumbleEveryPadAndTheSwitchSilencesThem) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
    RumblePad counter;
    // Zeroed first, so the callbacks that are not set stay null. SDL checks the version field
    // before it accepts the descriptor.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &counter;
    desc.Rumble = &RumblePad::Rumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
    {
        // The inner scope destroys the devices and the world before the pad is detached and SDL
        // quits.
        testing_world::World w{testing_world::World::Options{.content = false}};
        platform::InputDevices devices{w.engine(), nullptr};
        SDL_Event e;
        devices.BeginFrame(1280, 720, 1);
        while (SDL_PollEvent(&e)) devices.Handle(e);  // the device-added event opens the pad

        engine::Rumble::Hit();
        engine::Rumble::KnockDown();
        // TakeRequests hands over what the two calls queued, in order, so levels[0] is the hit and
        // levels[1] the knock-down.
        devices.Rumble(w.engine().haptics().TakeRequests());
        ASSERT_EQ(counter.levels.size(), 2u);
        EXPECT_LT(counter.levels[0], counter.levels[1]);  // the knock-down is the stronger

        w.engine().controls().rumble = false;
        engine::Rumble::Hit();
        devices.Rumble(w.engine().haptics().TakeRequests());
        // Still the two from before: the hit made with the switch off added none.
        EXPECT_EQ(counter.levels.size(), 2u);
    }
    SDL_JoystickDetachVirtual(index);
    SDL_Quit();
}

}  // namespace
