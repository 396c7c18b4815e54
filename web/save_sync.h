#pragma once
// The save's way to IndexedDB. The page mounts the browser's persistent file system (IDBFS) at
// kSaveFolder and passes a save file inside it on the command line. IDBFS keeps files in memory
// and writes them out only when asked, so after every frame whose writes touched the folder (a
// purchase, a cleared stage: one write or one batch) the folder is written out.
#include <cstdint>
#include <string>

namespace web {

constexpr const char* kSaveFolder = "/save";

class SaveWatch {
public:
    // Call once all files are loaded.
    void Start();
    // After each frame: writes the folder out when a file in it changed.
    void AfterFrame();
    // Writes the folder out now (the tab is being hidden or the game quit).
    void Flush();

private:
    uint64_t Signature() const;
    uint64_t last_ = 0;
};

}  // namespace web
