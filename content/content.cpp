/*
 * Fills an engine with the game's assets and starts play in a chosen scene. Boot looks scenes up
 * by name, so Register has to run on the same engine first.
 */
#include "content/content.h"

#include "engine/engine.h"

namespace content {

void Register(engine::Engine& engine) {
    RegisterSounds(engine);
    RegisterSprites(engine);
    RegisterPlayerControllers(engine);
    RegisterEnemyControllers(engine);
    RegisterShopControllers(engine);
    RegisterPlayerTemplates(engine);
    RegisterEffectTemplates(engine);
    RegisterUiTemplates(engine);
    RegisterEnemyTemplates(engine);
    RegisterProjectileTemplates(engine);
    RegisterPickupTemplates(engine);
    RegisterStoryTemplates(engine);
    RegisterScenes(engine);
}

bool Boot(engine::Engine& engine, std::string_view scene) {
    // Checked before anything loads, so an unknown name returns false without starting "Main".
    if (!engine.scenes().Find(scene)) {
        engine::Log::Error(std::string("unknown scene \"") + std::string(scene) + "\"");
        return false;
    }
    if (!engine.LoadSceneNow("Main")) return false;
    engine.StartLoadedScene();  // the first frame's input meets a started menu
    if (scene != "Main") engine.LoadScene(scene);
    return true;
}

}  // namespace content
