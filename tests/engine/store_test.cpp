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
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/store_io.h"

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
        {"database with a damaged page",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                              " INSERT INTO prefs SELECT 'skin_' || i, printf('%.80c', 'x') FROM n;",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
             std::string bytes = Read(p);
             ASSERT_GT(bytes.size(), 4u * 4096);
             for (size_t i = 3 * 4096; i < 3 * 4096 + 200; ++i) bytes[i] = '\x5a';  // inside a table page
             Write(p, bytes);
         },
         "damaged"},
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

// A healthy save with 5000 gems, closed cleanly.
void MakeSave(const std::string& path) {
    auto store = OpenSqliteStore(path);
    StoreTransaction t(*store);
    store->SetInt("version", 2);
    store->SetInt("gem", 5000);
    store->SetString("my_skin", "heroine 2");
}

// Makes a database file by hand, as another program (or a damaged copy of ours) would.
void MakeDatabase(const std::string& path, const char* sql) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Runs `body` in a child process that has no more rights than the file modes give: root, who
// ignores them, becomes "nobody" there. What the body returns comes back as text.
std::string InChild(bool asNobody, const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const std::string out = body();
        if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(4);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child ended with status " + std::to_string(status);
    return out;
}

// Opens the save, writes to it, and reports what was read and said: "gem=N" then one line per
// warning or error.
std::string OpenAndReport(const std::string& path) {
    Log::TakeCaptured();
    auto store = OpenSqliteStore(path);
    std::string out = "gem=" + std::to_string(store->GetInt("gem"));
    store->SetInt("gem", 1);
    store->SetString("my_skin", "heroine 9");
    store.reset();
    for (auto& l : Log::TakeCaptured())
        if (l.level >= LogLevel::Warning) out += "\n" + l.text;
    return out;
}

// A save the game cannot write at this moment, or cannot use, is never moved aside or changed:
// it is read when it can be, one line says why progress will not be saved, and once the cause
// is gone it is still all there.
TEST_F(StoreTest, ASaveThatCannotBeWrittenIsReadAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;  // from a healthy save; may leave a condition
        std::function<std::string(const std::string& path)> open;
        std::function<void(const std::string& path)> undo;
        int gemsRead;   // what the game plays with
        int gemsAfter;  // what the file holds once the cause is gone
        const char* reason;
    };
    const auto inProcess = [](const std::string& p) { return OpenAndReport(p); };
    const auto asNobody = [](const std::string& p) { return InChild(true, [p] { return OpenAndReport(p); }); };
    const auto fullDisk = [](const std::string& p) {
        store_io::FailWith(SQLITE_FULL);
        std::string out = OpenAndReport(p);
        store_io::FailWith(0);
        return out;
    };
    // The index file beside a save is 32 KB; a smaller file-size limit refuses it.
    const auto sizeLimit = [](const std::string& p) {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        std::string out = OpenAndReport(p);
        setrlimit(RLIMIT_FSIZE, &old);
        return out;
    };
    const auto nothing = [](const std::string&) {};
    const auto chmodTo = [](fs::perms perms) { return [perms](const std::string& p) { fs::permissions(p, perms); }; };
    const auto folderTo = [](fs::perms perms) {
        return [perms](const std::string& p) { fs::permissions(fs::path(p).parent_path(), perms); };
    };
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const fs::perms all = fs::perms::all;
    const fs::perms ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms roFolder = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const Case cases[] = {
        {"disk full while opening", nothing, fullDisk, nothing, 5000, 5000, "full"},
        {"file-size limit below the index file", nothing, sizeLimit, nothing, 5000, 5000, "File too large"},
        {"prefs table without a unique key",
         [](const std::string& p) {
             MakeDatabase(p, "CREATE TABLE prefs (key TEXT, value); INSERT INTO prefs VALUES ('version', 2), ('gem', 5000);");
         },
         inProcess, nothing, 5000, 5000, "cannot be updated"},
        {"another program's database",
         [](const std::string& p) { MakeDatabase(p, "CREATE TABLE scores (n INT); INSERT INTO scores VALUES (1);"); },
         inProcess, nothing, 0, 0, "not a save"},
        {"read-only file", chmodTo(ro), asNobody, chmodTo(rw), 5000, 5000, "read-only"},
        {"read-only folder",
         [&](const std::string& p) {
             fs::permissions(p, all);
             fs::permissions(fs::path(p).parent_path(), roFolder);
         },
         asNobody, folderTo(all), 5000, 5000, "readonly"},
        {"a file no one may read", chmodTo(fs::perms::none), asNobody, chmodTo(rw), 0, 5000, "Permission denied"},
    };
    fs::permissions(dir_, roFolder);  // the other user reaches the folders below
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir_ / c.name;
        fs::create_directories(folder);
        fs::permissions(folder, all);  // the other user may make files here unless a case says not
        const std::string path = (folder / "save.db").string();
        MakeSave(path);
        c.make(path);
        const auto before = Listing(folder);
        const std::string bytes = Read(path);

        const std::string report = c.open(path);
        c.undo(path);

        std::istringstream lines(report);
        std::string first, line;
        std::getline(lines, first);
        EXPECT_EQ(first, "gem=" + std::to_string(c.gemsRead)) << report;
        int count = 0;
        while (std::getline(lines, line)) {
            ++count;
            EXPECT_NE(line.find(path), std::string::npos) << line;
            EXPECT_NE(line.find(c.reason), std::string::npos) << line;
            EXPECT_NE(line.find(c.gemsRead ? "progress will not be saved" : "without saving"), std::string::npos) << line;
        }
        EXPECT_EQ(count, 1) << report;
        EXPECT_EQ(Listing(folder), before);
        EXPECT_EQ(Read(path), bytes) << "the save was written to";
        EXPECT_EQ(OpenSqliteStore(path)->GetInt("gem"), c.gemsAfter);
        Errors();
    }
}

// Two copies of the game on one save: the second plays with what the save held, says the save
// is in use, and keeps its changes to itself; the first goes on saving.
TEST_F(StoreTest, ASecondCopyOfTheGameOnTheSameSaveDoesNotSave) {
    const std::string path = Path("save.db");
    MakeSave(path);
    auto first = OpenSqliteStore(path);
    auto second = OpenSqliteStore(path);
    EXPECT_EQ(second->GetInt("gem"), 5000);
    auto lines = Errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("another copy of the game is using it"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("progress will not be saved"), std::string::npos) << lines[0].text;

    first->SetInt("gem", 4000);   // each spends 1000
    second->SetInt("gem", 4000);
    second->SetInt("stage", 7);
    second.reset();
    first->SetInt("heart", 2);
    first.reset();
    auto again = OpenSqliteStore(path);
    EXPECT_EQ(again->GetInt("gem"), 4000);
    EXPECT_EQ(again->GetInt("heart"), 2);
    EXPECT_FALSE(again->HasKey("stage"));
    EXPECT_TRUE(Errors().empty());
}

// What a second copy reads of a save in use may be half written by the first; it never decides
// from that that the save is damaged, let alone moves it away under the first copy.
TEST_F(StoreTest, ASecondCopyNeverMovesASaveInUseAside) {
    const std::string path = Path("save.db");
    auto first = OpenSqliteStore(path);
    {
        StoreTransaction rows(*first);
        for (int i = 1; i <= 400; ++i) first->SetString("skin_" + std::to_string(i), std::string(80, 'x'));
    }
    first->Flush();
    std::string bytes = Read(path);
    ASSERT_GT(bytes.size(), 4u * 4096);
    for (size_t i = 3 * 4096; i < 3 * 4096 + 200; ++i) bytes[i] = '\x5a';  // as if caught mid-write
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    auto second = OpenSqliteStore(path);
    EXPECT_FALSE(fs::exists(path + ".damaged-1"));
    auto lines = Errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("another copy of the game is using it"), std::string::npos) << lines[0].text;
}

// Only regular files, or links to one, are opened, moved or replaced; anything else is left
// alone with one line, at once (a FIFO must not block the start), and play goes on in memory.
TEST_F(StoreTest, OnlyRegularFilesAreOpenedMovedOrReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "FIFO"},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, "device"},
        {"link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }, "link to nothing"},
        {"FIFO beside it as its log",
         [](const std::string& p) {
             MakeSave(p);
             ASSERT_EQ(mkfifo((p + "-wal").c_str(), 0644), 0);
         },
         "-wal\" is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir_ / c.name;
        fs::create_directories(folder);
        const std::string path = (folder / "save.db").string();
        c.make(path);
        const auto before = Listing(folder);
        const auto type = fs::symlink_status(path).type();

        auto store = OpenSqliteStore(path);
        store->SetInt("gem", 10);
        EXPECT_EQ(store->GetInt("gem"), 10);
        store.reset();

        auto lines = Errors();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
        EXPECT_NE(lines[0].text.find("without saving"), std::string::npos) << lines[0].text;
        EXPECT_EQ(Listing(folder), before);
        EXPECT_EQ(fs::symlink_status(path).type(), type);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A link to a regular save is the save.
    const std::string real = Path("real.db"), link = Path("link.db");
    MakeSave(real);
    fs::create_symlink(real, link);
    OpenSqliteStore(link)->SetInt("gem", 7);
    EXPECT_EQ(OpenSqliteStore(real)->GetInt("gem"), 7);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(Errors().empty());
}

// A transaction is one commit; nested ones commit with the outermost. Both stores count alike.
TEST_F(StoreTest, WritesInATransactionAreOneCommit) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const std::string path = Path(std::string(kind.name) + "-tx.db");
        auto store = kind.open(path);
        store->SetInt("gem", 1);
        EXPECT_EQ(store->CommitCount(), 1u);
        {
            StoreTransaction purchase(*store);
            store->SetInt("gem", 2);
            {
                StoreTransaction inner(*store);
                store->SetString("my_combo_node_num_9", "combo_node_1118");
            }
            EXPECT_EQ(store->CommitCount(), 1u);
            store->SetInt("my_combo_node_num", 9);
            EXPECT_EQ(store->GetInt("gem"), 2);  // reads see the group at once
        }
        EXPECT_EQ(store->CommitCount(), 2u);
        { StoreTransaction empty(*store); }
        EXPECT_EQ(store->CommitCount(), 2u);
        EXPECT_EQ(store->WriteCount(), 4u);
    }
    EXPECT_TRUE(Errors().empty());
}

// A disk that fills up mid-play: the failed group is not half written, one line says so, and
// the next write that succeeds saves everything, that group included.
TEST_F(StoreTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    const std::string path = Path("save.db");
    auto store = OpenSqliteStore(path);
    store->SetInt("gem", 1200);
    store_io::FailWith(SQLITE_FULL);
    {
        StoreTransaction purchase(*store);
        store->SetInt("gem", 200);
        store->SetString("my_combo_node_num_9", "combo_node_1118");
        store->SetInt("my_combo_node_num", 9);
    }
    store->SetInt("gem", 210);
    store_io::FailWith(0);
    auto lines = Errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("full"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find("kept in memory"), std::string::npos) << lines[0].text;
    EXPECT_EQ(store->GetInt("gem"), 210);
    {
        // Meanwhile the file holds the state before the purchase, whole.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        int found[2] = {0, -1};  // rows, gems
        sqlite3_exec(db, "SELECT count(*), (SELECT value FROM prefs WHERE key = 'gem') FROM prefs",
                     [](void* out, int, char** v, char**) {
                         static_cast<int*>(out)[0] = std::atoi(v[0]);
                         static_cast<int*>(out)[1] = v[1] ? std::atoi(v[1]) : -1;
                         return 0;
                     },
                     found, nullptr);
        sqlite3_close(db);
        EXPECT_EQ(found[0], 1);
        EXPECT_EQ(found[1], 1200);
    }
    store->SetInt("stage", 3);
    store.reset();
    auto reopened = OpenSqliteStore(path);
    EXPECT_EQ(reopened->GetInt("gem"), 210);
    EXPECT_EQ(reopened->GetString("my_combo_node_num_9"), "combo_node_1118");
    EXPECT_EQ(reopened->GetInt("my_combo_node_num"), 9);
    EXPECT_EQ(reopened->GetInt("stage"), 3);
    EXPECT_TRUE(Errors().empty());
}

// Once open, saving needs no more room on the disk: the log is copied back after each commit
// and then reused, so no file grows while the same rows change (a file-size limit at today's
// sizes proves it; before, every commit added a page to the log). A write past such a limit is reported like a full disk, not a crash.
TEST_F(StoreTest, SavingNeedsNoMoreRoomOnceOpenAndAFileSizeLimitIsReportedLikeAFullDisk) {
    const std::string path = Path("save.db");
    auto store = OpenSqliteStore(path);
    for (int i = 1; i <= 3; ++i) {
        StoreTransaction purchase(*store);
        store->SetInt("gem", i);
        store->SetInt("heart", i);
        store->Flush();
    }
    store->Flush();
    uintmax_t largest = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) largest = std::max(largest, fs::file_size(path + suffix));
    EXPECT_LE(fs::file_size(path + "-wal"), 16u * 1024);

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = largest;
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 60; ++i) {
        {
            StoreTransaction purchase(*store);
            store->SetInt("gem", 100 + i);
            store->SetInt("heart", i % 10);
        }
        store->Flush();  // purchases come seconds apart, each synced long before the next
    }
    for (auto& l : Errors()) ADD_FAILURE() << "saving needed a file to grow: " << l.text;
    store->SetString("skin_1", std::string(64 * 1024, 'x'));  // this one must grow the log
    setrlimit(RLIMIT_FSIZE, &old);
    auto lines = Errors();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("File too large"), std::string::npos) << lines[0].text;
    store.reset();
    EXPECT_EQ(OpenSqliteStore(path)->GetInt("gem"), 159);
}

// No write waits on the disk: the calling thread (a frame) never syncs, from creating the save
// through commits that restart the log after each checkpoint; the syncer does it, and a kill
// after the calls return still finds every write.
TEST_F(StoreTest, TheWritingThreadNeverSyncs) {
    const std::string path = Path("save.db");
    store_io::ResetThisThread();
    auto store = OpenSqliteStore(path);
    for (int i = 1; i <= 20; ++i) {
        {
            StoreTransaction purchase(*store);
            store->SetInt("gem", i);
            store->SetString("my_combo_node_num_" + std::to_string(i), "combo_node_1");
        }
        store->Flush();  // checkpointed: the next commit starts the log again
    }
    EXPECT_EQ(store_io::ThisThread().syncs, 0u);
    EXPECT_GT(store_io::ThisThread().writes, 20u);
    store.reset();
    EXPECT_EQ(OpenSqliteStore(path)->GetInt("gem"), 20);
    EXPECT_TRUE(Errors().empty());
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
