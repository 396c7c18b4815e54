/*
 * Runs a session frame by frame with an input script or no input at all, then returns what
 * FinishTrace makes of the trace.
 */
#include "app/headless.h"

#include "app/session.h"

namespace app {
namespace {

// Runs that say nothing about their length: long enough to see a script through.
constexpr uint64_t kFramesAfterScript = 60;
constexpr uint64_t kFramesWithoutInput = 600;

}  // namespace

int RunHeadless(const Options& options) {
    Session s;
    if (int code = OpenSession(options, 1, true, options.save, s)) return code;

    uint64_t limit = kFramesWithoutInput;
    // --frames wins over the script's length. A script whose last frame is 240 gives a limit of
    // 300.
    if (options.frames) limit = static_cast<uint64_t>(*options.frames);
    else if (s.hasScript && s.script.LastFrame() > 0) limit = s.script.LastFrame() + kFramesAfterScript;

    engine::Engine& e = *s.engine;
    for (uint64_t frame = 1; frame <= limit; ++frame) {
        e.input().BeginFrame();
        ApplyScript(s, frame);
        e.Frame();
        // Worked out after the frame has run, since the frame itself may ask to quit.
        const bool last = frame == limit || e.quitRequested();
        if (!TraceAfterFrame(s, options, frame, last)) break;
        if (e.quitRequested()) break;
    }
    return FinishTrace(s, 0);
}

}  // namespace app
