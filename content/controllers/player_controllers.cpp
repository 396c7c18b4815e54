/*
 * Builds the player's two controllers and adds them to the engine's resources under separate Model
 * and Parent paths.
 */
#include "content/controllers/player_controllers.h"

#include "content/content.h"
#include "engine/engine.h"

namespace content {

void RegisterPlayerControllers(engine::Engine& engine) {
    engine.resources().AddController("Controllers/Player/Model", controllers::MakePlayerModelController());
    engine.resources().AddController("Controllers/Player/Parent", controllers::MakePlayerParentController());
}

}  // namespace content
