#pragma once
// The save file's disk I/O: every SQLite connection of the store goes through one thin layer
// over the system's own, which counts writes and syncs per thread and lets a test kill the
// process or fail the disk at a chosen operation.
#include <cstdint>

namespace engine::store_io {

// Name of the SQLite VFS the save connections open with (registered on first use).
const char* VfsName();

// Operations that change the disk: writes, truncations and syncs of any of the save's files.
struct Counts {
    uint64_t writes = 0;  // writes and truncations
    uint64_t syncs = 0;
};
// What the calling thread has done since it started (or since ResetThisThread).
Counts ThisThread();
void ResetThisThread();

// The system's reason (errno) for the calling thread's last failed disk operation, cleared by
// reading it; 0 when there was none.
int TakeLastError();

// Test hooks. KillAt(n): the n-th disk-changing operation from now (any thread) ends the
// process with SIGKILL just before it runs; with `torn`, a write puts down half its bytes
// first. KillAt(0) disarms. Operations() counts them from the last KillAt call.
void KillAt(uint64_t n, bool torn = false);
uint64_t Operations();
// While set, every write, truncation, sync and shared-memory growth fails with this SQLite
// code (SQLITE_FULL for a full disk); 0 lets the disk work again.
void FailWith(int sqliteCode);

}  // namespace engine::store_io
