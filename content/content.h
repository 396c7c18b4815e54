#pragma once
// Content: every asset of the game, built in code, registered with an engine.
#include <string_view>

namespace engine { class Engine; }

namespace content {

// Registers every template, clip, sprite, controller and scene.
void Register(engine::Engine& engine);
// Starts the game as a player would have it: "Main" first (its persistent components),
// then `scene` loads at the end of that first frame when it is not "Main".
// Returns false for an unknown scene name.
bool Boot(engine::Engine& engine, std::string_view scene = "Main");

// Parts, each owned by its own file.
void RegisterSounds(engine::Engine& engine);             // content/sounds/
void RegisterSprites(engine::Engine& engine);            // content/looks/sprites.cpp
void RegisterPlayerControllers(engine::Engine& engine);  // content/controllers/
void RegisterEnemyControllers(engine::Engine& engine);   // content/controllers/enemy_*
void RegisterShopControllers(engine::Engine& engine);    // content/controllers/shop_controllers.cpp
void RegisterPlayerTemplates(engine::Engine& engine);    // content/templates/player_templates.cpp
void RegisterEffectTemplates(engine::Engine& engine);    // content/templates/effects.cpp
void RegisterUiTemplates(engine::Engine& engine);        // content/templates/ui_templates.cpp
void RegisterEnemyTemplates(engine::Engine& engine);     // content/templates/enemy_templates.cpp
void RegisterProjectileTemplates(engine::Engine& engine);  // content/templates/projectile_templates.cpp
void RegisterPickupTemplates(engine::Engine& engine);      // content/templates/pickup_templates.cpp
void RegisterStoryTemplates(engine::Engine& engine);    // content/templates/story_templates.cpp
void RegisterScenes(engine::Engine& engine);             // content/scenes/

}  // namespace content
