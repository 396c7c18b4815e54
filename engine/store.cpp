#include "engine/store.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

// MemoryStore ------------------------------------------------------------------------------

int MemoryStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isInt ? it->second.i : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.s : std::string(fallback);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    auto& v = values_[std::string(key)];
    v.isInt = true;
    v.i = value;
    v.s.clear();
    ++writes_;
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    auto& v = values_[std::string(key)];
    v.isInt = false;
    v.i = 0;
    v.s = value;
    ++writes_;
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    ++writes_;
}

void MemoryStore::DeleteAll() {
    values_.clear();
    ++writes_;
}

// SqliteStore ------------------------------------------------------------------------------
//
// One table `prefs(key TEXT PRIMARY KEY, value)`: the value column keeps SQLite's own type, an
// INTEGER for SetInt and TEXT for SetString. Every row is also kept in memory, so reads never
// touch the disk; each write is one autocommit statement (its own transaction), made durable
// by WAL with synchronous=FULL.

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Why a database cannot be used; empty when it is fine.
struct Problem {
    std::string reason;
    bool damaged = false;  // the file itself is bad (move it aside) rather than busy or unreachable
    explicit operator bool() const { return !reason.empty(); }
};

// The file's own fault. While checking an existing file, being unable to open or read it also
// counts; a busy, locked or read-only file is left alone.
bool IsDamageCode(int code, bool checking) {
    code &= 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT) return true;
    return checking && (code == SQLITE_CANTOPEN || code == SQLITE_IOERR);
}

Problem FromCode(sqlite3* db, int code, bool checking) {
    Problem p;
    p.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    p.damaged = IsDamageCode(code, checking);
    return p;
}

// Runs a statement that returns rows, handing each to `row`.
template <class F>
int Query(sqlite3* db, const char* sql, F&& row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

// Checks an open database: it passes a quick check and, when it has tables, holds ours with the
// expected columns.
Problem Examine(sqlite3* db) {
    Problem p;
    std::string check;
    int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* st) {
        if (check.empty()) check = Text(st, 0);
    });
    if (rc != SQLITE_OK) return FromCode(db, rc, true);
    if (check != "ok") return {"integrity check failed: " + check, true};
    int tables = 0;
    bool ours = false;
    rc = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* st) {
        ++tables;
        if (Text(st, 0) == "prefs") ours = true;
    });
    std::vector<std::string> columns;
    if (rc == SQLITE_OK && ours)
        rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* st) { columns.push_back(Text(st, 1)); });
    if (rc != SQLITE_OK) return FromCode(db, rc, true);
    if (tables > 0 && !ours) return {"it is a database but not a save (no prefs table)", true};
    if (ours && columns != std::vector<std::string>{"key", "value"}) return {"its prefs table has unexpected columns", true};
    return p;
}

// Checks an existing file without writing to it. `needsWriter` is set when the file is fine so
// far but a journal must be replayed first, which only a read-write connection may do.
Problem CheckReadOnly(const std::string& path, bool& needsWriter) {
    needsWriter = false;
    {
        // A file without SQLite's header is not ours to open: SQLite might replay a stray journal
        // into it, and the player's file must be kept as it was.
        std::ifstream in(path, std::ios::binary);
        if (!in) return {std::string("cannot read it: ") + std::strerror(errno), true};
        char header[16] = {};
        in.read(header, sizeof header);
        const auto got = in.gcount();
        if (got > 0 && (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0))
            return {"file is not a database", true};
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Problem p;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_extended_result_codes(db, 1);
        p = Examine(db);
        rc = sqlite3_extended_errcode(db);
    } else {
        p = FromCode(db, rc, true);
    }
    sqlite3_close(db);
    if (p && (rc & 0xff) == SQLITE_READONLY) {
        needsWriter = true;
        return {};
    }
    return p;
}

class SqliteStore final : public KeyValueStore {
public:
    ~SqliteStore() override {
        for (auto* st : {upsert_, remove_, clear_}) sqlite3_finalize(st);
        if (db_) sqlite3_close(db_);
    }

    // Opens read-write, sets the journal up, creates the table and loads every row.
    Problem Open(const std::string& path, bool examine) {
        path_ = path;
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return FromCode(db_, rc, false);
        sqlite3_busy_timeout(db_, 2000);
        if (examine) {
            if (Problem p = Examine(db_)) return p;
        }
        std::string mode;
        rc = Query(db_, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) { mode = Text(st, 0); });
        if (rc == SQLITE_OK && mode != "wal") return {"cannot switch to write-ahead logging (mode " + mode + ")", false};
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_prepare_v2(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value", -1,
                                    &upsert_, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs", -1, &clear_, nullptr);
        if (rc == SQLITE_OK) rc = Query(db_, "SELECT key, value FROM prefs", [&](sqlite3_stmt* st) { LoadRow(st); });
        if (rc != SQLITE_OK) return FromCode(db_, rc, false);
        return {};
    }

    int GetInt(std::string_view key, int fallback) const override { return cache_.GetInt(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override { return cache_.GetString(key, fallback); }
    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }

    void SetInt(std::string_view key, int value) override {
        cache_.SetInt(key, value);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, value);
        Run(upsert_);
    }
    void SetString(std::string_view key, std::string_view value) override {
        cache_.SetString(key, value);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Run(upsert_);
    }
    void DeleteKey(std::string_view key) override {
        cache_.DeleteKey(key);
        sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        Run(remove_);
    }
    void DeleteAll() override {
        cache_.DeleteAll();
        Run(clear_);
    }
    size_t WriteCount() const override { return writes_; }

private:
    void LoadRow(sqlite3_stmt* st) {
        const std::string key = Text(st, 0);
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: {
                const sqlite3_int64 v = sqlite3_column_int64(st, 1);
                cache_.SetInt(key, static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v));
                break;
            }
            case SQLITE_NULL: break;
            default: cache_.SetString(key, Text(st, 1));
        }
    }

    void Run(sqlite3_stmt* st) {
        ++writes_;
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_DONE && !failed_) {
            // Keep playing from memory; say so once rather than on every write.
            failed_ = true;
            Log::Error("save: writing to " + Quoted(path_) + " failed (" + sqlite3_errmsg(db_) +
                       "); progress from now on is kept in memory only");
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::string path_;
    MemoryStore cache_;
    size_t writes_ = 0;
    bool failed_ = false;
};

// Moves PATH and its journal files to PATH.damaged-N (the first free N). Returns the new name,
// or empty with `why` set.
std::string MoveAside(const std::string& path, std::string& why) {
    std::error_code ec;
    std::string target;
    for (int n = 1;; ++n) {
        target = path + ".damaged-" + std::to_string(n);
        bool taken = false;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            if (fs::exists(fs::symlink_status(target + suffix, ec))) taken = true;
        if (!taken) break;
    }
    fs::rename(path, target, ec);
    if (ec && fs::exists(fs::symlink_status(path))) {
        why = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string from = path + suffix;
        if (fs::exists(fs::symlink_status(from, ec))) {
            fs::rename(from, target + suffix, ec);
            if (ec) fs::remove(from, ec);  // a stale journal must not be replayed into the fresh file
        }
    }
    return target;
}

std::unique_ptr<KeyValueStore> OpenFresh(const std::string& path, Problem& problem, bool examine = false) {
    auto store = std::make_unique<SqliteStore>();
    problem = store->Open(path, examine);
    if (problem) return nullptr;
    return store;
}

std::unique_ptr<KeyValueStore> InMemory(const std::string& path, const std::string& reason) {
    Log::Error("save: cannot use " + Quoted(path) + " (" + reason + "); playing on without saving");
    return std::make_unique<MemoryStore>();
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) return InMemory(path, "cannot create folder " + Quoted(parent.string()) + ": " + ec.message());
    }

    Problem problem;
    bool needsWriter = false;
    if (fs::exists(fs::symlink_status(path, ec))) {
        if (fs::is_directory(path, ec)) {
            problem = {"it is a folder", false};  // never move a folder away: it may hold anything
        } else {
            problem = CheckReadOnly(path, needsWriter);
        }
        if (problem && !problem.damaged) return InMemory(path, problem.reason);
    }
    if (!problem) {
        // After a journal was replayed the file is checked again, now by the writer.
        auto store = OpenFresh(path, problem, needsWriter);
        if (store) return store;
        if (!problem.damaged) return InMemory(path, problem.reason);
    }

    // The file is there but unusable: keep it for the player, start over beside it.
    std::string why;
    const std::string kept = MoveAside(path, why);
    if (kept.empty()) return InMemory(path, problem.reason + ", and moving it aside failed: " + why);
    Problem again;
    auto store = OpenFresh(path, again);
    if (!store) {
        Log::Error("save: " + Quoted(path) + " was unusable (" + problem.reason + "); moved it to " + Quoted(kept) +
                   ", but a fresh save cannot be made there either (" + again.reason + "); playing on without saving");
        return std::make_unique<MemoryStore>();
    }
    Log::Error("save: " + Quoted(path) + " was unusable (" + problem.reason + "); moved it to " + Quoted(kept) +
               " and started a fresh save");
    return store;
}

std::string DefaultSavePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
        }
        base = fs::path(home && home[0] ? home : ".") / ".local" / "share";
    }
    return (base / "comboheart" / "save.db").string();
}

// PlayerPrefs ------------------------------------------------------------------------------

int PlayerPrefs::GetInt(std::string_view key, int fallback) { return Engine::Current().store().GetInt(key, fallback); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return Engine::Current().store().GetString(key, fallback);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Engine::Current().store().SetInt(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Engine::Current().store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Engine::Current().store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Engine::Current().store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Engine::Current().store().DeleteAll(); }

}  // namespace engine
