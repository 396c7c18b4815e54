/*
 * Turns placement calls into engine objects, setting where each one stands and attaching the
 * component that makes it a model, a light, a sky or a particle source. Row places its copies
 * through Prop, and Posed builds on Piece before adding an animator. Row and Drift draw on one
 * running counter, so the order of calls on a builder decides how later rows scatter and how later
 * particles are seeded.
 */
#include "content/looks/set_kit.h"

#include <cmath>
#include <map>
#include <string>

#include "content/looks/looks.h"
#include "engine/animator.h"
#include "engine/engine.h"

namespace content::looks::kit {

using namespace engine;

float Wobble(int i) {
    // Subtracting the floor brings negative values into range too: -3.25 becomes -3.25 + 4 = 0.75.
    const float v = std::sin(static_cast<float>(i) * 12.9898f + 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

GameObject* SetBuilder::Piece(std::string_view name, ModelPtr model, glm::vec3 position, float yaw, glm::vec3 scale) {
    GameObject* g = engine_.CreateObject("Set/" + std::string(name));
    g->transform().localPosition = position;
    if (yaw != 0) g->transform().SetLocalYaw(yaw);
    auto* look = g->AddComponent<Look>();
    look->model = std::move(model);
    look->scale = scale;
    look->castShadow = false;
    return g;
}

GameObject* SetBuilder::Prop(std::string_view prop, glm::vec3 position, float yaw, float scale) {
    GameObject* g = engine_.CreateObject("Set/Prop/" + std::string(prop));
    g->transform().localPosition = position;
    if (yaw != 0) g->transform().SetLocalYaw(yaw);
    auto* look = g->AddComponent<Look>();
    look->model = PropModel(prop);
    look->scale = glm::vec3(scale);
    // Things on walls or hanging in the air would drop a blob on the floor below them.
    for (std::string_view mounted : {"blackboard", "window", "door", "banner", "lifebuoy", "hanging lamp"})
        if (prop == mounted) look->castShadow = false;
    return g;
}

void SetBuilder::Row(std::string_view prop, float x0, float x1, float step, float z, float jitter, float scale, float yaw) {
    // The slack of 1e-3 keeps the last copy when repeated float additions land just past x1. The
    // step must be positive or the loop cannot end. From 4 to 160 by 26 gives seven copies.
    for (float x = x0; x <= x1 + 1e-3f; x += step) {
        const int i = serial_++;
        const float dx = (Wobble(i) - 0.5f) * jitter;
        // The large index shifts give depth, size and turn their own values for the same copy.
        // With jitter 4, x moves by up to 2 either way and z by up to 1.
        const float dz = (Wobble(i + 7919) - 0.5f) * jitter * 0.5f;
        // Zero jitter keeps the exact scale and yaw; otherwise the size runs from 0.85 to 1.15 of
        // scale and the yaw shifts by up to 20 degrees either way.
        const float s = jitter > 0 ? scale * (0.85f + 0.3f * Wobble(i + 104729)) : scale;
        const float a = jitter > 0 ? yaw + (Wobble(i + 31337) - 0.5f) * 40.f : yaw;
        Prop(prop, {x + dx, 0, z + dz}, a, s);
    }
}

void SetBuilder::Light(const Lighting& l) {
    auto* lg = engine_.CreateObject("Set/Light");
    // The engine:: prefix is needed because the member function Light hides the type's name in
    // here.
    auto* light = lg->AddComponent<engine::Light>();
    light->direction = l.lightDirection;
    light->color = l.lightColor;
    light->intensity = l.intensity;
    auto* eg = engine_.CreateObject("Set/Environment");
    auto* env = eg->AddComponent<Environment>();
    env->skyTop = l.skyTop;
    env->skyBottom = l.skyBottom;
    env->ambient = l.ambient;
    env->fogColor = l.fog;
    env->fogStart = l.fogStart;
    env->fogEnd = l.fogEnd;
}

void SetBuilder::Drift(std::string_view name, glm::vec3 position, Color color, float gravity, float size, int count) {
    auto* g = engine_.CreateObject("Set/" + std::string(name));
    g->transform().localPosition = position;
    auto* p = g->AddComponent<ParticleEmitter>();
    p->loop = true;
    p->count = count;
    p->lifetime = 6.f;
    p->speed = 0.6f;
    p->spread = 180.f;
    p->direction = {0.3f, -1.f, 0};
    p->gravity = gravity;
    p->size = size;
    p->sizeEnd = size * 0.7f;
    p->color = color;
    p->colorEnd = {color.r, color.g, color.b, 0};
    p->seed = static_cast<uint32_t>(7 + serial_++);
}

GameObject* SetBuilder::Posed(std::string_view name, ModelPtr model, std::string_view clip, float seconds, glm::vec3 position, float yaw) {
    // One controller per clip, made once: the state loops its pose track and nothing else.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    // The map outlives any one builder, and its std::less<> lets this search use the string_view
    // without making a string.
    auto it = controllers.find(clip);
    if (it == controllers.end()) {
        auto c = std::make_shared<AnimationClip>();
        c->name = std::string(clip);
        c->length = seconds;
        c->loop = true;
        c->pose = PoseFor(clip);
        AnimatorState state;
        state.name = std::string(clip);
        state.clip = c;
        AnimatorLayer layer;
        layer.defaultState = state.name;
        layer.states.push_back(state);
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "Set/" + std::string(clip);
        controller->layers.push_back(layer);
        it = controllers.emplace(std::string(clip), controller).first;
    }
    GameObject* g = Piece(name, std::move(model), position, yaw);
    // Piece switches the shadow off for scenery, so a figure has to switch it back on.
    g->GetComponent<Look>()->castShadow = true;
    g->AddComponent<Animator>(it->second)->applyRootMotion = false;
    return g;
}

void AddSlab(Shapes& s, float x0, float x1, float z0, float z1, float top, float thickness, Color c) {
    // Box takes a centre and a full size: top 0 with thickness 0.4 is centred at -0.2 and fills
    // -0.4 to 0.
    s.Box({(x0 + x1) * 0.5f, top - thickness * 0.5f, (z0 + z1) * 0.5f}, {x1 - x0, thickness, z1 - z0}, c);
}

}  // namespace content::looks::kit
