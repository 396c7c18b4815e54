#pragma once
// The trace: one JSON object a line per traced frame, the game's state as tests read it.
//
//   {"frame": 120, "time": 2.0, "scene": "Stage 1", "log": [{"level": "debug", "text": "..."}],
//    "objects": [{"name": "Player", "tag": "Player", "active": true, "position": [x, y, z],
//                 "yaw": 90, "state": "WAIT00", "parentState": null,
//                 "fields": {"Player": {...}, "Animator": {...}}}]}
//
// Objects: those tagged "Player" or "Enemy" (active ones) and the objects named "ComboManager",
// "StageManager", "PlayManager" and "SaveManager" (active or not), in creation order; a
// selection of names or tags replaces that set.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine { class Engine; class GameObject; }

namespace app {

class TraceWriter {
public:
    // Starts capturing log lines; false (with `error` set) when the file cannot be written.
    bool Open(const std::string& path, std::vector<std::string> select, std::string& error);
    bool IsOpen() const { return out_.is_open(); }
    // Writes one line for this frame, with every log line written since the last one. False
    // once a write has failed (a full disk): then `error()` says why and the file is closed.
    bool Write(engine::Engine& engine, uint64_t frame);
    // False when the last of the buffered lines could not be written.
    bool Close();
    const std::string& error() const { return error_; }

private:
    bool Failed(uint64_t frame);
    std::ofstream out_;
    std::string path_;
    std::vector<std::string> select_;
    std::string error_;
};

// Whether the trace includes this object, for a selection (empty = the default set).
bool TraceSelects(const engine::GameObject& object, const std::vector<std::string>& select);
// One trace line (JSON, no newline).
std::string TraceLine(engine::Engine& engine, uint64_t frame, const std::vector<std::string>& select,
                      const std::vector<engine::LogLine>& log);

}  // namespace app
