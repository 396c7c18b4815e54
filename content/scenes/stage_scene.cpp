// "Stage 1" .. "Stage 11": everything the player's side needs, then the stage flow (stage
// manager, enemies, characters) from its own builder.
#include "combat/combo_manager.h"
#include "content/looks/looks.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/stage_flow.h"
#include "content/scenes/ui_kit.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "player/input_manager.h"
#include "player/touch.h"

namespace content::scenes {

using namespace content::ui;
using engine::GameObject;

namespace {

void AddWall(engine::Engine& engine, std::string name, glm::vec3 position) {
    GameObject* wall = engine.CreateObject(std::move(name));
    wall->transform().localPosition = position;
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = {1.f, 4.f, 12.f};
}

// A touch key that reports press and release to two operations of the input manager.
void AddTouchKey(engine::Engine& engine, GameObject* parent, std::string name, std::string_view glyph, const Place& place,
                 engine::Ref<game::InputManager> input, void (game::InputManager::*press)(),
                 void (game::InputManager::*release)()) {
    engine::Image* key = Panel(engine, parent, std::move(name), place, engine::Color::Rgb255(255, 255, 255, 70), 24);
    key->borderColor = engine::Color::Rgb255(255, 255, 255, 140);
    auto* events = key->gameObject().AddComponent<engine::PointerEvents>();
    events->onPointerDown.Add([input, press] {
        if (game::InputManager* m = input.get()) (m->*press)();
    });
    events->onPointerUp.Add([input, release] {
        if (game::InputManager* m = input.get()) (m->*release)();
    });
    Label(engine, &key->gameObject(), "Glyph", glyph, Center({0.f, 0.f}, place.size), 52, palette::kText);
}

void BuildTouchControls(engine::Engine& engine, GameObject* canvas) {
    GameObject* inputObject = engine.CreateObject("InputManager");
    engine::Ref<game::InputManager> input(inputObject->AddComponent<game::InputManager>());
    engine.CreateObject("Touch")->AddComponent<game::Touch>();
    using IM = game::InputManager;

    Place padPlace = BottomLeft({50.f, 50.f}, {390.f, 390.f});
    GameObject* pad = Group(engine, canvas, "DirectionPad", &padPlace);
    const glm::vec2 key{124.f, 124.f};
    AddTouchKey(engine, pad, "ButtonUp", "▲", Center({0.f, 133.f}, key), input, &IM::TouchUp, &IM::TouchUpExit);
    AddTouchKey(engine, pad, "ButtonDown", "▼", Center({0.f, -133.f}, key), input, &IM::TouchDown, &IM::TouchDownExit);
    AddTouchKey(engine, pad, "ButtonLeft", "◀", Center({-133.f, 0.f}, key), input, &IM::TouchLeft, &IM::TouchLeftExit);
    AddTouchKey(engine, pad, "ButtonRight", "▶", Center({133.f, 0.f}, key), input, &IM::TouchRight, &IM::TouchRightExit);

    // The platform's touch stick and buttons drive the player; these keys only report to the
    // input manager, so they stay hidden and the platform's controls show on touch instead.
    pad->SetActive(false);
}

}  // namespace

void BuildStage(engine::Engine& engine, int stageNumber) {
    // A tighter lens than the menus': the fighters must read well on a phone.
    AddMainCamera(engine, {0.f, 5.f, -10.f}, 14.f)->GetComponent<engine::Camera>()->fieldOfView = 32.f;
    looks::BuildStageSet(engine, stageNumber);

    AddWall(engine, "BlockWallLeft", {-9.5f, 2.f, 4.f});
    AddWall(engine, "BlockWallRight", {9.5f, 2.f, 4.f});

    // Starts switched off: the play screen switches it on once the player exists.
    GameObject* comboManager = engine.CreateObject("ComboManager");
    comboManager->AddComponent<game::ComboManager>();
    comboManager->SetActive(false);

    AddBackgroundMusic(engine, "Sound/Action Dynamic Track #2 (looped) 1");

    GameObject* entrance = engine.CreateObject("Entrance");
    entrance->transform().localPosition = {0.f, 0.f, 8.f};
    engine.CreateObject("ClassExit", entrance)->SetActive(false);

    GameObject* canvas = MakeCanvas(engine);
    BuildTouchControls(engine, canvas);
    BuildPlayScreen(engine, canvas, comboManager);
    // After the play screen: the player exists by the time the stage manager starts.
    BuildStageFlow(engine, stageNumber, canvas);
}

}  // namespace content::scenes
