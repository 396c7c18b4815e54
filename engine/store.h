#pragma once
// Key-value store: integers and strings by key; absent keys read 0 or "".
// The real store is one SQLite table; a write, or a group of writes in a transaction, is one
// commit, which a killed process never loses. Syncing to the disk happens off the caller's thread.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual size_t WriteCount() const = 0;  // writes since opening (tests: "a second run writes nothing")

    // Writes between Begin and Commit reach the file together or not at all. Transactions nest;
    // the outermost commit writes. Use StoreTransaction rather than calling these.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual size_t CommitCount() const = 0;  // commits since opening: one per write outside a transaction
    // Waits until every commit so far is synced to the disk (shutdown, tests, benchmarks).
    virtual void Flush() {}
};

// One group of writes, committed when it goes out of scope.
class StoreTransaction {
public:
    StoreTransaction();  // on the current engine's store
    explicit StoreTransaction(KeyValueStore& store) : store_(store) { store_.BeginTransaction(); }
    ~StoreTransaction() { store_.CommitTransaction(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore& store_;
};

class MemoryStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    size_t WriteCount() const override { return writes_; }
    void BeginTransaction() override { ++depth_; }
    void CommitTransaction() override;
    size_t CommitCount() const override { return commits_; }
    // Forget the writes counted so far (a store filled from a file starts at none).
    void ResetCounts() { writes_ = commits_ = 0; }

private:
    void Wrote();
    struct Value {
        bool isInt = false;
        int i = 0;
        std::string s;
    };
    std::map<std::string, Value, std::less<>> values_;
    size_t writes_ = 0;
    size_t commits_ = 0;
    int depth_ = 0;
    bool grouped_ = false;  // the open transaction holds a write
};

// Opens (or creates) the SQLite store at path; never throws, and says in one log line what it
// did when anything is amiss:
// - a file that is not a database or is damaged is moved aside as PATH.damaged-N with its
//   journal files and a fresh save is made at path;
// - a save the game can read but not write (read-only, in use by another copy, a disk too full
//   to open it, a table the game cannot update) is read into memory and left untouched;
// - anything that is not a regular file (a folder, a FIFO, a device), or a file that cannot be
//   read, is left alone and play goes on in memory from nothing.
std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::string& path);
// $XDG_DATA_HOME/comboheart/save.db or ~/.local/share/comboheart/save.db.
std::string DefaultSavePath();

// Static facade in the style the game code was written against.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static KeyValueStore& Store();
};

}  // namespace engine
