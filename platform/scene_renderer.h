#pragma once
// Draws the 3D scene: sky, lit rounded shapes of every Look (rigs posed from their animator),
// soft blob shadows on the ground and particles. Parts are batched per shape and drawn
// instanced, so a crowded stage costs a handful of draw calls.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/look.h"
#include "platform/gl_api.h"

namespace engine { class Engine; }

namespace platform {

class SceneRenderer {
public:
    bool Init();  // false after logging when shaders fail
    void Shutdown();
    void Draw(engine::Engine& engine, int width, int height);
    // What the last picture asked of the GL: software GL pays per instance vertex and triangle.
    struct Stats {
        int draws = 0, instances = 0;
        long vertices = 0, triangles = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    struct PartInstance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 shape;  // half extents, corner radius
        glm::vec4 extra;  // emissive
    };
    struct ShadowInstance {
        glm::vec4 disc;   // x, z, radius, strength
        float y = 0;      // the floor it lies on
    };
    struct ParticleInstance {
        glm::vec4 position;  // xyz, size
        glm::vec4 color;
    };
    struct MeshGpu {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    static constexpr int kShapeCount = 6;
    static constexpr int kMeshCount = kShapeCount * 4;  // by detail: tiny, small, close, huge

    void CollectLook(const engine::Look& look, const glm::mat4& world, float groundY);
    // Whether a sphere reaches into the view: parts and fighters wholly outside it are skipped,
    // as a stage strip is many screens long and software GL pays for every vertex.
    bool InView(const glm::vec3& center, float radius) const;
    int MeshFor(engine::Shape shape, const glm::vec3& center, const glm::vec3& half) const;
    void DrawSky(engine::Engine& engine);

    GLuint partProgram_ = 0, skyProgram_ = 0, shadowProgram_ = 0, particleProgram_ = 0;
    std::array<MeshGpu, kMeshCount> meshes_{};
    GLuint instanceVbo_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, shadowVbo_ = 0, particleVao_ = 0, particleVbo_ = 0, skyVao_ = 0;
    void DrawParts(int first, int last);  // the instance lists first .. last - 1
    // Opaque parts by mesh, then the see-through ones (glass, nets) by mesh: those draw after
    // the sky so that what lies behind them shows through.
    std::array<std::vector<PartInstance>, kMeshCount * 2> parts_;
    glm::vec3 eye_{0.f};
    std::array<glm::vec4, 6> frustum_{};  // inward planes (xyz normal, w offset)
    float focalPx_ = 1000;  // pixels per unit at distance 1
    std::vector<ShadowInstance> shadows_;
    std::vector<ParticleInstance> particles_;
    std::array<GLsizei, kMeshCount> meshVertices_{};
    Stats stats_;
};

}  // namespace platform
