// The fighting distances: an enemy only starts a chain where its attack box can reach the
// heroine, a heroine who stands still is struck, and one who steps in and punches lands first.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "content/looks/enemy_looks.h"
#include "enemies/enemy_kind.h"
#include "enemies/enemy_move_table.h"
#include "tests/enemies/chain_probe.h"
#include "tests/enemies/enemy_ai_stage.h"
#include "tests/stages/stage_run.h"

namespace {

using namespace enemy_ai_test;

std::vector<std::string> FightingKinds() {
    std::vector<std::string> kinds;
    for (const std::string& name : content::looks::EnemyKindNames())
        if (game::EnemyKind::HasMoves(name + "(Clone)")) kinds.push_back(name);
    return kinds;
}

// Every kind that has moves, put down at each gap around a standing heroine: wherever it
// decides to attack, its moves reach her.
TEST(EnemyReach, EveryChainAnEnemyStartsReachesAStandingHeroine) {
    const float alongs[] = {0.5f, 0.9f, 1.1f, 1.3f, 2.f};
    const float depths[] = {0.f, 0.5f, 0.62f, 0.72f};
    for (const std::string& kind : FightingKinds()) {
        int kindStarted = 0;
        for (float along : alongs) {
            for (float depth : depths) {
                EnemyAiStage s;
                auto* probe = s.w.Create("Probe")->AddComponent<ChainProbe>();
                // On her left, so the spawned model (yaw 90) already faces her at its first decision.
                game::EnemyAi* e = s.Spawn(kind, {-along, 0.f, 4.f + depth});
                e->enabled = true;
                e->enemyMoveNumber = 1;  // every stretch a pause: the gap stays as it is put
                e->moveTimer = 0;
                s.player->health.remainHealth = 100.f;  // she outlives any chain
                s.w.StepSeconds(1.5);
                kindStarted += probe->Started();
                if (probe->Started() > 0) {
                    EXPECT_GT(probe->Landed(), 0) << kind << " at along " << along << ", depth " << depth << ": "
                                              << probe->Started() << " chains, " << probe->Landed() << " landed";
                }
            }
        }
        EXPECT_GT(kindStarted, 0) << kind << " never attacks";  // and somewhere it does attack
    }
}

// A real stage as a player meets it, over 20 seeds: the first wave against a heroine who only
// stands there. Every chain that ends has landed, and in every run she is struck.
TEST(EnemyReach, StandingInTheFirstWaveEveryChainLands) {
    int started = 0, landed = 0, missed = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        stage_testing::StageRun s("Stage 2");
        s.w->random().Seed(seed);
        auto* probe = s.w.Create("Probe")->AddComponent<ChainProbe>();
        s.Open();
        s.WalkUntilSpawned();
        game::Player* her = game::Player::s_instance();
        ASSERT_NE(her, nullptr);
        s.w.StepSeconds(30);
        started += probe->Started();
        landed += probe->Landed();
        missed += probe->Missed();
        EXPECT_EQ(probe->Missed(), 0) << "seed " << seed;
        EXPECT_GT(probe->Landed(), 0) << "seed " << seed << ": standing still, she is never struck";
    }
    std::printf("standing in Stage 2 wave 1, 20 seeds x 30 s: %d chains started, %d landed, %d missed\n", started,
                landed, missed);
    EXPECT_GT(landed, 20);
}

}  // namespace

namespace {

// One enemy walks up to the heroine from the left. She either stands there, or steps in:
// walks at it and, once her punch reaches (0.95 along the stage), stops and punches at once,
// and again every 10 frames while it stays in reach.
struct Exchange {
    int herHitsFirst = 0;  // frames until her first landed hit (-1: none)
    int itsHitsFirst = 0;  // frames until the enemy's first landed hit (-1: none)
    float herBar = 1;      // her health after 20 s, or when the enemy is beaten
};

Exchange Fight(const std::string& kind, bool stepIn = true) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn(kind, {-3.f, 0.f, 4.f});
    Exchange r{-1, -1, 1};
    int lastPress = -100;
    for (int frame = 0; frame < 1200 && !e->health.isDie; ++frame) {
        const float gap = s.position().x - e->transform().position().x;
        if (stepIn) {
            const bool inReach = std::fabs(gap) <= 0.95f && std::fabs(s.position().z - e->transform().position().z) < 0.5f;
            s.w.Axis(inReach ? 0.f : (gap > 0 ? -1.f : 1.f), 0.f);
            if (inReach && frame - lastPress >= 10) {
                s.w.Press("j");
                lastPress = frame;
            }
        }
        s.w.Step();
        if (r.herHitsFirst < 0 && e->health.remainHealth < 1.f) r.herHitsFirst = frame;
        if (r.itsHitsFirst < 0 && s.playerBar() < 1.f) r.itsHitsFirst = frame;
    }
    r.herBar = s.playerBar();
    return r;
}

}  // namespace

// The exchange, for hand-to-hand kinds from the waves of every stretch of the game: the heroine
// who steps in and punches lands the first hit.
TEST(EnemyReach, SteppingInAndPunchingLandsFirst) {
    for (const char* kind : {"SchoolBoy_1_1", "SchoolBoy_1_2", "SchoolGirl_2_1", "SchoolBoy_2_1", "BikiniBoy_1_1",
                             "KnifeMan_1_2", "Warrior_1_1", "Zombie_1_1", "Skeleton_1_2", "Kobold_1_1", "Samurai_1_1",
                             "RobotBrax_1_1"}) {
        ASSERT_FALSE(game::EnemyKind::Shoots(std::string(kind) + "(Clone)")) << kind;
        const Exchange in = Fight(kind, true);
        ASSERT_GE(in.herHitsFirst, 0) << kind << ": stepping in, she never lands";
        if (in.itsHitsFirst >= 0) {
            EXPECT_LT(in.herHitsFirst, in.itsHitsFirst) << kind << ": the enemy struck first";
        }
    }
}


namespace {

bool Charges(const std::string& kind) {
    const game::EnemyMoveTable* table = game::FindEnemyMoveTable(kind + "(Clone)");
    if (!table) return false;
    for (const game::EnemyMoveRow& row : table->rows)
        if (row.body && std::string_view(row.body) == "Rush") return true;
    return false;
}

}  // namespace

// Her punch outreaches every kind: from a gap just beyond where an enemy decides to attack, along
// the stage or off to the side in depth, her one punch lands, and a kind that strikes where it
// stands (no charge) stays put without landing a blow. A fresh heroine has ten blows a game; the
// crowds are only fair if she, not they, owns that stretch.
TEST(EnemyReach, HerPunchLandsFromBeyondTheirReach) {
    struct Gap {
        float along, depth;
    };
    const Gap gaps[] = {{1.1f, 0.f}, {0.8f, 0.68f}};
    for (const std::string& kind : FightingKinds()) {
        if (game::EnemyKind::Shoots(kind + "(Clone)")) continue;
        for (Gap gap : gaps) {
            EnemyAiStage s;
            const glm::vec3 at = s.position() + glm::vec3{gap.along, 0.f, gap.depth};
            game::EnemyAi* e = s.Spawn(kind, {at.x, 0.f, at.z});
            e->enemyMoveNumber = 1;  // every stretch a pause: the gap stays as it is put
            e->moveTimer = 0;
            s.player->health.remainHealth = 100.f;
            s.w.Press("j");
            s.w.StepSeconds(1.5);
            EXPECT_LT(e->health.remainHealth, 1.f) << kind << " at along " << gap.along << ", depth " << gap.depth
                                                   << ": her punch missed";
            if (!Charges(kind)) {
                EXPECT_EQ(s.playerBar(), 100.f) << kind << " at along " << gap.along << ", depth " << gap.depth
                                                << ": it struck her from there";
            }
        }
    }
}
