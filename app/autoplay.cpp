/*
 * Plays the whole game with the bot and no window, and turns the bot's outcome into an exit code.
 * OpenSession settles seed, scene and engine; then each pass lets the bot act before the engine's
 * frame and judge the result after it. The trace is finished before the outcome is reported, so a
 * trace that could not be written decides the exit code even after a cleared game.
 */
#include "app/autoplay.h"

#include <cstdio>

#include "app/session.h"
#include "bot/autoplay.h"
#include "engine/input_script.h"

namespace app {

int RunAutoplayHeadless(const Options& options) {
    Session s;
    // The bot never touches the developer keys; with them off a watcher's replay is the same game.
    if (int code = OpenSession(options, 1, false, options.save, s)) return code;
    const uint64_t seed = s.seed;
    engine::InputRecorder recorder;
    std::string error;
    // Opened after OpenSession because the recording's header takes the seed, scene and key
    // setting that were settled there, not the raw options.
    if (!options.record.empty() && !recorder.Open(options.record, error, {s.seed, s.scene, s.developerKeys})) {
        std::fprintf(stderr, "comboheart: %s\n", error.c_str());
        return kUsageError;
    }
    bot::Skill skill = bot::Skill::Skilled;
    bot::ParseSkill(options.skill, skill);
    bot::Autoplay player(skill, seed);

    engine::Engine& e = *s.engine;
    // Without --frames the limit is out of reach, so the bot's outcome or a quit request ends the
    // loop.
    const uint64_t limit = options.frames ? static_cast<uint64_t>(*options.frames) : UINT64_MAX;
    uint64_t frame = 1;
    for (; frame <= limit; ++frame) {
        e.input().BeginFrame();
        player.BeforeFrame(e, frame, options.record.empty() ? nullptr : &recorder);
        e.Frame();
        player.AfterFrame(e);
        for (const std::string& line : player.TakeReports()) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        const bool over = player.outcome() != bot::Outcome::Playing || e.quitRequested();
        // The final frame is traced even when --trace-every would skip it.
        if (!TraceAfterFrame(s, options, frame, over || frame == limit)) return FinishTrace(s, 0);
        if (over) break;
    }
    recorder.Close();
    if (int code = FinishTrace(s, 0)) return code;
    switch (player.outcome()) {
        case bot::Outcome::Cleared:
            std::printf("Autoplay (%s, seed %llu): the last stage is cleared after %llu frames\n", options.skill.c_str(),
                        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(frame));
            return 0;
        case bot::Outcome::Stuck:
            std::fprintf(stderr, "comboheart: autoplay stopped in %s\n", player.reason().c_str());
            return 1;
        case bot::Outcome::Playing:
            break;
    }
    std::fprintf(stderr, "comboheart: autoplay stopped in %s\n",
                 player.Where(e, "the run's --frames limit came first").c_str());
    return 1;
}

}  // namespace app
