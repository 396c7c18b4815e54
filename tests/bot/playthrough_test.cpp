// The whole game, played by the skilled bot from the menu to the end, for the seeds listed in
// COMBOHEART_PLAYTHROUGH_SEEDS (".ci/run" gives two; a plain test run skips it, it takes a while).
// For each seed: the last stage is cleared; after every scene load the object count is that
// scene's own, as a fresh start of the scene has it (nothing of the scene before is left over);
// no warning or error is written; and the save at the end holds the last stage and the gems.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "bot/autoplay.h"
#include "bot/view.h"
#include "engine/engine.h"
#include "tests/world.h"

namespace {

using testing_world::World;

constexpr int kLastStageSlot = 10;
// Long enough for the slowest seed we know of, several times over.
constexpr uint64_t kFrameBound = 60ull * 60 * 240;

// Objects after the scene's first frame (copies of the persistent objects a load of "Main"
// makes are gone by then): the persistent ones and what the scene builds and starts with.
size_t Baseline(const std::string& scene, uint64_t seed) {
    World w(World::Options{.seed = seed});
    w.Boot(scene);
    if (scene != "Main") w.Step();  // Boot ran the first frame of "Main" only
    return w->objects().size();
}

void PlayThrough(uint64_t seed) {
    World w(World::Options{.seed = seed});
    w.Boot("Main");
    engine::Engine& e = w.engine();
    engine::Log::TakeCaptured();
    bot::Autoplay player(bot::Skill::Skilled, seed);
    std::map<std::string, size_t> baselines;
    uint64_t loads = e.sceneLoadCount();
    bool census = false;  // the frame after a load: count
    std::ostringstream problems;
    for (uint64_t frame = 1; frame <= kFrameBound && player.outcome() == bot::Outcome::Playing; ++frame) {
        e.input().BeginFrame();
        player.BeforeFrame(e, frame);
        e.Frame();
        player.AfterFrame(e);
        for (const engine::LogLine& l : engine::Log::TakeCaptured())
            if (l.level >= engine::LogLevel::Warning) problems << "frame " << frame << ": " << l.text << "\n";
        if (census) {
            census = false;
            const std::string scene = e.activeSceneName();
            if (!baselines.count(scene)) baselines[scene] = Baseline(scene, seed);
            if (e.objects().size() != baselines[scene])
                problems << "frame " << frame << ": \"" << scene << "\" holds " << e.objects().size()
                         << " objects after its first frame, a fresh start has " << baselines[scene] << "\n";
        }
        if (e.sceneLoadCount() != loads) loads = e.sceneLoadCount(), census = true;
    }
    EXPECT_EQ(problems.str(), "");
    ASSERT_EQ(player.outcome(), bot::Outcome::Cleared) << (player.reason().empty() ? player.Where(e, "the bound came first") : player.reason());
    EXPECT_EQ(e.store().GetInt("stage"), kLastStageSlot);
    const auto& stages = player.scorecard().stages();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(e.store().GetInt("gem"), stages.back().gems);
    EXPECT_GT(stages.back().gems, 0);
}

TEST(Playthrough, TheSkilledBotClearsTheGameCleanly) {
    const char* seeds = std::getenv("COMBOHEART_PLAYTHROUGH_SEEDS");
    if (!seeds || !*seeds) GTEST_SKIP() << "set COMBOHEART_PLAYTHROUGH_SEEDS (\".ci/run\" does)";
    std::istringstream in(seeds);
    for (uint64_t seed; in >> seed;) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayThrough(seed);
    }
}

}  // namespace
