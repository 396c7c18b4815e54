// A purchase, a new game and the first run, each in a child process killed at every disk write
// and sync it makes (and again with that write cut in half): afterwards the save passes SQLite's
// integrity check, opens without complaint, and holds all of the group's rows or none of them.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/store.h"
#include "engine/store_io.h"
#include "game/menu_manager.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "shops/shop_manager_combo.h"
#include "tests/world.h"

using testing_world::World;
namespace fs = std::filesystem;

namespace {

using Rows = std::map<std::string, std::string>;  // key → value as text; absent keys are absent

struct Scenario {
    const char* name;
    std::function<void(World&)> seed;   // what the save holds before (run in the parent)
    std::function<void(World&)> setUp;  // reaching the moment (not counted)
    std::function<void(World&)> act;    // the group of writes
    Rows before, after;                 // the group's rows on either side
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

Rows ReadRows(const std::string& path, std::string& check) {
    Rows rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);  // replays the log, as the game would
    check.clear();
    sqlite3_exec(db, "PRAGMA integrity_check", [](void* out, int, char** v, char**) {
        *static_cast<std::string*>(out) += v[0] ? v[0] : "null";
        return 0;
    }, &check, nullptr);
    sqlite3_exec(db, "SELECT key, CAST(value AS TEXT) FROM prefs", [](void* out, int, char** v, char**) {
        (*static_cast<Rows*>(out))[v[0]] = v[1] ? v[1] : "";
        return 0;
    }, &rows, nullptr);
    sqlite3_close(db);
    return rows;
}

// Which side of the group the rows show: "before", "after", or a list of what is mixed.
std::string Side(const Rows& rows, const Scenario& s) {
    auto matches = [&](const Rows& want) {
        for (const auto& [key, value] : want) {
            auto it = rows.find(key);
            if (value.empty() ? it != rows.end() : it == rows.end() || it->second != value) return false;
        }
        return true;
    };
    if (matches(s.before)) return "before";
    if (matches(s.after)) return "after";
    std::string mixed = "mixed:";
    for (const auto& [key, value] : s.after) {
        auto it = rows.find(key);
        mixed += " " + key + "=" + (it == rows.end() ? "(absent)" : it->second);
    }
    return mixed;
}

class SaveCrash : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "comboheart-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A fresh copy of the seeded save for one kill.
    std::string Seeded(int n) {
        const std::string path = (dir_ / ("save-" + std::to_string(n) + ".db")).string();
        if (GetParam().seed) {
            World w;
            w->SetStore(engine::OpenSqliteStore(path));
            GetParam().seed(w);
        }
        return path;
    }

    // Runs the act in a child killed at operation n; true when the kill came (the act reached n).
    bool KilledAt(const std::string& path, uint64_t n, bool torn) {
        const pid_t child = fork();
        if (child == 0) {
            {
                World w;
                w->SetStore(engine::OpenSqliteStore(path));
                GetParam().setUp(w);
                w->store().Flush();
                engine::store_io::KillAt(n, torn);
                GetParam().act(w);
                w->store().Flush();  // the syncer's copy into the file belongs to the group's writes
                engine::store_io::KillAt(0);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            return false;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        return true;
    }

    fs::path dir_;
};

TEST_P(SaveCrash, AKillAtAnyWriteLeavesAllOfTheGroupOrNone) {
    const Scenario& s = GetParam();
    int kills = 0, sawAfter = 0, runs = 0;
    for (bool torn : {false, true}) {
        for (uint64_t n = 1; n < 200; ++n) {
            SCOPED_TRACE(std::string(torn ? "torn " : "") + "write " + std::to_string(n));
            const std::string path = Seeded(++runs);
            if (!KilledAt(path, n, torn)) {
                // The act ran to its end: every row of the group is there.
                std::string check;
                EXPECT_EQ(Side(ReadRows(path, check), s), "after");
                EXPECT_GT(n, 1u) << "the group wrote nothing to the disk";
                break;
            }
            ++kills;
            std::string check;
            const std::string side = Side(ReadRows(path, check), s);
            EXPECT_EQ(check, "ok");
            EXPECT_TRUE(side == "before" || side == "after") << side;
            sawAfter += side == "after";

            engine::Log::SetCapture(true);
            engine::Log::TakeCaptured();
            auto store = engine::OpenSqliteStore(path);
            for (auto& line : engine::Log::TakeCaptured())
                EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
            engine::Log::SetCapture(false);
            EXPECT_FALSE(fs::exists(path + ".damaged-1"));
        }
    }
    RecordProperty("kills", kills);
    EXPECT_GT(kills, 4) << "too few write boundaries to be a test";
    EXPECT_GT(sawAfter, 0) << "no kill came after the commit";
}

void FirstRun(World& w) { ASSERT_TRUE(w.Boot("Main")); }

const Scenario kScenarios[] = {
    {"FirstRun", nullptr, [](World&) {}, FirstRun,
     {{"version", ""}, {"my_combo_node_num", ""}, {"my_combo_node_num_8", ""}, {"my_combo_node_run_num", ""},
      {"skin_count", ""}, {"skin_1", ""}, {"my_skin", ""}},
     {{"version", "2"}, {"my_combo_node_num", "8"}, {"my_combo_node_num_1", "combo_node_1"},
      {"my_combo_node_num_8", "combo_node_2222"}, {"my_combo_node_run_num", "1"}, {"my_combo_node_run_num_1", "combo_node_run_1"},
      {"skin_count", "1"}, {"skin_1", "heroine 1"}, {"my_skin", "heroine 1"}}},
    {"NewGame",
     [](World& w) {
         FirstRun(w);
         w->store().SetInt("stage", 5);
         w->store().SetInt("heart", 2);
         w->store().SetInt("full_heart", 1);
     },
     FirstRun, [](World& w) { w->FindObjectOfType<game::MenuManager>()->ButtonNewGame(); },
     {{"stage", "5"}, {"heart", "2"}, {"full_heart", "1"}},
     {{"stage", "0"}, {"heart", "0"}, {"full_heart", "0"}}},
    {"HeartSlot",
     [](World& w) {
         FirstRun(w);
         w->store().SetInt("gem", 400);
         w->store().SetInt("heart", 3);
     },
     [](World& w) {
         ASSERT_TRUE(w.Boot("Stage 1"));
         w.Step(2);
     },
     [](World&) { game::PlayManager::s_instance()->ButtonLife(); },
     {{"gem", "400"}, {"heart", "3"}},
     {{"gem", "250"}, {"heart", "4"}}},
    {"ComboShopNode",
     [](World& w) {
         FirstRun(w);
         w->store().SetInt("gem", 1200);
     },
     [](World& w) {
         ASSERT_TRUE(w.Boot("Shop Combo"));
         w.Step();
         for (int page = 1; page < 4; ++page) {
             ASSERT_TRUE(w.Click("ButtonRight"));
             w.Step();
         }
     },
     [](World& w) { w->FindObjectOfType<game::ShopManagerCombo>()->buttonBuy[3]->Click(); },
     {{"gem", "1200"}, {"my_combo_node_num", "8"}, {"my_combo_node_num_9", ""}},
     {{"gem", "200"}, {"my_combo_node_num", "9"}, {"my_combo_node_num_9", "combo_node_1118"}}},
};

INSTANTIATE_TEST_SUITE_P(Groups, SaveCrash, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// Each group of writes is one commit, however many rows it holds, so a frame with a purchase
// syncs nothing of its own and a kill cannot split it.
TEST_P(SaveCrash, TheGroupIsOneCommit) {
    const Scenario& s = GetParam();
    World w;
    w->SetStore(engine::OpenSqliteStore(Seeded(0)));
    s.setUp(w);
    const size_t commits = w->store().CommitCount(), writes = w->store().WriteCount();
    s.act(w);
    EXPECT_EQ(w->store().CommitCount(), commits + 1);
    EXPECT_GE(w->store().WriteCount(), writes + 2);
    for (const auto& [key, value] : s.after) {
        if (value.empty()) continue;
        const std::string got = w->store().HasKey(key) && w->store().GetString(key).empty()
                                    ? std::to_string(w->store().GetInt(key))
                                    : w->store().GetString(key);
        EXPECT_EQ(got, value) << key;
    }
}

}  // namespace
