/*
 * Puts one frame together and owns the SDL window and GL context it appears in. Draw sends the 3D
 * scene straight to the window or, below full scale, into off-screen buffers that are then
 * stretched onto it, and lays the UI over the result at window size. Those buffers are kept
 * between frames and rebuilt when the wanted size changes. The window must be open before
 * Renderer::Init, because opening it loads the GL functions, and Renderer::Shutdown must run
 * before it closes, while the context still exists. ReadPixels belongs after Draw and before Swap,
 * which leaves the back buffer undefined.
 */
#include "platform/renderer.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/log.h"
#include "platform/touch_controls.h"

namespace platform {

// The scene goes first; if its shaders fail, the UI is not started at all.
bool Renderer::Init(bool drawText) { return scene_.Init() && ui_.Init(drawText); }

void Renderer::Shutdown() {
    ReleaseTarget();
    ui_.Shutdown();
    scene_.Shutdown();
}

// Keeps the current buffers when the size matches, so a steady scale allocates nothing per frame.
// False means nothing is left allocated and Draw falls back to full size.
bool Renderer::Target(int width, int height) {
    if (fbo_ && targetW_ == width && targetH_ == height) return true;
    ReleaseTarget();
    gl.GenFramebuffers(1, &fbo_);
    gl.GenRenderbuffers(1, &colour_);
    gl.GenRenderbuffers(1, &depth_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, colour_);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl.BindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool ok = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        ReleaseTarget();
        return false;
    }
    targetW_ = width;
    targetH_ = height;
    return true;
}

// Zeroing the names and sizes makes a second call harmless and forces the next Target to build
// anew.
void Renderer::ReleaseTarget() {
    if (fbo_) gl.DeleteFramebuffers(1, &fbo_);
    if (colour_) gl.DeleteRenderbuffers(1, &colour_);
    if (depth_) gl.DeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
    targetW_ = targetH_ = 0;
}

void Renderer::Draw(engine::Engine& engine, int width, int height, const TouchControls* touch) {
    // Rounds to the nearest pixel: 1280 x 720 at 0.75 gives 960 x 540.
    const int sw = static_cast<int>(static_cast<float>(width) * sceneScale_ + 0.5f);
    const int sh = static_cast<int>(static_cast<float>(height) * sceneScale_ + 0.5f);
    if (sceneScale_ < 1.f && sw > 0 && sh > 0 && Target(sw, sh)) {
        // The scene at its own size, stretched onto the window, then the UI at full size over it.
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        scene_.Draw(engine, sw, sh);
        gl.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl.BlitFramebuffer(0, 0, sw, sh, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        // The scene pass left the viewport at its reduced size.
        gl.Viewport(0, 0, width, height);
    } else {
        scene_.Draw(engine, width, height);
    }
    ui_.Begin(width, height);
    ui_.DrawCanvases(engine);
    if (touch) touch->Draw(ui_);
    ui_.End();
}

void Renderer::Finish() { gl.Finish(); }

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) {
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    // Rows are packed without padding, as the buffer size and the flip below assume.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> out(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // GL returns the bottom row first, so with height 720 output row 0 comes from source row
        // 719.
        const uint8_t* src = bottomUp.data() + row * static_cast<size_t>(height - 1 - y);
        uint8_t* dst = out.data() + row * static_cast<size_t>(y);
        for (size_t i = 0; i < row; i += 4) {
            dst[i] = src[i];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = src[i + 2];
            dst[i + 3] = 255;
        }
    }
    return out;
}

// Context attributes must be set before the window is created, since SDL picks the window's pixel
// format from them.
bool GlWindow::Open(int width, int height, const std::string& title, bool fullscreen, bool hidden, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    const char* gles = std::getenv("COMBOHEART_GLES");
    gl.es = gles && gles[0] == '1';
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl.es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (const char* msaa = std::getenv("COMBOHEART_MSAA"); msaa && std::atoi(msaa) > 1) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::atoi(msaa));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Stored before the context is made, so that Close can destroy the window if a later step
    // fails.
    window_ = w;
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        error = std::string("cannot create an OpenGL ") + (gl.es ? "ES 3.0" : "3.3") + " context: " + SDL_GetError();
        Close();
        return false;
    }
    context_ = ctx;
    std::string missing;
    if (!gl.Load(missing)) {
        error = "the OpenGL driver lacks " + missing;
        Close();
        return false;
    }
    // On a 60 Hz display the swap waits for the refresh, so pictures do not tear; elsewhere (and
    // offscreen) the window's frame schedule alone paces them.
    SDL_DisplayMode mode{};
    const bool sixty = !hidden && SDL_GetWindowDisplayMode(static_cast<SDL_Window*>(window_), &mode) == 0 &&
                       mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
    if (!sixty || SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    fullscreen_ = fullscreen;
    return true;
}

// The context goes before its window. Cleared pointers let the destructor call this again after an
// explicit Close or a failed Open.
void GlWindow::Close() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    context_ = window_ = nullptr;
}

void GlWindow::DrawableSize(int& w, int& h) const {
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    // Falls back to the size in window points when no drawable size is reported.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
}

// A 2560 pixel drawable in a 1280 point window gives 2; an unknown size gives 1.
float GlWindow::PixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &pw, &ph);
    SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
    return ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

void GlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace platform
