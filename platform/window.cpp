// The windowed run: events -> input, one engine frame, picture and sound, 60 frames a second.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/input_script.h"
#include "engine/ui.h"
#include "platform/frame_schedule.h"
#include "platform/input_devices.h"
#include "platform/mixer.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "platform/renderer.h"
#include "platform/resolution_governor.h"

namespace platform {
namespace {

bool EnvIs(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::string(v) == value;
}

// Sleeps until `deadline` on the performance counter: SDL_Delay for the bulk, then a short spin
// for the last millisecond (SDL_Delay may oversleep by about that).
void SleepUntil(Uint64 deadline) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= deadline) return;
    const Uint64 ms = (deadline - now) * 1000 / freq;
    if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
    while (SDL_GetPerformanceCounter() < deadline) {
    }
}

}  // namespace

bool DisplayAvailable(bool screenshot, std::string& why) {
    // A driver asked for by name is used as it is (offscreen included); SDL reports its failure.
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    const bool named = (x && *x) || (wl && *wl);
#else
    const bool named = true;
#endif
    // Whether the variables are set says nothing about a server behind them: try one. SDL falls
    // back to its offscreen driver when no display answers, which would be a window no one sees.
    std::string driver;
    if (named && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // A display that answered stays open for the window (SDL counts the inits), so the
        // check costs start-up nothing.
        if (driver != "offscreen" && driver != "dummy") return true;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    const std::string sdlError = SDL_GetError();
    if (screenshot) {
        // A screenshot needs no one to look at the window.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        return true;
    }
    if (!named) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else {
        why = "cannot reach the display";
        if (x && *x) why += std::string(" DISPLAY=") + x;
        if (wl && *wl) why += std::string(" WAYLAND_DISPLAY=") + wl;
        if (driver.empty() && !sdlError.empty()) why += ": " + sdlError;
    }
    why += "; SDL_VIDEODRIVER=offscreen renders without one";
    return false;
}

int RunWindowed(engine::Engine& engine, const WindowOptions& options, FrameHook beforeFrame, engine::InputRecorder* recorder) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("window: cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // optional: no gamepads is fine

    const bool screenshot = !options.screenshotPath.empty();
    int code = 0;
    {
        GlWindow window;
        std::string error;
        if (!window.Open(options.width, options.height, options.title, options.fullscreen, false, error)) {
            engine::Log::Error("window: " + error);
            SDL_Quit();
            return 1;
        }
        Renderer renderer;
        if (!renderer.Init(!EnvIs("COMBOHEART_NO_TEXT", "1"))) {
            engine::Log::Error("window: the renderer cannot start (see the shader lines above)");
            window.Close();
            SDL_Quit();
            return 1;
        }
        AudioDevice audio;
        if (!screenshot) audio.Open();
        InputDevices devices(engine, recorder);
        // Screenshots stay at full size; a multisampled window cannot take the stretched scene.
        ResolutionGovernor governor;
        int multisampled = 0;
        SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &multisampled);
        const bool govern = !screenshot && multisampled == 0;
        FrameSchedule schedule(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
        bool paused = false, quit = false, audioPaused = false;
        uint64_t frame = 0;
        const int frameLimit = screenshot ? std::max(1, options.frames) : 0;
        std::vector<uint8_t> pixels;
        int shotW = 0, shotH = 0;

        while (!quit) {
            // Engine frames whose time has come; none yet: wait for the next. The screenshot run
            // goes as fast as it can.
            int due = 1;
            if (!screenshot && !paused) {
                due = schedule.Due(SDL_GetPerformanceCounter());
                if (due == 0) {
                    SleepUntil(schedule.next());
                    continue;
                }
            }
            int w = 0, h = 0;
            window.DrawableSize(w, h);
            engine.SetScreenSize(w, h);
            if (!paused) engine.input().BeginFrame();
            devices.BeginFrame(w, h, frame + 1, window.PixelsPerPoint());
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) quit = true;
                if (e.type == SDL_WINDOWEVENT && !screenshot) {
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        paused = true;
                        devices.ReleaseAll();
                    }
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) paused = false;
                }
                if ((e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND) && !screenshot) paused = true;
                if (e.type == SDL_APP_DIDENTERFOREGROUND) paused = false;
                if (devices.Handle(e)) window.ToggleFullscreen();
            }
            if (quit) break;
            if (paused != audioPaused) audio.SetPaused(audioPaused = paused);
            if (paused) {
                SDL_Delay(30);
                // Time away is not caught up.
                schedule = FrameSchedule(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
                continue;
            }
            // A scene with its own on-screen pad (direction buttons with pointer events) does not
            // get a second one from the platform.
            devices.touch().suppressed = engine.FindObjectOfType<engine::PointerEvents>() != nullptr;
            auto runFrame = [&] {
                devices.EndEvents();
                ++frame;
                if (beforeFrame) beforeFrame(engine, frame);
                engine.Frame();
                audio.Submit(engine.audio().TakeRequests());
                devices.Rumble(engine.haptics().TakeRequests());
            };
            runFrame();
            // Frames missed while the last picture was drawn run now, before the next one: the
            // held keys and stick carry on, new presses wait for the next events.
            for (int k = 1; k < due && !engine.quitRequested(); ++k) {
                engine.input().BeginFrame();
                devices.BeginFrame(w, h, frame + 1, window.PixelsPerPoint());
                runFrame();
            }

            window.DrawableSize(w, h);
            // The controls step aside from the panels this frame put up (and take no touch there next frame).
            devices.touch().AvoidUi(engine);
            const Uint64 drawStart = SDL_GetPerformanceCounter();
            renderer.Draw(engine, w, h, &devices.touch());
            const bool last = screenshot && (frame >= static_cast<uint64_t>(frameLimit) || engine.quitRequested());
            if (last) {
                pixels = renderer.ReadPixels(w, h);
                shotW = w;
                shotH = h;
            }
            if (govern) {
                // Drawing finished, before the swap's wait for the refresh: what the budget is about.
                renderer.Finish();
                governor.Picture(static_cast<float>(SDL_GetPerformanceCounter() - drawStart) * 1000.f /
                                 static_cast<float>(SDL_GetPerformanceFrequency()));
                renderer.SetSceneScale(governor.scale());
            }
            window.Swap();
            // Once the first picture is up, the clips' samples are made in the background.
            if (frame == 1) audio.Prefetch(engine.resources());
            if (last || engine.quitRequested()) break;
            if (screenshot) renderer.Finish();
        }

        if (screenshot) {
            if (pixels.empty()) {
                engine::Log::Error("screenshot: no frame was rendered");
                code = 1;
            } else if (!WritePng(options.screenshotPath, shotW, shotH, pixels, error)) {
                engine::Log::Error("screenshot: " + error);
                code = 1;
            }
        }
        audio.Close();
        renderer.Shutdown();
        window.Close();
    }
    SDL_Quit();
    return code;
}

}  // namespace platform
