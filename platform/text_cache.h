#pragma once
// Korean text through SDL_ttf and NanumGothic. Each distinct string (with its size, weight,
// outline and wrap width) is rendered once into a texture whose red channel is the glyph
// coverage and green the outline coverage, so the shader tints both; unused ones are evicted.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui.h"
#include "platform/gl_api.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct TextTexture {
    GLuint texture = 0;
    int width = 0, height = 0;  // pixels
    uint64_t lastUsed = 0;
};

class TextCache {
public:
    // Opens the fonts; false (after one clear error line) when no Hangul font is found.
    bool Init();
    void Shutdown();
    bool available() const { return regular_.size() > 0; }

    // Null when the text is empty or no font is available.
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold, int outlinePx, int wrapWidthPx,
                           engine::TextAnchor alignment);
    // Called once a frame: forgets strings not drawn for a while.
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    TTF_Font* Font(int pixelSize, bool bold, int outlinePx);
    using Key = std::tuple<std::string, int, bool, int, int, int>;
    std::map<Key, TextTexture> entries_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::string regular_, bold_;
    uint64_t frame_ = 0;
};

// Splits UTF-8 text at "\n" and into lines no wider than `wrapPx` (0 = no limit), breaking at
// spaces; a single word wider than that stays whole.
std::vector<std::string> WrapLines(TTF_Font* font, const std::string& text, int wrapPx);

// Where the Hangul fonts live: the regular and bold files, or empty strings when none is found.
void FindHangulFonts(std::string& regular, std::string& bold);

}  // namespace platform
