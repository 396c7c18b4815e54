#pragma once
// Engine log: levels, a stderr sink, and capture for tests and traces.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    // Lines below this level are dropped from stderr (capture still sees every line).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool ParseLevel(std::string_view name, LogLevel& out);
    static const char* LevelName(LogLevel level);

    static void Write(LogLevel level, std::string_view text);
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Every line of every level is appended here until TakeCaptured() empties it.
    static void SetCapture(bool on);
    static std::vector<LogLine> TakeCaptured();
    static const std::vector<LogLine>& Captured();
    // Stop writing to stderr (tests keep their output clean).
    static void SetQuiet(bool quiet);
};

}  // namespace engine
