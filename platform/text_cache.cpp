/*
 * Turns strings into GL textures and keeps them for reuse. Init finds the font files; Get looks a
 * request up in entries_ and, on a miss, opens the fonts, wraps the text, renders its lines with
 * SDL_ttf, composes them into one RGBA image and uploads it. Get stamps the entry with the frame
 * counter, and EndFrame advances that counter and drops stale entries once the cache is large.
 * Init has to come before Get, and the GL context must be current for Get, EndFrame and Shutdown.
 */
#include "platform/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/log.h"

namespace platform {
namespace {

// Tests by opening for reading, so a file that is there but unreadable counts as absent.
bool Exists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> WrapLines(TTF_Font* font, const std::string& text, int wrap) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= lets a last empty line through: "a\n" gives "a" and "", and an empty text gives one
    // empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int w = 0, h = 0;
        // A line that fits, or that SDL_ttf fails to measure, is kept exactly as written.
        if (wrap > 0 && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 && w > wrap) {
            // Greedy, word by word. A word wider than the box overflows rather than splitting,
            // so a clock or a number never breaks across lines.
            std::string current;
            size_t pos = 0;
            while (pos <= line.size()) {
                size_t space = line.find(' ', pos);
                if (space == std::string::npos) space = line.size();
                const std::string word = line.substr(pos, space - pos);
                const std::string candidate = current.empty() ? word : current + " " + word;
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                // With room for "aa bb" but not "aa bb cc", the third word pushes "aa bb" and
                // starts the next line. The empty check stops an overlong first word from pushing
                // a blank line before itself.
                if (w > wrap && !current.empty()) {
                    out.push_back(current);
                    current = word;
                } else {
                    current = candidate;
                }
                pos = space + 1;
            }
            out.push_back(current);
        } else {
            out.push_back(line);
        }
        start = end + 1;
    }
    return out;
}

namespace {

// Returns null for an empty line or a failed render, and the caller owns the surface otherwise.
// Rendering in white leaves the glyph shape in alpha, and the conversion fixes the pixel layout
// that Blit reads, with alpha in byte 3 on a little-endian machine.
SDL_Surface* RenderLine(TTF_Font* font, const std::string& line) {
    if (line.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    return rgba;
}

// Writes a line's coverage into one channel of the composed image.
void Blit(std::vector<uint8_t>& img, int imgW, int imgH, const SDL_Surface* s, int x0, int y0, int channel) {
    const auto* px = static_cast<const uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const int ty = y0 + y;
        // Pixels outside the image are dropped, since a glyph surface can be taller than the line
        // skip that sized the image.
        if (ty < 0 || ty >= imgH) continue;
        for (int x = 0; x < s->w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= imgW) continue;
            uint8_t& dst = img[(static_cast<size_t>(ty) * imgW + tx) * 4 + channel];
            // Taking the maximum keeps the stronger coverage where neighbouring lines overlap.
            // Source rows step by pitch, which may be larger than w * 4.
            dst = std::max(dst, px[y * s->pitch + x * 4 + 3]);
        }
    }
}

}  // namespace

// The first directory holding the regular face wins, and the environment's directory is tried
// first. Without a bold file there, bold names the regular one, so it is non-empty whenever
// regular is.
void FindHangulFonts(std::string& regular, std::string& bold) {
    regular.clear();
    bold.clear();
    std::vector<std::string> dirs;
    if (const char* d = std::getenv("COMBOHEART_FONT_DIR")) dirs.push_back(std::string(d) + "/");
    dirs.push_back("/usr/share/fonts/truetype/nanum/");
    dirs.push_back("/usr/local/share/fonts/truetype/nanum/");
    for (const auto& d : dirs) {
        if (Exists(d + "NanumGothic.ttf")) {
            regular = d + "NanumGothic.ttf";
            bold = Exists(d + "NanumGothicBold.ttf") ? d + "NanumGothicBold.ttf" : regular;
            return;
        }
    }
}

bool TextCache::Init() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Log::Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    FindHangulFonts(regular_, bold_);
    // An empty regular_ is the "no font" state that available() reports and that makes Get return
    // null.
    if (regular_.empty()) {
        engine::Log::Error("text: no Hangul font found (looked for NanumGothic.ttf in /usr/share/fonts/truetype/nanum); "
                           "install fonts-nanum or set COMBOHEART_FONT_DIR; text will not be drawn");
        return false;
    }
    return true;
}

void TextCache::Shutdown() {
    for (auto& [k, t] : entries_) gl.DeleteTextures(1, &t.texture);
    entries_.clear();
    // Fonts have to be closed while SDL_ttf is still initialised.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
}

// Opens a font on first use and caches it by size, weight and outline. A failure clears regular_,
// so later Get calls return early instead of logging the same error each frame.
TTF_Font* TextCache::Font(int pixelSize, bool bold, int outlinePx) {
    const auto key = std::make_tuple(pixelSize, bold, outlinePx);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
    if (!f) {
        engine::Log::Error(std::string("text: cannot open the font: ") + TTF_GetError());
        regular_.clear();
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // The outline is a setting of the font object, so the outlined and plain fonts must be
    // separate objects; hence outlinePx in the key.
    if (outlinePx > 0) TTF_SetFontOutline(f, outlinePx);
    fonts_[key] = f;
    return f;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int outlinePx, int wrapWidthPx,
                                  engine::TextAnchor alignment) {
    if (text.empty() || regular_.empty() || pixelSize <= 0) return nullptr;
    // Clamping before the key is built lets requests for sizes 500 and 400 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 400);
    outlinePx = std::clamp(outlinePx, 0, 16);
    // The row of the anchor does not affect the image, so upper-left and lower-left texts share a
    // texture.
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const Key key{text, pixelSize, bold, outlinePx, wrapWidthPx, column};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, bold, 0);
    TTF_Font* outlineFont = outlinePx > 0 ? Font(pixelSize, bold, outlinePx) : nullptr;
    if (!font) return nullptr;

    const std::vector<std::string> lines = WrapLines(font, text, wrapWidthPx);
    const int skip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> fills, outlines;
    // Starting at 1 keeps the texture valid when no line yields a surface.
    int width = 1;
    for (const auto& line : lines) {
        fills.push_back(RenderLine(font, line));
        outlines.push_back(outlineFont ? RenderLine(outlineFont, line) : nullptr);
        if (fills.back()) width = std::max(width, fills.back()->w + 2 * outlinePx);
    }
    // Two lines with a skip of 30 and an outline of 2 need 2 * 30 + 4 = 64 rows.
    const int height = std::max(1, skip * static_cast<int>(lines.size()) + 2 * outlinePx);
    std::vector<uint8_t> img(static_cast<size_t>(width) * height * 4, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!fills[i]) continue;
        const int lineW = fills[i]->w + 2 * outlinePx;
        // In an image 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
        const int x = column == 0 ? 0 : column == 1 ? (width - lineW) / 2 : width - lineW;
        const int y = static_cast<int>(i) * skip;
        if (outlines[i]) Blit(img, width, height, outlines[i], x, y, 1);
        // The outlined glyphs reach outlinePx further on each side, so the fill moves in by that
        // much to sit in their middle.
        Blit(img, width, height, fills[i], x + outlinePx, y + outlinePx, 0);
    }
    // Blank lines left null entries here, which SDL_FreeSurface accepts.
    for (auto* s : fills) SDL_FreeSurface(s);
    for (auto* s : outlines) SDL_FreeSurface(s);

    TextTexture t;
    t.width = width;
    t.height = height;
    t.lastUsed = frame_;
    gl.GenTextures(1, &t.texture);
    gl.BindTexture(GL_TEXTURE_2D, t.texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    // There are no mipmaps, and the default minifying filter would leave the texture incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Map nodes do not move on insertion, so the pointer holds until EndFrame evicts the entry or
    // Shutdown clears the map.
    return &(entries_[key] = t);
}

void TextCache::EndFrame() {
    ++frame_;
    if (entries_.size() < 256) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 goes when the counter reaches 131, provided the cache
        // then holds at least 256.
        if (frame_ - it->second.lastUsed > 120) {
            gl.DeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
