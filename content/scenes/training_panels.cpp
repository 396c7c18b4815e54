// The move list: a dimmed overlay with a window of two columns of moves and a close button. The
// controls: a row per action (its key, its gamepad button), the rumble switch, the defaults.
#include "content/scenes/training_panels.h"

#include <string>

#include "content/scenes/ui_kit.h"
#include "engine/controls.h"
#include "training/controls_panel.h"
#include "training/move_list_panel.h"

namespace content::scenes {

using namespace content::ui;
using engine::GameObject;

namespace {

// Finds a button's caption through the child name "Text", which MakeButton gives its label. The
// result is stored in the panel, so captions created empty can be filled in later. A null button,
// or one without that child, gives null.
engine::Text* ButtonText(engine::Button* b) {
    engine::Transform* t = b ? b->gameObject().transform().Find("Text") : nullptr;
    return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

// The handler keeps a Ref and resolves it at click time, so a click after the target is gone does
// nothing. Callers spell out T because it can't be deduced from a raw pointer and a lambda.
template <class T>
void OnClick(engine::Button* b, engine::Ref<T> target, void (*call)(T&)) {
    b->onClick.Add([target, call] {
        if (T* t = target.get()) call(*t);
    });
}

}  // namespace

// BuildTraining finds this panel on the canvas by the name "MoveListPanel", so a rename here must
// be matched there.
game::MoveListPanel* BuildMoveListPanel(engine::Engine& engine, GameObject* canvas) {
    GameObject* overlay = Overlay(engine, canvas, "MoveListPanel");
    DrawAsDialog(overlay, layer::kPanels);
    auto* panel = overlay->AddComponent<game::MoveListPanel>();
    GameObject* window = &Panel(engine, overlay, "MoveListWindow", Center({0.f, 0.f}, {1380.f, 900.f}), palette::kPanelSolid)->gameObject();
    panel->title = Label(engine, window, "MoveListTitle", "기술표", TopCenter({0.f, -24.f}, {1200.f, 90.f}), 64, palette::kGold);
    Label(engine, window, "MoveListHint", "→ 앞, ← 뒤, ↓ 아래 · P 펀치, K 킥 (오른쪽을 볼 때)", TopCenter({0.f, -108.f}, {1300.f, 50.f}), 30,
          palette::kTextSoft);
    // The columns span 40 to 690 and 700 to 1350 of the 1380 wide window. They end 770 below its
    // top, 12 above the close button (900 - 28 - 90 = 782).
    panel->columnLeft = Label(engine, window, "MoveListLeft", "", TopLeft({40.f, -170.f}, {650.f, 600.f}), 29, palette::kText,
                              engine::TextAnchor::UpperLeft);
    panel->columnRight = Label(engine, window, "MoveListRight", "", TopLeft({700.f, -170.f}, {650.f, 600.f}), 29, palette::kText,
                               engine::TextAnchor::UpperLeft);
    engine::Button* close = MakeButton(engine, window, "ButtonMoveListClose", "닫기", BottomCenter({0.f, 28.f}, {300.f, 90.f}), palette::kGrey, 44);
    OnClick<game::MoveListPanel>(close, panel, [](game::MoveListPanel& p) { p.Close(); });
    overlay->SetActive(false);
    return panel;
}

game::ControlsPanel* BuildControlsPanel(engine::Engine& engine, GameObject* canvas) {
    GameObject* overlay = Overlay(engine, canvas, "ControlsPanel");
    DrawAsDialog(overlay, layer::kPanels);
    auto* panel = overlay->AddComponent<game::ControlsPanel>();
    // The row buttons capture this Ref directly, because their handlers also need the action and
    // OnClick accepts only a callback without captures.
    engine::Ref<game::ControlsPanel> ref(panel);
    GameObject* window = &Panel(engine, overlay, "ControlsWindow", Center({0.f, 0.f}, {1380.f, 960.f}), palette::kPanelSolid)->gameObject();
    Label(engine, window, "ControlsTitle", "조작 설정", TopCenter({0.f, -20.f}, {900.f, 90.f}), 64, palette::kGold);
    panel->hintText = Label(engine, window, "ControlsHint", "", TopCenter({0.f, -100.f}, {1280.f, 50.f}), 30, palette::kTextSoft);
    Label(engine, window, "HeadKey", "키보드", TopLeft({400.f, -150.f}, {420.f, 50.f}), 32, palette::kTextSoft);
    Label(engine, window, "HeadPad", "게임패드", TopLeft({860.f, -150.f}, {420.f, 50.f}), 32, palette::kTextSoft);

    for (const auto& info : engine::Actions()) {
        // The action's enum value is both the row number and the index into keyText and padText,
        // so it must stay within those arrays whatever order Actions() lists them in.
        const int i = static_cast<int>(info.action);
        // Rows are 60 high and 70 apart: row 0 starts at -205, row 1 at -275. Row 8 ends 825 below
        // the top, just above the bottom buttons at 834; a row 9 would overlap them.
        const float y = -205.f - 70.f * static_cast<float>(i);
        const std::string name = info.name;
        std::string capital = name;
        // Plain ASCII arithmetic, so the name must be non-empty and start with a to z: "jump"
        // gives "ButtonKeyJump".
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        Label(engine, window, "Label" + capital, info.label, TopLeft({70.f, y}, {310.f, 60.f}), 38, palette::kText,
              engine::TextAnchor::MiddleLeft);
        engine::Button* key = MakeButton(engine, window, "ButtonKey" + capital, "", TopLeft({400.f, y}, {420.f, 60.f}), palette::kBlue, 34);
        panel->keyText[i] = ButtonText(key);
        const engine::Action action = info.action;
        key->onClick.Add([ref, action] {
            if (game::ControlsPanel* p = ref.get()) p->ButtonKey(action);
        });
        // An action without a virtual button gets no gamepad button, and its padText entry is left
        // unset here.
        if (!info.virtualButton) continue;
        engine::Button* pad = MakeButton(engine, window, "ButtonPad" + capital, "", TopLeft({860.f, y}, {420.f, 60.f}), palette::kPink, 34);
        panel->padText[i] = ButtonText(pad);
        pad->onClick.Add([ref, action] {
            if (game::ControlsPanel* p = ref.get()) p->ButtonPad(action);
        });
    }
    engine::Button* rumble = MakeButton(engine, window, "ButtonRumble", "", BottomCenter({-440.f, 30.f}, {370.f, 96.f}), palette::kGreen, 40);
    panel->rumbleText = ButtonText(rumble);
    OnClick<game::ControlsPanel>(rumble, panel, [](game::ControlsPanel& p) { p.ButtonRumble(); });
    engine::Button* reset = MakeButton(engine, window, "ButtonControlsDefault", "기본값으로", BottomCenter({0.f, 30.f}, {370.f, 96.f}), palette::kRed, 40);
    OnClick<game::ControlsPanel>(reset, panel, [](game::ControlsPanel& p) { p.ButtonDefault(); });
    engine::Button* close = MakeButton(engine, window, "ButtonControlsClose", "닫기", BottomCenter({440.f, 30.f}, {370.f, 96.f}), palette::kGrey, 40);
    OnClick<game::ControlsPanel>(close, panel, [](game::ControlsPanel& p) { p.Close(); });
    // Hidden only after the whole tree is built; the scene's button activates it and moves it to
    // the front.
    overlay->SetActive(false);
    return panel;
}

}  // namespace content::scenes
