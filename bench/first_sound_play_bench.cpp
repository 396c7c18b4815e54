// Longest frame caused by a first sound play: frames of "Stage 1", paced at 60 a second as the
// window runs them (the engine's frame, then the mixer taking its requests), from the frame in
// which the stage music (played as the stage loads) or the boss music (played later on the
// stage's "BGM") is first asked for until it sounds. A clip's samples are made the first time
// anything needs them, so this is where a synthesiser on the frame path would show.
//
//   build/release/comboheart_bench --benchmark_filter=FirstSoundPlay
//   taskset -c 2 build/release/comboheart_bench --benchmark_filter=FirstSoundPlay     (one core)
//
// The time is the longest such frame; `until_heard_ms` is how long after the request the music
// began (it waits for its samples instead of holding up a frame).
#include <benchmark/benchmark.h>

#if COMBOHEART_HAS_PLATFORM

#include <chrono>
#include <thread>

#include "content/content.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/mixer.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_LongestFrameCausedByAFirstSoundPlay(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const bool boss = state.range(0) == 1;
    double worst = 0, heard = 0;
    for (auto _ : state) {
        // A fresh engine: its clips have never been played.
        engine::Engine e;
        content::Register(e);
        platform::Mixer mixer;
        auto frame = [&] {
            const auto start = Clock::now();
            e.Frame();
            mixer.Submit(e.audio().TakeRequests());
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        if (!content::Boot(e, "Main")) state.SkipWithError("cannot boot");
        frame();
        mixer.Prefetch(e.resources());  // as the window does after its first frame
        // The stage loads at the end of this frame and asks for its music: the load is not
        // the sound's doing, so only the mixer's part of this frame counts.
        e.LoadScene("Stage 1");
        e.Frame();
        const auto load = Clock::now();
        mixer.Submit(e.audio().TakeRequests());
        double longest = std::chrono::duration<double>(Clock::now() - load).count();
        auto track = e.resources().LoadClip("Sound/Action Dynamic Track #2 (looped) 1");
        if (boss) {
            for (int i = 0; i < 3; ++i) frame();
            auto* bgm = e.Find("BGM")->GetComponent<engine::AudioSource>();
            bgm->clip = track = e.resources().LoadClip("Sound/Epic Battle #11");
            bgm->Play();
            longest = 0;
        }
        const auto asked = Clock::now();
        auto next = asked;
        for (int i = 0; i < 120 && mixer.musicClip() != track; ++i) {
            longest = std::max(longest, frame());
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        const double until = std::chrono::duration<double>(Clock::now() - asked).count();
        if (mixer.musicClip() != track) state.SkipWithError("the music never started");
        state.SetIterationTime(longest);
        worst = std::max(worst, longest);
        heard = std::max(heard, until);
    }
    state.SetLabel(boss ? "boss music" : "stage music");
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["until_heard_ms"] = heard * 1e3;
}
BENCHMARK(BM_LongestFrameCausedByAFirstSoundPlay)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

#endif  // COMBOHEART_HAS_PLATFORM
