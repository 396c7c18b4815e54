// Hooks the game's content into the test World (linked into every suite but the engine's).
#include "content/content.h"
#include "tests/world.h"

namespace {
const bool kHooked = [] {
    testing_world::Content().registerAll = &content::Register;
    testing_world::Content().boot = &content::Boot;
    return true;
}();
}  // namespace
