/*
 * Holds the in-memory key-value store, picks the default save path and gives game code static
 * access to the current engine's store. MemoryStore counts writes and commits as if it were
 * saving, grouping them by transaction depth, though its values change at once and nothing is
 * rolled back.
 */
#include "engine/store.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

// MemoryStore ------------------------------------------------------------------------------

int MemoryStore::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    // A value of the other type reads as absent: after SetString("n", "5"), GetInt("n", 0) gives 0
    // although HasKey is true.
    return it != values_.end() && it->second.isInt ? it->second.i : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.s : std::string(fallback);
}

// Outside a transaction each write is its own commit; inside, it just marks the group, which
// CommitTransaction counts once.
void MemoryStore::Wrote() {
    ++writes_;
    if (depth_ == 0) ++commits_;
    else grouped_ = true;
}

void MemoryStore::CommitTransaction() {
    // Three writes at depth 2 add nothing at the inner commit and one commit at the outer.
    // Unmatched calls and empty groups add none.
    if (depth_ == 0 || --depth_ > 0 || !grouped_) return;
    grouped_ = false;
    ++commits_;
}

void MemoryStore::SetInt(std::string_view key, int value) {
    auto& v = values_[std::string(key)];
    v.isInt = true;
    v.i = value;
    v.s.clear();
    Wrote();
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    auto& v = values_[std::string(key)];
    v.isInt = false;
    v.i = 0;
    v.s = value;
    Wrote();
}

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    // Deleting an absent key still counts as a write.
    Wrote();
}

void MemoryStore::DeleteAll() {
    values_.clear();
    Wrote();
}

StoreTransaction::StoreTransaction() : StoreTransaction(Engine::Current().store()) {}

std::string DefaultSavePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    namespace fs = std::filesystem;
    fs::path base;
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            // Covers a missing or empty HOME with the user's passwd entry; if that fails too, the
            // path starts at the current directory.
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
KeyValueStore& PlayerPrefs::Store() { return Engine::Current().store(); }

}  // namespace engine
