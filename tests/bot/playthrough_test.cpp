// The game, played by the skilled bot from the menu, for the seeds listed in
// COMBOHEART_PLAYTHROUGH_SEEDS (".ci/run" gives two; a plain test run skips it, it takes a while),
// up to the stage COMBOHEART_PLAYTHROUGH_LAST_STAGE names (1-11, the whole game when unset).
// For each seed: that stage is cleared; after every scene load the object count is that
// scene's own, as a fresh start of the scene has it (nothing of the scene before is left over);
// no warning or error is written; and the save at the end holds the stage reached and the gems.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr int kStageCount = 11;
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

// The stage the run must clear; 0 when the setting is not a stage number.
int LastStage() {
    const char* text = std::getenv("COMBOHEART_PLAYTHROUGH_LAST_STAGE");
    if (!text || !*text) return kStageCount;
    char* end = nullptr;
    const long stage = std::strtol(text, &end, 10);
    return *end == 0 && stage >= 1 && stage <= kStageCount ? static_cast<int>(stage) : 0;
}

void PlayThrough(uint64_t seed, int lastStage) {
    // Counted before play starts: a second world booted in the middle of play takes over the
    // game's single instances (the stage's manager among them) and the stage stops spawning.
    std::map<std::string, size_t> baselines;
    baselines["Main"] = Baseline("Main", seed);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const std::string scene = "Stage " + std::to_string(stage);
        baselines[scene] = Baseline(scene, seed);
    }
    World w(World::Options{.seed = seed});
    w.Boot("Main");
    engine::Engine& e = w.engine();
    engine::Log::TakeCaptured();
    bot::Autoplay player(bot::Skill::Skilled, seed);
    uint64_t loads = e.sceneLoadCount();
    bool census = false;  // the frame after a load: count
    std::ostringstream problems;
    // Short of the whole game, play stops once that stage is cleared and the next one's first
    // frame is counted.
    auto reached = [&] { return lastStage < kStageCount && player.scorecard().lastCleared() >= lastStage && !census; };
    for (uint64_t frame = 1; frame <= kFrameBound && player.outcome() == bot::Outcome::Playing && !reached(); ++frame) {
        e.input().BeginFrame();
        player.BeforeFrame(e, frame);
        e.Frame();
        player.AfterFrame(e);
        for (const engine::LogLine& l : engine::Log::TakeCaptured())
            if (l.level >= engine::LogLevel::Warning) problems << "frame " << frame << ": " << l.text << "\n";
        if (census) {
            census = false;
            const std::string scene = e.activeSceneName();
            if (!baselines.count(scene)) problems << "frame " << frame << ": an unexpected scene \"" << scene << "\"\n";
            else if (e.objects().size() != baselines[scene])
                problems << "frame " << frame << ": \"" << scene << "\" holds " << e.objects().size()
                         << " objects after its first frame, a fresh start has " << baselines[scene] << "\n";
        }
        if (e.sceneLoadCount() != loads) loads = e.sceneLoadCount(), census = true;
    }
    EXPECT_EQ(problems.str(), "");
    const std::string why = player.reason().empty() ? player.Where(e, "the bound came first") : player.reason();
    if (lastStage == kStageCount) ASSERT_EQ(player.outcome(), bot::Outcome::Cleared) << why;
    else ASSERT_GE(player.scorecard().lastCleared(), lastStage) << why;
    // The save holds the stage to play next (counted from 0); after the last one it stays on it.
    EXPECT_EQ(e.store().GetInt("stage"), std::min(lastStage, kStageCount - 1));
    const bot::StageScore* last = nullptr;
    for (const bot::StageScore& s : player.scorecard().stages())
        if (s.cleared && s.stage == lastStage) last = &s;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(e.store().GetInt("gem"), last->gems);
    EXPECT_GT(last->gems, 0);
}

TEST(Playthrough, TheSkilledBotClearsTheGameCleanly) {
    const char* seeds = std::getenv("COMBOHEART_PLAYTHROUGH_SEEDS");
    if (!seeds || !*seeds) GTEST_SKIP() << "set COMBOHEART_PLAYTHROUGH_SEEDS (\".ci/run\" does)";
    const int lastStage = LastStage();
    ASSERT_NE(lastStage, 0) << "COMBOHEART_PLAYTHROUGH_LAST_STAGE must be a stage from 1 to " << kStageCount;
    std::istringstream in(seeds);
    for (uint64_t seed; in >> seed;) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", through Stage " + std::to_string(lastStage));
        PlayThrough(seed, lastStage);
    }
}

}  // namespace
