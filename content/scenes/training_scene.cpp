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

    // The readout and the inputs down the left, under the play screen's timer and clear of the
    // hit counter on the right. Everything stays within the
    // 4:3 width of the canvas (1440 of its 1920 reference units), so no screen shape cuts it.
    GameObject* hit = &Panel(engine, canvas, "HitPanel", TopLeft({30.f, -310.f}, {520.f, 64.f}))->gameObject();
    training->textHit = Label(engine, hit, "HitText", "", Center({0.f, 0.f}, {505.f, 60.f}), 28, palette::kGold);
    GameObject* inputs = &Panel(engine, canvas, "InputPanel", TopLeft({30.f, -384.f}, {520.f, 440.f}))->gameObject();
    training->textInput = Label(engine, inputs, "InputText", "", TopLeft({18.f, -12.f}, {490.f, 418.f}), 27, palette::kText,
                                engine::TextAnchor::UpperLeft);

    // The target's controls along the bottom.
    GameObject* bar = &Panel(engine, canvas, "TrainingBar", BottomCenter({0.f, 20.f}, {1330.f, 120.f}))->gameObject();
    Bind(MakeButton(engine, bar, "ButtonKindLeft", "◀", Center({-600.f, 0.f}, {96.f, 96.f}), palette::kBlue, 50), ref,
         &game::TrainingManager::ButtonKindLeft);
    training->textKind = Label(engine, bar, "TextKind", "", Center({-415.f, 0.f}, {260.f, 100.f}), 30);
    Bind(MakeButton(engine, bar, "ButtonKindRight", "▶", Center({-230.f, 0.f}, {96.f, 96.f}), palette::kBlue, 50), ref,
         &game::TrainingManager::ButtonKindRight);
    engine::Button* mode = MakeButton(engine, bar, "ButtonMode", "", Center({-15.f, 0.f}, {290.f, 96.f}), palette::kPink, 34);
    training->textMode = ButtonLabel(mode);
    Bind(mode, ref, &game::TrainingManager::ButtonMode);
    engine::Button* health = MakeButton(engine, bar, "ButtonHealth", "", Center({250.f, 0.f}, {220.f, 96.f}), palette::kPink, 34);
    training->textHealth = ButtonLabel(health);
    Bind(health, ref, &game::TrainingManager::ButtonHealth);
    Bind(MakeButton(engine, bar, "ButtonReset", "처음으로", Center({500.f, 0.f}, {250.f, 96.f}), palette::kGreen, 36), ref,
         &game::TrainingManager::ButtonReset);

    // The panels and the way out, down the right edge.
    const glm::vec2 side{200.f, 96.f};
    engine::Button* moves = MakeButton(engine, canvas, "ButtonMoveList", "기술표", Place{{1.f, 0.5f}, {-30.f, 70.f}, side, {1.f, 0.5f}},
                                       palette::kBlue, 36);
    engine::Button* controls = MakeButton(engine, canvas, "ButtonControls", "조작 설정", Place{{1.f, 0.5f}, {-30.f, -45.f}, side, {1.f, 0.5f}},
                                          palette::kBlue, 34);
    Bind(MakeButton(engine, canvas, "ButtonBack", "뒤로", Place{{1.f, 0.5f}, {-30.f, -160.f}, side, {1.f, 0.5f}}, palette::kGrey, 36), ref,
         &game::TrainingManager::ButtonBack);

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
