/*
 * Feeds hand-made SDL events to InputDevices and checks two results: the state the engine's input
 * reports, and the text lines the recorder writes for the same frames. The fixture supplies the
 * world, the recorder and the event builders, and each call to Frame plays one whole input frame.
 * Tests read the record at the end, because reading it closes the recorder. The number that starts
 * each recorded line is the count of Frame calls so far.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/input_script.h"
#include "engine/ui.h"
#include "platform/input_devices.h"
#include "tests/world.h"

namespace {

// A world with one 200 x 100 button in the middle of a 1280 x 720 screen, the devices around
// it and a recorder writing to a scratch file.
class Devices : public ::testing::Test {
protected:
    void SetUp() override {
        w.engine().SetScreenSize(1280, 720);
        auto* canvas = w.Create("Canvas");
        auto* c = canvas->AddComponent<engine::Canvas>();
        // Equal to the screen size, so one canvas unit is one pixel and the button covers x 540 to
        // 740 and y 310 to 410.
        c->referenceResolution = {1280, 720};
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        auto* b = w.Create("PlayButton", canvas);
        auto* rt = b->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {200, 100};
        b->AddComponent<engine::Image>();
        button = b->AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
        std::string error;
        ASSERT_TRUE(recorder.Open(path, error)) << error;
        // Steps the world once before any input. This does not advance `frame`, so the first call
        // to Frame is still recorded as 1.
        w.Step();
    }
    void TearDown() override {
        recorder.Close();
        std::remove(path.c_str());
    }
    // Takes all the events of one frame together, in the order given. An empty list is a valid
    // frame in which time passes with no new input.
    void Frame(std::initializer_list<SDL_Event> events) {
        ++frame;
        w.engine().input().BeginFrame();
        devices.BeginFrame(1280, 720, frame);
        for (const SDL_Event& e : events) devices.Handle(e);
        devices.EndEvents();
    }
    // The rest of the event stays zero, so the type, the key code and the repeat flag are what
    // tell these events apart.
    static SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // Takes pixels with y running up and converts them to SDL's 0 to 1 range. The point (640, 360)
    // becomes (0.5, 0.5), and y = 180 becomes 0.75. Separate ids stand for separate fingers.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 5;  // a real touch screen
        e.tfinger.fingerId = id;
        e.tfinger.x = x / 1280.f;
        e.tfinger.y = 1.f - y / 720.f;  // SDL's y runs down
        return e;
    }
    // Closing first makes sure that buffered lines are in the file before it is read. Comment
    // lines starting with # and blank lines are left out. TearDown closes the recorder again, so a
    // second Close must stay harmless.
    std::string Recorded() {
        recorder.Close();
        std::ifstream f(path);
        std::string line, out;
        while (std::getline(f, line))
            if (!line.empty() && line[0] != '#') out += line + "\n";
        return out;
    }

    // The declaration order counts: `devices` is built from the world's engine and the recorder's
    // address, so both come before it and outlive it.
    testing_world::World w{testing_world::World::Options{.content = false}};
    engine::InputRecorder recorder;
    platform::InputDevices devices{w.engine(), &recorder};
    engine::Button* button = nullptr;
    int clicks = 0;
    uint64_t frame = 0;
    // One file per process: ctest runs these tests in parallel.
    std::string path = ::testing::TempDir() + "devices_record_" + std::to_string(getpid()) + ".txt";
};

TEST_F(Devices, KeysTextAndBackReachTheInputAndTheRecord) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "가");
    Frame({Key(SDL_KEYDOWN, SDLK_j), text});
    auto& in = w.engine().input();
    EXPECT_TRUE(in.GetKeyDown("j"));
    EXPECT_EQ(in.inputString(), "가");
    Frame({Key(SDL_KEYDOWN, SDLK_j, true)});  // auto-repeat is not a new press
    EXPECT_FALSE(in.GetKeyDown("j"));
    EXPECT_TRUE(in.GetKey("j"));
    Frame({Key(SDL_KEYUP, SDLK_j), Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(in.GetKeyUp("j"));
    EXPECT_TRUE(in.backPressed());
    // The whole record is compared. Frame 2 has no line because it held nothing but an
    // auto-repeat, and Escape is written as "back", not as a key press.
    EXPECT_EQ(Recorded(), "1 keydown j\n1 text 가\n3 keyup j\n3 back\n");
}

TEST_F(Devices, ArrowsAndWasdDriveTheVirtualStick) {
    auto& in = w.engine().input();
    // Mixes the two key sets on purpose: the arrow gives the horizontal axis and W the vertical
    // one.
    Frame({Key(SDL_KEYDOWN, SDLK_RIGHT), Key(SDL_KEYDOWN, SDLK_w)});
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1.f);
    EXPECT_EQ(in.GetAxisRaw("MVertical"), 1.f);
    // Letting go of right and pressing A in the same frame goes straight from 1 to -1, while W
    // stays held.
    Frame({Key(SDL_KEYUP, SDLK_RIGHT), Key(SDL_KEYDOWN, SDLK_a)});
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), -1.f);
    Frame({Key(SDL_KEYUP, SDLK_a), Key(SDL_KEYUP, SDLK_w)});
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 0.f);
    EXPECT_EQ(in.GetAxisRaw("MVertical"), 0.f);
    // Searched line by line instead of compared whole, since this test cares about the axis lines
    // alone.
    const std::string rec = Recorded();
    EXPECT_NE(rec.find("1 axis 1 1\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("2 axis -1 1\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("3 axis 0 0\n"), std::string::npos) << rec;
}

TEST_F(Devices, ATapOnAButtonClicksItOnceAndIsRecordedByName) {
    // The press marks the button but does not click; the click comes with the release, which is
    // why the record puts it in frame 2.
    Frame({Finger(SDL_FINGERDOWN, 640, 360)});
    EXPECT_TRUE(button->pressed);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(devices.touch().visible);  // the UI took the touch
    // Moved by a few pixels but still inside the button, so it counts as a tap.
    Frame({Finger(SDL_FINGERUP, 650, 365)});
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, released off it: no click.
    Frame({Finger(SDL_FINGERDOWN, 640, 360), Finger(SDL_FINGERMOTION, 1000, 100)});
    EXPECT_FALSE(button->pressed);
    Frame({Finger(SDL_FINGERUP, 1000, 100)});
    EXPECT_EQ(clicks, 1);
    // Not interactable: no press, no click.
    button->interactable = false;
    Frame({Finger(SDL_FINGERDOWN, 640, 360)});
    Frame({Finger(SDL_FINGERUP, 640, 360)});
    EXPECT_EQ(clicks, 1);
    // Three presses leave one line: the drag off the button and the tap on the disabled one record
    // no click.
    EXPECT_EQ(Recorded(), "2 click PlayButton\n");
}

TEST_F(Devices, TouchesOffTheUiShowTheControlsAndPressVirtualButtons) {
    auto& in = w.engine().input();
    // Sizes the controls now, so the layout can be read before the first frame runs.
    devices.touch().Resize(1280, 720);
    const auto layout = devices.touch().layout();
    const glm::vec2 kick = layout.buttons[1].center;
    // A point on the stick's right rim, which reads as (1, 0).
    const glm::vec2 stickRight = layout.stickCenter + glm::vec2(layout.stickRadius, 0);
    Frame({Finger(SDL_FINGERDOWN, kick.x, kick.y, 1), Finger(SDL_FINGERDOWN, stickRight.x, stickRight.y, 2)});
    EXPECT_TRUE(devices.touch().visible);
    EXPECT_TRUE(in.GetButtonDown("Kick"));
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1.f);
    // With no new events the finger still holds Kick, but the press is no longer new.
    Frame({});
    EXPECT_TRUE(in.GetButton("Kick"));
    EXPECT_FALSE(in.GetButtonDown("Kick"));
    // Finger 2 is never lifted, so it is the key press that hides the controls while a touch is
    // still down.
    Frame({Finger(SDL_FINGERUP, kick.x, kick.y, 1), Key(SDL_KEYDOWN, SDLK_k)});
    EXPECT_TRUE(in.GetButtonUp("Kick"));
    EXPECT_FALSE(devices.touch().visible);  // the keyboard is in use again
    const std::string rec = Recorded();
    EXPECT_NE(rec.find("1 button Kick\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("1 axis 1 0\n"), std::string::npos) << rec;
}

TEST_F(Devices, RemappedKeysReachTheGameAsTheirActionsKeysAndAreRecordedSo) {
    auto& in = w.engine().input();
    auto& controls = w.engine().controls();
    ASSERT_TRUE(controls.RemapKey(engine::Action::Punch, "u"));
    ASSERT_TRUE(controls.RemapKey(engine::Action::Right, "p"));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "u");
    // A remapped key is translated on both paths: the press of U arrives as J, and the typed "u"
    // arrives as "j".
    Frame({Key(SDL_KEYDOWN, SDLK_u), typed});
    EXPECT_TRUE(in.GetKeyDown("j"));
    EXPECT_FALSE(in.GetKey("u"));
    EXPECT_EQ(in.inputString(), "j");
    // The unbound J is swallowed, key and text; the arrow still moves, and so does P.
    std::strcpy(typed.text.text, "j");
    Frame({Key(SDL_KEYUP, SDLK_u), Key(SDL_KEYDOWN, SDLK_j), typed, Key(SDL_KEYDOWN, SDLK_p)});
    EXPECT_FALSE(in.GetKeyDown("j"));
    EXPECT_EQ(in.inputString(), "");
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1.f);
    Frame({Key(SDL_KEYUP, SDLK_p), Key(SDL_KEYUP, SDLK_j)});
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 0.f);
    // A panel waiting for a key gets the physical one and no text.
    controls.listening = true;
    std::strcpy(typed.text.text, "u");
    Frame({Key(SDL_KEYDOWN, SDLK_u), typed});
    EXPECT_TRUE(in.GetKeyDown("u"));
    EXPECT_EQ(in.inputString(), "");
    // P is recorded as "d", the key of the Right action, so the record holds the translated keys.
    // The swallowed J leaves no line in frames 2 and 3. Frame 4 has the physical "u" because a
    // panel was listening.
    EXPECT_EQ(Recorded(), "1 keydown j\n1 text j\n2 keyup j\n2 keydown d\n2 axis 1 0\n3 keyup d\n3 axis 0 0\n4 keydown u\n");
}

}  // namespace
