// The fight itself, headless on the real content: a stage with a full wave of its own enemies
// round the heroine (game seconds per wall second, the budget is 5,000), and the frame cost of
// real fighters as their number grows (the budget: 1,000 inside a 16.7 ms frame, at most 150 times
// the cost of 10).
//
//   taskset -c 2 build/release/comboheart_bench --benchmark_filter='HeadlessFight|RealFighters'
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/trace.h"
#include "bench/wave.h"
#include "engine/physics.h"

namespace {

void BM_HeadlessFight(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto e = bench::BootStage(n);
    if (!e) return state.SkipWithError("stage did not start");
    const int wave = std::max(7, bench::FullWave(*e));
    bench::SpawnWave(*e, wave);
    uint64_t frame = 0;
    for (auto _ : state) {
        // The wave stays full and the heroine standing, as in the thick of a fight.
        if (++frame % 60 == 0) {
            bench::KeepHeroineAlive(*e);
            if (int live = bench::LiveEnemies(*e); live < wave) bench::SpawnWave(*e, wave - live);
        }
        e->Frame();
    }
    state.SetLabel("Stage " + std::to_string(n));
    state.counters["enemies"] = bench::LiveEnemies(*e);
    state.counters["game_s_per_s"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HeadlessFight)->DenseRange(1, 11)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_RealFighters(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto e = bench::BootStage(1);
    if (!e) return state.SkipWithError("stage did not start");
    bench::SpawnWave(*e, count);
    for (int i = 0; i < 20; ++i) e->Frame();  // past Start and the first contacts
    uint64_t frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) bench::KeepHeroineAlive(*e);
        e->Frame();
    }
    state.counters["fighters"] = bench::LiveEnemies(*e);
    state.counters["contacts"] = static_cast<double>(e->physics().ContactCount());
    // Seconds of frame per fighter: flat when the cost grows linearly.
    state.counters["per_fighter"] = benchmark::Counter(static_cast<double>(count),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RealFighters)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A headless run with a trace line for every frame (arg 1) against the same run untraced (arg 0):
// the budget is twice the untraced time.
void BM_HeadlessRunWithTraceOnEveryFrame(benchmark::State& state) {
    const bool traced = state.range(0) != 0;
    auto e = bench::BootStage(1);
    if (!e) return state.SkipWithError("stage did not start");
    bench::SpawnWave(*e, 7);
    const std::vector<std::string> select;
    size_t bytes = 0;
    for (auto _ : state) {
        e->Frame();
        if (traced) bytes += app::TraceLine(*e, e->clock().frameCount, select, {}).size() + 1;
    }
    state.SetLabel(traced ? "traced" : "untraced");
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_HeadlessRunWithTraceOnEveryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
