#pragma once
// Controls: which keyboard keys and gamepad buttons perform the player's actions, and whether
// the gamepad or phone may rumble. The platform's input devices read it to turn a physical key
// into the key the game reads; the game's controls panel edits it and saves it in the store.
//
// A physical key bound to an action arrives as the action's own key ("j" for punch) unless it is
// one of the action's default keys, which arrive as themselves (so the arrows stay arrows). A
// default key of an action that is no longer bound to anything is swallowed; every other key
// passes unchanged. Gamepad buttons carry SDL's names ("a", "b", "x", "y", "leftshoulder", ...).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyValueStore;

enum class Action { Up, Down, Left, Right, Punch, Kick, Jump, Special };
inline constexpr int kActionCount = 8;

// What the game reads for an action: its key and, for the buttons, the virtual button and the
// joystick key a gamepad press produces.
struct ActionInfo {
    Action action;
    const char* name;           // store key part and script name: "up", "punch", ...
    const char* label;          // Korean, for the controls panel
    const char* gameKey;        // "w", "j", ...
    const char* virtualButton;  // "Punch", ... or null for the directions
    const char* joystickKey;    // "joystick button 0", ... or null
};
const std::array<ActionInfo, kActionCount>& Actions();
const ActionInfo& InfoOf(Action action);
std::optional<Action> ActionNamed(std::string_view name);

// The keyboard keys the engine knows by name ("a".."z", "0".."9", "up", ..., "return"), and the
// gamepad buttons an action may take.
bool IsKeyboardKeyName(std::string_view key);
bool IsPadButtonName(std::string_view button);
const std::vector<std::string>& PadButtonNames();

class Controls {
public:
    Controls();

    // Bindings ----------------------------------------------------------------------------------
    // The keys of an action; the first is the one the panel shows and a remap replaces.
    const std::vector<std::string>& Keys(Action action) const { return keys_[Index(action)]; }
    const std::string& PadButton(Action action) const { return pads_[Index(action)]; }
    // `key` becomes the action's first key. An action that had it gets the replaced key in its
    // place, so no key does two things and none is lost. False for a name the engine does not know.
    bool RemapKey(Action action, std::string_view key);
    // The same for a gamepad button (directions have none: the stick and d-pad move).
    bool RemapPad(Action action, std::string_view button);
    void ResetDefaults();
    bool IsDefault() const;

    bool rumble = true;  // gamepad and phone vibration

    // The platform's side ------------------------------------------------------------------------
    // The key the game gets for a physical key, or "" when it is swallowed.
    std::string Translate(std::string_view physicalKey) const;
    // Text typed by a physical key, translated the same way ("" when swallowed).
    std::string TranslateText(std::string_view text) const;
    // The action of a gamepad button, or none.
    std::optional<Action> PadAction(std::string_view button) const;

    // While the panel waits for a new key or button, the devices hand raw presses over here.
    bool listening = false;
    void CapturePad(std::string_view button) { capturedPad_ = button; }
    std::string TakeCapturedPad();

    // The store ----------------------------------------------------------------------------------
    // Keys "control_key_<action>" (comma-separated key names), "control_pad_<action>" and
    // "control_rumble_off"; absent keys mean the defaults. A value naming unknown keys is
    // ignored with a warning and that action keeps its default.
    void Load(const KeyValueStore& store);
    void Save(KeyValueStore& store) const;

private:
    static int Index(Action a) { return static_cast<int>(a); }
    std::array<std::vector<std::string>, kActionCount> keys_;
    std::array<std::string, kActionCount> pads_;
    std::string capturedPad_;
};

}  // namespace engine
