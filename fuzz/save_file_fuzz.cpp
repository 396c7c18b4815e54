// The save loader on arbitrary input: the first byte chooses between the input's bytes as the
// save file itself and the input read as rows of a well-formed save (keys and values of any
// type). Either way opening never crashes or blocks, a moved-aside file keeps every byte, a
// file that is not moved aside is not changed unless the game may write it, and the save data
// loads it with bounded lists and at most one warning per list.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/store.h"
#include "game/save_manager.h"

namespace fs = std::filesystem;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder made once, on memory where there is one, so syncs cost nothing.
const std::string& Folder() {
    static const std::string folder = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "comboheart-fuzz-save-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    return folder;
}

// Reads the input as rows: a key (up to a zero byte), a type byte, then the value.
void WriteRows(const std::string& path, const uint8_t* data, size_t size) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)", -1, &st, nullptr);
    size_t at = 0;
    auto take = [&](size_t n) {
        std::string s(reinterpret_cast<const char*>(data + at), std::min(n, size - at));
        at += s.size();
        return s;
    };
    while (at < size) {
        std::string key;
        while (at < size && data[at] != 0) key += static_cast<char>(data[at++]);
        ++at;
        if (at >= size) break;
        const uint8_t type = data[at++];
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::string raw = take(type >> 3);  // the value's bytes
        switch (type & 7) {
            case 0: case 1: {
                int64_t v = 0;
                for (unsigned char c : raw) v = (v << 8) | c;
                sqlite3_bind_int64(st, 2, (type & 7) ? -v : v);
                break;
            }
            case 2: sqlite3_bind_double(st, 2, raw.empty() ? 1e300 : static_cast<double>(static_cast<int8_t>(raw[0])) * 1e9); break;
            case 3: sqlite3_bind_null(st, 2); break;
            case 4: sqlite3_bind_blob(st, 2, raw.data(), static_cast<int>(raw.size()), SQLITE_TRANSIENT); break;
            default: sqlite3_bind_text(st, 2, raw.data(), static_cast<int>(raw.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetQuiet(true);
        engine::Log::SetCapture(true);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string path = Folder() + "/save.db";
    for (const auto& e : fs::directory_iterator(Folder())) fs::remove_all(e.path());
    const bool rows = data[0] & 1;
    if (rows) WriteRows(path, data + 1, size - 1);
    else std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    const std::string before = Read(path);
    engine::Log::TakeCaptured();

    {
        engine::Engine e;
        e.SetStore(engine::OpenSqliteStore(path));
        const auto opened = engine::Log::TakeCaptured();
        Check(opened.size() <= 1);  // one line when anything is amiss
        if (fs::exists(path + ".damaged-1")) Check(Read(path + ".damaged-1") == before);
        else if (!opened.empty() && opened[0].text.find("fresh save") == std::string::npos) Check(Read(path) == before);

        auto* save = e.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
        e.FlushAwake();
        e.Frame();
        save->LoadCombo();
        save->SaveCombo("hold", 3);
        save->SaveAddGem(10);
        save->LoadComboHold();
        int warnings = 0;
        for (const auto& line : engine::Log::TakeCaptured()) warnings += line.level >= engine::LogLevel::Warning;
        Check(warnings <= 4);  // one per list at most: three combo kinds and the skins
        for (const auto* list : {&save->savedComboList, &save->savedComboListHold, &save->savedComboListRun})
            Check(list->size() <= 1001);
        Check(save->mySkinList.size() <= 2001);
    }
    engine::Log::TakeCaptured();
    return 0;
}
