#include "app/windowed.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

#include "app/session.h"
#include "bot/autoplay.h"

#if COMBOHEART_HAS_PLATFORM
#include "platform/platform.h"
#endif

namespace app {
namespace {

constexpr const char* kHeadlessHint = "scripts/play --headless --scene Main --frames 600";

#if COMBOHEART_HAS_PLATFORM
uint64_t ClockSeed() {
    std::random_device device;
    const uint64_t now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return (static_cast<uint64_t>(device()) << 32) ^ now;
}
#endif

}  // namespace

int RunWindow(const Options& options) {
#if COMBOHEART_HAS_PLATFORM
    std::string why;
    if (!platform::DisplayAvailable(!options.screenshot.empty(), why)) {
        std::fprintf(stderr, "comboheart: no display to open a window on (%s); without a window: %s\n", why.c_str(), kHeadlessHint);
        return 1;
    }
    Session s;
    const std::string save = options.save.empty() ? engine::DefaultSavePath() : options.save;
    if (int code = OpenSession(options, ClockSeed(), false, save, s)) return code;

    // Opened only once the session is good, so a mistake elsewhere never truncates the file.
    engine::InputRecorder recorder;
    std::string error;
    // The recording starts with how this run started, so that a replay starts the same way.
    if (!options.record.empty() && !recorder.Open(options.record, error, {s.seed, s.scene, s.developerKeys})) {
        std::fprintf(stderr, "comboheart: %s\n", error.c_str());
        return kUsageError;
    }

    platform::WindowOptions window;
    window.fullscreen = options.fullscreen;
    window.screenshotPath = options.screenshot;
    window.frames = options.frames.value_or(0);

    // Frames counted here, from 1, so that a replay reads the same frame numbers as --headless.
    // The hook runs before each frame: the previous frame's trace line is written first.
    uint64_t frame = 0;
    // Attract mode: the bot plays in the window; its hands are written down with --record.
    bot::Skill skill = bot::Skill::Skilled;
    bot::ParseSkill(options.skill, skill);
    std::unique_ptr<bot::Autoplay> player;
    if (options.autoplay) player = std::make_unique<bot::Autoplay>(skill, s.seed);
    auto hook = [&](engine::Engine& e, uint64_t) {
        if (frame > 0 && !TraceAfterFrame(s, options, frame, false)) e.RequestQuit();
        if (player && frame > 0) {
            player->AfterFrame(e);
            for (const std::string& line : player->TakeReports()) std::printf("%s\n", line.c_str());
            if (player->outcome() != bot::Outcome::Playing) e.RequestQuit();
        }
        ++frame;
        // The window stops after the frame in which quit was asked for: frame N is the last.
        if (options.frames && options.screenshot.empty() && frame >= static_cast<uint64_t>(*options.frames)) e.RequestQuit();
        ApplyScript(s, frame);
        if (player) player->BeforeFrame(e, frame, options.record.empty() ? nullptr : &recorder);
    };
    const int code = platform::RunWindowed(*s.engine, window, hook, options.record.empty() || player ? nullptr : &recorder);
    if (frame > 0) TraceAfterFrame(s, options, frame, true);
    recorder.Close();
    if (player && player->outcome() == bot::Outcome::Stuck) {
        std::fprintf(stderr, "comboheart: autoplay stopped in %s\n", player->reason().c_str());
        FinishTrace(s, code);
        return 1;
    }
    return FinishTrace(s, code);
#else
    std::fprintf(stderr, "comboheart: this build has no window; without a window: %s\n", kHeadlessHint);
    return 1;
#endif
}

}  // namespace app
