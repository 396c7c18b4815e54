#pragma once
// Input state for one frame: keys by name, typed text, mouse, back key, and the virtual
// stick and buttons. The platform, an input script or a replay fills it before each frame.
//
// Key names: "a".."z", "0".."9", "up", "down", "left", "right", "space", "escape", "return",
// "f11", "joystick button 0".."joystick button 9". The back key is "escape".
// Virtual axes: "MHorizontal", "MVertical" (raw -1..1). Virtual buttons: "Punch", "Kick",
// "Jump", "Special", "Confirm".
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

// Whether a name is one of the key names or virtual button names above (input files are
// checked against them, so a misspelt key is an error rather than a press of nothing).
bool IsKeyName(std::string_view key);
bool IsButtonName(std::string_view button);
// The names, for an error message.
constexpr const char* kKeyNamesHint = "a-z, 0-9, up, down, left, right, space, escape, return, f11, joystick button 0-9";
constexpr const char* kButtonNamesHint = "Punch, Kick, Jump, Special, Confirm";

class InputState {
public:
    // Writers ---------------------------------------------------------------
    void BeginFrame();  // forget this-frame edges (down, up, text, button presses, clicks)
    void PressKey(std::string_view key);    // down this frame, held until ReleaseKey
    void ReleaseKey(std::string_view key);
    void TypeText(std::string_view text);
    void SetAxis(std::string_view axis, float value);
    void PressButton(std::string_view button);    // virtual button pressed this frame (held until released)
    void ReleaseButton(std::string_view button);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(glm::vec2 screenPx) { mouse_ = screenPx; }
    void PressBack() { PressKey("escape"); }
    // Whether the game's developer keys act (stage jumps, wiping enemies, moves with no
    // command). On by default, for headless runs and tests; the window turns them off unless
    // asked to, since they sit right beside the fighting keys.
    void SetDeveloperKeys(bool on) { developerKeys_ = on; }

    // Readers ---------------------------------------------------------------
    bool GetKey(std::string_view key) const;
    bool GetKeyDown(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    bool anyKeyDown() const { return !down_.empty(); }
    const std::string& inputString() const { return text_; }
    float GetAxisRaw(std::string_view axis) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonDown(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mouse_; }
    bool backPressed() const { return GetKeyDown("escape"); }
    bool developerKeys() const { return developerKeys_; }

private:
    std::set<std::string, std::less<>> held_, down_, up_;
    std::set<std::string, std::less<>> buttonsHeld_, buttonsDown_, buttonsUp_;
    std::map<std::string, float, std::less<>> axes_;
    std::string text_;
    bool mouseHeld_[3]{}, mouseDown_[3]{}, mouseUp_[3]{};
    glm::vec2 mouse_{0.f};
    bool developerKeys_ = true;
};

// Static facade read by game code.
class Input {
public:
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static bool anyKeyDown();
    static const std::string& inputString();
    static float GetAxisRaw(std::string_view axis);
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static bool developerKeys();
};

}  // namespace engine
