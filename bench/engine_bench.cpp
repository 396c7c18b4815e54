// Benchmarks: the engine's frame cost as the object count grows, a stage of the game run
// headless, and one durable save write.
//
//   build/release/comboheart_bench --benchmark_filter=Frame
//
// Every object carries a box collider (a quarter of them triggers) and a small component that
// walks it back and forth, so the trigger sweep has contacts to find and lose every step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "content/content.h"
#include "engine/engine.h"
#include "engine/physics.h"

namespace {

class Pacer : public engine::Behaviour<Pacer> {
public:
    static constexpr const char* kTypeName = "Pacer";
    float speed = 1, home = 0, range = 1.5f;
    void Update() override {
        auto& t = transform();
        t.localPosition.x += speed * engine::Time::deltaTime();
        if (t.localPosition.x > home + range || t.localPosition.x < home - range) speed = -speed;
    }
};

std::unique_ptr<engine::Engine> Field(int count) {
    engine::Log::SetQuiet(true);
    auto e = std::make_unique<engine::Engine>();
    for (int i = 0; i < count; ++i) {
        auto* g = e->CreateObject("Fighter " + std::to_string(i));
        const float x = static_cast<float>(i) * 1.2f;
        g->transform().localPosition = {x, 0, static_cast<float>(i % 3)};
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->size = {1, 2, 1};
        box->isTrigger = i % 4 == 0;
        auto* pacer = g->AddComponent<Pacer>();
        pacer->home = x;
        pacer->speed = e->random().Range(0.5f, 3.f);
    }
    e->FlushAwake();
    for (int i = 0; i < 10; ++i) e->Frame();  // past Start and the first contacts
    return e;
}

void BM_Frame(benchmark::State& state) {
    auto e = Field(static_cast<int>(state.range(0)));
    for (auto _ : state) e->Frame();
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["contacts"] = static_cast<double>(e->physics().ContactCount());
    // Seconds of frame per object: flat when the cost grows linearly.
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The game itself, headless: a stage scene with its opening, as fast as it runs.
void BM_StageHeadless(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e;
    content::Register(e);
    if (!content::Boot(e, "Stage 1")) {
        state.SkipWithError("no \"Stage 1\" scene");
        return;
    }
    for (int i = 0; i < 60; ++i) e.Frame();
    for (auto _ : state) e.Frame();
    // Game seconds simulated per wall second (the budget is 5,000).
    state.counters["game_s_per_s"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_StageHeadless)->Unit(benchmark::kMicrosecond);

// One SetInt on the real save file until it is synced to disk (its commit, then the syncer's
// checkpoint: the log synced, copied into the file, the file synced). Reports the median of
// that (`median_us`, the budget) and of the part the caller waits for (`caller_median_us`).
void BM_DurableSaveWrite(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / ("comboheart-bench-" + std::to_string(getpid()) + ".db")).string();
    std::vector<double> micros, caller;
    {
        auto store = engine::OpenSqliteStore(path);
        int i = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            store->SetInt("gem", ++i);
            const auto t1 = std::chrono::steady_clock::now();
            store->Flush();
            const auto t2 = std::chrono::steady_clock::now();
            const double s = std::chrono::duration<double>(t2 - t0).count();
            state.SetIterationTime(s);
            micros.push_back(s * 1e6);
            caller.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    for (auto* v : {&micros, &caller})
        if (!v->empty()) std::nth_element(v->begin(), v->begin() + v->size() / 2, v->end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["caller_median_us"] = caller[caller.size() / 2];
    }
}
BENCHMARK(BM_DurableSaveWrite)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
