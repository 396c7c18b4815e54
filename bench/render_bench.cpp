// Rendering cost on software OpenGL (SDL's offscreen driver): a frame of "Stage 1" at
// 1280 x 720, the same with a crowd of 30 posed fighters, every scene with that crowd, and
// boot to the first menu frame. Try LP_NUM_THREADS=2 for a two-core phone-class machine.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/wave.h"
#include "content/content.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/look.h"
#include "platform/renderer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Gpu {
    platform::GlWindow window;
    platform::Renderer renderer;
    bool ok = false;
    Gpu() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        ok = SDL_Init(SDL_INIT_VIDEO) == 0 && window.Open(kWidth, kHeight, "bench", false, true, error) && renderer.Init(true);
    }
    ~Gpu() {
        if (ok) renderer.Shutdown();
        window.Close();
        SDL_Quit();
    }
    void Frame(engine::Engine& e) {
        e.SetScreenSize(kWidth, kHeight);
        renderer.Draw(e, kWidth, kHeight);
        platform::gl.Finish();
        window.Swap();
    }
};

std::unique_ptr<engine::Engine> Stage(int warmFrames, const std::string& scene = "Stage 1") {
    auto e = std::make_unique<engine::Engine>();
    e->SetScreenSize(kWidth, kHeight);
    content::Register(*e);
    content::Boot(*e, scene);
    for (int i = 0; i < warmFrames; ++i) e->Frame();
    return e;
}

// 30 more fighters beside the stage's own, sharing its first rigged look and its animator.
void AddCrowd(engine::Engine& e, int count) {
    const engine::Look* source = nullptr;
    for (auto* look : e.FindObjectsOfType<engine::Look>())
        if (look->model && look->model->rigged) source = look;
    if (!source) return;
    const auto* animator = source->gameObject().GetComponentInParent<engine::Animator>();
    for (int i = 0; i < count; ++i) {
        auto* g = e.CreateObject("Crowd " + std::to_string(i));
        g->transform().localPosition = {-8.f + (i % 10) * 1.8f, 0, -1.5f + (i / 10) * 1.5f};
        g->transform().SetLocalYaw(i % 2 ? 90.f : 270.f);
        if (animator) g->AddComponent<engine::Animator>(animator->controller);
        auto* look = g->AddComponent<engine::Look>();
        look->model = source->model;
    }
    e.FlushAwake();
}

void BM_StageFrame(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.ok) return state.SkipWithError("no offscreen GL context");
    auto e = Stage(90);
    if (state.range(0) > 0) AddCrowd(*e, static_cast<int>(state.range(0)));
    for (int i = 0; i < 5; ++i) e->Frame(), gpu.Frame(*e);  // shaders compile on first use
    for (auto _ : state) {
        e->Frame();
        gpu.Frame(*e);
    }
}
BENCHMARK(BM_StageFrame)->Arg(0)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RenderOnly(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.ok) return state.SkipWithError("no offscreen GL context");
    auto e = Stage(90);
    AddCrowd(*e, 30);
    e->Frame();
    for (int i = 0; i < 5; ++i) gpu.Frame(*e);
    for (auto _ : state) gpu.Frame(*e);
}
BENCHMARK(BM_RenderOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every scene with a crowd of 30 fighters: the busiest one sets the frame budget.
void BM_SceneWithCrowd(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.ok) return state.SkipWithError("no offscreen GL context");
    const int n = static_cast<int>(state.range(0));
    const std::string scene = n == 0 ? "Main" : n <= 11 ? "Stage " + std::to_string(n) : n == 12 ? "Shop Combo" : "Shop Skin";
    state.SetLabel(scene);
    auto e = Stage(90, scene);
    AddCrowd(*e, 30);
    for (int i = 0; i < 5; ++i) e->Frame(), gpu.Frame(*e);
    for (auto _ : state) {
        e->Frame();
        gpu.Frame(*e);
    }
}
BENCHMARK(BM_SceneWithCrowd)->DenseRange(0, 13)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The window frame of the busiest real scenes at 1280 x 720: Stage 7 with a full wave of its own
// enemies fighting round the heroine (second arg 0), and the same stage with a crowd of 30 posed
// figures (1). The 3D scene is drawn at a share of the window's resolution (first arg: percent,
// the governor's steps) and the UI at full size; the window's governor picks the step at run
// time to hold 8 ms. Process CPU time counts the software rasteriser's threads too.
void BM_WindowFrameBusiestScene(benchmark::State& state) {
    Gpu gpu;
    if (!gpu.ok) return state.SkipWithError("no offscreen GL context");
    gpu.renderer.SetSceneScale(static_cast<float>(state.range(0)) / 100.f);
    const bool crowd = state.range(1) == 1;
    auto e = bench::BootStage(7, kWidth, kHeight);
    if (!e) return state.SkipWithError("stage did not start");
    const int wave = std::max(7, bench::FullWave(*e));
    if (crowd) AddCrowd(*e, 30);
    else bench::SpawnWave(*e, wave);
    for (int i = 0; i < 5; ++i) e->Frame(), gpu.Frame(*e);
    uint64_t frame = 0;
    for (auto _ : state) {
        if (!crowd && ++frame % 60 == 0) {
            bench::KeepHeroineAlive(*e);
            if (int live = bench::LiveEnemies(*e); live < wave) bench::SpawnWave(*e, wave - live);
        }
        e->Frame();
        gpu.Frame(*e);
    }
    const auto& stats = gpu.renderer.sceneStats();
    state.counters["parts"] = stats.instances;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["vertices"] = static_cast<double>(stats.vertices);
    state.counters["ui_draws"] = gpu.renderer.ui().batch().draws();
    state.SetLabel(std::string(crowd ? "Stage 7, crowd of 30" : "Stage 7, full wave") + ", scene at " +
                   std::to_string(state.range(0)) + "%");
}
BENCHMARK(BM_WindowFrameBusiestScene)
    ->ArgsProduct({{100, 85, 75, 60}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Everything from nothing to the first swapped menu frame: SDL, window, context, shaders,
// fonts, content, the "Main" scene, one frame drawn.
void BM_BootToFirstMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        Gpu gpu;
        if (!gpu.ok) return state.SkipWithError("no offscreen GL context");
        engine::Engine e;
        content::Register(e);
        content::Boot(e, "Main");
        e.Frame();
        gpu.Frame(e);
    }
}
BENCHMARK(BM_BootToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// main() comes from BENCHMARK_MAIN in engine_bench.cpp: every bench/*.cpp builds into one binary.
