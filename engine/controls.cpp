/*
 * Maps physical keys and gamepad buttons to actions, and translates a remapped key into the one
 * the game code expects. Remapping swaps bindings between actions, so that a change does not leave
 * the other action without a key. Translation then reads those tables for each key or typed
 * character. Load starts from the defaults and lays stored overrides on top, while Save stores
 * just what differs from them, so the two must agree on names and format.
 */
#include "engine/controls.h"

#include <algorithm>
#include <cctype>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/store.h"

namespace engine {

namespace {

// InfoOf indexes this table by the action's integer value, so the rows must follow the enum's
// order, as must the default key and pad lists. The null entries on the four directions keep them
// out of pad remapping, loading and saving.
constexpr std::array<ActionInfo, kActionCount> kActions{{
    {Action::Up, "up", "위", "w", nullptr, nullptr},
    {Action::Down, "down", "아래", "s", nullptr, nullptr},
    {Action::Left, "left", "왼쪽", "a", nullptr, nullptr},
    {Action::Right, "right", "오른쪽", "d", nullptr, nullptr},
    {Action::Punch, "punch", "펀치", "j", "Punch", "joystick button 0"},
    {Action::Kick, "kick", "킥", "k", "Kick", "joystick button 1"},
    {Action::Jump, "jump", "점프", "l", "Jump", "joystick button 3"},
    {Action::Special, "special", "필살기", "h", "Special", "joystick button 2"},
}};

// The README's controls.
const std::array<std::vector<std::string>, kActionCount>& DefaultKeys() {
    // The first key of each list is the one RemapKey replaces; further ones, such as the arrows,
    // stay as alternatives.
    static const std::array<std::vector<std::string>, kActionCount> keys{{
        {"w", "up"}, {"s", "down"}, {"a", "left"}, {"d", "right"}, {"j"}, {"k"}, {"l"}, {"h"},
    }};
    return keys;
}
const std::array<std::string, kActionCount>& DefaultPads() {
    static const std::array<std::string, kActionCount> pads{"", "", "", "", "a", "b", "y", "x"};
    return pads;
}

bool IsDefaultKeyOf(int action, std::string_view key) {
    const auto& d = DefaultKeys()[action];
    return std::find(d.begin(), d.end(), key) != d.end();
}

bool IsAnyDefaultKey(std::string_view key) {
    for (int a = 0; a < kActionCount; ++a)
        if (IsDefaultKeyOf(a, key)) return true;
    return false;
}

std::vector<std::string> SplitKeys(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    // With <= the piece after a trailing comma is kept as an empty string, and empty text yields
    // one empty string. For "w,up" the pieces start at 0 and 2, then start becomes 5, past the
    // size of 4.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        out.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Escape is the back key and F11 the fullscreen switch: never an action, so neither can be lost.
bool Reserved(std::string_view key) { return key == "escape" || key == "f11"; }

}  // namespace

const std::array<ActionInfo, kActionCount>& Actions() { return kActions; }
const ActionInfo& InfoOf(Action action) { return kActions[static_cast<int>(action)]; }

std::optional<Action> ActionNamed(std::string_view name) {
    for (const auto& a : kActions)
        if (name == a.name) return a.action;
    return std::nullopt;
}

// The prefix compared is nine characters long, space included; it keeps joystick names out of
// keyboard bindings.
bool IsKeyboardKeyName(std::string_view key) { return IsKeyName(key) && key.substr(0, 9) != "joystick "; }

const std::vector<std::string>& PadButtonNames() {
    static const std::vector<std::string> names{"a", "b", "x", "y", "leftshoulder", "rightshoulder", "leftstick", "rightstick"};
    return names;
}

bool IsPadButtonName(std::string_view button) {
    const auto& n = PadButtonNames();
    return std::find(n.begin(), n.end(), button) != n.end();
}

Controls::Controls() { ResetDefaults(); }

void Controls::ResetDefaults() {
    keys_ = DefaultKeys();
    pads_ = DefaultPads();
    rumble = true;
}

// Key order counts: {"up", "w"} is not the default {"w", "up"}.
bool Controls::IsDefault() const { return keys_ == DefaultKeys() && pads_ == DefaultPads() && rumble; }

bool Controls::RemapKey(Action action, std::string_view key) {
    if (!IsKeyboardKeyName(key) || Reserved(key)) return false;
    auto& mine = keys_[Index(action)];
    // A copy, because the loop below may need the old key after lists have changed.
    const std::string replaced = mine.front();
    if (replaced == key) return true;
    for (int a = 0; a < kActionCount; ++a) {
        auto& keys = keys_[a];
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) continue;
        // A swap: whoever had the key takes over the one given up (unless it has that already).
        if (std::find(keys.begin(), keys.end(), replaced) == keys.end() || a == Index(action)) *it = replaced;
        else keys.erase(it);
    }
    mine.front() = std::string(key);
    return true;
}

bool Controls::RemapPad(Action action, std::string_view button) {
    if (!IsPadButtonName(button) || InfoOf(action).virtualButton == nullptr) return false;
    std::string& mine = pads_[Index(action)];
    // Runs before mine is overwritten, so the other action receives the button given up: moving
    // Punch from "a" to "b" puts Kick on "a".
    for (int a = 0; a < kActionCount; ++a)
        if (a != Index(action) && pads_[a] == button) pads_[a] = mine;
    mine = button;
    return true;
}

std::string Controls::Translate(std::string_view physicalKey) const {
    for (int a = 0; a < kActionCount; ++a) {
        const auto& bound = keys_[a];
        if (std::find(bound.begin(), bound.end(), physicalKey) == bound.end()) continue;
        // A default key of the same action passes as it is, so the "up" arrow reaches the game as
        // "up" and not as "w".
        if (IsDefaultKeyOf(a, physicalKey)) return std::string(physicalKey);
        return kActions[a].gameKey;
    }
    // Reached when no action holds the key. With Punch moved to "u", "u" becomes "j" while "j"
    // itself gives an empty string, or it would still punch. Keys that are no action's default
    // pass through.
    if (IsAnyDefaultKey(physicalKey)) return {};
    return std::string(physicalKey);
}

std::string Controls::TranslateText(std::string_view text) const {
    // Longer text, including a multi-byte character, passes untouched; the lookup below handles
    // one byte.
    if (text.size() != 1) return std::string(text);
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    const std::string key(1, lower);
    if (!IsKeyboardKeyName(key)) return std::string(text);
    std::string game = Translate(key);
    if (game == key) return std::string(text);  // unchanged, case and all
    // With Punch on "u", typing "U" gives a lower-case "j", and typing the vacated "j" gives no
    // text.
    return game.size() == 1 ? game : std::string();
}

std::optional<Action> Controls::PadAction(std::string_view button) const {
    // Directions have an empty pad entry, which must not match an empty button name.
    for (int a = 0; a < kActionCount; ++a)
        if (!pads_[a].empty() && pads_[a] == button) return kActions[a].action;
    return std::nullopt;
}

std::string Controls::TakeCapturedPad() {
    std::string out;
    // The swap empties the member, so a captured button is handed out once.
    out.swap(capturedPad_);
    return out;
}

void Controls::Load(const KeyValueStore& store) {
    // Save leaves defaults out, so an absent entry has to mean the default and not whatever was
    // bound before.
    ResetDefaults();
    for (const auto& info : kActions) {
        const int a = Index(info.action);
        const std::string keyName = std::string("control_key_") + info.name;
        if (store.HasKey(keyName)) {
            std::vector<std::string> keys = SplitKeys(store.GetString(keyName));
            // One bad key rejects the whole list, so an action is not left with part of its stored
            // keys.
            bool good = !keys.empty() && std::all_of(keys.begin(), keys.end(), [](const std::string& k) { return IsKeyboardKeyName(k) && !Reserved(k); });
            if (good) keys_[a] = std::move(keys);
            else Log::Warning("controls: \"" + keyName + "\" names keys the game does not know (\"" + store.GetString(keyName) + "\"); its default stays");
        }
        const std::string padName = std::string("control_pad_") + info.name;
        if (info.virtualButton && store.HasKey(padName)) {
            std::string pad = store.GetString(padName);
            if (IsPadButtonName(pad)) pads_[a] = pad;
            else Log::Warning("controls: \"" + padName + "\" names no gamepad button (\"" + pad + "\"); its default stays");
        }
    }
    // A key taken by two actions (a hand-edited save) would do both: the later action loses it.
    for (int a = 0; a < kActionCount; ++a)
        for (int b = a + 1; b < kActionCount; ++b)
            for (const auto& k : keys_[a]) {
                auto& other = keys_[b];
                // If Punch has "j" and Kick has "j,m", Kick is left with "m".
                other.erase(std::remove(other.begin(), other.end(), k), other.end());
                // RemapKey reads the front of a list, so none may stay empty.
                if (other.empty()) other = DefaultKeys()[b];
            }
    rumble = store.GetInt("control_rumble_off") == 0;
}

void Controls::Save(KeyValueStore& store) const {
    for (const auto& info : kActions) {
        const int a = Index(info.action);
        const std::string keyName = std::string("control_key_") + info.name;
        // Defaults are not written: a fresh save stays as it was, and new defaults reach old saves.
        if (keys_[a] == DefaultKeys()[a]) {
            // An override from an earlier save must go, or the next Load would bring it back.
            if (store.HasKey(keyName)) store.DeleteKey(keyName);
        } else {
            std::string joined;
            // Comma-joined without spaces, the form SplitKeys takes apart: {"u", "up"} becomes
            // "u,up".
            for (const auto& k : keys_[a]) joined += (joined.empty() ? "" : ",") + k;
            // Writes when the value differs, so saving unchanged controls does not touch the
            // store.
            if (store.GetString(keyName) != joined) store.SetString(keyName, joined);
        }
        if (!info.virtualButton) continue;
        const std::string padName = std::string("control_pad_") + info.name;
        if (pads_[a] == DefaultPads()[a]) {
            if (store.HasKey(padName)) store.DeleteKey(padName);
        } else if (store.GetString(padName) != pads_[a]) {
            store.SetString(padName, pads_[a]);
        }
    }
    // Stored as an off flag, so rumble being on, the default, needs no entry.
    if (rumble) {
        if (store.HasKey("control_rumble_off")) store.DeleteKey("control_rumble_off");
    } else if (store.GetInt("control_rumble_off") != 1) {
        store.SetInt("control_rumble_off", 1);
    }
}

}  // namespace engine
