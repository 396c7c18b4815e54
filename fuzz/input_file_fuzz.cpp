// Input files on arbitrary bytes: the parser never crashes, a refused file gets one printable
// line, an accepted one holds only what the format allows, and applying it to an engine is safe.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/input_script.h"
#include "engine/log.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool OnePrintableLine(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return false;
    return !s.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Engine* engine = [] {
        engine::Log::SetQuiet(true);
        return new engine::Engine();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    std::string error;
    if (!script.Parse(text, error, "fuzz.txt")) {
        Check(OnePrintableLine(error));
        Check(script.events().empty());
        return 0;
    }
    uint64_t last = 0;
    for (const auto& ev : script.events()) {
        Check(ev.frame >= 1 && ev.frame <= engine::kMaxInputFrame && ev.frame >= last);
        last = ev.frame;
        if (ev.verb == "button") Check(engine::IsButtonName(ev.arg));
        if (ev.verb == "key" || ev.verb == "keydown" || ev.verb == "keyup") Check(engine::IsKeyName(ev.arg));
        if (ev.verb == "axis") Check(ev.h >= -1 && ev.h <= 1 && ev.v >= -1 && ev.v <= 1);
    }
    Check(script.LastFrame() == last);
    if (script.settings().scene) Check(!script.settings().scene->empty());
    // Every event's frame as a run would reach it; the engine has no scene, so clicks find nothing.
    for (const auto& ev : script.events()) {
        engine->input().BeginFrame();
        script.Apply(*engine, ev.frame);
    }
    return 0;
}
