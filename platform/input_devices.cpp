/*
 * Turns SDL events into engine input and hands the recorder what was produced. The frame's order
 * is BeginFrame, Handle for its events, then EndEvents: keys, text and pointers act at once inside
 * Handle, while the stick and virtual buttons are gathered and sent as changes in EndEvents.
 * BeginFrame comes first because its size and scale convert pointer positions and its frame number
 * stamps each recorded entry. The held maps tie a release to what its press produced, even if the
 * key mapping changed in between.
 */
#include "platform/input_devices.h"

#include <SDL.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/input_script.h"
#include "engine/ui.h"
#include "platform/key_names.h"
#include "platform/phone_vibration.h"

namespace platform {
namespace {

// Share of full deflection a stick axis must pass before it counts; beyond it the axis reads as
// fully pushed.
constexpr float kPadDeadZone = 0.35f;

}  // namespace

InputDevices::~InputDevices() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

// Runs before the frame's events. The touch layout is rebuilt only when the size really changes,
// and a scale of zero or less falls back to 1.
void InputDevices::BeginFrame(int width, int height, uint64_t frame, float pixelsPerPoint) {
    pixelsPerPoint_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1.f;
    if (width != width_ || height != height_) touch_.Resize(width, height);
    width_ = width;
    height_ = height;
    frame_ = frame;
}

// A key already in keysHeld_ is ignored, so a second press without a release does nothing. Escape
// skips the mapping and becomes a back press, so it cannot be remapped away.
void InputDevices::KeyDown(const std::string& name) {
    if (keysHeld_.count(name)) return;
    auto& in = engine_.input();
    if (name == "escape") {
        keysHeld_[name] = name;
        in.PressBack();
        if (recorder_) recorder_->Back(frame_);
        return;
    }
    // The controls panel waiting for a key gets it as it is.
    const engine::Controls& controls = engine_.controls();
    const std::string key = controls.listening ? name : controls.Translate(name);
    // Stored even when empty: the release then finds the entry, clears it and sends nothing.
    keysHeld_[name] = key;
    if (key.empty()) return;
    in.PressKey(key);
    if (recorder_) recorder_->KeyDown(frame_, key);
}

// Releases the key stored at the press instead of translating again, so a mapping changed while
// the key is down cannot leave the old one stuck. A release with no known press is dropped.
void InputDevices::KeyUp(const std::string& name) {
    auto it = keysHeld_.find(name);
    if (it == keysHeld_.end()) return;
    const std::string key = it->second;
    keysHeld_.erase(it);
    if (key.empty()) return;
    engine_.input().ReleaseKey(key);
    if (recorder_ && key != "escape") recorder_->KeyUp(frame_, key);  // a recorded back is a tap
}

// Back and start act as escape. Other buttons have two effects: a virtual button, sent later by
// EndEvents, and a joystick key, pressed right away.
void InputDevices::PadButton(const std::string& sdlName, bool down) {
    if (sdlName == "back" || sdlName == "start") {
        down ? KeyDown("escape") : KeyUp("escape");
        return;
    }
    engine::Controls& controls = engine_.controls();
    // A captured press never enters padHeld_, so its release finds nothing below and the game sees
    // neither.
    if (down && controls.listening && engine::IsPadButtonName(sdlName)) {
        controls.CapturePad(sdlName);
        return;
    }
    auto held = padHeld_.find(sdlName);
    if (!down) {
        if (held == padHeld_.end()) return;
        const engine::ActionInfo& info = engine::InfoOf(held->second);
        padHeld_.erase(held);
        padButtons_.erase(info.virtualButton);
        KeyUp(std::string("pad ") + sdlName);
        return;
    }
    if (held != padHeld_.end()) return;
    const auto action = controls.PadAction(sdlName);
    if (!action) return;
    const engine::ActionInfo& info = engine::InfoOf(*action);
    padHeld_[sdlName] = *action;
    padButtons_.insert(info.virtualButton);
    // The joystick key follows the action, as the game reads "joystick button 0" as a punch.
    const std::string physical = std::string("pad ") + sdlName;
    // Entered directly rather than through KeyDown, as the action has already been chosen and must
    // not be translated again. The "pad " prefix keeps gamepad button "a" apart from keyboard key
    // "a".
    keysHeld_[physical] = info.joystickKey;
    engine_.input().PressKey(info.joystickKey);
    if (recorder_) recorder_->KeyDown(frame_, info.joystickKey);
}

bool InputDevices::Handle(const SDL_Event& e) {
    auto& in = engine_.input();
    // Finger positions run from 0 to 1 with y down, the engine's pixels have y up: ny 0.25 on a
    // 720 pixel high screen gives y 540.
    const auto toScreen = [&](float nx, float ny) { return glm::vec2(nx * width_, (1.f - ny) * height_); };
    // Mouse positions come in window points, so they are scaled before the flip: y 100 at 2 pixels
    // per point on a 1440 high screen gives 1240.
    const auto mouse = [&](int x, int y) { return glm::vec2(x * pixelsPerPoint_, height_ - y * pixelsPerPoint_); };
    switch (e.type) {
        case SDL_KEYDOWN: {
            if (e.key.repeat) return false;
            touch_.visible = false;
            const std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) return false;
            KeyDown(name);
            return name == "f11";
        }
        case SDL_KEYUP: {
            const std::string name = KeyName(e.key.keysym.sym);
            if (!name.empty()) KeyUp(name);
            return false;
        }
        case SDL_TEXTINPUT: {
            // A remapped key types what its action's key would; a waiting panel wants no text.
            if (engine_.controls().listening) return false;
            const std::string text = engine_.controls().TranslateText(e.text.text);
            if (text.empty()) return false;
            in.TypeText(text);
            if (recorder_) recorder_->Text(frame_, text);
            return false;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) in.SetMousePosition(mouse(e.motion.x, e.motion.y));
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // A touch also arrives as a mouse event on phones: the finger event handles it.
            if (e.button.which == SDL_TOUCH_MOUSEID) return false;
            const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            in.SetMousePosition(mouse(e.button.x, e.button.y));
            in.SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            return false;
        }
        case SDL_FINGERDOWN:
            // SDL marks finger events it made from a mouse with SDL_MOUSE_TOUCHID; those count as
            // a click, not a real touch.
            PointerDown(e.tfinger.fingerId, toScreen(e.tfinger.x, e.tfinger.y), e.tfinger.touchId != SDL_MOUSE_TOUCHID);
            return false;
        case SDL_FINGERMOTION:
            PointerMove(e.tfinger.fingerId, toScreen(e.tfinger.x, e.tfinger.y));
            return false;
        case SDL_FINGERUP:
            PointerUp(e.tfinger.fingerId, toScreen(e.tfinger.x, e.tfinger.y));
            return false;
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival `which` is a device index, on removal an instance id, so the map is keyed
            // by the instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            return false;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (down) touch_.visible = false;
            if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
                PadButton(name, down);
            return false;
        }
        case SDL_CONTROLLERAXISMOTION:
            // About half of the 32767 range, so slight stick drift does not hide the touch
            // controls.
            if (std::abs(e.caxis.value) > 16000) touch_.visible = false;
            return false;
        default:
            return false;
    }
}

void InputDevices::PointerDown(int64_t id, glm::vec2 px, bool realTouch) {
    auto& in = engine_.input();
    in.SetMousePosition(px);
    // Only the first pointer presses the mouse button, and PointerUp releases it with the last
    // one; the test must come before this pointer is stored.
    if (pointers_.empty()) in.SetMouseButton(0, true);
    Pointer p;
    // The UI comes first: a touch on a menu button is never taken by the controls.
    if (engine::Button* b = engine::UiButtonAt(px); b && b->interactable && b->isActiveAndEnabled()) {
        b->pressed = true;
        p.button = b;
    }
    if (engine::GameObject* hit = engine::UiRaycast(px)) {
        // Climbs from the object hit to the nearest one with PointerEvents, so a child drawn on
        // top still triggers its parent.
        for (engine::GameObject* g = hit; g; g = g->parent())
            if (auto* pe = g->GetComponent<engine::PointerEvents>()) {
                p.events = pe;
                pe->onPointerDown.Invoke();
                break;
            }
    }
    // A touch off the buttons shows the controls; so does a mouse click on the open field,
    // to try them on a desktop.
    if (!p.button && !p.events && (realTouch || engine::UiRaycast(px) == nullptr)) {
        touch_.visible = true;
        p.touchControls = touch_.Down(id, px);
    }
    pointers_[id] = p;
}

void InputDevices::PointerMove(int64_t id, glm::vec2 px) {
    engine_.input().SetMousePosition(px);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (it->second.touchControls) touch_.Move(id, px);
    // Sliding off the button lifts it and sliding back presses it again; the pointer never moves
    // on to another button.
    if (auto* b = it->second.button.get()) b->pressed = engine::UiButtonAt(px) == b;
}

void InputDevices::PointerUp(int64_t id, glm::vec2 px) {
    auto& in = engine_.input();
    in.SetMousePosition(px);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied out and erased first, so the emptiness test below counts only the other pointers.
    Pointer p = it->second;
    pointers_.erase(it);
    if (pointers_.empty()) in.SetMouseButton(0, false);
    if (p.touchControls) touch_.Up(id);
    if (auto* pe = p.events.get()) pe->onPointerUp.Invoke();
    if (auto* b = p.button.get()) {
        b->pressed = false;
        if (engine::UiButtonAt(px) == b) {
            // The name is copied before Click runs, so recording need not touch the button
            // afterwards.
            const std::string name = b->gameObject().name;
            if (b->Click() && recorder_) recorder_->Click(frame_, name);
        }
    }
}

// Looks at the keys the game got, not the physical ones, so remapped keys steer too. Opposite
// directions cancel: left and right together give 0.
glm::vec2 InputDevices::KeyboardStick() const {
    auto held = [&](const char* a, const char* b) {
        for (const auto& [physical, key] : keysHeld_)
            if (key == a || key == b) return true;
        return false;
    };
    return {static_cast<float>(held("right", "d")) - static_cast<float>(held("left", "a")),
            static_cast<float>(held("up", "w")) - static_cast<float>(held("down", "s"))};
}

// The first gamepad that is not at rest decides. SDL's y axis points down, hence the minus sign. A
// raw x of 20000 is about 0.61, past the dead zone, so it gives 1; the D-pad then overrides the
// stick on its axis.
glm::vec2 InputDevices::PadStick() const {
    for (auto& [id, pad] : pads_) {
        glm::vec2 v(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.f,
                    -SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.f);
        glm::vec2 out(std::abs(v.x) > kPadDeadZone ? (v.x > 0 ? 1.f : -1.f) : 0.f, std::abs(v.y) > kPadDeadZone ? (v.y > 0 ? 1.f : -1.f) : 0.f);
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) out.x = -1;
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) out.x = 1;
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) out.y = 1;
        if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) out.y = -1;
        if (out != glm::vec2(0.f)) return out;
    }
    return {0, 0};
}

void InputDevices::EndEvents() {
    auto& in = engine_.input();
    if (touch_.suppressed) touch_.ReleaseAll();
    // A held touch stick shuts out the gamepads; the keyboard steps in only when the result so far
    // is zero.
    glm::vec2 stick = touch_.stickHeld() ? touch_.stick() : PadStick();
    if (stick == glm::vec2(0.f)) stick = KeyboardStick();
    if (stick != axes_) {
        axes_ = stick;
        in.SetAxis("MHorizontal", stick.x);
        in.SetAxis("MVertical", stick.y);
    }
    if (recorder_) recorder_->Axis(frame_, stick.x, stick.y);

    // Touch and gamepad buttons are merged before comparing with the last frame, so a button held
    // on both is pressed once and released only when both let go.
    std::set<std::string> want = touch_.heldButtons();
    want.insert(padButtons_.begin(), padButtons_.end());
    for (const auto& b : want)
        if (!buttonsHeld_.count(b)) {
            in.PressButton(b);
            if (recorder_) recorder_->Button(frame_, b);
        }
    for (const auto& b : buttonsHeld_)
        if (!want.count(b)) in.ReleaseButton(b);
    buttonsHeld_ = std::move(want);
}

void InputDevices::ReleaseAll() {
    // KeyUp erases from keysHeld_, so the names are collected first instead of calling it while
    // walking the map.
    std::vector<std::string> held;
    for (const auto& [physical, key] : keysHeld_) held.push_back(physical);
    for (const std::string& k : held) KeyUp(k);
    padHeld_.clear();
    for (auto& [id, p] : pointers_) {
        if (auto* b = p.button.get()) b->pressed = false;
        if (auto* pe = p.events.get()) pe->onPointerUp.Invoke();
    }
    if (!pointers_.empty()) engine_.input().SetMouseButton(0, false);
    pointers_.clear();
    touch_.ReleaseAll();
    // buttonsHeld_ is kept on purpose: the next EndEvents compares against it and sends the engine
    // the releases.
    padButtons_.clear();
}

void InputDevices::Rumble(const std::vector<engine::RumbleRequest>& requests) {
    for (const auto& r : requests) {
        // Strength is expected within 0 to 1, as 1 already fills the 16 bits; 0.5 gives 32767. The
        // 0.5 added below rounds the milliseconds to the nearest whole.
        const auto level = static_cast<Uint16>(r.strength * 0xFFFF);
        const auto ms = static_cast<Uint32>(r.seconds * 1000.f + 0.5f);
        // The low-frequency motor carries the weight of a knock-down, the high one the snap of a hit.
        for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, level, static_cast<Uint16>(level / 2), ms);
        VibratePhone(static_cast<int>(ms));
    }
}

}  // namespace platform
