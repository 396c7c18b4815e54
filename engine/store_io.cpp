#include "engine/store_io.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <utility>

namespace engine::store_io {
namespace {

// Each open file: our header, then the system VFS's own file right after it.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool mainDb;
};

sqlite3_vfs g_vfs;
sqlite3_vfs* g_system = nullptr;
sqlite3_io_methods g_methods;

thread_local Counts t_counts;
thread_local int t_lastError = 0;

// Keeps errno of a failed system call before anything else overwrites it.
int Noted(int rc) {
    if (rc != SQLITE_OK && errno != 0) t_lastError = errno;
    return rc;
}
std::atomic<uint64_t> g_operations{0};
std::atomic<uint64_t> g_killAt{0};
std::atomic<bool> g_torn{false};
std::atomic<int> g_failWith{0};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// Every disk-changing operation passes here first: counts it, and runs an armed test hook.
// Returns the SQLite code to fail with, or SQLITE_OK to go on; `tear` is set when this is the
// armed operation and it should be cut in half before the kill.
int BeforeChange(bool sync, bool& tear) {
    if (sync) ++t_counts.syncs;
    else ++t_counts.writes;
    const uint64_t n = ++g_operations;
    const uint64_t killAt = g_killAt.load();
    tear = killAt != 0 && n == killAt && g_torn.load();
    if (killAt != 0 && n == killAt && !tear) raise(SIGKILL);
    return g_failWith.load();
}

int Close(sqlite3_file* f) {
    sqlite3_file* real = Real(f);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    bool tear = false;
    if (int code = BeforeChange(false, tear)) return code;
    sqlite3_file* real = Real(f);
    if (tear) {
        real->pMethods->xWrite(real, buffer, amount / 2, offset);
        raise(SIGKILL);
    }
    errno = 0;
    return Noted(real->pMethods->xWrite(real, buffer, amount, offset));
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    bool tear = false;
    if (int code = BeforeChange(false, tear)) return code;
    if (tear) raise(SIGKILL);
    errno = 0;
    return Noted(Real(f)->pMethods->xTruncate(Real(f), size));
}
int Sync(sqlite3_file* f, int flags) {
    bool tear = false;
    if (int code = BeforeChange(true, tear)) return code;
    if (tear) raise(SIGKILL);
    errno = 0;
    return Noted(Real(f)->pMethods->xSync(Real(f), flags));
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
// The save's own file reports its writes as reaching the disk in order. SQLite then does not
// sync a fresh log's header as the game's thread starts it again after a checkpoint: that sync
// would stall a frame, and the syncer's next checkpoint syncs the log before copying any of it.
int DeviceCharacteristics(sqlite3_file* f) {
    const int own = Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    return reinterpret_cast<File*>(f)->mainDb ? own | SQLITE_IOCAP_SEQUENTIAL : own;
}
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    const sqlite3_io_methods* m = Real(f)->pMethods;
    if (m->iVersion < 2) return SQLITE_IOERR;
    if (extend)
        if (int code = g_failWith.load()) return code;
    errno = 0;
    return Noted(m->xShmMap(Real(f), page, pageSize, extend, out));
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    const sqlite3_io_methods* m = Real(f)->pMethods;
    return m->iVersion < 2 ? SQLITE_OK : m->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    const sqlite3_io_methods* m = Real(f)->pMethods;
    if (m->iVersion < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return m->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    const sqlite3_io_methods* m = Real(f)->pMethods;
    return m->iVersion < 3 ? SQLITE_OK : m->xUnfetch(Real(f), offset, p);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->real->pMethods = nullptr;
    file->mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    errno = 0;
    const int rc = Noted(g_system->xOpen(g_system, name, file->real, flags, outFlags));
    // SQLite closes a file whose methods are set even when opening it failed.
    file->base.pMethods = file->real->pMethods ? &g_methods : nullptr;
    return rc;
}

void Register() {
    g_system = sqlite3_vfs_find(nullptr);
    g_vfs = *g_system;  // every other call goes straight to the system's own
    g_vfs.pNext = nullptr;
    g_vfs.zName = "comboheart";
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_system->szOsFile;
    g_vfs.xOpen = Open;
    g_methods = {3,        Close,  Read,     Write,      Truncate,   Sync,       FileSize,
                 Lock,     Unlock, CheckReservedLock, FileControl, SectorSize, DeviceCharacteristics,
                 ShmMap,   ShmLock, ShmBarrier, ShmUnmap, Fetch,    Unfetch};
    sqlite3_vfs_register(&g_vfs, 0);
}

}  // namespace

const char* VfsName() {
    static std::once_flag once;
    std::call_once(once, Register);
    return g_vfs.zName;
}

Counts ThisThread() { return t_counts; }
int TakeLastError() { return std::exchange(t_lastError, 0); }
void ResetThisThread() { t_counts = {}; }

void KillAt(uint64_t n, bool torn) {
    g_killAt = 0;
    g_torn = torn;
    g_operations = 0;
    g_killAt = n;
}
uint64_t Operations() { return g_operations.load(); }
void FailWith(int sqliteCode) { g_failWith = sqliteCode; }

}  // namespace engine::store_io
