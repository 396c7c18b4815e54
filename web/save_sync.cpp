#include "web/save_sync.h"

#include <dirent.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <string>

namespace web {

// Names, sizes and change times of the folder's files, folded together: SQLite's writes change
// the database or its journal, and frames are far apart enough for the times to differ.
uint64_t SaveWatch::Signature() const {
    uint64_t sig = 1469598103934665603ull;
    auto mix = [&](uint64_t v) { sig = (sig ^ v) * 1099511628211ull; };
    DIR* dir = opendir(kSaveFolder);
    if (!dir) return 0;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (stat((std::string(kSaveFolder) + "/" + name).c_str(), &st) != 0) continue;
        for (char c : name) mix(static_cast<unsigned char>(c));
        mix(static_cast<uint64_t>(st.st_size));
        mix(static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000ull + static_cast<uint64_t>(st.st_mtim.tv_nsec));
    }
    closedir(dir);
    return sig;
}

void SaveWatch::Start() { last_ = Signature(); }

void SaveWatch::AfterFrame() {
    const uint64_t now = Signature();
    if (now == last_) return;
    last_ = now;
    Flush();
}

void SaveWatch::Flush() {
    // The page's writer runs one write-out at a time and follows a busy one with another.
    EM_ASM({ if (Module.comboheartSyncSave) Module.comboheartSyncSave(); });
}

}  // namespace web
