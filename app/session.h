#pragma once
// What the window and the headless runner share: an engine with the game's content, its store,
// its log level, the input script and the trace, booted at the asked-for scene.
#include <memory>

#include "app/options.h"
#include "app/trace.h"
#include "engine/engine.h"
#include "engine/input_script.h"

namespace app {

struct Session {
    // How the run starts: the command line's choice, else the input file's, else the runner's.
    uint64_t seed = 1;
    std::string scene;
    bool developerKeys = true;
    std::unique_ptr<engine::Engine> engine;
    engine::InputScript script;
    bool hasScript = false;
    TraceWriter trace;
};

// Loads the input script, builds the engine, registers content, opens the trace and the store
// (savePath, or an in-memory store when it is empty) and boots. `seed` and `developerKeys`
// are the runner's defaults, used when neither the command line nor the input file says.
// Returns 0 when the session is ready; otherwise the exit code, after one line on stderr.
int OpenSession(const Options& options, uint64_t seed, bool developerKeys, const std::string& savePath, Session& session);

// One frame as both runners do it: this frame's script input (after the devices, if any),
// then, after the frame ran, its trace line when it is due.
void ApplyScript(Session& session, uint64_t frame);
// False once the trace could not be written: the run should stop and end with FinishTrace.
bool TraceAfterFrame(Session& session, const Options& options, uint64_t frame, bool last);
// Closes the trace. Returns the run's exit code: `code`, or 1 after one line on stderr when a
// trace line could not be written.
int FinishTrace(Session& session, int code);

// Exit code of a run that could not write what it was asked to (the trace on a full disk).
constexpr int kOutputError = 1;

}  // namespace app
