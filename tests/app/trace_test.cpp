// The trace: what a headless run writes, and which objects and fields it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/trace.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "tests/app/binary.h"
#include "tests/world.h"

using app_test::Result;
using app_test::RunGame;
using app_test::ScratchDir;
using nlohmann::json;

namespace {

// Parses the trace one line at a time. A malformed line fails the test but is still added, so
// index i stays the line i of the file.
std::vector<json> ReadTrace(const std::string& path) {
    std::vector<json> lines;
    std::istringstream in(app_test::Slurp(path));
    for (std::string l; std::getline(in, l);) {
        json j = json::parse(l, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << l;
        lines.push_back(std::move(j));
    }
    return lines;
}

// A line without the key counts as frame 0, which matches none of the frame numbers the tests
// expect.
std::vector<uint64_t> Frames(const std::vector<json>& trace) {
    std::vector<uint64_t> out;
    for (auto& l : trace) out.push_back(l.value("frame", uint64_t{0}));
    return out;
}

TEST(TraceFile, HasOneLineATracedFrameWithTheDocumentedKeys) {
    ScratchDir dir;
    // Seven frames with a step of three: 3 and 6 are multiples, and 7 is there only because it
    // ends the run.
    Result r = RunGame({"--headless", "--frames", "7", "--trace-every", "3", "--trace", dir / "t.jsonl"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto trace = ReadTrace(dir / "t.jsonl");
    // Every third frame, and the last one.
    EXPECT_EQ(Frames(trace), (std::vector<uint64_t>{3, 6, 7}));
    for (auto& line : trace) {
        for (const char* key : {"frame", "time", "scene", "log", "objects"}) EXPECT_TRUE(line.contains(key)) << key;
        EXPECT_EQ(line["scene"], "Main");
        EXPECT_TRUE(line["log"].is_array());
        for (auto& o : line["objects"])
            for (const char* key : {"name", "tag", "active", "position", "yaw", "state", "parentState", "fields"})
                EXPECT_TRUE(o.contains(key)) << key << " in " << o.dump();
    }
    // The first traced line is frame 3, and at 60 frames a second its time is 3 / 60 = 0.05 s.
    EXPECT_NEAR(trace[0]["time"].get<double>(), 3.0 / 60.0, 1e-6);
}

TEST(TraceFile, RunLengthFollowsTheInputFile) {
    ScratchDir dir;
    const std::string input = dir.Write("in.txt", "5 key j\n10 key k\n");
    // The step of 1000 is longer than either run, so the single traced line is the last frame and
    // its number gives the run's length. Here that is 10 + 60 = 70.
    Result r = RunGame({"--headless", "--input", input, "--trace", dir / "a.jsonl", "--trace-every", "1000"});
    ASSERT_EQ(r.code, 0) << r.err;
    // 60 frames past the script's last frame.
    EXPECT_EQ(Frames(ReadTrace(dir / "a.jsonl")), (std::vector<uint64_t>{70}));
    // With neither --frames nor --input the run takes its default length of 600 frames.
    r = RunGame({"--headless", "--trace", dir / "b.jsonl", "--trace-every", "1000"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Frames(ReadTrace(dir / "b.jsonl")), (std::vector<uint64_t>{600}));
}

TEST(TraceFile, TheSameInputAndSeedGiveTheSameTrace) {
    ScratchDir dir;
    const std::string input = dir.Write("in.txt", "2 key j\n3 axis 1 0\n40 key l\n50 axis 0 0\n60 key k\n");
    // Both runs get the same arguments except for the trace's file name, so a difference in the
    // output can only come from the game itself.
    for (const char* name : {"one.jsonl", "two.jsonl"}) {
        Result r = RunGame({"--headless", "--scene", "Stage 1", "--seed", "7", "--input", input, "--trace", dir / name});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    const std::string one = app_test::Slurp(dir / "one.jsonl");
    // Two empty files would also compare equal, so the first must hold something.
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, app_test::Slurp(dir / "two.jsonl"));
}

// A click in the input file reaches the game; a click on nothing is a warning in that frame's log.
// A full disk (/dev/full) fails the trace's writes: one line says so and the run exits with 1,
// whether the first failure comes mid-run, at the last flush, or in the window.
TEST(TraceFile, ATraceThatCannotBeWrittenIsReportedAndFailsTheRun) {
    ScratchDir dir;
    // Each case needs at least two arguments of its own: the scope message below reads the first
    // three after --trace has been added.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> env;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "600"}, {}},
        {{"--headless", "--frames", "1"}, {}},
        {{"--frames", "30", "--save", dir / "w.db"}, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--trace", "/dev/full"});
        SCOPED_TRACE(args[0] + " " + args[1] + " " + args[2]);
        Result r = RunGame(args, c.env);
        // A build without a window cannot run the last case, so that case is passed over and the
        // headless ones still count.
        if (r.err.find("this build has no window") != std::string::npos) continue;
        EXPECT_EQ(r.code, 1) << r.err;
        auto lines = r.ErrLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("/dev/full: cannot write the trace file (No space left on device)"), std::string::npos) << r.err;
        // Many frames may fail to write after the first one does, yet only one line of the error
        // output may mention the trace.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("trace") != std::string::npos; }), 1) << r.err;
    }
}

TEST(TraceFile, ClicksInTheInputFileReachTheGame) {
    ScratchDir dir;
    const std::string input = dir.Write("in.txt", "3 click No Such Button\n5 click ButtonResume\n");
    Result r = RunGame({"--headless", "--input", input, "--trace", dir / "t.jsonl", "--trace-select", "none"});
    ASSERT_EQ(r.code, 0) << r.err;
    auto trace = ReadTrace(dir / "t.jsonl");
    // The last scripted frame is 5, and 60 more follow it. Every frame is traced by default, so
    // trace[i] holds frame i + 1.
    ASSERT_EQ(trace.size(), 65u);
    // Index 2 is frame 3, the frame of the click that finds no button.
    ASSERT_EQ(trace[2]["log"].size(), 1u) << trace[2].dump();
    EXPECT_EQ(trace[2]["log"][0]["level"], "warning");
    EXPECT_NE(trace[2]["log"][0]["text"].get<std::string>().find("No Such Button"), std::string::npos);
    // Frame 4, one before the click on the continue button, is still in the menu.
    EXPECT_EQ(trace[3]["scene"], "Main");
    EXPECT_EQ(trace.back()["scene"], "Stage 1");  // the continue button starts the saved stage
}

// A component that shows two fields, and one that shows none.
class Probe : public engine::Behaviour<Probe> {
public:
    // This name becomes the component's key under "fields" in the trace.
    static constexpr const char* kTypeName = "Probe";
    int hp = 3;
    std::string mode = "NORMAL";
    // The number must appear bare and the enum's name as a JSON string, giving {"hp": 3, "mode":
    // "NORMAL"}.
    void Inspect(engine::Inspector& out) const override {
        out.Field("hp", hp);
        out.Enum("mode", mode);
    }
};
// It has no Inspect of its own, so its name must be absent from "fields" altogether, not present
// with an empty object.
class Silent : public engine::Behaviour<Silent> {
public:
    static constexpr const char* kTypeName = "Silent";
};

// Builds a controller with one layer and one looping state. That state is the layer's default and
// has no transitions, so an animator using it stays there and the expected state name is known in
// advance.
std::shared_ptr<const engine::AnimatorController> OneState(const std::string& state) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = state;
    clip->loop = true;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "probe";
    engine::AnimatorLayer layer;
    layer.defaultState = state;
    engine::AnimatorState s;
    s.name = state;
    s.clip = clip;
    layer.states.push_back(s);
    c->layers.push_back(layer);
    return c;
}

// One object for each selection rule: found by name, found by tag, child of a tagged object,
// inactive with a tag, and matched by nothing. The tests check the objects' order as well, so
// moving a Create call can change what they should expect.
struct SceneFixture {
    testing_world::World w{testing_world::World::Options{.content = false}};
    SceneFixture() {
        auto* save = w.Create("SaveManager");
        save->AddComponent<Probe>();
        save->SetActive(false);  // found by name while inactive
        auto* player = w.Create("Player");
        player->tag = "Player";
        player->transform().localPosition = {1.5f, 0, -2};
        player->transform().SetLocalYaw(270);
        player->AddComponent<engine::Animator>(OneState("WAIT00"));
        player->AddComponent<Silent>();
        // The child has the tag but no animator of its own, so the trace can name only its
        // parent's state. Its position is local, one unit above the player.
        auto* model = w.Create("heroine 1(Clone)", player);
        model->tag = "Player";
        model->transform().localPosition = {0, 1, 0};
        auto* sleeper = w.Create("Bat(Clone)");
        sleeper->tag = "Enemy";
        sleeper->SetActive(false);  // tags pick active objects only
        w.Create("Camera");
        w.Step();
    }
    // An empty selection asks for the default set. The frame number and the log line are passed in
    // by hand, so the log check does not depend on what the world itself logs. Malformed output
    // makes the parse throw, which fails the test.
    json Line(const std::vector<std::string>& select = {}) {
        return json::parse(app::TraceLine(w.engine(), 1, select, {{engine::LogLevel::Debug, "콤보 종료"}}));
    }
};

TEST(TraceLine, ShowsTheSelectedObjectsStatesAndFields) {
    SceneFixture f;
    json line = f.Line();
    EXPECT_EQ(line["log"], json::parse(R"([{"level": "debug", "text": "콤보 종료"}])"));
    auto& objects = line["objects"];
    // SaveManager comes in by name, Player and its model by tag. The inactive Bat(Clone) and the
    // untagged Camera stay out.
    ASSERT_EQ(objects.size(), 3u) << objects.dump();

    EXPECT_EQ(objects[0]["name"], "SaveManager");
    EXPECT_EQ(objects[0]["active"], false);
    EXPECT_EQ(objects[0]["fields"], json::parse(R"({"Probe": {"hp": 3, "mode": "NORMAL"}})"));
    EXPECT_TRUE(objects[0]["state"].is_null());

    EXPECT_EQ(objects[1]["name"], "Player");
    EXPECT_EQ(objects[1]["position"], json::parse("[1.5, 0, -2]"));
    EXPECT_EQ(objects[1]["yaw"], 270);
    EXPECT_EQ(objects[1]["state"], "WAIT00");
    EXPECT_TRUE(objects[1]["parentState"].is_null());
    EXPECT_FALSE(objects[1]["fields"].contains("Silent"));

    EXPECT_EQ(objects[2]["name"], "heroine 1(Clone)");
    // The player stands at (1.5, 0, -2) and the model's offset is (0, 1, 0). The player's yaw
    // turns about the vertical axis, so it does not move that offset, and the sum is (1.5, 1, -2).
    EXPECT_EQ(objects[2]["position"], json::parse("[1.5, 1, -2]"));  // world position
    EXPECT_TRUE(objects[2]["state"].is_null());
    EXPECT_EQ(objects[2]["parentState"], "WAIT00");
}

// Camera alone shows that the default objects are dropped once a selection is given. In the second
// selection "Player" also matches as a tag and brings in the model, while Bat(Clone) is found by
// name although it is inactive. The result is not in the selection's order: the bat is asked for
// first and listed last.
TEST(TraceLine, ASelectionOfNamesOrTagsReplacesTheDefaultSet) {
    SceneFixture f;
    auto names = [](const json& line) {
        std::vector<std::string> out;
        for (auto& o : line["objects"]) out.push_back(o["name"]);
        return out;
    };
    EXPECT_EQ(names(f.Line({"Camera"})), (std::vector<std::string>{"Camera"}));
    EXPECT_EQ(names(f.Line({"Bat(Clone)", "Player"})),
              (std::vector<std::string>{"Player", "heroine 1(Clone)", "Bat(Clone)"}));
    // A name that matches nothing gives an empty list and does not fall back to the default set.
    EXPECT_TRUE(f.Line({"Nobody"})["objects"].empty());
}

}  // namespace
