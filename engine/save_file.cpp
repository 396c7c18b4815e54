// Opening the save file: what is at the path, whether it is damaged (moved aside), readable but
// not writable (read into memory, left untouched), or in use by another copy of the game.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "engine/log.h"
#include "engine/sqlite_store.h"
#include "engine/store_io.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// What is at a path, following symbolic links; empty when it is absent or a regular file.
std::string NotARegularFile(const std::string& path) {
    struct stat link {}, st {};
    if (lstat(path.c_str(), &link) != 0) return {};  // absent
    if (stat(path.c_str(), &st) != 0) return "it is a link to nothing";
    if (S_ISREG(st.st_mode)) return {};
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (S_ISFIFO(st.st_mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(st.st_mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

off_t SizeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// The first bytes of the file, read without blocking. A file without SQLite's header is not
// ours to open: SQLite might replay a stray journal into it, and the player's file must be kept.
Problem CheckHeader(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {std::string("cannot read it: ") + std::strerror(errno), false};
    struct stat st {};
    char header[16] = {};
    ssize_t got = 0;
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);  // it may have changed since
    if (regular) got = read(fd, header, sizeof header);
    const int readError = got < 0 ? errno : 0;
    close(fd);
    if (!regular) return {"it is not a regular file", false};
    if (got < 0) return {std::string("cannot read it: ") + std::strerror(readError), false};
    if (got > 0 && (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0)) return {"file is not a database", true};
    return {};
}

// A clean save has no log beside it: then SQLite may read it as an unchanging file, which
// needs no lock and writes nothing (not even the shared-memory index).
std::string ReadOnlyUri(const std::string& path, bool immutable) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') uri += static_cast<char>(c);
        else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + (immutable ? "?immutable=1" : "?mode=ro");
}

sqlite3* OpenReadOnly(const std::string& path, bool immutable, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(ReadOnlyUri(path, immutable).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, store_io::VfsName());
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_extended_result_codes(db, 1);
    }
    return db;
}

// Checks an existing file without writing to it. `needsWriter` is set when the file is fine so
// far but its log must be replayed first, which only a read-write connection may do.
Problem CheckReadOnly(const std::string& path, bool& needsWriter) {
    needsWriter = false;
    if (Problem p = CheckHeader(path)) return p;
    const bool clean = SizeOf(path + "-wal") == 0;
    int rc = SQLITE_OK;
    sqlite3* db = OpenReadOnly(path, clean, rc);
    Problem p = rc == SQLITE_OK ? Examine(db) : FromCode(db, rc);
    rc = sqlite3_extended_errcode(db);
    sqlite3_close(db);
    if (p && rc == SQLITE_READONLY_RECOVERY) {
        needsWriter = true;
        return {};
    }
    return p;
}

// The rows of a save that will not be written, read into memory. The latest log is read when
// it can be; when it cannot (no room for its index), the file as last copied back.
// `live`: another copy of the game may be writing it, so it is read through SQLite's locks first.
std::unique_ptr<MemoryStore> ReadRows(const std::string& path, bool live, std::string& why) {
    if (Problem p = CheckHeader(path)) {
        why = p.reason;
        return nullptr;
    }
    auto rows = std::make_unique<MemoryStore>();
    const bool clean = SizeOf(path + "-wal") == 0;
    for (bool immutable : {clean && !live, true}) {
        int rc = SQLITE_OK;
        sqlite3* db = OpenReadOnly(path, immutable, rc);
        bool hasPrefs = false;
        if (rc == SQLITE_OK)
            rc = Query(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", [&](sqlite3_stmt*) { hasPrefs = true; });
        if (rc == SQLITE_OK && hasPrefs) rc = LoadPrefs(db, *rows);
        why = rc == SQLITE_OK ? "" : ErrorText(db, rc);
        sqlite3_close(db);
        if (rc == SQLITE_OK) {
            if (hasPrefs) return rows;
            why = "no prefs table";
            return nullptr;
        }
        *rows = MemoryStore();
        if (immutable) break;
    }
    return nullptr;
}

// Plays on without writing `path`: with what it holds when it can be read, else from nothing.
std::unique_ptr<KeyValueStore> KeepAndPlayInMemory(const std::string& path, const std::string& reason, bool readIt,
                                                   bool live = false) {
    std::string why;
    std::unique_ptr<MemoryStore> rows = readIt ? ReadRows(path, live, why) : nullptr;
    if (rows) {
        Log::Error("save: " + Quoted(path) + " can be read but not written (" + reason +
                   "); playing with what it holds, progress will not be saved");
        return rows;
    }
    Log::Error("save: cannot use " + Quoted(path) + " (" + reason + (why.empty() || why == reason ? "" : "; " + why) +
               (Exists(path) ? "); it is left as it is, playing on without saving" : "); playing on without saving"));
    return std::make_unique<MemoryStore>();
}

// Keeps other copies of the game off this save while the store is open: an advisory lock of
// its own kind (flock), apart from SQLite's record locks. -1 with `why` when it cannot be had;
// `inUse` when another copy holds it.
int TakeLock(const std::string& path, bool& inUse, std::string& why) {
    inUse = false;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        why = errno == EACCES || errno == EPERM || errno == EROFS ? "it is read-only" : std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        why = "it is not a regular file";
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A file system without such locks (the browser's) has no other copy to keep out.
        if (errno != EWOULDBLOCK) return fd;
        close(fd);
        inUse = true;
        why = "another copy of the game is using it";
        return -1;
    }
    return fd;
}

// Moves PATH and its journal files to PATH.damaged-N (the first free N). Returns the new name,
// or empty with `why` set.
std::string MoveAside(const std::string& path, std::string& why) {
    std::error_code ec;
    std::string target;
    for (int n = 1;; ++n) {
        target = path + ".damaged-" + std::to_string(n);
        bool taken = Exists(target);
        for (const char* suffix : kCompanions) taken = taken || Exists(target + suffix);
        if (!taken) break;
    }
    fs::rename(path, target, ec);
    if (ec && Exists(path)) {
        why = ec.message();
        return {};
    }
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        if (Exists(from)) {
            fs::rename(from, target + suffix, ec);
            if (ec) fs::remove(from, ec);  // a stale journal must not be replayed into the fresh file
        }
    }
    return target;
}

// A write past `ulimit -f` raises SIGXFSZ, which ends the process; ignored, the write fails
// with EFBIG and is reported like a full disk.
void IgnoreFileSizeSignal() {
    static const bool once = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)once;
}

}  // namespace

std::unique_ptr<KeyValueStore> OpenSqliteStore(const std::string& path) {
    IgnoreFileSizeSignal();
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) return KeepAndPlayInMemory(path, "cannot create folder " + Quoted(parent.string()) + ": " + ec.message(), false);
    }

    // Only regular files are opened, moved or replaced; a FIFO would block, a device is not ours.
    std::string odd = NotARegularFile(path);
    for (const char* suffix : kCompanions)
        if (odd.empty() && !NotARegularFile(path + suffix).empty())
            odd = "its companion " + Quoted(path + suffix) + " is not a regular file";
    if (!odd.empty()) return KeepAndPlayInMemory(path, odd, false);

    Problem problem;
    bool needsWriter = false;
    const bool existed = Exists(path);
    if (existed) {
        problem = CheckHeader(path);
        if (problem && !problem.damaged) return KeepAndPlayInMemory(path, problem.reason, false);
    }
    int lock = -1;
    if (!problem) {
        bool inUse = false;
        std::string why;
        lock = TakeLock(path, inUse, why);
        if (lock < 0) return KeepAndPlayInMemory(path, why, existed || inUse, inUse);
        // With the lock held no other copy of the game writes while the file is checked.
        if (existed) problem = CheckReadOnly(path, needsWriter);
        if (problem && !problem.damaged) {
            close(lock);
            return KeepAndPlayInMemory(path, problem.reason, true);
        }
    }
    if (!problem) {
        // After a log was replayed the file is checked again, now by the writer.
        bool had[std::size(kCompanions)] = {};
        for (size_t i = 0; i < std::size(kCompanions); ++i) had[i] = Exists(path + kCompanions[i]);
        auto store = SqliteStore::Open(path, lock, needsWriter, problem);  // owns the lock from here
        lock = -1;
        if (store) return store;
        // Files this failed attempt made beside the save hold nothing: they go again.
        for (size_t i = 0; i < std::size(kCompanions); ++i)
            if (!had[i]) fs::remove(path + kCompanions[i], ec);
        if (!problem.damaged) return KeepAndPlayInMemory(path, problem.reason, existed);
    }
    if (lock >= 0) close(lock);

    // The file is damaged: keep it for the player, start over beside it.
    std::string why;
    const std::string kept = MoveAside(path, why);
    if (kept.empty()) return KeepAndPlayInMemory(path, problem.reason + ", and moving it aside failed: " + why, false);
    bool inUse = false;
    Problem again;
    lock = TakeLock(path, inUse, why);
    auto store = lock >= 0 ? SqliteStore::Open(path, lock, false, again) : nullptr;
    if (!store) {
        Log::Error("save: " + Quoted(path) + " was damaged (" + problem.reason + "); moved it to " + Quoted(kept) +
                   ", but a fresh save cannot be made there either (" + (lock < 0 ? why : again.reason) +
                   "); playing on without saving");
        return std::make_unique<MemoryStore>();
    }
    Log::Error("save: " + Quoted(path) + " was damaged (" + problem.reason + "); moved it to " + Quoted(kept) +
               " and started a fresh save");
    return store;
}

}  // namespace engine
