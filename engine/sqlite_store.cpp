/*
 * Saves key-value data in one SQLite table and answers reads from memory. Open examines the file
 * if asked, switches it to write-ahead logging, creates the table, prepares the statements, fills
 * the cache and starts the syncer, in that order. A write changes the cache, is staged, and at
 * transaction depth zero goes through Commit and Write into the log. Commit then signals
 * SaveSyncer, whose thread checkpoints on a second connection; both sides share counters and a
 * stop flag under its mutex. After a failed commit the staged operations stay, so memory runs
 * ahead of the file.
 */
#include "engine/sqlite_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "engine/log.h"
#include "engine/store_io.h"

namespace engine {

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The type stored in each row picks the setter. A value of 3000000000 is loaded as INT_MAX, and
// 2.9 as 2, because sqlite3_column_int64 drops the fraction.
void LoadRow(sqlite3_stmt* st, MemoryStore& into) {
    if (sqlite3_column_type(st, 0) == SQLITE_NULL) return;
    const std::string key = ColumnText(st, 0);
    switch (sqlite3_column_type(st, 1)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: {
            const sqlite3_int64 v = sqlite3_column_int64(st, 1);
            into.SetInt(key, static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v));
            break;
        }
        case SQLITE_NULL: break;
        default: into.SetString(key, ColumnText(st, 1));
    }
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

std::string ColumnText(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    // The length is asked for after the text, so it measures the UTF-8 form just produced; zero
    // bytes inside a value survive. NULL gives an empty string.
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

// With a connection, `code` goes unused and the connection's latest error decides, so call this
// before another SQLite call replaces that error.
std::string ErrorText(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int primary = (db ? sqlite3_errcode(db) : code) & 0xff;
    int system = store_io::TakeLastError();
    if (system == 0 && db) system = sqlite3_system_errno(db);
    // Other kinds of failure do not come from the system, and an errno left from earlier would
    // mislead.
    if (system != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN))
        text += std::string(": ") + std::strerror(system);
    return text;
}

Problem FromCode(sqlite3* db, int code) {
    Problem p;
    p.reason = ErrorText(db, code);
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT, so it counts as damage.
    const int primary = code & 0xff;
    p.damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return p;
}

Problem Examine(sqlite3* db) {
    std::string check;
    // A sound file yields the single row "ok"; otherwise each row is a finding, and the first is
    // enough for the message.
    int rc = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* st) {
        if (check.empty()) check = ColumnText(st, 0);
    });
    if (rc != SQLITE_OK) return FromCode(db, rc);
    if (check != "ok") return {"integrity check failed: " + check, true};
    // A database with no tables at all passes, since Open creates prefs in it afterwards.
    int tables = 0;
    bool ours = false;
    rc = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", [&](sqlite3_stmt* st) {
        ++tables;
        if (ColumnText(st, 0) == "prefs") ours = true;
    });
    std::vector<std::string> columns;
    if (rc == SQLITE_OK && ours)
        rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* st) { columns.push_back(ColumnText(st, 1)); });
    if (rc != SQLITE_OK) return FromCode(db, rc);
    // Someone's database or a table of another shape: not damage, but not ours to write either.
    if (tables > 0 && !ours) return {"it is a database but not a save (no prefs table)", false};
    if (ours && columns != std::vector<std::string>{"key", "value"}) return {"its prefs table has unexpected columns", false};
    if (ours) {
        // Every write is an upsert on the key; a table without a unique key cannot take one.
        sqlite3_stmt* st = nullptr;
        // Preparing compiles the upsert without running it, so the file is not changed. SQLite
        // rejects ON CONFLICT (key) at this point if no unique index matches.
        rc = sqlite3_prepare_v2(db, kUpsert, -1, &st, nullptr);
        sqlite3_finalize(st);
        if (rc != SQLITE_OK) {
            Problem p = FromCode(db, rc);
            if (!p.damaged) p.reason = "its prefs table cannot be updated (" + p.reason + ")";
            return p;
        }
    }
    return {};
}

int LoadPrefs(sqlite3* db, MemoryStore& into) {
    const int rc = Query(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* st) { LoadRow(st, into); });
    // LoadRow goes through the ordinary setters, which count each row as a write.
    into.ResetCounts();
    return rc;
}

// SaveSyncer -----------------------------------------------------------------------------------

// A build without threads (the browser without them) syncs on the game's thread instead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

SaveSyncer::~SaveSyncer() {
    if (thread_.joinable()) {
        {
            // Setting the flag under the mutex keeps it from slipping in between Run's test of the
            // condition and its sleep, where the wake-up would be lost.
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        // Run uses db_ until it returns, so the connection may be closed only after the join.
        thread_.join();
    }
    if (db_) sqlite3_close(db_);
}

bool SaveSyncer::Start(const std::string& path, std::string& error) {
    if (!kThreads) {
        error = "no threads in this build";
        return false;
    }
    // No create flag: Open has already made the file and its table through the game's connection.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, store_io::VfsName());
    // NORMAL: a checkpoint syncs the log before copying it and the file after.
    if (rc != SQLITE_OK || !Exec(db_, "PRAGMA synchronous=NORMAL") || !Exec(db_, "PRAGMA wal_autocheckpoint=0")) {
        error = ErrorText(db_, rc);
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
#if !(defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__))
    thread_ = std::thread([this] { Run(); });
#endif
    return true;
}

void SaveSyncer::Committed() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++committed_;
    }
    wake_.notify_one();
}

void SaveSyncer::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns at once when nothing is pending. Commits made by another thread during the wait
    // extend it, as the condition reads the current count.
    done_.wait(lock, [this] { return synced_ >= committed_; });
}

void SaveSyncer::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || committed_ > synced_; });
        // A stop request with commits pending does not end the loop yet: one more checkpoint runs
        // first.
        if (committed_ == synced_) break;  // stopping, with everything synced
        const uint64_t target = committed_;
        lock.unlock();
        // Commits that arrive meanwhile wait for the next round: one checkpoint covers them all.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        // Uses the count taken before unlocking: with target 5 and two commits since, synced_
        // becomes 5 while committed_ is 7, so the loop goes round again.
        synced_ = target;
        done_.notify_all();
    }
}

// SqliteStore ----------------------------------------------------------------------------------

SqliteStore::~SqliteStore() {
    syncer_.reset();  // its last checkpoint first, then the game's connection closes last
    // sqlite3_close refuses a connection with live statements. Finalizing null does nothing, so a
    // store that Open gave up halfway is handled too.
    for (auto* st : {begin_, commit_, rollback_, upsert_, remove_, clear_}) sqlite3_finalize(st);
    if (db_) sqlite3_close(db_);
    if (lockFd_ >= 0) close(lockFd_);  // after SQLite's own files: closing it drops their locks too
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, int lockFd, bool examine, Problem& problem) {
    store_io::TakeLastError();
    std::unique_ptr<SqliteStore> store(new SqliteStore);
    // Handed over before anything can fail, so each early return below closes the lock through the
    // destructor.
    store->lockFd_ = lockFd;
    store->path_ = path;
    // A reference, so the handle lands in the store even when opening fails; SQLite usually
    // provides one then, and it still has to be closed.
    sqlite3*& db = store->db_;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, store_io::VfsName());
    if (rc != SQLITE_OK) {
        problem = FromCode(db, rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // The assignment is also the test: a Problem converts to true when it has a reason.
    if (examine && (problem = Examine(db))) return nullptr;
    // A new, empty file is set up without syncs: cut short, it held nothing to lose.
    struct stat st {};
    const bool empty = stat(path.c_str(), &st) == 0 && st.st_size == 0;
    rc = sqlite3_exec(db, empty ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    std::string mode;
    // SQLite reports the mode now in force rather than an error when it cannot switch, hence the
    // comparison below.
    if (rc == SQLITE_OK) rc = Query(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) { mode = ColumnText(st, 0); });
    if (rc == SQLITE_OK && mode != "wal") {
        problem = {"cannot switch to write-ahead logging (mode " + mode + ")", false};
        return nullptr;
    }
    // Commits only write the log; the syncer checkpoints it. Reset, the log keeps at most 64 KB.
    for (const char* pragma : {"PRAGMA wal_autocheckpoint=0", "PRAGMA journal_size_limit=65536", kSchema, "PRAGMA synchronous=NORMAL"})
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
    // Prepared after the schema has run, because the statements on prefs do not compile without
    // the table.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&store->begin_, "BEGIN IMMEDIATE"}, {&store->commit_, "COMMIT"}, {&store->rollback_, "ROLLBACK"},
        {&store->upsert_, kUpsert}, {&store->remove_, "DELETE FROM prefs WHERE key = ?1"}, {&store->clear_, "DELETE FROM prefs"},
    };
    for (const auto& [st, sql] : statements)
        if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, st, nullptr);
    if (rc == SQLITE_OK) rc = LoadPrefs(db, store->cache_);
    if (rc != SQLITE_OK) {
        problem = FromCode(db, rc);
        return nullptr;
    }
    // A write waits on another program's lock only briefly; it is kept and tried again.
    sqlite3_busy_timeout(db, 100);

    std::string why;
    // Started last, when the file is already in write-ahead mode and loaded.
    store->syncer_ = std::make_unique<SaveSyncer>();
    if (!store->syncer_->Start(path, why)) {
        // Without the syncer every commit syncs here and the log is copied back every 16 pages.
        store->syncer_.reset();
        Exec(db, "PRAGMA synchronous=FULL");
        Exec(db, "PRAGMA wal_autocheckpoint=16");
        Log::Debug("save: syncing on the game's thread (" + why + ")");
    }
    return store;
}

// Setting one key to 5 and then 7 inside a transaction leaves one staged operation holding 7,
// though writes_ grows by two.
void SqliteStore::Stage(Op op) {
    ++writes_;
    bool replaced = false;
    for (auto& staged : staged_)
        if (staged.key == op.key) {
            staged = op;  // one transaction: only the last value of a key matters
            replaced = true;
            break;
        }
    if (!replaced) staged_.push_back(std::move(op));
    if (depth_ == 0) Commit();
}

void SqliteStore::SetInt(std::string_view key, int value) {
    // The cache changes first, so reads see the new value even inside an open transaction or after
    // a failed commit.
    cache_.SetInt(key, value);
    Stage({Op::Int, std::string(key), value, {}});
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    Stage({Op::Text, std::string(key), 0, std::string(value)});
}

void SqliteStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    Stage({Op::Delete, std::string(key), 0, {}});
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    // Earlier operations would be wiped by the clear anyway; those staged later run after it and
    // survive.
    staged_.clear();
    clearAll_ = true;
    ++writes_;
    if (depth_ == 0) Commit();
}

void SqliteStore::CommitTransaction() {
    // An unmatched call does nothing, and inner levels just count down: from depth 2 the first
    // call returns here, the second goes on to commit.
    if (depth_ == 0 || --depth_ > 0) return;
    // An empty transaction costs no commit, unless writes are left over from one that failed.
    if (!staged_.empty() || clearAll_) Commit();
}

void SqliteStore::Flush() {
    // Does not commit staged writes. Without a syncer there is nothing to wait for, as commits
    // sync within the call.
    if (syncer_) syncer_->Wait();
}

bool SqliteStore::Step(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    // A statement must be reset before it can run again, and until then it may hold its locks.
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

bool SqliteStore::Write() {
    store_io::TakeLastError();
    // BEGIN IMMEDIATE takes the write lock up front, so another writer is met here, before any row
    // has changed.
    bool ok = Step(begin_);
    if (ok && clearAll_) ok = Step(clear_);
    for (size_t i = 0; ok && i < staged_.size(); ++i) {
        const Op& op = staged_[i];
        sqlite3_stmt* st = op.kind == Op::Delete ? remove_ : upsert_;
        // SQLITE_STATIC makes SQLite read the string in place; staged_ must not change until the
        // step is done.
        sqlite3_bind_text(st, 1, op.key.data(), static_cast<int>(op.key.size()), SQLITE_STATIC);
        if (op.kind == Op::Int) sqlite3_bind_int(st, 2, op.i);
        else if (op.kind == Op::Text) sqlite3_bind_text(st, 2, op.s.data(), static_cast<int>(op.s.size()), SQLITE_STATIC);
        ok = Step(st);
        // Drops the pointers into staged_, which Commit empties on success.
        sqlite3_clear_bindings(st);
    }
    if (ok) ok = Step(commit_);
    return ok;
}

void SqliteStore::Commit() {
    // Counts attempts, including those that fail.
    ++commits_;
    if (Write()) {
        staged_.clear();
        clearAll_ = false;
        if (failing_) Log::Info("save: writing to " + Quoted(path_) + " works again; everything is saved");
        failing_ = false;
        if (syncer_) syncer_->Committed();
        return;
    }
    // Read before the rollback, whose own result would replace the error.
    const std::string why = ErrorText(db_, sqlite3_errcode(db_));
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite already rolled back
    // by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(db_)) Step(rollback_);
    if (!failing_) {
        // Keep playing from memory; say so once rather than on every write.
        Log::Error("save: writing to " + Quoted(path_) + " failed (" + why +
                   "); progress is kept in memory and saved with the next write that succeeds");
    }
    failing_ = true;
}

}  // namespace engine
