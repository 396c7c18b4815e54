#pragma once
// One frame's picture: the scene, then every canvas, then the touch controls on top.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene_renderer.h"
#include "platform/ui_renderer.h"

namespace engine { class Engine; }

namespace platform {

class TouchControls;

class Renderer {
public:
    // Needs a current GL context with loaded functions. drawText false skips SDL_ttf entirely.
    bool Init(bool drawText);
    void Shutdown();
    void Draw(engine::Engine& engine, int width, int height, const TouchControls* touch = nullptr);
    // The back buffer as RGBA rows top to bottom, opaque.
    std::vector<uint8_t> ReadPixels(int width, int height);
    // Waits for the GL to finish this frame. Unpaced runs need it: a software GL otherwise
    // queues frames faster than it draws them and its memory grows without bound.
    void Finish();
    UiRenderer& ui() { return ui_; }
    const SceneRenderer::Stats& sceneStats() const { return scene_.stats(); }
    // The 3D scene's internal resolution as a share of the window's (0.6 ... 1); the UI stays sharp.
    void SetSceneScale(float scale) { sceneScale_ = scale; }
    float sceneScale() const { return sceneScale_; }

private:
    bool Target(int width, int height);  // the off-screen scene buffers at that size
    void ReleaseTarget();
    SceneRenderer scene_;
    UiRenderer ui_;
    float sceneScale_ = 1.f;
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
    int targetW_ = 0, targetH_ = 0;
};

// An SDL window with a GL 3.3 core (or, with COMBOHEART_GLES=1, ES 3.0) context.
class GlWindow {
public:
    ~GlWindow() { Close(); }
    // Opens the window and loads GL; false with `error` set.
    bool Open(int width, int height, const std::string& title, bool fullscreen, bool hidden, std::string& error);
    void Close();
    void DrawableSize(int& w, int& h) const;
    float PixelsPerPoint() const;  // drawable pixels per window point
    void Swap();
    void ToggleFullscreen();
    void* handle() const { return window_; }

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
};

}  // namespace platform
