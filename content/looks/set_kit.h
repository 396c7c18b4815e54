#pragma once
// Placing a scene's set: ground, backdrop pieces, props, light and sky (internal to the looks
// library). Every object is named "Set/..." and carries only looks.
#include <memory>
#include <string_view>

#include "content/looks/model_kit.h"
#include "engine/camera.h"

namespace engine { class Engine; class GameObject; }

namespace content::looks::kit {

using ModelPtr = std::shared_ptr<const engine::Model>;

struct Lighting {
    engine::Color skyTop, skyBottom, ambient, fog;
    float fogStart = 30, fogEnd = 120;
    glm::vec3 lightDirection{-0.4f, -1.f, 0.5f};
    engine::Color lightColor{1, 0.97f, 0.9f, 1};
    float intensity = 1.f;
};

// A fixed pseudo-random value in [0, 1) for index i: the same set every time, no engine Random.
float Wobble(int i);

class SetBuilder {
public:
    explicit SetBuilder(engine::Engine& engine) : engine_(engine) {}

    // Large pieces (ground, walls, sky things) cast no blob shadow.
    engine::GameObject* Piece(std::string_view name, ModelPtr model, glm::vec3 position = glm::vec3(0.f),
                              float yaw = 0, glm::vec3 scale = glm::vec3(1.f));
    engine::GameObject* Prop(std::string_view prop, glm::vec3 position, float yaw = 0, float scale = 1);
    // The prop every `step` from x0 to x1 at depth z, nudged by a fixed pattern (jitter in units
    // along x and z, a little yaw and size) so rows do not look stamped.
    void Row(std::string_view prop, float x0, float x1, float step, float z, float jitter = 0, float scale = 1, float yaw = 0);
    void Light(const Lighting& l);
    // Looping drifting particles (petals, dust, embers, snow) across the whole stage.
    void Drift(std::string_view name, glm::vec3 position, engine::Color color, float gravity, float size, int count);
    // A rigged figure looping one clip of the pose library (menus only: it has no game parts).
    engine::GameObject* Posed(std::string_view name, ModelPtr model, std::string_view clip, float seconds, glm::vec3 position, float yaw);

private:
    engine::Engine& engine_;
    int serial_ = 0;
};

// A flat slab whose top is at `top` spanning x0..x1, z0..z1.
void AddSlab(Shapes& s, float x0, float x1, float z0, float z1, float top, float thickness, engine::Color c);

}  // namespace content::looks::kit
