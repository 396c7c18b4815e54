#pragma once
// The command line: what a run of comboheart was asked to do.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"

namespace app {

struct Options {
    bool headless = false;
    std::string scene = "Main";
    bool sceneGiven = false;         // --scene was on the command line (it wins over an input file's)
    std::optional<uint64_t> seed;
    std::optional<int> frames;       // --frames, or --seconds turned into whole frames
    std::string input;               // --input or --replay: an input script
    std::string trace;
    int traceEvery = 1;
    std::vector<std::string> traceSelect;  // names or tags; empty = the default set
    std::string save;                // empty: in memory (headless) or the default save file (window)
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string record;
    std::string screenshot;
    bool fullscreen = false;
    bool developerKeys = false;      // --dev-keys: the window's developer keys act (headless they always do)
    bool autoplay = false;           // the bot plays from "Main" to the end
    std::string skill = "skilled";   // the bot's skill: "novice" or "skilled"
};

// Parses argv. Returns true when the run should go on; otherwise `exitCode` is the code to exit
// with (0 after --help, 2 after a bad command line, whose one printable line went to `err`).
bool ParseCommandLine(int argc, char** argv, Options& options, int& exitCode, std::FILE* err = stderr);

// Exit code for a command line that names something that does not exist (scene, input file).
constexpr int kUsageError = 2;

}  // namespace app
