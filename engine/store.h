#pragma once
// Key-value store: integers and strings by key; absent keys read 0 or "".
// The real store is one SQLite table, every write its own durable transaction.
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

private:
    struct Value {
        bool isInt = false;
        int i = 0;
        std::string s;
    };
    std::map<std::string, Value, std::less<>> values_;
    size_t writes_ = 0;
};

// Opens (or creates) the SQLite store at path. A file that cannot be opened or is damaged is
// moved aside as PATH.damaged-N with its journal, the reason is logged, and a fresh store is
// made at path. If even that fails the game goes on with a MemoryStore (logged). Never throws.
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
};

}  // namespace engine
