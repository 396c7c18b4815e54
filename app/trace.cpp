/*
 * Writes the game's state to a file, one JSON line for each traced frame. TraceWriter owns the
 * stream and the switch for log capture: Open turns capture on, Write hands the captured log lines
 * to TraceLine, and Close or a failure turns it off. TraceLine walks the engine's objects, keeps
 * those that TraceSelects accepts and appends each one to a single string. Component fields take a
 * quick path through AppendInspected and fall back to the JSON library when that declines.
 */
#include "app/trace.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>

#include "app/trace_json.h"
#include "engine/animator.h"
#include "engine/engine.h"

namespace app {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* kDefaultTags[] = {"Player", "Enemy"};
constexpr const char* kDefaultNames[] = {"ComboManager", "StageManager", "PlayManager", "SaveManager"};

// A float as its shortest decimal form, so 0.1f reads 0.1 rather than 0.10000000149011612.
double Short(float v) {
    char buf[32];
    // One byte of the buffer is held back for the terminator that strtod needs.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
    if (ec != std::errc()) return v;
    *p = '\0';
    return std::strtod(buf, nullptr);
}

// Every component's inspected fields, under its class name.
void AppendFields(std::string& out, const engine::GameObject& g) {
    out += '{';
    // Counts components by class name. Those with nothing to inspect are skipped before they are
    // counted, so "#2" means the second one that shows fields.
    std::map<std::string, int> seen;
    bool first = true;
    for (const auto& c : g.components()) {
        engine::Inspector inspector;
        c->Inspect(inspector);
        if (inspector.Empty()) continue;
        std::string key = c->TypeName();
        // Two components of one class on one object: the second shows as "Class#2".
        if (int n = ++seen[key]; n > 1) key += "#" + std::to_string(n);
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        // On false, AppendInspected has already taken back what it wrote, so `out` still ends in
        // the colon and the library's version can follow.
        if (AppendInspected(out, inspector.Json())) continue;
        // Parses without exceptions: bad text gives a discarded value, and the next line then
        // keeps the raw text under "invalidInspectOutput" so the trace line stays valid JSON.
        json body = json::parse("{" + inspector.Json() + "}", nullptr, false);
        if (body.is_discarded()) body = json{{"invalidInspectOutput", inspector.Json()}};
        // The replace handler swaps invalid UTF-8 for the replacement character, where the default
        // handler would throw.
        out += body.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    out += '}';
}

// Writes null when there is no object, no Animator, no controller or no state name. The object may
// be null because a root object's parent is passed in as it is.
void AppendState(std::string& out, const engine::GameObject* g) {
    const engine::Animator* a = g ? g->GetComponent<engine::Animator>() : nullptr;
    const std::string* name = a && a->controller ? &a->CurrentStateName(0) : nullptr;
    if (!name || name->empty()) out += "null";
    else AppendJsonString(out, *name);
}

void AppendObject(std::string& out, const engine::GameObject& g) {
    const auto& t = g.transform();
    const glm::vec3 p = t.position();
    out += "{\"name\":";
    AppendJsonString(out, g.name);
    out += ",\"tag\":";
    AppendJsonString(out, g.tag);
    out += g.activeInHierarchy() ? ",\"active\":true,\"position\":[" : ",\"active\":false,\"position\":[";
    AppendJsonNumber(out, Short(p.x));
    out += ',';
    AppendJsonNumber(out, Short(p.y));
    out += ',';
    AppendJsonNumber(out, Short(p.z));
    out += "],\"yaw\":";
    AppendJsonNumber(out, Short(t.yaw()));
    out += ",\"state\":";
    AppendState(out, &g);
    out += ",\"parentState\":";
    AppendState(out, g.parent());
    out += ",\"fields\":";
    AppendFields(out, g);
    out += '}';
}

}  // namespace

// Templates are left out even when a selection names them. An empty selection means the default
// names and tags, and otherwise each entry is tried both as a name and as a tag.
bool TraceSelects(const engine::GameObject& g, const std::vector<std::string>& select) {
    if (g.isTemplate()) return false;
    auto byName = [&](std::string_view n) { return g.name == n; };
    // Tags pick the fighters on the field; names find an object even while it is inactive.
    auto byTag = [&](std::string_view t) { return g.tag == t && g.activeInHierarchy(); };
    if (select.empty()) {
        return std::any_of(std::begin(kDefaultNames), std::end(kDefaultNames), byName) ||
               std::any_of(std::begin(kDefaultTags), std::end(kDefaultTags), byTag);
    }
    return std::any_of(select.begin(), select.end(), [&](const std::string& s) { return byName(s) || byTag(s); });
}

// Written straight into the line, in the order and form the JSON library gives the same document.
std::string TraceLine(engine::Engine& engine, uint64_t frame, const std::vector<std::string>& select,
                      const std::vector<engine::LogLine>& log) {
    std::string out;
    out.reserve(4096);
    out += "{\"frame\":";
    out += std::to_string(frame);
    out += ",\"time\":";
    // Rounded to six decimals, which hides the noise of summed frame times: a sixtieth of a second
    // reads 0.016667.
    AppendJsonNumber(out, std::round(engine.clock().time * 1e6) / 1e6);
    out += ",\"scene\":";
    AppendJsonString(out, engine.activeSceneName());
    out += ",\"log\":[";
    for (size_t i = 0; i < log.size(); ++i) {
        out += i ? ",{\"level\":" : "{\"level\":";
        AppendJsonString(out, engine::Log::LevelName(log[i].level));
        out += ",\"text\":";
        AppendJsonString(out, log[i].text);
        out += '}';
    }
    out += "],\"objects\":[";
    bool first = true;
    for (const engine::GameObject* g : engine.objects())
        if (TraceSelects(*g, select)) {
            if (!first) out += ',';
            first = false;
            AppendObject(out, *g);
        }
    out += "]}";
    return out;
}

// Capture starts only once the file is open, so a failed Open leaves the log setting alone.
bool TraceWriter::Open(const std::string& path, std::vector<std::string> select, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = path + ": cannot write the trace file (" + std::strerror(errno) + ")";
        return false;
    }
    path_ = path;
    error_.clear();
    select_ = std::move(select);
    engine::Log::SetCapture(true);
    return true;
}

bool TraceWriter::Failed(uint64_t frame) {
    // Saved first, because building the message and closing the stream may change errno.
    const int why = errno;
    // Frame 0 stands for a failure in Close and leaves out the "stopped after frame" part. The
    // kept message makes later calls to Write and Close return false.
    error_ = path_ + ": cannot write the trace file (" + (why ? std::strerror(why) : "write failed") + ")" +
             (frame ? ", stopped after frame " + std::to_string(frame) : std::string());
    out_.close();
    engine::Log::SetCapture(false);
    return false;
}

bool TraceWriter::Write(engine::Engine& engine, uint64_t frame) {
    // With no file open this is true if there never was a trace, and false after a failure.
    if (!out_.is_open()) return error_.empty();
    // Cleared so that an old error is not given as the reason for this write.
    errno = 0;
    out_ << TraceLine(engine, frame, select_, engine::Log::TakeCaptured()) << '\n';
    // The stream fails when a buffer full of lines could not go to the disk.
    return out_ ? true : Failed(frame);
}

bool TraceWriter::Close() {
    if (!out_.is_open()) return error_.empty();
    errno = 0;
    // Flushed apart from closing, so that a full disk shows up while the stream is still open.
    // Closing can fail as well and is checked below.
    out_.flush();
    if (!out_) return Failed(0);
    out_.close();
    engine::Log::SetCapture(false);
    if (!out_) return Failed(0);
    return true;
}

}  // namespace app
