// The enemies' templates: the body every spawned model is wrapped in, the 57 kinds' models with
// their hurt, melee-range and long-range boxes, and the information panel above the fight.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "content/templates/rect_kit.h"

#include "content/content.h"
#include "content/controllers/enemy_controllers.h"
#include "content/looks/enemy_looks.h"
#include "content/scenes/ui_kit.h"
#include "enemies/detect_box.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_ai_parent.h"
#include "enemies/enemy_kind.h"
#include "enemies/enemy_move_table.h"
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

// Every box of an enemy sits on this layer, which ignores itself: what the boxes look for is the
// heroine (her hurt box, her attack box, her hold), never another enemy, so crowds make no contacts.
constexpr int kEnemyLayer = 8;

// The boxes decide the fighting distances. The model faces its local +z (yaw 90° is +x), so
// local z is along the stage and local x is depth. The heroine's hurt capsule (radius 0.35)
// touches a box when its centre comes within 0.35 of it, so each box reaches 0.35 further.
//
// Her punch box reaches 0.99 along the stage and 0.6 in depth from her centre to the enemy's hurt
// box; the enemy's hurt capsule is wide (0.5) so that her blows land from 1.14 along and 0.75 in
// depth. The enemy's attack box reaches 0.75 along and 0.5 in depth, and its
// melee-range box, where it decides to attack, lies inside that by 0.15 along and 0.09 in depth:
// every chain it starts can land, it decides only well inside her reach, and she, stepping in,
// strikes first. Without that edge a fresh heroine (no hearts, ten blows a game) lost most
// exchanges against a crowd.
constexpr float kHurtRadius = 0.5f;
constexpr float kAttackLength = 0.4f;    // along the stage, from the model forward
constexpr float kAttackHalfDepth = 0.15f;
constexpr float kDecideMargin = 0.15f;   // along the stage, at the far end
constexpr float kDecideHalfDepth = 0.06f;
constexpr float kPhysicsStep = 0.02f;

struct Span {
    float from = 0, to = 0;  // local z
};

// Where the attack box lies, along the stage, while the kind's first moves pulse: a charging
// move carries it forward with the body's "Rush". Both first moves (punch and kick are chosen
// at random) must reach, so it is the part their pulses share.
Span AttackReach(const std::string& kind) {
    Span still{0.f, kAttackLength};
    const game::EnemyMoveTable* table = game::FindEnemyMoveTable(kind);
    if (!table) return still;
    std::optional<Span> shared;
    for (const game::EnemyMoveRow& row : table->rows) {
        if (std::ranges::find_if(row.nodes, [](int n) { return n < 10; }) == row.nodes.end()) continue;
        const bool charges = row.body && std::string_view(row.body) == "Rush";
        Span covered{1e9f, -1e9f};
        float t = 0;
        for (float wait : row.pulses) {
            t += wait;  // the box is on for one step; the contact is seen at the step after
            const float carried = charges ? controllers::RushCarriedAfter(t + kPhysicsStep) : 0.f;
            covered.from = std::min(covered.from, carried);
            covered.to = std::max(covered.to, carried + kAttackLength);
            t += kPhysicsStep;
        }
        if (row.pulses.empty()) covered = still;
        shared = shared ? Span{std::max(shared->from, covered.from), std::min(shared->to, covered.to)} : covered;
    }
    if (!shared || shared->to - shared->from < kAttackLength) return still;
    return *shared;
}

void AddParts(engine::Engine& engine, engine::GameObject* model, const std::string& kind, bool shoots) {
    engine::GameObject* hitted = engine.CreateTemplate("HittedBox", model);
    hitted->tag = "Enemy";
    hitted->layer = kEnemyLayer;
    auto* hurt = hitted->AddComponent<engine::CapsuleCollider>();
    hurt->isTrigger = true;
    hurt->center = {0.f, 0.85f, 0.f};
    hurt->radius = kHurtRadius;
    hurt->height = 1.7f;

    // Melee range: the player's hurt box inside it is within reach of the attack box.
    const Span reach = AttackReach(kind);
    const float from = reach.from > 0.f ? reach.from + 0.05f : reach.from;
    const float to = reach.to - kDecideMargin;
    engine::GameObject* detect = engine.CreateTemplate("DetectBox", model);
    detect->tag = "Enemy";
    detect->layer = kEnemyLayer;
    detect->AddComponent<game::DetectBox>();
    auto* near = detect->AddComponent<engine::BoxCollider>();
    near->isTrigger = true;
    near->center = {0.f, 0.9f, (from + to) / 2.f};
    near->size = {2.f * kDecideHalfDepth, 1.6f, to - from};

    if (!shoots) return;
    // Long range: not tagged "Enemy", so a boss's clearing of the field leaves it to its model.
    engine::GameObject* shot = engine.CreateTemplate("ShotBox", model);
    shot->layer = kEnemyLayer;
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
    model->layer = kEnemyLayer;
    // First script component: the combo manager's and the health record's routines run on it.
    auto* ai = model->AddComponent<game::EnemyAi>();
    ai->enabled = !boss;  // a boss fights once its meeting conversation is over
    model->AddComponent<engine::Animator>(controller);
    auto* attack = model->AddComponent<engine::BoxCollider>();
    attack->isTrigger = true;
    attack->enabled = false;
    attack->center = {0.f, 0.9f, kAttackLength / 2.f};
    attack->size = {2.f * kAttackHalfDepth, 1.6f, kAttackLength};
    if (boss) model->AddComponent<game::Npc>();
    looks::AddEnemyLook(*model, name);
    AddParts(engine, model, kind, game::EnemyKind::Shoots(kind));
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
    engine.physics().IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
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
