// A replay in the window feeds the input file through the frame hook: the game goes through the
// very same states as the headless run of that file.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/app/binary.h"

using app_test::Result;
using app_test::RunGame;
using app_test::ScratchDir;
using nlohmann::json;

namespace {

// Each traced frame without its log: the window adds lines of its own (audio, GL).
std::vector<json> States(const std::string& path) {
    std::vector<json> out;
    std::istringstream in(app_test::Slurp(path));
    for (std::string l; std::getline(in, l);) {
        json j = json::parse(l, nullptr, false);
        if (j.is_discarded()) continue;
        j.erase("log");
        out.push_back(std::move(j));
    }
    return out;
}

TEST(WindowReplay, GoesThroughTheSameStatesAsTheHeadlessRun) {
    ScratchDir dir;
    const std::string input = dir.Write("fight.txt", "5 click ButtonResume\n40 axis 1 0\n60 key j\n70 key j\n80 axis 0 0\n");
    Result window = RunGame({"--replay", input, "--seed", "3", "--frames", "100", "--trace", dir / "window.jsonl", "--save", dir / "w.db"},
                            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    if (window.code == 1) GTEST_SKIP() << "no window here: " << window.err;  // a build or machine without one
    ASSERT_EQ(window.code, 0) << window.err;
    Result headless = RunGame({"--headless", "--input", input, "--seed", "3", "--frames", "100", "--trace", dir / "headless.jsonl"});
    ASSERT_EQ(headless.code, 0) << headless.err;

    auto w = States(dir / "window.jsonl"), h = States(dir / "headless.jsonl");
    ASSERT_EQ(w.size(), 100u);
    ASSERT_EQ(h.size(), 100u);
    EXPECT_EQ(h.back()["scene"], "Stage 1");
    for (size_t i = 0; i < h.size(); ++i) ASSERT_EQ(w[i], h[i]) << "first difference at frame " << i + 1;
}

}  // namespace
