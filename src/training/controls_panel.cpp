/*
 * Runs the key and gamepad remapping panel as a small state machine. ButtonKey or ButtonPad
 * records the waiting action and sets the shared listening flag; Update then polls input each
 * frame until a binding succeeds, after which it stops waiting, saves and redraws. waitingAction_
 * and waitingPad_ together name the one cell that is waiting, and Refresh derives all texts from
 * them and from Controls. Enabling, disabling, closing and restoring defaults all go through
 * StopWaiting, so the listening flag does not outlive the wait.
 */
#include "training/controls_panel.h"

#include <cctype>

namespace game {

namespace {

// Needs a running engine; StopWaiting asks for CurrentOrNull instead, because it may run when
// there is none.
Controls& TheControls() { return Engine::Current().controls(); }

// Keys a remap may take, in the order they are looked for.
const std::vector<std::string>& BindableKeys() {
    // Order decides ties: if "a" and "up" go down in the same frame, "a" is bound. Keys not
    // listed, such as escape, are ignored while waiting.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (char c = 'a'; c <= 'z'; ++c) k.emplace_back(1, c);
        for (char c = '0'; c <= '9'; ++c) k.emplace_back(1, c);
        for (const char* named : {"up", "down", "left", "right", "space", "return"}) k.emplace_back(named);
        return k;
    }();
    return keys;
}

}  // namespace

std::string ControlsPanel::KeyLabel(const std::string& key) {
    if (key == "up") return "↑";
    if (key == "down") return "↓";
    if (key == "left") return "←";
    if (key == "right") return "→";
    if (key == "space") return "스페이스";
    if (key == "return") return "엔터";
    std::string out = key;
    // toupper is undefined for negative values, hence the cast through unsigned char. "j" becomes
    // "J".
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string ControlsPanel::PadLabel(const std::string& button) {
    if (button == "leftshoulder") return "LB";
    if (button == "rightshoulder") return "RB";
    if (button == "leftstick") return "L3";
    if (button == "rightstick") return "R3";
    // Buttons without a short name take the key rules, so "a" reads "A" and "up" reads as an
    // arrow.
    return KeyLabel(button);
}

void ControlsPanel::OnEnable() {
    StopWaiting();
    Refresh();
}

void ControlsPanel::Refresh() {
    const Controls& c = TheControls();
    for (const auto& info : Actions()) {
        const int i = static_cast<int>(info.action);
        if (Text* t = keyText[i].get()) {
            std::string label;
            // Joins several keys of one action: "j" and "up" read "J / ↑".
            for (const auto& k : c.Keys(info.action)) label += (label.empty() ? "" : " / ") + KeyLabel(k);
            t->text = waitingAction_ == i && !waitingPad_ ? "키를 누르세요" : label;
        }
        if (Text* t = padText[i].get()) t->text = waitingAction_ == i && waitingPad_ ? "버튼을 누르세요" : PadLabel(c.PadButton(info.action));
    }
    if (Text* t = rumbleText.get()) t->text = c.rumble ? "진동: 켜짐" : "진동: 꺼짐";
    if (Text* t = hintText.get())
        t->text = waiting() ? "바꿀 키나 버튼을 누르세요 (같은 칸을 다시 누르면 취소)" : "칸을 눌러 바꾸세요. 겹치는 키는 서로 바뀝니다.";
}

void ControlsPanel::ButtonKey(Action action) {
    // A second click on the same cell cancels. Clicking the pad cell of the same action instead
    // moves the wait there, since waitingPad_ differs.
    if (waitingAction_ == static_cast<int>(action) && !waitingPad_) return Cancel();
    waitingAction_ = static_cast<int>(action);
    waitingPad_ = false;
    TheControls().listening = true;
    // The result is dropped on purpose: a button captured before this click must not be taken as
    // the answer.
    TheControls().TakeCapturedPad();
    Refresh();
}

void ControlsPanel::ButtonPad(Action action) {
    // Actions without a virtual button have no gamepad binding to change.
    if (!InfoOf(action).virtualButton) return;
    if (waitingAction_ == static_cast<int>(action) && waitingPad_) return Cancel();
    waitingAction_ = static_cast<int>(action);
    waitingPad_ = true;
    TheControls().listening = true;
    TheControls().TakeCapturedPad();
    Refresh();
}

void ControlsPanel::Cancel() {
    StopWaiting();
    Refresh();
}

void ControlsPanel::OnDisable() { StopWaiting(); }

void ControlsPanel::StopWaiting() {
    waitingAction_ = -1;
    waitingPad_ = false;
    if (Engine* e = Engine::CurrentOrNull()) e->controls().listening = false;
}

void ControlsPanel::Update() {
    if (!waiting()) return;
    Controls& c = TheControls();
    // waitingAction_ holds the action's enum value but is used as an index here, so Actions() must
    // list the actions in enum order.
    const Action action = Actions()[waitingAction_].action;
    bool bound = false;
    if (waitingPad_) {
        std::string pressed = c.TakeCapturedPad();
        // Headless runs press the joystick keys: button N is the Nth of the pad's bindable buttons.
        const auto& names = PadButtonNames();
        // Runs only if no real pad button was captured, and stops at the first match: "joystick
        // button 2" gives names[2].
        for (size_t n = 0; pressed.empty() && n < names.size() && n < 10; ++n)
            if (Input::GetKeyDown("joystick button " + std::to_string(n))) pressed = names[n];
        if (!pressed.empty()) bound = c.RemapPad(action, pressed);
    } else {
        for (const auto& key : BindableKeys())
            if (Input::GetKeyDown(key)) {
                bound = c.RemapKey(action, key);
                // Only the first pressed key is tried. If RemapKey refuses it, bound stays false
                // and the panel goes on waiting.
                break;
            }
    }
    if (!bound) return;
    // Must come before Refresh, or the cell would still show the prompt instead of its new key.
    StopWaiting();
    Save();
    Refresh();
}

void ControlsPanel::ButtonRumble() {
    TheControls().rumble = !TheControls().rumble;
    Save();
    Refresh();
    // A taste of it when it comes on.
    if (TheControls().rumble) Rumble::Hit();
}

void ControlsPanel::ButtonDefault() {
    StopWaiting();
    TheControls().ResetDefaults();
    Save();
    Refresh();
}

void ControlsPanel::Close() {
    StopWaiting();
    gameObject().SetActive(false);
}

void ControlsPanel::Save() { TheControls().Save(Engine::Current().store()); }

// Reaches only the operations without an argument; ButtonKey and ButtonPad need an action and must
// be called directly. An unknown name returns false.
bool ControlsPanel::Invoke(std::string_view operation) {
    if (operation == "ButtonRumble") ButtonRumble();
    else if (operation == "ButtonDefault") ButtonDefault();
    else if (operation == "Close") Close();
    else return false;
    return true;
}

void ControlsPanel::Inspect(Inspector& out) const {
    out.Field("waitingAction", waitingAction_);
    out.Field("waitingPad", waitingPad_);
    out.Field("rumble", TheControls().rumble);
}

}  // namespace game
