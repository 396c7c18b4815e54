#pragma once
// The input devices: keyboard, gamepad, mouse and touch, turned into the engine's input state
// for the next frame. Pointers reach the UI first (press, release over the same button =
// click); touches that miss it go to the on-screen controls. Everything the devices produce
// is also handed to the recorder, with the frame it applies to. Keys and gamepad buttons go
// through the engine's controls (remapping) first, so the recorder writes the keys the game
// read and a replay needs no mapping. Rumble requests go out to every gamepad and the phone.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/controls.h"
#include "engine/haptics.h"
#include "engine/ref.h"
#include "platform/touch_controls.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine { class Engine; class InputRecorder; class Button; class PointerEvents; }

namespace platform {

class InputDevices {
public:
    InputDevices(engine::Engine& engine, engine::InputRecorder* recorder) : engine_(engine), recorder_(recorder) {}
    ~InputDevices();

    // Screen size in pixels, the frame the coming events apply to, and pixels per window point
    // (above 1 on high-density screens, where mouse events come in points).
    void BeginFrame(int width, int height, uint64_t frame, float pixelsPerPoint = 1.f);
    // One SDL event; returns true when it asks for fullscreen to toggle (F11).
    bool Handle(const SDL_Event& e);
    // The virtual stick and buttons from every device, after the events of the frame.
    void EndEvents();
    // Forget held keys and pointers (the window lost focus).
    void ReleaseAll();
    // Plays the frame's rumble requests (SDL_GameControllerRumble; the phone's vibration).
    void Rumble(const std::vector<engine::RumbleRequest>& requests);

    TouchControls& touch() { return touch_; }

private:
    struct Pointer {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::PointerEvents> events;
        bool touchControls = false;
    };
    // `name` is the physical key; what the game gets follows the controls.
    void KeyDown(const std::string& name);
    void KeyUp(const std::string& name);
    void PadButton(const std::string& sdlName, bool down);
    void PointerDown(int64_t id, glm::vec2 px, bool realTouch);
    void PointerMove(int64_t id, glm::vec2 px);
    void PointerUp(int64_t id, glm::vec2 px);
    glm::vec2 KeyboardStick() const;
    glm::vec2 PadStick() const;

    engine::Engine& engine_;
    engine::InputRecorder* recorder_;
    uint64_t frame_ = 1;
    int width_ = 1280, height_ = 720;
    float pixelsPerPoint_ = 1.f;
    std::map<std::string, std::string> keysHeld_;  // physical key → the key the game got ("" swallowed)
    std::map<std::string, engine::Action> padHeld_;  // SDL button name → its action while held
    std::map<int64_t, Pointer> pointers_;
    TouchControls touch_;
    std::map<int, SDL_GameController*> pads_;
    std::set<std::string> padButtons_;   // virtual buttons held on a gamepad
    std::set<std::string> buttonsHeld_;  // virtual buttons as the engine has them
    glm::vec2 axes_{0.f};
};

}  // namespace platform
