// "Training": a stage-like room with the play screen (her bar, the in-play shop), the practice
// target's controls along the bottom, the input display on the left, the hit readout at the
// top, and the move list and controls panels.
#include "combat/combo_manager.h"
#include "content/looks/enemy_looks.h"
#include "content/looks/looks.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/training_panels.h"
#include "content/scenes/ui_kit.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "player/input_manager.h"
#include "training/controls_panel.h"
#include "training/move_list_panel.h"
#include "training/training_manager.h"

namespace content::scenes {

using namespace content::ui;
using engine::GameObject;

namespace {

void Bind(engine::Button* button, engine::Ref<game::TrainingManager> t, void (game::TrainingManager::*handler)()) {
    button->onClick.Add([t, handler] {
        if (game::TrainingManager* m = t.get()) (m->*handler)();
    });
}

engine::Text* ButtonLabel(engine::Button* b) {
    engine::Transform* t = b->gameObject().transform().Find("Text");
    return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void BuildTraining(engine::Engine& engine) {
    // The stages' lens and the school's set: the room looks like the fight it prepares for.
    AddMainCamera(engine, {0.f, 5.f, -10.f}, 14.f)->GetComponent<engine::Camera>()->fieldOfView = 32.f;
    looks::BuildStageSet(engine, 1);
    for (auto [name, x] : {std::pair{"BlockWallLeft", -5.5f}, std::pair{"BlockWallRight", 5.5f}}) {
        GameObject* wall = engine.CreateObject(name);
        wall->transform().localPosition = {x, 2.f, 4.f};
        wall->AddComponent<engine::BoxCollider>()->size = {1.f, 4.f, 12.f};
    }
    engine.CreateObject("InputManager")->AddComponent<game::InputManager>();
    GameObject* comboManager = engine.CreateObject("ComboManager");
    comboManager->AddComponent<game::ComboManager>();
    comboManager->SetActive(false);

    GameObject* canvas = MakeCanvas(engine);
    BuildPlayScreen(engine, canvas, comboManager);

    GameObject* managerObject = engine.CreateObject("TrainingManager");
    auto* training = managerObject->AddComponent<game::TrainingManager>();
    training->enemyParentTemplate = engine.resources().LoadTemplate("Prefabs/Enemy/EnemyParent");
    training->kinds = looks::EnemyKindNames();
    engine::Ref<game::TrainingManager> ref(training);

    // The readout under the timer, the inputs down the left.
    GameObject* hit = &Panel(engine, canvas, "HitPanel", TopCenter({40.f, -230.f}, {700.f, 70.f}))->gameObject();
    training->textHit = Label(engine, hit, "HitText", "", Center({0.f, 0.f}, {680.f, 64.f}), 34, palette::kGold);
    GameObject* inputs = &Panel(engine, canvas, "InputPanel", TopLeft({30.f, -225.f}, {570.f, 600.f}))->gameObject();
    training->textInput = Label(engine, inputs, "InputText", "", TopLeft({20.f, -20.f}, {540.f, 560.f}), 30, palette::kText,
                                engine::TextAnchor::UpperLeft);

    // The target's controls and the way out along the bottom.
    GameObject* bar = &Panel(engine, canvas, "TrainingBar", BottomCenter({0.f, 20.f}, {1860.f, 130.f}))->gameObject();
    Bind(MakeButton(engine, bar, "ButtonKindLeft", "◀", Center({-860.f, 0.f}, {100.f, 100.f}), palette::kBlue, 52), ref,
         &game::TrainingManager::ButtonKindLeft);
    training->textKind = Label(engine, bar, "TextKind", "", Center({-650.f, 0.f}, {320.f, 100.f}), 32);
    Bind(MakeButton(engine, bar, "ButtonKindRight", "▶", Center({-440.f, 0.f}, {100.f, 100.f}), palette::kBlue, 52), ref,
         &game::TrainingManager::ButtonKindRight);
    engine::Button* mode = MakeButton(engine, bar, "ButtonMode", "", Center({-230.f, 0.f}, {290.f, 100.f}), palette::kPink, 34);
    training->textMode = ButtonLabel(mode);
    Bind(mode, ref, &game::TrainingManager::ButtonMode);
    engine::Button* health = MakeButton(engine, bar, "ButtonHealth", "", Center({50.f, 0.f}, {240.f, 100.f}), palette::kPink, 34);
    training->textHealth = ButtonLabel(health);
    Bind(health, ref, &game::TrainingManager::ButtonHealth);
    Bind(MakeButton(engine, bar, "ButtonReset", "처음으로", Center({290.f, 0.f}, {210.f, 100.f}), palette::kGreen, 36), ref,
         &game::TrainingManager::ButtonReset);
    engine::Button* moves = MakeButton(engine, bar, "ButtonMoveList", "기술표", Center({500.f, 0.f}, {180.f, 100.f}), palette::kBlue, 36);
    engine::Button* controls = MakeButton(engine, bar, "ButtonControls", "조작", Center({680.f, 0.f}, {150.f, 100.f}), palette::kBlue, 36);
    Bind(MakeButton(engine, bar, "ButtonBack", "뒤로", Center({840.f, 0.f}, {150.f, 100.f}), palette::kGrey, 36), ref,
         &game::TrainingManager::ButtonBack);

    // They open above everything, the in-play shop included (Show puts them last).
    // The play screen's move list (the in-play shop opens it too).
    engine::Transform* listAt = canvas->transform().Find("MoveListPanel");
    engine::Ref<game::MoveListPanel> moveList(listAt ? listAt->gameObject().GetComponent<game::MoveListPanel>() : nullptr);
    engine::Ref<game::ControlsPanel> controlsPanel(BuildControlsPanel(engine, canvas));
    moves->onClick.Add([moveList] {
        if (game::MoveListPanel* p = moveList.get()) p->ShowOwned();
    });
    controls->onClick.Add([controlsPanel] {
        if (game::ControlsPanel* p = controlsPanel.get()) {
            p->gameObject().SetActive(true);
            p->transform().SetAsLastSibling();
        }
    });
}

}  // namespace content::scenes
