// Pickups: the gem an enemy drops, its collection sparkle, and the food placed in the stages.
#include <string>

#include "content/content.h"
#include "content/looks/looks.h"
#include "content/looks/model_kit.h"
#include "engine/engine.h"
#include "engine/look.h"
#include "fight/coin.h"
#include "fight/food.h"
#include "fight/idle_float.h"

namespace content {

namespace {

using looks::kit::Rgb;

void AddGem(engine::Engine& engine) {
    engine::GameObject* gem = engine.CreateTemplate("Gem");
    gem->AddComponent<game::Coin>();
    gem->AddComponent<game::IdleFloat>();
    // The gem is dropped rotated -90 about x; the model stands it back upright.
    engine::GameObject* model = engine.CreateTemplate("Model", gem);
    model->transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
    auto* look = model->AddComponent<engine::Look>();
    look->model = looks::PropModel("gem");
    look->scale = glm::vec3(1.2f);
    engine::GameObject* glint = engine.CreateTemplate("Glint", gem);
    auto* e = glint->AddComponent<engine::ParticleEmitter>();
    e->loop = true;
    e->count = 10;
    e->lifetime = 0.5f;
    e->speed = 0.4f;
    e->gravity = 0.f;
    e->size = 0.06f;
    e->sizeEnd = 0.f;
    e->color = Rgb(220, 255, 255);
    e->colorEnd = Rgb(80, 230, 255, 0);
    engine.resources().AddTemplate("Prefabs/Item/Gem", gem);
}

void AddGemEffect(engine::Engine& engine) {
    engine::GameObject* sparkle = engine.CreateTemplate("GemEffect");
    auto* burst = sparkle->AddComponent<engine::ParticleEmitter>();
    burst->count = 28;
    burst->lifetime = 0.5f;
    burst->speed = 3.5f;
    burst->spread = 180.f;
    burst->gravity = -2.f;
    burst->size = 0.1f;
    burst->sizeEnd = 0.01f;
    burst->color = Rgb(200, 255, 255);
    burst->colorEnd = Rgb(60, 200, 255, 0);
    burst->seed = 11;
    engine.resources().AddTemplate("Prefabs/Particle/GemEffect", sparkle);
}

// The visible food with its pickup box under it: eating destroys the parent, box and all.
void AddFood(engine::Engine& engine) {
    engine::GameObject* dish = engine.CreateTemplate("RiceBall");
    auto* look = dish->AddComponent<engine::Look>();
    look->model = looks::PropModel("food");
    engine::GameObject* food = engine.CreateTemplate("Food", dish);
    food->AddComponent<game::Food>();
    auto* box = food->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = {0.f, 0.5f, 0.f};
    box->size = {1.2f, 1.f, 1.2f};
    engine.resources().AddTemplate("Prefabs/Item/Food", dish);
}

}  // namespace

void RegisterPickupTemplates(engine::Engine& engine) {
    AddGem(engine);
    AddGemEffect(engine);
    AddFood(engine);
}

}  // namespace content
