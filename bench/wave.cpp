/*
 * Boots a stage with logging quieted and fills it with copies of that stage's own enemies, giving
 * a benchmark a fight to time. BootStage comes first: the other functions find the heroine and the
 * stage manager in the engine it returns, and do nothing or give 0 when these are absent.
 * SpawnWave adds bodies and LiveEnemies counts them, so a caller can top the field up by the
 * difference.
 */
#include "bench/wave.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/content.h"
#include "enemies/enemy_ai.h"
#include "player/player.h"
#include "stages/stage_manager.h"

namespace bench {
namespace {

// Lists each template once, in the order the steps first use it. The pointers are borrowed from
// the stage's step list, so they must not outlive it.
std::vector<engine::GameObject*> WaveTemplates(game::StageManager& sm) {
    std::vector<engine::GameObject*> out;
    if (const game::Stage* stage = sm.CurrentStage())
        for (const auto& step : stage->stepList)
            for (const auto& t : step.enemy)
                if (t && std::find(out.begin(), out.end(), t.get()) == out.end()) out.push_back(t.get());
    return out;
}

engine::GameObject* Heroine(const engine::Engine& e) { return e.FindWithTag("Player"); }

}  // namespace

std::unique_ptr<engine::Engine> BootStage(int n, int screenWidth, int screenHeight) {
    engine::Log::SetQuiet(true);
    engine::EngineConfig config;
    config.screenWidth = screenWidth;
    config.screenHeight = screenHeight;
    auto e = std::make_unique<engine::Engine>(config);
    content::Register(*e);
    if (!content::Boot(*e, "Stage " + std::to_string(n))) return nullptr;
    // Waits at most 600 frames for the heroine and stops as soon as she is found. A further 30
    // frames then run before the caller gets the engine.
    for (int i = 0; i < 600 && !Heroine(*e); ++i) e->Frame();
    if (!Heroine(*e)) return nullptr;
    for (int i = 0; i < 30; ++i) e->Frame();
    return e;
}

int SpawnWave(engine::Engine& e, int count) {
    auto* sm = e.FindObjectOfType<game::StageManager>();
    engine::GameObject* heroine = Heroine(e);
    if (!sm || !sm->enemyParent || !heroine) return 0;
    const auto templates = WaveTemplates(*sm);
    if (templates.empty()) return 0;
    const glm::vec3 at = heroine->transform().position();
    int made = 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* body = e.Instantiate(*sm->enemyParent, glm::vec3(0.f), glm::vec3(0.f));
        engine::GameObject* model = e.Instantiate(*templates[static_cast<size_t>(i) % templates.size()], glm::vec3(0.f), glm::vec3(0.f));
        model->transform().SetParent(&body->transform(), true);
        // A ring a few metres wide round her, on both sides, across the depth of the strip.
        const float side = i % 2 ? 1.f : -1.f;
        // Sides alternate, the distance cycles through seven values and the depth through three.
        // For example, i = 0 stands 1.5 to her left at z 1.7, and i = 1 stands 2.1 to her right at
        // z 3.2. The depth is absolute, not measured from her.
        const glm::vec3 p{at.x + side * (1.5f + static_cast<float>(i % 7) * 0.6f), 0.f, 1.7f + static_cast<float>((i * 3) % 9) * 0.5f};
        model->transform().SetPosition(p);
        if (auto* rb = model->GetComponent<engine::Rigidbody>()) rb->SetPosition(p);
        ++made;
        ++sm->enemyNumber;
    }
    return made;
}

// Only removal ends the count: an enemy with isDie set still counts until its object is marked for
// destruction.
int LiveEnemies(const engine::Engine& e) {
    int n = 0;
    for (auto* ai : e.FindObjectsOfType<game::EnemyAi>())
        if (!ai->gameObject().markedForDestroy()) ++n;
    return n;
}

void KeepHeroineAlive(engine::Engine& e) {
    if (engine::GameObject* h = Heroine(e))
        if (auto* p = h->GetComponent<game::Player>()) {
            p->health.currentHealth = p->health.maxHealth;
            p->health.isDie = false;
        }
}

int FullWave(engine::Engine& e) {
    int most = 0;
    if (auto* sm = e.FindObjectOfType<game::StageManager>())
        if (const game::Stage* stage = sm->CurrentStage())
            for (const auto& step : stage->stepList) most = std::max(most, step.enemyNum);
    return most;
}

}  // namespace bench
