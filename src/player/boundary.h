#pragma once
// The player's movement bounds: x relative to the main camera's x, z as absolute depth.
// Enemies and the stage flow read the same record.

namespace game {

struct Boundary {
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;
};

}  // namespace game
