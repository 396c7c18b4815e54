/*
 * Sends every written line to two independent sinks: a list in memory while capture is on, and
 * stderr when the line passes the level and quiet checks. The static methods all work on one
 * shared state.
 */
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
struct LogState {
    LogLevel level = LogLevel::Info;
    bool capture = false;
    bool quiet = false;
    std::vector<LogLine> captured;
};
// Built on the first call, so code that logs during static initialisation already finds a ready
// state.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

// Matches exactly, case included; on an unknown name out keeps its value.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"warn", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (auto& [n, l] : kNames)
        if (n == name) { out = l; return true; }
    return false;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "off";
    }
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.capture) s.captured.push_back({level, std::string(text)});
    // A line written at Off would pass 4 >= 4, hence the separate test. The view need not end in a
    // null, so its length is passed.
    if (!s.quiet && level >= s.level && level != LogLevel::Off)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

// Turning capture off discards lines not yet taken.
void Log::SetCapture(bool on) {
    State().capture = on;
    if (!on) State().captured.clear();
}
std::vector<LogLine> Log::TakeCaptured() { return std::exchange(State().captured, {}); }
const std::vector<LogLine>& Log::Captured() { return State().captured; }
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
