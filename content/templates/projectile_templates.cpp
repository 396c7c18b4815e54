// Enemy projectiles: an arrow, two bullets, three fireballs, a thrown knife and the test shot.
// Each copy is launched along its forward axis (+z) by the shooter, who also destroys it; the
// projectile itself only needs its hit handling, a body to fly and a trigger to touch with.
#include <string>

#include "content/content.h"
#include "content/looks/looks.h"
#include "content/looks/model_kit.h"
#include "engine/engine.h"
#include "engine/look.h"
#include "fight/bullet.h"

namespace content {

namespace {

using engine::Color;
using looks::kit::Rgb;

struct Trail {  // the glow the shot carries
    int count;
    float lifetime;
    float size;
    Color color, colorEnd;
};

// A blade pointing along +z with its grip behind.
std::shared_ptr<const engine::Model> KnifeModel() {
    static const auto knife = [] {
        looks::kit::Shapes s("knife");
        s.Box({0, 0, 0.12f}, {0.03f, 0.09f, 0.32f}, Rgb(214, 220, 230)).emissive = 0.2f;
        s.Spike({0, 0, 0.32f}, {0.03f, 0.09f, 0.09f}, Rgb(214, 220, 230), {90, 0, 0});
        s.Box({0, 0, -0.06f}, {0.05f, 0.16f, 0.03f}, Rgb(90, 90, 96));
        s.Round({0, 0, -0.16f}, {0.05f, 0.06f, 0.18f}, Rgb(70, 40, 24));
        return s.Done();
    }();
    return knife;
}

engine::GameObject* AddProjectile(engine::Engine& engine, const char* name, std::shared_ptr<const engine::Model> model,
                                  Color tint, glm::vec3 scale, glm::vec3 hitSize, const Trail* trail,
                                  bool faceCamera = false) {
    engine::GameObject* shot = engine.CreateTemplate(name);
    shot->AddComponent<game::Bullet>();
    shot->AddComponent<engine::Rigidbody>();
    auto* box = shot->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = hitSize;
    // A flat shape turned a quarter about y shows its face whichever way (90 or 270) it flies.
    engine::GameObject* shape = shot;
    if (faceCamera) {
        shape = engine.CreateTemplate("Shape", shot);
        shape->transform().SetLocalYaw(90.f);
    }
    auto* look = shape->AddComponent<engine::Look>();
    look->model = std::move(model);
    look->tint = tint;
    look->scale = scale;
    look->castShadow = false;
    if (trail) {
        engine::GameObject* tail = engine.CreateTemplate("Trail", shot);
        auto* e = tail->AddComponent<engine::ParticleEmitter>();
        e->loop = true;
        e->count = trail->count;
        e->lifetime = trail->lifetime;
        // Particles ride with their emitter, and a copy may fly either way: a flickering halo
        // around the shot reads as its wake without knowing which way it flies.
        e->speed = 0.5f;
        e->spread = 180.f;
        e->direction = {0, 1, 0};
        e->gravity = 0.f;
        e->size = trail->size;
        e->sizeEnd = 0.01f;
        e->color = trail->color;
        e->colorEnd = trail->colorEnd;
    }
    engine.resources().AddTemplate(std::string("Prefabs/Bullet/") + name, shot);
    return shot;
}

}  // namespace

void RegisterProjectileTemplates(engine::Engine& engine) {
    const Color plain{1, 1, 1, 1};
    const Trail streak{30, 0.15f, 0.05f, Rgb(255, 250, 220, 200), Rgb(255, 250, 220, 0)};
    const Trail tracer{60, 0.12f, 0.07f, Rgb(255, 220, 120), Rgb(255, 120, 40, 0)};
    const Trail witchFire{70, 0.35f, 0.22f, Rgb(170, 255, 110), Rgb(40, 120, 30, 0)};
    const Trail boneFire{70, 0.35f, 0.22f, Rgb(210, 140, 255), Rgb(80, 20, 140, 0)};
    const Trail magic{90, 0.4f, 0.16f, Rgb(150, 220, 255), Rgb(90, 60, 255, 0)};

    AddProjectile(engine, "testBullet", looks::PropModel("bullet"), plain, glm::vec3(1.f), {0.3f, 0.3f, 0.3f}, &tracer);
    AddProjectile(engine, "Arrow_1", looks::PropModel("arrow"), plain, glm::vec3(1.f), {0.2f, 0.2f, 0.9f}, &streak);
    AddProjectile(engine, "Bullet_1", looks::PropModel("bullet"), plain, glm::vec3(0.6f), {0.2f, 0.2f, 0.4f}, &tracer);
    // The robot's shot glows cold, not like a gun's tracer.
    AddProjectile(engine, "Bullet_2", looks::PropModel("bullet"), Rgb(140, 220, 255), glm::vec3(0.9f), {0.25f, 0.25f, 0.5f},
                  &magic);
    AddProjectile(engine, "FireBall_1", looks::PropModel("fireball"), Rgb(170, 255, 140), glm::vec3(1.f), {0.5f, 0.5f, 0.5f},
                  &witchFire);
    AddProjectile(engine, "FireBall_2", looks::PropModel("fireball"), Rgb(220, 160, 255), glm::vec3(1.f), {0.5f, 0.5f, 0.5f},
                  &boneFire);
    AddProjectile(engine, "FireBall_3", looks::PropModel("spark"), Rgb(170, 220, 255), glm::vec3(0.8f), {0.5f, 0.5f, 0.5f},
                  &magic, true);
    AddProjectile(engine, "Knife_1", KnifeModel(), plain, glm::vec3(1.3f), {0.15f, 0.2f, 0.6f}, &streak);
}

}  // namespace content
