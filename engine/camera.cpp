/*
 * Builds the camera's view and projection matrices and uses both to map world points to pixels.
 */
#include "engine/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"

namespace engine {

glm::mat4 Camera::View() const {
    const glm::vec3 eye = transform().position();
    // Left-handed like the game's original host: looking along +z, +x is to the right.
    return glm::lookAtLH(eye, eye + transform().forward(), glm::vec3(0, 1, 0));
}

glm::mat4 Camera::Projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    auto* e = Engine::CurrentOrNull();
    const float w = e ? static_cast<float>(e->screenWidth()) : 1920.f;
    const float h = e ? static_cast<float>(e->screenHeight()) : 1080.f;
    const glm::vec4 view = View() * glm::vec4(world, 1);
    const glm::vec4 clip = Projection(w / h) * view;
    const float depth = view.z;
    // Avoids dividing by zero for a point level with the eye, where there is no projection.
    if (clip.w == 0) return {0, 0, depth};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Maps -1..1 to the screen: x of 0 gives 960 on a width of 1920. Behind the camera w is
    // negative and mirrors x and y, so callers must check z first.
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, depth};
}

Camera* Camera::main() {
    auto* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    // If that object is missing or has no Camera, the search falls through to any camera found.
    if (auto* g = e->Find("Main Camera"))
        if (auto* c = g->GetComponent<Camera>()) return c;
    return e->FindObjectOfType<Camera>();
}

}  // namespace engine
