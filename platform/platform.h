#pragma once
// The platform seam: a window, the renderer, the mixer and the input devices around an engine.
// The platform reads the engine's state and never calls game code.
#include <cstdint>
#include <functional>
#include <string>

namespace engine { class Engine; class InputRecorder; }

namespace platform {

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string screenshotPath;  // when set: render `frames` frames, write a PNG, return
    int frames = 0;
    std::string title = "Comboheart";
};

// Called before each frame, after the devices filled the input (a replay overrides it here).
using FrameHook = std::function<void(engine::Engine&, uint64_t frame)>;

// True when a window can be opened on a display that answers, or when SDL_VIDEODRIVER names a
// driver; for a screenshot, also when there is none (then it renders offscreen). Otherwise
// `why` says what is missing. A display found this way stays open for RunWindowed.
bool DisplayAvailable(bool screenshot, std::string& why);

// Runs the engine in a window until the game quits or the window closes.
// `recorder`, when given, receives every input the devices produce (for --record).
// Returns the process exit code (0 on a normal quit, 1 when the window cannot be opened).
int RunWindowed(engine::Engine& engine, const WindowOptions& options, FrameHook beforeFrame = {},
                engine::InputRecorder* recorder = nullptr);

}  // namespace platform
