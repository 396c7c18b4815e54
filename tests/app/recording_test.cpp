// A recording says how its run started (seed, scene, developer keys) and a replay starts the
// same way; the developer keys act headless and in the window only when asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "tests/app/binary.h"

#if COMBOHEART_HAS_PLATFORM
#include <SDL.h>

#include "platform/platform.h"
#endif

using app_test::Result;
using app_test::RunGame;
using app_test::ScratchDir;
using nlohmann::json;

namespace {

const std::vector<std::string> kOffscreen = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};

// Walk to the friend, talk, walk on: the first wave's spawn depends on the seed by frame 400.
constexpr const char* kFight = "1 axis 1 0\n60 axis 0 0\n70 key j\n80 key j\n90 key j\n100 key j\n110 key j\n"
                               "120 key j\n130 key j\n140 key j\n150 key j\n200 axis 1 0\n";

json LastLine(const std::string& path) {
    std::istringstream in(app_test::Slurp(path));
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return json::parse(last, nullptr, false);
}

TEST(Recording, AReplayStartsWithTheRecordedSeedAndScene) {
    ScratchDir dir;
    const std::string recorded = dir.Write("recorded.txt", std::string("seed 2\nscene Stage 1\n") + kFight);
    const std::string bare = dir.Write("bare.txt", kFight);
    auto run = [&](std::vector<std::string> args, const std::string& trace) {
        args.insert(args.end(), {"--headless", "--frames", "400", "--trace", dir / trace});
        Result r = RunGame(args);
        EXPECT_EQ(r.code, 0) << r.err;
        return app_test::Slurp(dir / trace);
    };
    const std::string replay = run({"--input", recorded}, "replay.jsonl");
    EXPECT_EQ(replay, run({"--input", bare, "--seed", "2", "--scene", "Stage 1"}, "same.jsonl"));
    // The seed matters to this fight, and the command line still wins over the file.
    EXPECT_NE(replay, run({"--input", bare, "--scene", "Stage 1"}, "seed1.jsonl"));
    EXPECT_EQ(run({"--input", recorded, "--seed", "1"}, "override.jsonl"), app_test::Slurp(dir / "seed1.jsonl"));
    EXPECT_EQ(LastLine(dir / "replay.jsonl")["scene"], "Stage 1");
}

TEST(Recording, TheWindowWritesItsClockSeedAndStartingScene) {
    ScratchDir dir;
    Result r = RunGame({"--record", dir / "r.txt", "--scene", "Stage 1", "--frames", "5", "--save", dir / "s.db"}, kOffscreen);
    if (r.code == 1) GTEST_SKIP() << "no window here: " << r.err;
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string text = app_test::Slurp(dir / "r.txt");
    EXPECT_NE(text.find("\nseed "), std::string::npos) << text;
    EXPECT_NE(text.find("\nscene Stage 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\ndev-keys off\n"), std::string::npos) << text;
    // And it replays: the file is a valid input file.
    Result replay = RunGame({"--headless", "--input", dir / "r.txt", "--frames", "5"});
    EXPECT_EQ(replay.code, 0) << replay.err;
}

// "o" is the developer key that jumps to the next stage.
TEST(DeveloperKeys, ActHeadlessAndInTheWindowOnlyWithTheFlag) {
    ScratchDir dir;
    const std::string input = dir.Write("o.txt", "10 key o\n");
    const std::string off = dir.Write("off.txt", "dev-keys off\n10 key o\n");
    struct Case {
        std::vector<std::string> args;
        bool window;
        const char* scene;  // after the run
    };
    const Case cases[] = {
        {{"--headless", "--input", input}, false, "Stage 2"},
        {{"--headless", "--input", off}, false, "Stage 1"},
        {{"--replay", input, "--save", dir / "a.db"}, true, "Stage 1"},
        {{"--replay", input, "--dev-keys", "--save", dir / "b.db"}, true, "Stage 2"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // Long enough for the next stage to load behind the loading panel (0.75 s and the load).
        args.insert(args.end(), {"--scene", "Stage 1", "--frames", "80", "--trace", dir / "t.jsonl"});
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2] + " " + args[3]);
        Result r = RunGame(args, c.window ? kOffscreen : std::vector<std::string>{});
        if (c.window && r.code == 1) continue;  // no window in this build
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(LastLine(dir / "t.jsonl")["scene"], c.scene);
    }
    Result r = RunGame({"--headless", "--dev-keys"});
    EXPECT_EQ(r.code, 2);
}

#if COMBOHEART_HAS_PLATFORM
// The window part runs in a child that leaves with _exit: the system's GL and D-Bus libraries
// leave allocations behind that are not the game's (as in the platform suite).
int RecordInTheWindow(const ScratchDir& dir, int frames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app::Options options;
    options.scene = "Stage 1";
    options.trace = dir / "window.jsonl";
    options.logLevel = engine::LogLevel::Error;
    app::Session s;
    if (app::OpenSession(options, 8'123'456'789ull, false, dir / "fresh.db", s) != 0) return 4;
    engine::InputRecorder recorder;
    std::string error;
    if (!recorder.Open(dir / "fight.txt", error, {s.seed, s.scene, s.developerKeys})) return 5;

    // Walk to the friend, talk, walk on into the first wave and fight it.
    auto key = [](SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        SDL_PushEvent(&e);
        if (down && code >= 'a' && code <= 'z') {
            SDL_Event t{};
            t.type = SDL_TEXTINPUT;
            t.text.text[0] = static_cast<char>(code);
            SDL_PushEvent(&t);
        }
    };
    uint64_t frame = 0;
    auto hook = [&](engine::Engine& e, uint64_t) {
        if (frame > 0) app::TraceAfterFrame(s, options, frame, false);
        ++frame;
        app::ApplyScript(s, frame);
        const int f = static_cast<int>(frame);
        if (f == 20 || f == 260) key(SDLK_RIGHT, true);
        if (f == 80 || f == 470) key(SDLK_RIGHT, false);
        if ((f >= 90 && f < 250 && f % 12 == 0) || (f >= 480 && f % 8 == 0)) key(f % 16 == 0 ? SDLK_k : SDLK_j, true);
        if ((f >= 90 && f < 250 && f % 12 == 1) || (f >= 480 && f % 8 == 1)) {
            key(SDLK_j, false);
            key(SDLK_k, false);
        }
    };
    platform::WindowOptions window;
    window.screenshotPath = dir / "last.png";  // unpaced: as fast as the machine draws
    window.frames = frames;
    const int code = platform::RunWindowed(*s.engine, window, hook, &recorder);
    if (code == 1) return 3;  // no window here
    app::TraceAfterFrame(s, options, frame, true);
    recorder.Close();
    return app::FinishTrace(s, code) == 0 ? 0 : 6;
}

// The recipe of the README, with keys as the window receives them: a window run seeded as from the
// clock, recorded, then replayed headless from the file alone, goes through the same states.
TEST(Recording, AWindowRecordingReplaysHeadlessToTheSameTrace) {
    ScratchDir dir;
    const int frames = 900;
    const pid_t child = fork();
    if (child == 0) _exit(RecordInTheWindow(dir, frames));
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the window run died";
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no window here";
    ASSERT_EQ(WEXITSTATUS(status), 0);

    Result replay = RunGame({"--headless", "--input", dir / "fight.txt", "--frames", std::to_string(frames), "--trace",
                             dir / "replay.jsonl"});
    ASSERT_EQ(replay.code, 0) << replay.err;
    auto states = [](const std::string& path) {
        std::vector<json> out;
        std::istringstream in(app_test::Slurp(path));
        for (std::string l; std::getline(in, l);) {
            json j = json::parse(l, nullptr, false);
            j.erase("log");  // the window adds lines of its own
            out.push_back(std::move(j));
        }
        return out;
    };
    const auto w = states(dir / "window.jsonl"), h = states(dir / "replay.jsonl");
    ASSERT_EQ(w.size(), static_cast<size_t>(frames));
    ASSERT_EQ(h.size(), w.size());
    size_t mostEnemies = 0;
    for (size_t i = 0; i < h.size(); ++i) {
        ASSERT_EQ(w[i], h[i]) << "first difference at frame " << i + 1;
        size_t enemies = 0;
        for (const auto& o : h[i]["objects"]) enemies += o["tag"] == "Enemy";
        mostEnemies = std::max(mostEnemies, enemies);
    }
    EXPECT_GT(mostEnemies, 0u) << "the fight never reached a wave";
}
#endif

}  // namespace
