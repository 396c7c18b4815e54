/*
 * Builds the session that the runners share and does the work around each of their frames.
 * OpenSession loads the script first, because a recording can supply the seed, scene and developer
 * keys that the engine is then built with. After that, ApplyScript goes before each engine frame
 * and TraceAfterFrame behind it, and FinishTrace comes last to settle the exit code.
 */
#include "app/session.h"

#include <cstdio>

#include "content/content.h"
#include "engine/printable.h"

namespace app {
namespace {

// Returns the exit code so that OpenSession can report and leave in one statement.
int Fail(const std::string& text) {
    // Names from the command line may hold any bytes; the line stays one printable line.
    std::fprintf(stderr, "comboheart: %s\n", engine::Printable(text).c_str());
    return kUsageError;
}

std::string KnownScenes(engine::Engine& engine) {
    std::string names;
    for (const auto& e : engine.scenes().entries()) names += (names.empty() ? "\"" : ", \"") + e.name + "\"";
    return names.empty() ? "none" : names;
}

}  // namespace

int OpenSession(const Options& options, uint64_t seed, bool developerKeys, const std::string& savePath, Session& s) {
    engine::Log::SetLevel(options.logLevel);
    std::string error;
    if (!options.input.empty()) {
        if (!s.script.Load(options.input, error)) return Fail(error);
        s.hasScript = true;
    }
    const engine::InputSettings& recorded = s.script.settings();
    s.seed = options.seed ? *options.seed : recorded.seed.value_or(seed);
    s.scene = options.sceneGiven || !recorded.scene ? options.scene : *recorded.scene;
    // The command line can only switch the keys on: with --dev-keys they act even if the recording
    // says false, and without it the recorded value decides, then the runner's default.
    s.developerKeys = options.developerKeys || recorded.developerKeys.value_or(developerKeys);

    engine::EngineConfig config;
    config.seed = s.seed;
    s.engine = std::make_unique<engine::Engine>(config);
    s.engine->input().SetDeveloperKeys(s.developerKeys);
    // Scenes have to be registered before the lookup below can find one or list the known names.
    content::Register(*s.engine);
    if (!s.engine->scenes().Find(s.scene))
        return Fail("unknown scene \"" + s.scene + "\" (scenes: " + KnownScenes(*s.engine) + ")");

    // The trace opens before the store so that the store's own log lines reach frame 1.
    if (!options.trace.empty() && !s.trace.Open(options.trace, options.traceSelect, error)) return Fail(error);
    if (!savePath.empty()) s.engine->SetStore(engine::OpenSqliteStore(savePath));
    if (!content::Boot(*s.engine, s.scene)) return Fail("cannot start the scene \"" + s.scene + "\"");
    return 0;
}

void ApplyScript(Session& s, uint64_t frame) {
    if (s.hasScript) s.script.Apply(*s.engine, frame);
}

bool TraceAfterFrame(Session& s, const Options& options, uint64_t frame, bool last) {
    // With --trace-every 3 the frames 3, 6 and 9 are written, and also the last one, whatever its
    // number.
    if (s.trace.IsOpen() && (last || frame % static_cast<uint64_t>(options.traceEvery) == 0)) return s.trace.Write(*s.engine, frame);
    return s.trace.error().empty();
}

int FinishTrace(Session& s, int code) {
    // Close also returns false after an earlier failed Write, so a run cut short by the trace ends
    // here with kOutputError in place of `code`.
    if (s.trace.Close()) return code;
    std::fprintf(stderr, "comboheart: %s\n", engine::Printable(s.trace.error()).c_str());
    return kOutputError;
}

}  // namespace app
