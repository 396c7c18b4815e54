// The training room end to end: an input file from the main menu into the room, a command and a
// hit, the target's behaviour and health switched by clicks, a remap saved in the save file and
// found in the save file; the same file twice gives the same trace.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/controls.h"
#include "engine/store.h"
#include "tests/app/binary.h"

namespace {

using app_test::Result;
using app_test::RunGame;
using nlohmann::json;

json LastTrainingFields(const std::string& path) {
    std::ifstream in(path);
    json last;
    for (std::string l; std::getline(in, l);) {
        json j = json::parse(l, nullptr, false);
        if (j.is_discarded()) continue;
        for (const auto& o : j["objects"])
            if (o["name"] == "TrainingManager") last = o["fields"]["TrainingManager"];
    }
    return last;
}

TEST(TrainingRun, FromTheMenuIntoTheRoomAndARemapThatOutlivesTheRun) {
    app_test::ScratchDir dir;
    const std::string input = dir.Write("room.txt",
                                        "5 click ButtonShop\n"
                                        "10 click ButtonTraining\n"
                                        "20 click ButtonMode\n"
                                        "21 click ButtonMode\n"
                                        "22 click ButtonHealth\n"
                                        "30 key j\n"
                                        "60 click ButtonControls\n"
                                        "61 click ButtonKeyKick\n"
                                        "62 key o\n"
                                        "63 click ButtonControlsClose\n");
    const std::string save = dir / "save.db";
    std::vector<std::string> args{"--headless", "--input", input, "--save", save, "--frames", "90", "--trace-select",
                                  "TrainingManager", "--trace-every", "30"};
    auto traced = [&](const std::string& name) {
        auto a = args;
        a.insert(a.end(), {"--trace", dir / name});
        return a;
    };
    Result r = RunGame(traced("a.jsonl"));
    ASSERT_EQ(r.code, 0) << r.err;
    const json fields = LastTrainingFields(dir / "a.jsonl");
    ASSERT_FALSE(fields.is_null()) << app_test::Slurp(dir / "a.jsonl");
    EXPECT_EQ(fields["mode"], 2);  // 제자리 반격
    EXPECT_EQ(fields["endlessHealth"], false);
    EXPECT_EQ(fields["hitType"], 1);
    EXPECT_EQ(fields["hitChain"], 1);

    // The second run saved the same and traced the same.
    r = RunGame(traced("b.jsonl"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(app_test::Slurp(dir / "a.jsonl"), app_test::Slurp(dir / "b.jsonl"));

    // The save holds the kick's new key, and the next engine to open it kicks with O.
    auto store = engine::OpenSqliteStore(save);
    EXPECT_EQ(store->GetString("control_key_kick"), "o");
    engine::Controls controls;
    controls.Load(*store);
    EXPECT_EQ(controls.Translate("o"), "k");
    EXPECT_EQ(controls.Translate("k"), "");
}

}  // namespace
