#include "platform/meshes.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;

void Quad(MeshData& m, uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

uint16_t Add(MeshData& m, glm::vec3 corner, glm::vec3 normal) {
    m.vertices.push_back({corner, normal});
    return static_cast<uint16_t>(m.vertices.size() - 1);
}

// A sphere. With `capsule` each hemisphere takes its own y corner and the equator is doubled,
// so a radius stretches it into a capsule with a straight middle.
MeshData SphereLike(int rings, int segments, bool capsule) {
    MeshData m;
    int rows = 0;
    for (int r = 0; r <= rings; ++r) {
        const float phi = static_cast<float>(r) / rings * kPi;
        const int copies = capsule && r == rings / 2 ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy, ++rows) {
            const bool upper = r < rings / 2 || (r == rings / 2 && copy == 0);
            for (int s = 0; s <= segments; ++s) {
                const float theta = static_cast<float>(s) / segments * 2.f * kPi;
                const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
                Add(m, capsule ? glm::vec3(0.f, upper ? 1.f : -1.f, 0.f) : n, n);
            }
        }
    }
    const int row = segments + 1;
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<uint16_t>(r * row + s), b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(a + row + 1), d = static_cast<uint16_t>(a + row);
            // The rows at the poles meet in one point: half of each of their quads has no area.
            if (r == 0) m.indices.insert(m.indices.end(), {a, c, d});
            else if (r + 2 == rows) m.indices.insert(m.indices.end(), {a, b, c});
            else Quad(m, a, b, c, d);
        }
    return m;
}

// A rounded box: a sphere cut into octants, the cut planes bridged by flat faces.
MeshData RoundedBox(int kSteps) {  // quarter-circle steps per corner
    MeshData m;
    // Build per face a grid in the face's 2D coordinates: a face of the box plus its rounded
    // border comes from sweeping the normal over the corner arcs.
    // Simplest exact construction: a (2k+2) x (2k+2) grid per cube face, projected.
    const glm::vec3 axes[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // Parameter along one face axis: -1 .. 1 with the flat part collapsed, so samples are
    // [-1 (edge), arc..., 0- (flat start), 0+ (flat end), arc..., 1].
    std::vector<std::pair<float, float>> samples;  // (corner sign, arc fraction -1..1)
    for (int i = 0; i <= kSteps; ++i) samples.push_back({-1.f, -1.f + static_cast<float>(i) / kSteps});
    for (int i = 0; i <= kSteps; ++i) samples.push_back({1.f, static_cast<float>(i) / kSteps});
    const int n = static_cast<int>(samples.size());
    for (const auto& f : axes) {
        const auto base = static_cast<uint16_t>(m.vertices.size());
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                const auto [su, fu] = samples[a];
                const auto [sv, fv] = samples[b];
                // Arc fraction -1..0 maps the normal from tilted (edge) to straight (face).
                const float au = fu * (kPi / 4.f), av = fv * (kPi / 4.f);
                glm::vec3 dir = f[0] + f[1] * std::tan(au) + f[2] * std::tan(av);
                dir = glm::normalize(dir);
                const glm::vec3 corner = f[0] + f[1] * su + f[2] * sv;
                Add(m, corner, dir);
            }
        for (int a = 0; a + 1 < n; ++a)
            for (int b = 0; b + 1 < n; ++b) {
                const auto i0 = static_cast<uint16_t>(base + a * n + b);
                const auto i1 = static_cast<uint16_t>(base + (a + 1) * n + b);
                const auto i2 = static_cast<uint16_t>(base + (a + 1) * n + b + 1);
                const auto i3 = static_cast<uint16_t>(base + a * n + b + 1);
                Quad(m, i0, i1, i2, i3);
            }
    }
    return m;
}

MeshData Box() {
    MeshData m;
    const glm::vec3 axes[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : axes) {
        const uint16_t a = Add(m, f[0] - f[1] - f[2], f[0]);
        const uint16_t b = Add(m, f[0] + f[1] - f[2], f[0]);
        const uint16_t c = Add(m, f[0] + f[1] + f[2], f[0]);
        const uint16_t d = Add(m, f[0] - f[1] + f[2], f[0]);
        Quad(m, a, b, c, d);
    }
    return m;
}

// Along y from -1 to 1; `topRadius` 0 gives a cone.
MeshData Lathe(float topRadius, int segments) {
    MeshData m;
    const float slope = (1.f - topRadius) / 2.f;  // radius lost per unit of height
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / segments * 2.f * kPi;
        const float c = std::cos(t), sn = std::sin(t);
        const glm::vec3 n = glm::normalize(glm::vec3(c, slope, sn));
        Add(m, {c, -1.f, sn}, n);
        Add(m, {c * topRadius, 1.f, sn * topRadius}, n);
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<uint16_t>(s * 2);
        // A cone's top edge is its tip: only the half of each side quad below it has area.
        if (topRadius <= 0) m.indices.insert(m.indices.end(), {a, static_cast<uint16_t>(a + 3), static_cast<uint16_t>(a + 2)});
        else Quad(m, a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 3), static_cast<uint16_t>(a + 2));
    }
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap ? 1.f : -1.f, r = cap ? topRadius : 1.f;
        if (r <= 0) continue;
        const glm::vec3 n(0, y, 0);
        const uint16_t center = Add(m, {0, y, 0}, n);
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / segments * 2.f * kPi;
            Add(m, {std::cos(t) * r, y, std::sin(t) * r}, n);
        }
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<uint16_t>(center + 1 + s);
            if (cap) m.indices.insert(m.indices.end(), {center, static_cast<uint16_t>(a + 1), a});
            else m.indices.insert(m.indices.end(), {center, a, static_cast<uint16_t>(a + 1)});
        }
    }
    return m;
}

}  // namespace

MeshData BuildMesh(engine::Shape shape, int detail) {
    detail = detail < 0 ? 0 : detail >= kMeshDetails ? kMeshDetails - 1 : detail;
    static constexpr int kRings[kMeshDetails] = {4, 6, 10, 16}, kSegments[kMeshDetails] = {6, 9, 16, 40};
    static constexpr int kCorner[kMeshDetails] = {0, 1, 3, 5};
    switch (shape) {
        case engine::Shape::Box: return Box();
        // The tiniest rounded box is a plain box (drawn with radius 0).
        case engine::Shape::RoundedBox: return detail == 0 ? Box() : RoundedBox(kCorner[detail]);
        case engine::Shape::Sphere: return SphereLike(kRings[detail], kSegments[detail], false);
        case engine::Shape::Capsule: return SphereLike(kRings[detail], kSegments[detail], true);
        case engine::Shape::Cylinder: return Lathe(1.f, kSegments[detail]);
        case engine::Shape::Cone: return Lathe(0.f, kSegments[detail]);
    }
    return Box();
}

}  // namespace platform
