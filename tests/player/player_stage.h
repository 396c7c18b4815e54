#pragma once
// A small stage for the player: camera, canvas, health bar, gem text, walls, the combo manager
// and the input manager, with the player built as the play screen builds her (parent body,
// heroine model facing right, hurt box and block under the model).
#include "combat/combo_manager.h"
#include "player/input_manager.h"
#include "player/player.h"
#include "player/player_parent.h"
#include "tests/world.h"

namespace player_testing {

struct PlayerStage {
    testing_world::World w;
    engine::GameObject* camera = nullptr;
    engine::GameObject* parent = nullptr;
    engine::GameObject* model = nullptr;
    game::Player* player = nullptr;
    game::PlayerParent* playerParent = nullptr;
    game::ComboManager* combo = nullptr;
    engine::Animator* animator = nullptr;
    engine::Animator* parentAnimator = nullptr;

    explicit PlayerStage(glm::vec3 start = {0.f, 0.f, 4.f}, float cameraX = 0.f) {
        using namespace engine;
        camera = w.Create("Main Camera");
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({cameraX, 3.f, -10.f});
        GameObject* canvas = w.Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        GameObject* bar = w.Create("HorizontalBox", canvas);
        bar->AddComponent<RectTransform>()->sizeDelta = {600, 40};
        bar->AddComponent<ProgressBar>();
        w.Create("GemText", canvas)->AddComponent<Text>();
        for (const char* name : {"BlockWallLeft", "BlockWallRight"})
            w.Create(name)->AddComponent<BoxCollider>()->size = {1.f, 4.f, 20.f};
        w.Create("InputManager")->AddComponent<game::InputManager>();
        GameObject* comboObject = w.Create("ComboManager");
        comboObject->SetActive(false);  // the play screen wakes it once the player exists
        combo = comboObject->AddComponent<game::ComboManager>();

        auto& res = w->resources();
        parent = w->Instantiate(*res.LoadTemplate("Prefabs/Player/PlayerParent"), start, {0.f, 0.f, 0.f});
        model = w->Instantiate(*res.LoadTemplate("Prefabs/Player/Model/heroine 1"), start, {0.f, 90.f, 0.f});
        model->transform().SetParent(&parent->transform(), true);
        for (const char* part : {"Prefabs/Player/Parts/HittedBox", "Prefabs/Player/Parts/Block"}) {
            GameObject* copy = w->Instantiate(*res.LoadTemplate(part), start, {0.f, 0.f, 0.f});
            copy->transform().SetParent(&model->transform(), true);
        }
        comboObject->SetActive(true);
        player = model->GetComponent<game::Player>();
        playerParent = parent->GetComponent<game::PlayerParent>();
        animator = model->GetComponent<Animator>();
        parentAnimator = parent->GetComponent<Animator>();
        w.Step(2);  // every Start runs, then the first physics step
    }

    glm::vec3 position() const { return model->transform().position(); }
    // Plays a model state and lets the animation step take it.
    void Enter(std::string_view state) {
        animator->Play(state, 0, 0.f);
        w.Step();
    }
};

}  // namespace player_testing
