#pragma once
// The SQLite save store (engine-internal): one table `prefs(key TEXT PRIMARY KEY, value)` whose
// value column keeps SQLite's own type, an INTEGER for SetInt and TEXT for SetString. Every row
// is also kept in memory, so reads never touch the disk.
//
// Writes are staged and committed together: each write outside a transaction, or each outermost
// transaction, is one SQLite transaction in write-ahead-log mode with synchronous=NORMAL. Its
// commit is in the log (in the system's file cache) when the call returns, so a killed process
// never loses it; only a power cut or a system crash can, before the syncer thread has synced
// the log and copied it into the file. A commit that fails (a full disk) keeps the staged writes
// and tries them again with the next commit.
#include <sqlite3.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/store.h"

namespace engine {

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

// Why a database cannot be used; empty when it is fine.
struct Problem {
    std::string reason;
    bool damaged = false;  // the file itself is bad (move it aside) rather than unwritable or unreachable
    explicit operator bool() const { return !reason.empty(); }
};

std::string ColumnText(sqlite3_stmt* st, int col);
// SQLite's message for the connection's last error, with the system's reason when there is one
// ("disk I/O error: No space left on device").
std::string ErrorText(sqlite3* db, int code);
// The problem behind an SQLite result code: only "not a database" and "corrupt" are damage.
Problem FromCode(sqlite3* db, int code);
// Checks an open database: it passes a quick check and, when it has tables, holds a prefs table
// the game can read and update.
Problem Examine(sqlite3* db);
// Every row of the prefs table into `into` (integers clamped to int, NULL values skipped).
int LoadPrefs(sqlite3* db, MemoryStore& into);

// Syncs the save off the game's thread: after each commit it checkpoints the log (sync the
// log, copy it into the file, sync the file) on a connection of its own, so the log stays a
// few pages long and no frame waits on the disk.
class SaveSyncer {
public:
    ~SaveSyncer();
    // Opens its connection and starts; false (with `error`) when it cannot.
    bool Start(const std::string& path, std::string& error);
    void Committed();
    void Wait();  // until every commit so far is synced

private:
    void Run();
    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t committed_ = 0, synced_ = 0;
    bool stop_ = false;
};

class SqliteStore final : public KeyValueStore {
public:
    ~SqliteStore() override;
    // Opens `path` read-write and loads every row; `examine` checks it first. `lockFd` (the
    // lock that keeps other copies of the game out) is closed with the store.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, int lockFd, bool examine, Problem& problem);

    int GetInt(std::string_view key, int fallback) const override { return cache_.GetInt(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return cache_.GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    size_t WriteCount() const override { return writes_; }
    void BeginTransaction() override { ++depth_; }
    void CommitTransaction() override;
    size_t CommitCount() const override { return commits_; }
    void Flush() override;

private:
    struct Op {
        enum Kind { Int, Text, Delete } kind;
        std::string key;
        int i = 0;
        std::string s;
    };
    void Stage(Op op);
    void Commit();
    bool Write();  // the staged writes in one SQLite transaction
    bool Step(sqlite3_stmt* st);

    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::string path_;
    MemoryStore cache_;
    std::vector<Op> staged_;
    bool clearAll_ = false;  // DeleteAll is staged, before the ops
    int depth_ = 0;
    size_t writes_ = 0;
    size_t commits_ = 0;
    bool failing_ = false;
    std::unique_ptr<SaveSyncer> syncer_;
};

}  // namespace engine
