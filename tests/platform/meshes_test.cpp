#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/meshes.h"

namespace {

// Where the vertex shader puts a vertex for a part of half extents `half` and corner radius r.
glm::vec3 Place(const platform::MeshVertex& v, glm::vec3 half, float r) { return v.corner * (half - glm::vec3(r)) + v.normal * r; }

struct ShapeCase {
    engine::Shape shape;
    float radius;
    const char* name;
};
const ShapeCase kShapes[] = {
    {engine::Shape::Box, 0, "box"},           {engine::Shape::RoundedBox, 0.3f, "rounded box"},
    {engine::Shape::Sphere, 0, "sphere"},     {engine::Shape::Capsule, 0.5f, "capsule"},
    {engine::Shape::Cylinder, 0, "cylinder"}, {engine::Shape::Cone, 0, "cone"},
};

TEST(Meshes, EveryTriangleFacesOutwardSoBackFacesCanBeCulled) {
    const glm::vec3 half(0.8f, 1.2f, 0.6f);
    for (int detail = 0; detail < platform::kMeshDetails; ++detail)
        for (const auto& s : kShapes) {
            const platform::MeshData m = platform::BuildMesh(s.shape, detail);
            const float radius = detail == 0 && s.shape == engine::Shape::RoundedBox ? 0.f : s.radius;
            ASSERT_FALSE(m.indices.empty()) << s.name;
            ASSERT_EQ(m.indices.size() % 3, 0u) << s.name;
            int inward = 0, counted = 0;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                ASSERT_LT(m.indices[i + 2], m.vertices.size()) << s.name;
                const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
                const glm::vec3 pa = Place(a, half, radius), pb = Place(b, half, radius), pc = Place(c, half, radius);
                const glm::vec3 n = glm::cross(pb - pa, pc - pa);
                if (glm::length(n) < 1e-6f) continue;  // degenerate (a pole or a collapsed seam)
                ++counted;
                const glm::vec3 centroid = (pa + pb + pc) / 3.f;
                if (glm::dot(n, centroid) <= 0) ++inward;
            }
            EXPECT_EQ(inward, 0) << s.name << " (detail " << detail << "): " << inward << " of " << counted
                                 << " triangles face inward";
        }
}

TEST(Meshes, ShapesFillTheirExtentsExactly) {
    const glm::vec3 half(0.8f, 1.2f, 0.6f);
    for (const auto& s : kShapes) {
        const platform::MeshData m = platform::BuildMesh(s.shape, 2);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            const float r = s.shape == engine::Shape::Capsule ? 0.6f : s.radius;
            lo = glm::min(lo, Place(v, half, r));
            hi = glm::max(hi, Place(v, half, r));
        }
        EXPECT_NEAR(hi.y, half.y, 1e-4f) << s.name;
        EXPECT_NEAR(lo.y, -half.y, 1e-4f) << s.name;
        EXPECT_NEAR(hi.x, half.x, 0.25f) << s.name;  // capsules are round across
    }
}

}  // namespace
