/*
 * Turns argv into an Options value, or into one error line and an exit code. CLI11 writes some
 * options straight into the caller's Options and the others into locals; the checks on ranges and
 * combinations come next, and seed, frames, input and log level are copied over once they have
 * passed. A refused command line can therefore leave Options partly filled, so it is for use after
 * a true return.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/input_script.h"
#include "engine/printable.h"

namespace app {
namespace {

// The 60 and 600 frames repeat kFramesAfterScript and kFramesWithoutInput in app/headless.cpp, and
// seed 1 repeats what the headless runners pass to OpenSession. Change them together.
constexpr const char* kFooter = R"(Headless runs use seed 1 unless --seed is given and keep the save in memory unless
--save is given. Without --frames or --seconds a headless run ends when the game quits, or
60 frames after the input file's last frame, or after 600 frames when there is no input.
The window starts at "Main", seeds from the clock and saves to the default save file
($XDG_DATA_HOME/comboheart/save.db or ~/.local/share/comboheart/save.db). A recording holds
its seed and starting scene, and a replay uses them unless --seed or --scene is given.

Examples:
  comboheart
  comboheart --headless --scene "Stage 1" --input fight.txt --trace fight.jsonl
  comboheart --record session.txt     then     comboheart --headless --input session.txt
)";

// CLI11's messages may span lines, so newlines become spaces and the trailing ones are cut before
// Printable deals with the other bytes.
void OneLine(std::FILE* err, std::string text) {
    for (auto& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::fprintf(err, "comboheart: %s (see --help)\n", engine::Printable(text).c_str());
}

// A seed is a whole number that fits in 64 bits, written in digits: no sign, no wrapping.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    // The search finds no wrong character in an empty string either, so emptiness has its own
    // test.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // from_chars reports a value that does not fit instead of wrapping: 18446744073709551616, one
    // past the top, comes back with an error code and is refused.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, Options& o, int& exitCode, std::FILE* err) {
    CLI::App cli{"Comboheart: a side-scrolling fighting game.", "comboheart"};
    cli.footer(kFooter);
    cli.get_formatter()->column_width(30);

    // The seed stays text so that ParseSeed applies its own rule, and --input and --replay have
    // separate targets so that giving both can be noticed.
    std::string input, replay, log, seedText;
    int frames = 0;
    double seconds = 0;
    cli.add_flag("--headless", o.headless, "Run without a window, as fast as the machine allows");
    auto* sceneOpt = cli.add_option("--scene", o.scene, "Scene to start in (default \"Main\")")->type_name("NAME");
    auto* seedOpt = cli.add_option("--seed", seedText, "Seed of the game's random generator")->type_name("N");
    auto* framesOpt = cli.add_option("--frames", frames, "Run this many frames (60 a game second), then exit")->type_name("N");
    auto* secondsOpt = cli.add_option("--seconds", seconds, "Run this many game seconds, then exit")->type_name("S");
    auto* inputOpt = cli.add_option("--input", input, "Input file to play (the --record format)")->type_name("FILE");
    auto* replayOpt = cli.add_option("--replay", replay, "Replay an input file (the same as --input)")->type_name("FILE");
    cli.add_option("--trace", o.trace, "Write the game's state as JSON Lines to this file")->type_name("FILE");
    auto* everyOpt = cli.add_option("--trace-every", o.traceEvery, "Trace every Nth frame (default 1)")->type_name("N");
    cli.add_option("--trace-select", o.traceSelect, "Comma list of object names or tags to trace")->delimiter(',')->type_name("a,b,c");
    cli.add_option("--save", o.save, "Save file (SQLite)")->type_name("PATH");
    cli.add_option("--log", log, "Log level: debug, info, warning or error (default info; warning in the window)")
        ->type_name("LEVEL");
    auto* recordOpt = cli.add_option("--record", o.record, "Window (or headless with --autoplay): write every input to this file")->type_name("FILE");
    auto* shotOpt = cli.add_option("--screenshot", o.screenshot, "Window: render --frames N frames, write a PNG, exit")->type_name("FILE");
    auto* fullOpt = cli.add_flag("--fullscreen", o.fullscreen, "Window: fill the screen");
    auto* devOpt = cli.add_flag("--dev-keys", o.developerKeys, "Window: let the developer keys act (headless they always do)");
    auto* autoOpt = cli.add_flag("--autoplay", o.autoplay, "The bot plays a new game from \"Main\" to the end");
    auto* skillOpt = cli.add_option("--skill", o.skill, "Autoplay: the bot's skill, novice or skilled (default skilled)")
                         ->type_name("LEVEL");

    try {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would be reported as a bad command line.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        exitCode = cli.exit(e);
        return false;
    } catch (const CLI::ParseError& e) {
        OneLine(err, e.what());
        exitCode = kUsageError;
        return false;
    }

    // Returns false so that each check below can report and leave in one statement. The first
    // failing check is the one the user sees.
    auto fail = [&](const std::string& text) {
        OneLine(err, text);
        exitCode = kUsageError;
        return false;
    };
    if (framesOpt->count() && secondsOpt->count()) return fail("give --frames or --seconds, not both");
    if (inputOpt->count() && replayOpt->count()) return fail("give --input or --replay, not both");
    if (framesOpt->count() && frames < 1) return fail("--frames must be at least 1");
    // Written as a negation so that NaN, which compares false with everything, is refused too.
    if (secondsOpt->count() && !(seconds > 0)) return fail("--seconds must be more than 0");
    const std::string longest = std::to_string(engine::kMaxInputFrame);
    // Frames below 1 are already refused, so the cast to unsigned cannot turn a negative number
    // into a huge one.
    if (framesOpt->count() && static_cast<uint64_t>(frames) > engine::kMaxInputFrame)
        return fail("--frames is at most " + longest + " (7 game days)");
    // Compared as a double, before any rounding to a whole number, so a huge or infinite value is
    // refused here and never reaches lround.
    if (secondsOpt->count() && seconds * 60.0 > static_cast<double>(engine::kMaxInputFrame))
        return fail("--seconds is at most " + std::to_string(engine::kMaxInputFrame / 60) + " (7 game days)");
    uint64_t seed = 0;
    if (seedOpt->count() && !ParseSeed(seedText, seed))
        return fail("--seed takes a whole number from 0 to 18446744073709551615, not \"" + seedText + "\"");
    if (everyOpt->count() && o.traceEvery < 1) return fail("--trace-every must be at least 1");
    engine::LogLevel level = engine::LogLevel::Info;
    // "off" and "warn" are refused before ParseLevel is asked, so they stay errors whatever it
    // accepts.
    if (!log.empty() && (log == "off" || log == "warn" || !engine::Log::ParseLevel(log, level)))
        return fail("--log takes debug, info, warning or error, not \"" + log + "\"");
    if (skillOpt->count() && !autoOpt->count()) return fail("--skill needs --autoplay");
    if (o.skill != "novice" && o.skill != "skilled") return fail("--skill takes novice or skilled, not \"" + o.skill + "\"");
    if (o.autoplay && (inputOpt->count() || replayOpt->count())) return fail("--autoplay plays by itself; drop --input/--replay");
    // Tests the value, not whether the option was given, so an explicit --scene Main passes.
    if (o.autoplay && o.scene != "Main") return fail("--autoplay starts at \"Main\"; drop --scene");
    if (o.headless) {
        for (auto* opt : {recordOpt, shotOpt, fullOpt, devOpt}) {
            // The bot's inputs are written down headless too.
            if (opt == recordOpt && o.autoplay) continue;
            if (opt->count()) return fail(opt->get_name() + " needs the window; drop --headless");
        }
    }
    // --seconds will do as well, since it is turned into a frame count below.
    if (shotOpt->count() && !framesOpt->count() && !secondsOpt->count()) return fail("--screenshot needs --frames N");
    if (recordOpt->count() && (inputOpt->count() || replayOpt->count())) return fail("--record and --replay/--input cannot be used together");
    if (o.scene.empty()) return fail("--scene needs a scene name");

    o.sceneGiven = sceneOpt->count() > 0;
    // The seed stays unset unless it was given, because OpenSession reads an unset seed as leave
    // to use the recording's or the runner's.
    if (seedOpt->count()) o.seed = seed;
    if (framesOpt->count()) o.frames = frames;
    // Rounds to the nearest frame and keeps at least one: 0.5 seconds gives 30 frames, while 0.001
    // gives 0.06, which rounds to 0 and is raised to 1.
    if (secondsOpt->count()) o.frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0)));
    // At most one of the two was given; with neither, replay is still empty and no script is
    // loaded.
    o.input = inputOpt->count() ? input : replay;
    if (!log.empty()) {
        o.logLevel = level;
    } else {
        o.logLevel = o.headless ? engine::LogLevel::Info : engine::LogLevel::Warning;
    }
    return true;
}

}  // namespace app
