// The enemies' templates: the body every spawned model is wrapped in, the 57 kinds' models with
// their hurt, melee-range and long-range boxes, and the information panel above the fight.
#include <string>
#include "content/templates/rect_kit.h"

#include "content/content.h"
#include "content/controllers/enemy_controllers.h"
#include "content/looks/enemy_looks.h"
#include "content/scenes/ui_kit.h"
#include "enemies/detect_box.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_ai_parent.h"
#include "enemies/enemy_kind.h"
#include "enemies/shot_box.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "stages/npc.h"

namespace content {

namespace {

using Controller = std::shared_ptr<const engine::AnimatorController>;

Controller Load(engine::Engine& engine, std::string_view path, Controller (*make)()) {
    if (auto c = engine.resources().LoadController(path)) return c;
    return make();  // controllers registered later or not at all: build our own copy
}

// The boxes decide the fighting distances. The model faces its local +z (yaw 90° is +x), so
// local z is along the stage and local x is depth.
void AddParts(engine::Engine& engine, engine::GameObject* model, bool shoots) {
    engine::GameObject* hitted = engine.CreateTemplate("HittedBox", model);
    hitted->tag = "Enemy";
    auto* hurt = hitted->AddComponent<engine::CapsuleCollider>();
    hurt->isTrigger = true;
    hurt->center = {0.f, 0.85f, 0.f};
    hurt->radius = 0.35f;
    hurt->height = 1.7f;

    // Melee range: the player's hurt box inside it is within reach of the attack box.
    engine::GameObject* detect = engine.CreateTemplate("DetectBox", model);
    detect->tag = "Enemy";
    detect->AddComponent<game::DetectBox>();
    auto* near = detect->AddComponent<engine::BoxCollider>();
    near->isTrigger = true;
    near->center = {0.f, 0.9f, 0.f};
    near->size = {0.8f, 1.6f, 1.6f};

    if (!shoots) return;
    // Long range: not tagged "Enemy", so a boss's clearing of the field leaves it to its model.
    engine::GameObject* shot = engine.CreateTemplate("ShotBox", model);
    shot->AddComponent<game::ShotBox>();
    auto* far = shot->AddComponent<engine::BoxCollider>();
    far->isTrigger = true;
    far->center = {0.f, 0.9f, 0.f};
    far->size = {0.8f, 1.6f, 14.f};
}

void AddEnemyModel(engine::Engine& engine, const std::string& name, const Controller& controller) {
    std::string kind = name + "(Clone)";
    bool boss = game::EnemyKind::IsBoss(kind);
    engine::GameObject* model = engine.CreateTemplate(name);
    model->tag = "Enemy";
    // First script component: the combo manager's and the health record's routines run on it.
    auto* ai = model->AddComponent<game::EnemyAi>();
    ai->enabled = !boss;  // a boss fights once its meeting conversation is over
    model->AddComponent<engine::Animator>(controller);
    auto* attack = model->AddComponent<engine::BoxCollider>();
    attack->isTrigger = true;
    attack->enabled = false;
    attack->center = {0.f, 0.9f, 0.5f};
    attack->size = {0.6f, 1.6f, 1.0f};
    if (boss) model->AddComponent<game::Npc>();
    looks::AddEnemyLook(*model, name);
    AddParts(engine, model, game::EnemyKind::Shoots(kind));
    engine.resources().AddTemplate("Prefabs/Enemy/Model/" + name, model);
}

// Under the gems and the shop button at the top right; the latest hit enemy's panel is on top.
void AddEnemyInfoPanel(engine::Engine& engine) {
    engine::GameObject* panel = engine.CreateTemplate("EnemyInfoPanel");
    auto* root = AddRect(panel, {1.f, 1.f}, {-30.f, -140.f}, {560.f, 110.f});
    root->pivot = {1.f, 1.f};

    engine::GameObject* portraitPanel = engine.CreateTemplate("EnemyPortraitPanel", panel);
    AddRect(portraitPanel, {0.f, 0.5f}, {55.f, 0.f}, {104.f, 104.f});
    auto* frame = portraitPanel->AddComponent<engine::Image>();
    frame->color = ui::palette::kOutline;
    frame->cornerRadius = 16;
    frame->borderColor = ui::palette::kGold;
    frame->borderWidth = 4;
    engine::GameObject* portrait = engine.CreateTemplate("Portrait", portraitPanel);
    AddRect(portrait, {0.5f, 0.5f}, {0.f, 0.f}, {88.f, 88.f});
    auto* face = portrait->AddComponent<engine::Image>();
    face->color = engine::Color::Rgb255(120, 110, 130);
    face->cornerRadius = 12;

    engine::GameObject* healthPanel = engine.CreateTemplate("EnemyHealthPanel", panel);
    AddRect(healthPanel, {0.f, 0.5f}, {335.f, 0.f}, {430.f, 52.f});
    auto* back = healthPanel->AddComponent<engine::Image>();
    back->color = ui::palette::kOutline;
    back->cornerRadius = 12;
    engine::GameObject* bar = engine.CreateTemplate("HorizontalBox", healthPanel);
    AddRect(bar, {0.5f, 0.5f}, {0.f, 0.f}, {412.f, 34.f});
    auto* progress = bar->AddComponent<engine::ProgressBar>();
    progress->fillColor = ui::palette::kPink;

    engine.resources().AddTemplate("Prefabs/EnemyInfoPanel", panel);
}

}  // namespace

void RegisterEnemyTemplates(engine::Engine& engine) {
    // No children of its own: the stage flow attaches the model as its first child.
    engine::GameObject* body = engine.CreateTemplate("EnemyParent");
    body->AddComponent<game::enemyAiParent>();
    body->AddComponent<engine::Animator>(Load(engine, "Controllers/Enemy/Body", controllers::MakeEnemyBodyController));
    engine.resources().AddTemplate("Prefabs/Enemy/EnemyParent", body);

    Controller model = Load(engine, "Controllers/Enemy/Model", controllers::MakeEnemyModelController);
    for (const std::string& name : looks::EnemyKindNames()) AddEnemyModel(engine, name, model);

    AddEnemyInfoPanel(engine);
}

}  // namespace content
