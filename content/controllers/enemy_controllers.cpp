/*
 * Adds both enemy controllers to the engine's resources, each under the same path its maker sets
 * as its name.
 */
#include "content/controllers/enemy_controllers.h"

#include "content/content.h"
#include "engine/engine.h"

namespace content {

void RegisterEnemyControllers(engine::Engine& engine) {
    engine.resources().AddController("Controllers/Enemy/Model", controllers::MakeEnemyModelController());
    engine.resources().AddController("Controllers/Enemy/Body", controllers::MakeEnemyBodyController());
}

}  // namespace content
