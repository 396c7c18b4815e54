// For the page and the browser test: the game's state as the trace writes it, read on demand.
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/trace.h"
#include "engine/engine.h"
#include "engine/ui.h"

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

// Where the UI button on object `name` is, for tapping it: the centre of the screen points that
// hit it, as {"x","y"} in screen pixels (origin bottom left) with the screen's "width" and
// "height"; null when it is not on screen (hidden or not built yet).
extern "C" EMSCRIPTEN_KEEPALIVE const char* comboheart_button_center(const char* name) {
    static std::string out;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || !name) return "null";
    const int w = e->screenWidth(), h = e->screenHeight();
    double sx = 0, sy = 0;
    int hits = 0;
    const int step = std::max(2, std::min(w, h) / 120);
    for (int y = step / 2; y < h; y += step)
        for (int x = step / 2; x < w; x += step)
            if (engine::Button* b = engine::UiButtonAt({static_cast<float>(x), static_cast<float>(y)}); b && b->gameObject().name == name) {
                sx += x;
                sy += y;
                ++hits;
            }
    if (hits == 0) return "null";
    out = "{\"x\":" + std::to_string(sx / hits) + ",\"y\":" + std::to_string(sy / hits) + ",\"width\":" + std::to_string(w) +
          ",\"height\":" + std::to_string(h) + "}";
    return out.c_str();
}

// A saved number, as the game's store holds it (-1 when the key is not there), and a way to
// set one, so that a test can give the save a state the game then has to keep across a reload.
extern "C" EMSCRIPTEN_KEEPALIVE int comboheart_saved_int(const char* key) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e || !key || !e->store().HasKey(key)) return -1;
    return e->store().GetInt(key, -1);
}
extern "C" EMSCRIPTEN_KEEPALIVE void comboheart_save_int(const char* key, int value) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull(); e && key) e->store().SetInt(key, value);
}
