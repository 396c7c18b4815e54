// The key-value store: the in-memory one and the SQLite save file, which must survive damage
// and a killed process.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A scratch folder under the system temp folder, removed afterwards; log lines captured.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "comboheart-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        Log::SetQuiet(true);
        Log::SetCapture(true);
        Log::TakeCaptured();
    }
    void TearDown() override {
        Log::SetCapture(false);
        Log::SetQuiet(false);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::vector<LogLine> Errors() {
        std::vector<LogLine> out;
        for (auto& l : Log::TakeCaptured())
            if (l.level >= LogLevel::Warning) out.push_back(l);
        return out;
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

// The same behaviour from both stores.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const std::string& path)> open;
};
const StoreKind kKinds[] = {
    {"memory", [](const std::string&) { return std::make_unique<MemoryStore>(); }},
    {"sqlite", [](const std::string& path) { return OpenSqliteStore(path); }},
};

TEST_F(StoreTest, ValuesRoundTripAndAbsentKeysReadAsDefaults) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto store = kind.open(Path(std::string(kind.name) + ".db"));
        EXPECT_EQ(store->GetInt("gem"), 0);
        EXPECT_EQ(store->GetString("my_skin"), "");
        EXPECT_EQ(store->GetInt("gem", 7), 7);
        EXPECT_FALSE(store->HasKey("gem"));

        store->SetInt("gem", 120);
        store->SetInt("gem", -5);  // overwrite
        store->SetString("my_skin", "heroine 1");
        store->SetString("인사", "안녕하세요");
        store->SetInt("stage", 0);
        EXPECT_EQ(store->GetInt("gem"), -5);
        EXPECT_EQ(store->GetString("my_skin"), "heroine 1");
        EXPECT_EQ(store->GetString("인사"), "안녕하세요");
        EXPECT_TRUE(store->HasKey("stage"));
        // A key holds one kind of value; reading it as the other kind gives the default.
        EXPECT_EQ(store->GetString("gem"), "");
        EXPECT_EQ(store->GetInt("my_skin"), 0);
        store->SetString("gem", "many");
        EXPECT_EQ(store->GetInt("gem"), 0);
        EXPECT_EQ(store->GetString("gem"), "many");

        store->DeleteKey("gem");
        EXPECT_FALSE(store->HasKey("gem"));
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("my_skin"));
        EXPECT_FALSE(store->HasKey("stage"));
        EXPECT_EQ(store->WriteCount(), 8u);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_F(StoreTest, SqliteKeepsValuesAcrossReopeningAndCountsOnlyNewWrites) {
    const std::string path = Path("nested/folders/save.db");  // parent folders are made
    {
        auto store = OpenSqliteStore(path);
        store->SetInt("version", 2);
        store->SetString("skin_1", "heroine 1");
        store->SetString("skin_2", "it's \"quoted\"; DROP TABLE prefs; --");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
    }
    auto store = OpenSqliteStore(path);
    EXPECT_EQ(store->GetInt("version"), 2);
    EXPECT_EQ(store->GetString("skin_1"), "heroine 1");
    EXPECT_EQ(store->GetString("skin_2"), "it's \"quoted\"; DROP TABLE prefs; --");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->WriteCount(), 0u);
    store->DeleteAll();
    store.reset();
    EXPECT_FALSE(OpenSqliteStore(path)->HasKey("version"));
    EXPECT_TRUE(Errors().empty());
}

// Files that cannot be a save: each is kept beside the new one and named in one error line.
TEST_F(StoreTest, AnUnusableSaveIsMovedAsideAndPlayStartsFresh) {
    const std::string sqliteHeader("SQLite format 3\0", 16);
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;  // part of the logged reason
    };
    const Case cases[] = {
        {"text file", [](const std::string& p) { Write(p, "gem=100\nheart=3\n"); }, "not a database"},
        {"damaged database",
         [&](const std::string& p) { Write(p, sqliteHeader + std::string(4096, '\x7f')); }, ""},
        {"another program's database",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores (n INT); INSERT INTO scores VALUES (1);", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         "not a save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(std::string(c.name) + ".db");
        c.make(path);
        const std::string original = Read(path);
        Log::TakeCaptured();

        auto store = OpenSqliteStore(path);
        store->SetInt("gem", 10);
        store.reset();

        const std::string kept = path + ".damaged-1";
        ASSERT_TRUE(fs::exists(kept));
        EXPECT_EQ(Read(kept), original);
        auto lines = Errors();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_NE(lines[0].text.find(path), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(kept), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
        // The fresh store is a working save.
        EXPECT_EQ(OpenSqliteStore(path)->GetInt("gem"), 10);
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(StoreTest, ASecondDamagedSaveTakesTheNextFreeName) {
    const std::string path = Path("save.db");
    Write(path + ".damaged-1", "an older damaged save");
    Write(path, "junk one");
    Write(path + "-journal", "its journal");
    OpenSqliteStore(path).reset();
    EXPECT_EQ(Read(path + ".damaged-1"), "an older damaged save");
    EXPECT_EQ(Read(path + ".damaged-2"), "junk one");
    EXPECT_EQ(Read(path + ".damaged-2-journal"), "its journal");
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(StoreTest, ASaveThatCannotBeMadeAnywhereFallsBackToMemory) {
    Write(Path("a-file"), "x");
    auto store = OpenSqliteStore(Path("a-file/save.db"));  // its folder cannot exist
    ASSERT_NE(store, nullptr);
    store->SetInt("gem", 3);
    EXPECT_EQ(store->GetInt("gem"), 3);
    auto lines = Errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("without saving"), std::string::npos) << lines[0].text;
    EXPECT_EQ(Read(Path("a-file")), "x");
}

TEST_F(StoreTest, AFolderGivenAsTheSaveIsLeftWhereItIs) {
    fs::create_directories(Path("games"));
    Write(Path("games/notes.txt"), "mine");
    auto store = OpenSqliteStore(Path("games"));
    ASSERT_NE(store, nullptr);
    store->SetInt("gem", 3);
    EXPECT_EQ(store->GetInt("gem"), 3);
    auto lines = Errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("without saving"), std::string::npos) << lines[0].text;
    EXPECT_EQ(Read(Path("games/notes.txt")), "mine");
    EXPECT_FALSE(fs::exists(Path("games.damaged-1")));
}

// A process killed in the middle of writing loses nothing that its writes had returned.
TEST_F(StoreTest, EveryReturnedWriteSurvivesAKill) {
    const std::string path = Path("save.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        auto store = OpenSqliteStore(path);
        for (int i = 1;; ++i) {
            store->SetInt("k" + std::to_string(i), i);
            store->SetString("s" + std::to_string(i), "v" + std::to_string(i));
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(fds[1]);
    std::vector<int> reported;
    int i = 0;
    while (reported.size() < 150 && read(fds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(fds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(reported.size(), 150u);

    auto store = OpenSqliteStore(path);
    for (int n : reported) {
        ASSERT_EQ(store->GetInt("k" + std::to_string(n)), n) << "write " << n << " was lost";
        ASSERT_EQ(store->GetString("s" + std::to_string(n)), "v" + std::to_string(n));
    }
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));
}

TEST(DefaultSavePath, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(DefaultSavePath(), "/data/x/comboheart/save.db");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultSavePath(), "/home/player/.local/share/comboheart/save.db");
    setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    EXPECT_EQ(DefaultSavePath(), "/home/player/.local/share/comboheart/save.db");
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(PlayerPrefs, ReachesTheCurrentEnginesStore) {
    Engine e;
    e.SetStore(std::make_unique<MemoryStore>());
    PlayerPrefs::SetInt("heart", 3);
    PlayerPrefs::SetString("my_skin", "heroine 2");
    EXPECT_EQ(e.store().GetInt("heart"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("my_skin"), "heroine 2");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("heart"));
}

}  // namespace
