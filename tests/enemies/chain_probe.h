#pragma once
// ChainProbe: watches every enemy at each physics step and counts the chains it starts and how
// they end: landed (a pulse struck the heroine), cut (the heroine's hit broke it off first) or
// missed (1.6 s passed without a touch by that enemy). A chain counts from the step its first
// move is taken; a pulse may still land after the chain's input window has closed, or while the
// next chain has begun, so a touch counts for every chain of that enemy still waiting.
// Each chain keeps the gaps between the fighters along the stage and in depth at its start.
#include <cmath>
#include <map>
#include <vector>

#include "enemies/enemy_ai.h"
#include "engine/engine.h"
#include "player/player.h"

namespace enemy_ai_test {

struct Chain {
    float along = 0;  // |x gap| at the start
    float depth = 0;  // |z gap| at the start
    bool landed = false;
    bool cut = false;
    bool done = false;  // its time is over: it landed, was cut, or missed
};

class ChainProbe : public engine::Behaviour<ChainProbe> {
public:
    static constexpr const char* kTypeName = "ChainProbe";
    std::vector<Chain> chains;

    void FixedUpdate() override {
        engine::Engine& e = engine::Engine::Current();
        engine::GameObject* player = e.FindWithTag("Player");
        game::Player* her = player ? player->GetComponent<game::Player>() : nullptr;
        const float bar = her ? her->health.remainHealth : 0.f;
        const bool struck = bar < lastBar_;
        lastBar_ = bar;
        ++step_;
        for (engine::GameObject* g : e.objects()) {
            auto* ai = g->GetComponent<game::EnemyAi>();
            if (!ai || !ai->enabled || !ai->combo || g->markedForDestroy()) continue;
            Watch& w = watched_[ai];
            if (w.who.get() != ai) w = Watch{engine::Ref<game::EnemyAi>(ai), false, false, {}};
            const bool running = ai->combo->preNode != 0;
            if (running && !w.running && player) {
                glm::vec3 a = ai->transform().position(), b = player->transform().position();
                chains.push_back({std::fabs(a.x - b.x), std::fabs(a.z - b.z)});
                w.open.push_back({static_cast<int>(chains.size()) - 1, step_});
            }
            w.running = running;
            const bool isHit = ai->combo->isHit;
            const bool attacking = ai->hitCollider && ai->hitCollider->enabled;
            const bool touched = (isHit && !w.isHit) || (struck && attacking);
            const bool hurt = ai->animator && (ai->animator->IsName("damage_1") || ai->animator->IsName("damage_2") ||
                                               ai->animator->IsName("damage_3"));
            std::erase_if(w.open, [&](const Open& o) {
                Chain& c = chains[o.chain];
                if (touched) c.landed = true;
                else if (hurt) c.cut = true;
                c.done = c.landed || c.cut || step_ - o.start > 80;
                return c.done;
            });
            w.isHit = isHit;
        }
    }

    int Started() const { return static_cast<int>(chains.size()); }
    int Count(bool Chain::*flag) const {
        int n = 0;
        for (const Chain& c : chains) n += c.*flag;
        return n;
    }
    int Landed() const { return Count(&Chain::landed); }
    int Cut() const { return Count(&Chain::cut); }
    int Missed() const {
        int n = 0;
        for (const Chain& c : chains) n += c.done && !c.landed && !c.cut;
        return n;
    }

private:
    struct Open {
        int chain = 0;
        int start = 0;  // physics step
    };
    struct Watch {
        engine::Ref<game::EnemyAi> who;
        bool running = false;
        bool isHit = false;
        std::vector<Open> open;
    };
    std::map<const game::EnemyAi*, Watch> watched_;
    float lastBar_ = 0;
    int step_ = 0;
};

}  // namespace enemy_ai_test
