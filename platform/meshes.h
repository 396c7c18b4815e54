#pragma once
// The shape meshes, generated once. A vertex holds a corner and a normal; the vertex shader
// places it at corner * (halfSize - radius) + normal * radius, so one rounded-box mesh serves
// every size and corner radius (radius 0 gives plain scaled shapes).
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/look.h"

namespace platform {

struct MeshVertex {
    glm::vec3 corner;
    glm::vec3 normal;
};
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
};

// Triangles wind counter-clockwise seen from outside (in right-handed terms).
// Unit shapes spanning -1..1 (boxes, spheres; cylinders, cones and capsules along y).
// Detail 0 (a few pixels on screen) .. 3 (filling the screen): software GL pays for every vertex, so
// small parts take coarse meshes.
constexpr int kMeshDetails = 4;
MeshData BuildMesh(engine::Shape shape, int detail);

}  // namespace platform
