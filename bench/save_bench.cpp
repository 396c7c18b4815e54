// Disk syncs on the frame path: a Stage 5 fight on a real save file, enemies dying (each pays 10
// gems into the save as it is removed) and a heart slot bought every ten seconds. The budget: no
// frame waits on a sync, so `frame_syncs` is 0 and a frame that saves costs about what one that
// does not costs.
//
//   build/release/comboheart_bench --benchmark_filter=DiskSyncsOnTheFramePath
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <unistd.h>

#include "bench/wave.h"
#include "enemies/enemy_ai.h"
#include "engine/store.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#if __has_include("engine/store_io.h")
#include "engine/store_io.h"
#define COMBOHEART_COUNTS_SYNCS 1
#endif

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The first live enemy takes a blow it cannot survive.
void KillOne(engine::Engine& e) {
    for (auto* ai : e.FindObjectsOfType<game::EnemyAi>())
        if (!ai->gameObject().markedForDestroy() && !ai->health.isDie) {
            ai->health.TakeDamage(100);
            return;
        }
}

void BM_DiskSyncsOnTheFramePath(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("comboheart-bench-syncs-" + std::to_string(getpid()) + ".db")).string();
    {
        auto e = bench::BootStage(5);
        if (!e) return state.SkipWithError("stage did not start");
        e->SetStore(engine::OpenSqliteStore(path));
        game::SaveManager* save = game::SaveManager::s_instance();
        game::PlayManager* pm = game::PlayManager::s_instance();
        if (!save || !pm) return state.SkipWithError("no save data or play screen");
        const int wave = std::max(7, bench::FullWave(*e));
        bench::SpawnWave(*e, wave);
        for (int i = 0; i < 20; ++i) e->Frame();

        std::vector<double> saving, plain, buying;
        uint64_t frame = 0;
        [[maybe_unused]] uint64_t syncs = 0;
        size_t writes = e->store().WriteCount();
        for (auto _ : state) {
            ++frame;
            if (frame % 60 == 0) {
                bench::KeepHeroineAlive(*e);
                if (int live = bench::LiveEnemies(*e); live < wave) bench::SpawnWave(*e, wave - live);
            }
            if (frame % 30 == 0) KillOne(*e);
#ifdef COMBOHEART_COUNTS_SYNCS
            const uint64_t syncsBefore = engine::store_io::ThisThread().syncs;
#endif
            const auto t0 = std::chrono::steady_clock::now();
            const bool buy = frame % 600 == 0;
            if (buy) {
                // A heart slot, as the shop panel's button buys it: gems and slot count together.
                save->myGem = std::max(save->myGem, 1000);
                pm->heartNum = pm->fullHeartNum = 0;
                pm->ButtonLife();
            }
            e->Frame();
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
#ifdef COMBOHEART_COUNTS_SYNCS
            syncs += engine::store_io::ThisThread().syncs - syncsBefore;
#endif
            const size_t now = e->store().WriteCount();
            (buy ? buying : now != writes ? saving : plain).push_back(us);
            writes = now;
        }
        state.counters["saving_frames"] = static_cast<double>(saving.size());
        state.counters["saving_frame_median_us"] = Median(saving);
        state.counters["saving_frame_max_us"] = saving.empty() ? 0 : *std::max_element(saving.begin(), saving.end());
        state.counters["plain_frame_median_us"] = Median(plain);
        state.counters["plain_frame_max_us"] = plain.empty() ? 0 : *std::max_element(plain.begin(), plain.end());
        state.counters["purchase_frame_median_us"] = Median(buying);
        state.counters["purchase_frame_max_us"] = buying.empty() ? 0 : *std::max_element(buying.begin(), buying.end());
#ifdef COMBOHEART_COUNTS_SYNCS
        state.counters["frame_syncs"] = static_cast<double>(syncs);
#endif
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}
BENCHMARK(BM_DiskSyncsOnTheFramePath)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
