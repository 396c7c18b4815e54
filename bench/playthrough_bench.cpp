// A playthrough by the skilled bot, headless on the real content, from the menu until the last
// stage is cleared (or the bot stops): game seconds per wall second over the whole run, and how
// far it got.
//
//   build/release/comboheart_bench --benchmark_filter=Playthrough
#include <benchmark/benchmark.h>

#include <chrono>

#include "bot/autoplay.h"
#include "content/content.h"
#include "engine/engine.h"

namespace {

// Two game hours: more than any seed has needed.
constexpr uint64_t kFrameBound = 60ull * 60 * 60 * 2;

void BM_Playthrough(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    for (auto _ : state) {
        engine::EngineConfig config;
        config.seed = static_cast<uint64_t>(state.range(0));
        engine::Engine e(config);
        content::Register(e);
        if (!content::Boot(e, "Main")) return state.SkipWithError("the main menu did not start");
        bot::Autoplay player(bot::Skill::Skilled, config.seed);
        const auto start = std::chrono::steady_clock::now();
        uint64_t frame = 0;
        while (player.outcome() == bot::Outcome::Playing && frame < kFrameBound) {
            e.input().BeginFrame();
            player.BeforeFrame(e, ++frame);
            e.Frame();
            player.AfterFrame(e);
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int cleared = 0;
        for (const bot::StageScore& s : player.scorecard().stages()) cleared += s.cleared;
        state.counters["game_s_per_wall_s"] = (static_cast<double>(frame) / 60.0) / wall;
        state.counters["game_s"] = static_cast<double>(frame) / 60.0;
        state.counters["stages_cleared"] = cleared;
        state.counters["finished"] = player.outcome() == bot::Outcome::Cleared;
    }
}
BENCHMARK(BM_Playthrough)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
