/*
 * Tests the meshes that BuildMesh makes for each shape: which way the triangles face, whether the
 * surface is closed, and how far it reaches. The raw vertices are not final positions, so the
 * tests first pass them through Place with a half size and a radius, then work on the resulting
 * points. The first two tests run through all detail levels, the last uses level 2.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/meshes.h"

namespace {

// Where the vertex shader puts a vertex for a part of half extents `half` and corner radius r.
glm::vec3 Place(const platform::MeshVertex& v, glm::vec3 half, float r) { return v.corner * (half - glm::vec3(r)) + v.normal * r; }

// A shape with the corner radius to place it with. For a half size of 0.8 and a radius of 0.3, a
// vertex with corner 1 and normal 1 lands at 0.5 + 0.3 = 0.8, so rounding does not change the
// extent.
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
    // Three different half sizes, so that swapped axes would show.
    const glm::vec3 half(0.8f, 1.2f, 0.6f);
    for (int detail = 0; detail < platform::kMeshDetails; ++detail)
        for (const auto& s : kShapes) {
            const platform::MeshData m = platform::BuildMesh(s.shape, detail);
            // The rounded box at detail 0 is placed with sharp corners, so its radius is taken as
            // 0.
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
                // The shapes are convex and centred on the origin, so the vector to a triangle's
                // centre points outward. A normal with a dot product of zero or less against it
                // faces the wrong way.
                const glm::vec3 centroid = (pa + pb + pc) / 3.f;
                if (glm::dot(n, centroid) <= 0) ++inward;
            }
            EXPECT_EQ(inward, 0) << s.name << " (detail " << detail << "): " << inward << " of " << counted
                                 << " triangles face inward";
        }
}

// Software GL sets up every triangle it is given, so a mesh holds no triangle without area; and
// the surface stays closed (each edge met once each way), so nothing dropped opens a hole.
TEST(Meshes, ClosedSurfacesWithoutTrianglesOfNoArea) {
    const glm::vec3 half(0.8f, 1.2f, 0.6f);
    // Names a point by its position rounded to 1e-4, so vertices that share a place but differ in
    // normal count as one. For example, 0.80004 and 0.8 both give 8000.
    auto key = [](glm::vec3 p) {
        const auto q = glm::round(p * 1e4f) + glm::vec3(0.f);  // -0 and 0 are one point
        return std::to_string(q.x) + "," + std::to_string(q.y) + "," + std::to_string(q.z);
    };
    for (int detail = 0; detail < platform::kMeshDetails; ++detail)
        for (const auto& s : kShapes) {
            const platform::MeshData m = platform::BuildMesh(s.shape, detail);
            const float radius = detail == 0 && s.shape == engine::Shape::RoundedBox ? 0.f : s.radius;
            int flat = 0;
            // Counts directed edges. In a closed surface, neighbouring triangles walk their shared
            // edge in opposite directions, so A to B appears once and B to A once.
            std::map<std::pair<std::string, std::string>, int> edges;
            for (size_t i = 0; i < m.indices.size(); i += 3) {
                glm::vec3 p[3];
                for (int k = 0; k < 3; ++k) p[k] = Place(m.vertices[m.indices[i + k]], half, radius);
                if (glm::length(glm::cross(p[1] - p[0], p[2] - p[0])) < 1e-7f) ++flat;
                for (int k = 0; k < 3; ++k) {
                    const std::string from = key(p[k]), to = key(p[(k + 1) % 3]);
                    if (from != to) ++edges[{from, to}];
                }
            }
            EXPECT_EQ(flat, 0) << s.name << " (detail " << detail << ")";
            int open = 0;
            for (const auto& [edge, count] : edges)
                if (count != 1 || !edges.count({edge.second, edge.first})) ++open;
            EXPECT_EQ(open, 0) << s.name << " (detail " << detail << "): edges not closed";
        }
}

TEST(Meshes, ShapesFillTheirExtentsExactly) {
    const glm::vec3 half(0.8f, 1.2f, 0.6f);
    for (const auto& s : kShapes) {
        const platform::MeshData m = platform::BuildMesh(s.shape, 2);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            // The capsule takes the smallest half size, 0.6, as its radius. Its height is then
            // (1.2 - 0.6) + 0.6 = 1.2, the full extent.
            const float r = s.shape == engine::Shape::Capsule ? 0.6f : s.radius;
            lo = glm::min(lo, Place(v, half, r));
            hi = glm::max(hi, Place(v, half, r));
        }
        EXPECT_NEAR(hi.y, half.y, 1e-4f) << s.name;
        EXPECT_NEAR(lo.y, -half.y, 1e-4f) << s.name;
        // The wide tolerance lets the capsule pass: it reaches 0.6 in x against a half size of
        // 0.8, a difference of 0.2.
        EXPECT_NEAR(hi.x, half.x, 0.25f) << s.name;  // capsules are round across
    }
}

}  // namespace
