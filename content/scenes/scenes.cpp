// Registers every scene by name and build index: "Main" 0, "Stage 1" .. "Stage 11" 1..11,
// "Shop Combo" 12, "Shop Skin" 13, "Training" 14.
#include <string>

#include "content/content.h"
#include "content/scenes/scene_builders.h"
#include "engine/camera.h"
#include "engine/engine.h"

namespace content {

namespace scenes {

// Returns the camera object so a caller can tune it further, as BuildStage does with the field of
// view. BuildStageFlow looks it up by the name "Main Camera", so the camera must exist before that
// runs.
engine::GameObject* AddMainCamera(engine::Engine& engine, glm::vec3 position, float pitch) {
    engine::GameObject* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = position;
    camera->transform().SetLocalEulerAngles({pitch, 0.f, 0.f});
    camera->AddComponent<engine::Camera>();
    return camera;
}

}  // namespace scenes

void RegisterScenes(engine::Engine& engine) {
    auto& registry = engine.scenes();
    registry.Register("Main", 0, [](engine::Engine& e) { scenes::BuildMain(e); });
    // Captured by value, since a reference to n would dangle after the loop; n = 3 gives "Stage
    // 3", index 3, BuildStage(e, 3).
    for (int n = 1; n <= 11; ++n)
        registry.Register("Stage " + std::to_string(n), n, [n](engine::Engine& e) { scenes::BuildStage(e, n); });
    // Fixed indices continue after the loop's last, 11; a twelfth stage would collide with this
    // 12.
    registry.Register("Shop Combo", 12, [](engine::Engine& e) { scenes::BuildShopCombo(e); });
    registry.Register("Shop Skin", 13, [](engine::Engine& e) { scenes::BuildShopSkin(e); });
    registry.Register("Training", 14, [](engine::Engine& e) { scenes::BuildTraining(e); });
}

}  // namespace content
