/*
 * Keeps what is held apart from what changed this frame. The writers update the held state and
 * record a down or up edge only on a real change, and the readers look names up in those sets.
 * BeginFrame has to run before a frame's writes, because it wipes edges and typed text while held
 * keys, axes and the mouse position carry over. The static Input calls read the same state through
 * the current engine.
 */
#include "engine/input.h"

#include "engine/engine.h"

namespace engine {

bool IsKeyName(std::string_view key) {
    if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
    constexpr std::string_view kJoystick = "joystick button ";
    // The length test allows exactly one character after the prefix, so "joystick button 10" is
    // refused.
    if (key.size() == kJoystick.size() + 1 && key.substr(0, kJoystick.size()) == kJoystick)
        return key.back() >= '0' && key.back() <= '9';
    for (std::string_view named : {"up", "down", "left", "right", "space", "escape", "return", "f11"})
        if (key == named) return true;
    return false;
}

bool IsButtonName(std::string_view button) {
    for (std::string_view named : {"Punch", "Kick", "Jump", "Special", "Confirm"})
        if (button == named) return true;
    return false;
}

void InputState::BeginFrame() {
    down_.clear();
    up_.clear();
    buttonsDown_.clear();
    buttonsUp_.clear();
    text_.clear();
    for (int i = 0; i < 3; ++i) mouseDown_[i] = mouseUp_[i] = false;
}

void InputState::PressKey(std::string_view key) {
    // insert reports false for a key already held, so a repeated press makes no second down edge.
    if (held_.insert(std::string(key)).second) down_.insert(std::string(key));
}
void InputState::ReleaseKey(std::string_view key) {
    auto it = held_.find(key);
    // A release without a press leaves no up edge. A press and release within one frame leave both
    // edges set, with the key no longer held.
    if (it == held_.end()) return;
    held_.erase(it);
    up_.insert(std::string(key));
}
void InputState::TypeText(std::string_view text) { text_ += text; }
void InputState::SetAxis(std::string_view axis, float value) {
    // Out-of-range values are pulled to the nearest limit: 2.5 is stored as 1.
    if (value > 1.f) value = 1.f;
    if (value < -1.f) value = -1.f;
    axes_[std::string(axis)] = value;
}
void InputState::PressButton(std::string_view button) {
    if (buttonsHeld_.insert(std::string(button)).second) buttonsDown_.insert(std::string(button));
}
void InputState::ReleaseButton(std::string_view button) {
    auto it = buttonsHeld_.find(button);
    if (it == buttonsHeld_.end()) return;
    buttonsHeld_.erase(it);
    buttonsUp_.insert(std::string(button));
}
void InputState::SetMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    // Both edge tests compare with the old held state, so they must come before it is overwritten
    // below.
    if (down && !mouseHeld_[button]) mouseDown_[button] = true;
    if (!down && mouseHeld_[button]) mouseUp_[button] = true;
    mouseHeld_[button] = down;
}

bool InputState::GetKey(std::string_view key) const { return held_.count(key) > 0; }
bool InputState::GetKeyDown(std::string_view key) const { return down_.count(key) > 0; }
bool InputState::GetKeyUp(std::string_view key) const { return up_.count(key) > 0; }
float InputState::GetAxisRaw(std::string_view axis) const {
    auto it = axes_.find(axis);
    // An axis that was never set reads as centred.
    return it == axes_.end() ? 0.f : it->second;
}
bool InputState::GetButton(std::string_view b) const { return buttonsHeld_.count(b) > 0; }
bool InputState::GetButtonDown(std::string_view b) const { return buttonsDown_.count(b) > 0; }
bool InputState::GetButtonUp(std::string_view b) const { return buttonsUp_.count(b) > 0; }
// The range test comes first, so an index outside 0 to 2 gives false without touching the array.
bool InputState::GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
bool InputState::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
bool InputState::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

namespace {
// Looked up on each call rather than kept, so the facade follows whichever engine is current.
const InputState& In() { return Engine::Current().input(); }
}
bool Input::GetKey(std::string_view key) { return In().GetKey(key); }
bool Input::developerKeys() { return In().developerKeys(); }
bool Input::GetKeyDown(std::string_view key) { return In().GetKeyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return In().GetKeyUp(key); }
bool Input::anyKeyDown() { return In().anyKeyDown(); }
const std::string& Input::inputString() { return In().inputString(); }
float Input::GetAxisRaw(std::string_view axis) { return In().GetAxisRaw(axis); }
bool Input::GetButton(std::string_view b) { return In().GetButton(b); }
bool Input::GetButtonDown(std::string_view b) { return In().GetButtonDown(b); }
bool Input::GetButtonUp(std::string_view b) { return In().GetButtonUp(b); }
bool Input::GetMouseButton(int b) { return In().GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return In().GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return In().GetMouseButtonUp(b); }
glm::vec2 Input::mousePosition() { return In().mousePosition(); }

}  // namespace engine
