// The player's templates: the four heroine models, the parent body, the hurt box and the block.
#include <string>

#include "content/content.h"
#include "content/controllers/player_controllers.h"
#include "content/looks/looks.h"
#include "engine/engine.h"
#include "fight/hitted_collider.h"
#include "player/player.h"
#include "player/player_parent.h"

namespace content {

namespace {

std::shared_ptr<const engine::AnimatorController> Controller(engine::Engine& engine, std::string_view path,
                                                             std::shared_ptr<const engine::AnimatorController> (*make)()) {
    if (auto c = engine.resources().LoadController(path)) return c;
    return make();  // controllers registered later or not at all: build our own copy
}

void AddHeroine(engine::Engine& engine, const std::string& skin,
                const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::GameObject* model = engine.CreateTemplate(skin);
    model->tag = "Player";
    model->AddComponent<game::Player>();
    model->AddComponent<engine::Animator>(controller);
    model->AddComponent<engine::Rigidbody>();
    // The attack box must be the model's first collider: landing switches off the first one.
    auto* attack = model->AddComponent<engine::BoxCollider>();
    attack->isTrigger = true;
    attack->enabled = false;
    attack->size = {0.5f, 1.59f, 0.76f};
    attack->center = {0.f, 0.81f, 0.26f};
    auto* body = model->AddComponent<engine::CapsuleCollider>();
    body->center = {0.f, 0.85f, 0.f};
    body->radius = 0.3f;
    body->height = 1.7f;
    auto* look = model->AddComponent<engine::Look>();
    look->model = looks::HeroineModel(skin);
    engine.resources().AddTemplate("Prefabs/Player/Model/" + skin, model);
}

}  // namespace

void RegisterPlayerTemplates(engine::Engine& engine) {
    auto modelController = Controller(engine, "Controllers/Player/Model", controllers::MakePlayerModelController);
    for (int i = 1; i <= 4; ++i) AddHeroine(engine, "heroine " + std::to_string(i), modelController);

    // No children of its own: the model attached by the play screen must be its first child.
    engine::GameObject* parent = engine.CreateTemplate("PlayerParent");
    parent->AddComponent<game::PlayerParent>();
    parent->AddComponent<engine::Animator>(Controller(engine, "Controllers/Player/Parent", controllers::MakePlayerParentController));
    parent->AddComponent<engine::Rigidbody>();
    engine.resources().AddTemplate("Prefabs/Player/PlayerParent", parent);

    // The hurt box: a capsule trigger under the model; walking into an enemy with it starts a hold.
    engine::GameObject* hitted = engine.CreateTemplate("HittedBox");
    hitted->tag = "PlayerHittedBox";
    hitted->AddComponent<game::HittedCollider>();
    auto* capsule = hitted->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->center = {0.f, 0.85f, 0.f};
    capsule->radius = 0.35f;
    capsule->height = 1.6f;
    engine.resources().AddTemplate("Prefabs/Player/Parts/HittedBox", hitted);

    engine::GameObject* block = engine.CreateTemplate("Block");
    engine.resources().AddTemplate("Prefabs/Player/Parts/Block", block);
}

}  // namespace content
