#pragma once
// Camera, light and the scene's render settings (sky, fog, ambient).
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/look.h"
#include "engine/object.h"

namespace engine {

class Camera : public Behaviour<Camera> {
public:
    static constexpr const char* kTypeName = "Camera";
    float fieldOfView = 40.f;  // vertical, degrees
    float nearClip = 0.3f, farClip = 500.f;
    Color backgroundColor{0.2f, 0.3f, 0.45f, 1};
    // Left-handed view (+z forward, +x right, +y up) and an OpenGL clip range (-1..1).
    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    // Screen pixels (origin bottom left) and depth along the view; z < 0 means behind.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    static Camera* main();  // the camera of "Main Camera", else the first active camera
};

class Light : public Behaviour<Light> {
public:
    static constexpr const char* kTypeName = "Light";
    glm::vec3 direction{-0.4f, -1.f, 0.5f};  // the way the light travels
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1.f;
};

// One per scene: sky gradient, fog and ambient light.
class Environment : public Behaviour<Environment> {
public:
    static constexpr const char* kTypeName = "Environment";
    Color skyTop{0.35f, 0.55f, 0.85f, 1}, skyBottom{0.8f, 0.88f, 0.95f, 1};
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    Color fogColor{0.75f, 0.82f, 0.9f, 1};
    float fogStart = 30.f, fogEnd = 120.f;
};

}  // namespace engine
