// The browser's window: the same devices, renderer and mixer as the desktop window, driven by
// the page's animation frames (emscripten_set_main_loop) instead of a loop that waits, since a
// browser tab must never block. The page (page/shell.html) owns full screen and orientation.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/input_devices.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "web/save_sync.h"

namespace platform {
namespace {

struct BrowserRun {
    BrowserRun(engine::Engine& e, FrameHook hook, engine::InputRecorder* recorder)
        : engine(e), beforeFrame(std::move(hook)), devices(e, recorder) {}
    engine::Engine& engine;
    FrameHook beforeFrame;
    GlWindow window;
    Renderer renderer;
    AudioDevice audio;
    InputDevices devices;
    uint64_t frame = 0;
    bool hidden = false;
    bool audioStarted = false;
    bool paused = false;
    web::SaveWatch save;
    double workMs = 0;  // time spent in frames since the page last asked
    int workFrames = 0;
};

BrowserRun* run = nullptr;

// Browsers let sound start only from a user gesture, so the device opens on the first one.
bool IsGesture(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN || e.type == SDL_CONTROLLERBUTTONDOWN;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (!run) return EM_FALSE;
    run->hidden = e->hidden;
    if (e->hidden) {
        // A hidden tab may be closed without another frame: the save goes out now.
        run->devices.ReleaseAll();
        run->save.Flush();
    }
    return EM_FALSE;
}

void Frame(void*) {
    BrowserRun& r = *run;
    engine::Engine& engine = r.engine;
    int w = 0, h = 0;
    r.window.DrawableSize(w, h);
    engine.SetScreenSize(w, h);
    const bool paused = r.hidden;
    if (!paused) engine.input().BeginFrame();
    r.devices.BeginFrame(w, h, r.frame + 1, r.window.PixelsPerPoint());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (IsGesture(e) && !r.audioStarted) r.audioStarted = r.audio.Open() || true;
        r.devices.Handle(e);  // F11 is the browser's: its answer is ignored
    }
    if (paused != r.paused) {
        r.paused = paused;
        r.audio.SetPaused(paused);
    }
    if (paused) return;

    const double start = emscripten_get_now();
    r.devices.touch().suppressed = engine.FindObjectOfType<engine::PointerEvents>() != nullptr;
    r.devices.EndEvents();
    ++r.frame;
    if (r.beforeFrame) r.beforeFrame(engine, r.frame);
    engine.Frame();
    r.audio.Submit(engine.audio().TakeRequests());
    r.window.DrawableSize(w, h);
    r.renderer.Draw(engine, w, h, &r.devices.touch());
    r.window.Swap();
    r.save.AfterFrame();
    r.workMs += emscripten_get_now() - start;
    ++r.workFrames;
    if (r.frame == 1) EM_ASM({ if (Module.onFirstFrame) Module.onFirstFrame(); });
    if (engine.quitRequested()) {
        // A page cannot close itself: the game stops and the page says so.
        emscripten_cancel_main_loop();
        r.save.Flush();
        r.audio.Close();
        EM_ASM({ if (Module.onGameQuit) Module.onGameQuit(); });
    }
}

bool IsTouchDevice() {
    return EM_ASM_INT({ return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window) ? 1 : 0; }) != 0;
}

}  // namespace

bool DisplayAvailable(bool, std::string&) { return true; }  // the page has its canvas

int RunWindowed(engine::Engine& engine, const WindowOptions& options, FrameHook beforeFrame, engine::InputRecorder* recorder) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("window: cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    setenv("COMBOHEART_GLES", "1", 1);  // WebGL 2 is OpenGL ES 3.0

    // Lives for the page's lifetime: the main loop never returns here.
    run = new BrowserRun(engine, std::move(beforeFrame), recorder);
    std::string error;
    if (!run->window.Open(options.width, options.height, options.title, false, false, error)) {
        engine::Log::Error("window: " + error);
        return 1;
    }
    if (!run->renderer.Init(true)) {
        engine::Log::Error("window: the renderer cannot start (see the shader lines above)");
        return 1;
    }
    run->save.Start();
    // A phone shows its thumb controls from the first frame, before any touch.
    run->devices.touch().visible = IsTouchDevice();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    EM_ASM({ if (Module.onGameStarted) Module.onGameStarted(); });
    emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
    return 0;
}

}  // namespace platform

// For the page: the browser's back gesture is the game's back key, as Escape is.
extern "C" EMSCRIPTEN_KEEPALIVE void comboheart_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void comboheart_flush_save() {
    if (platform::run) platform::run->save.Flush();
}

// For measuring: the mean time the game's frames took (input, game, drawing calls) since the
// last call, in milliseconds; 0 before any frame.
extern "C" EMSCRIPTEN_KEEPALIVE double comboheart_frame_ms() {
    if (!platform::run || platform::run->workFrames == 0) return 0;
    const double mean = platform::run->workMs / platform::run->workFrames;
    platform::run->workMs = 0;
    platform::run->workFrames = 0;
    return mean;
}

// For the page and the browser test: where the touch controls are, in screen pixels (origin
// bottom left), as {"visible", "width", "height", "stick": [x, y, r], "buttons": {name: [x, y, r]}}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* comboheart_touch_layout() {
    static std::string out;
    if (!platform::run) return "null";
    const platform::TouchControls& touch = platform::run->devices.touch();
    const platform::TouchLayout& l = touch.layout();
    auto circle = [](glm::vec2 c, float r) { return "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(r) + "]"; };
    out = std::string("{\"visible\":") + (touch.visible ? "true" : "false") + ",\"width\":" + std::to_string(platform::run->engine.screenWidth()) +
          ",\"height\":" + std::to_string(platform::run->engine.screenHeight()) + ",\"stick\":" + circle(l.stickCenter, l.stickRadius) +
          ",\"buttons\":{";
    for (size_t i = 0; i < l.buttons.size(); ++i)
        out += (i ? ",\"" : "\"") + l.buttons[i].name + "\":" + circle(l.buttons[i].center, l.buttons[i].radius);
    out += "}}";
    return out.c_str();
}
