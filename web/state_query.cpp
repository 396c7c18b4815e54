// For the page and the browser test: the game's state as the trace writes it, read on demand.
#include <emscripten.h>

#include <string>
#include <vector>

#include "app/trace.h"
#include "engine/engine.h"

// `select`: comma-separated object names or tags, or empty for the trace's default set.
// Returns one trace line (JSON), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* comboheart_state(const char* select) {
    static std::string line;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return "null";
    std::vector<std::string> names;
    std::string word;
    for (const char* c = select ? select : ""; ; ++c) {
        if (*c == ',' || *c == '\0') {
            if (!word.empty()) names.push_back(word);
            word.clear();
            if (*c == '\0') break;
        } else {
            word += *c;
        }
    }
    line = app::TraceLine(*e, 0, names, {});
    return line.c_str();
}
