/*
 * Walks the interface objects in draw order and turns their images, sliders, progress bars and
 * texts into quads for one UiBatch. Sprites are uploaded on first use and cached by address, while
 * text textures come from the TextCache. Calls such as DrawCanvases and DrawLabel just queue
 * quads, apart from flushes on a texture change; End sends out the remainder. It therefore has to
 * follow the last drawing call of the frame.
 */
#include "platform/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/ui.h"

namespace platform {
namespace {

// A component above 1 shows as 1: colours set on the 0..255 scale still tint, not blow out.
glm::vec4 V(const engine::Color& c) { return glm::clamp(glm::vec4(c.r, c.g, c.b, c.a), 0.f, 1.f); }
glm::vec4 Mul(const glm::vec4& a, const glm::vec4& b) { return a * b; }

// Turns canvas units such as border widths and font sizes into screen pixels; without a canvas
// they count as pixels already.
float CanvasScale(const engine::RectTransform& rt) {
    if (auto* c = rt.canvas()) return c->scaleFactor();
    return 1.f;
}

}  // namespace

bool UiRenderer::Init(bool drawText) {
    drawText_ = drawText;
    // Without the batch nothing can be drawn, so this failure is the one that is reported to the
    // caller.
    if (!batch_.Init()) return false;
    if (drawText_) text_.Init();  // a missing font logs its error; the rest still draws
    return true;
}

void UiRenderer::Shutdown() {
    for (auto& [k, e] : sprites_) gl.DeleteTextures(1, &e.texture);
    sprites_.clear();
    text_.Shutdown();
    batch_.Shutdown();
}

// Returns 0, which the batch reads as a plain colour, when there is no usable sprite. The length
// check matters because TexImage2D reads width * height * 4 bytes: a 64x64 sprite needs 16384. The
// pixels are uploaded once, so changing them later in the same sprite object does not show.
GLuint UiRenderer::SpriteTexture(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
        sprite->rgba.size() < static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4)
        return 0;
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end()) {
        // The key is a bare address, and a new sprite may be allocated where a dead one was.
        // Locking the stored reference shows whether it is still the same object.
        if (it->second.sprite.lock() == sprite) return it->second.texture;
        gl.DeleteTextures(1, &it->second.texture);  // an old sprite's address, reused
        sprites_.erase(it);
    }
    SpriteEntry e{sprite, 0};
    gl.GenTextures(1, &e.texture);
    gl.BindTexture(GL_TEXTURE_2D, e.texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sprite->width, sprite->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, sprite->rgba.data());
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    sprites_[sprite.get()] = e;
    return e.texture;
}

void UiRenderer::DrawCanvases(engine::Engine& engine) {
    for (auto* g : engine::UiDrawOrder(engine)) DrawObject(*g);
}

void UiRenderer::DrawObject(engine::GameObject& g) {
    auto* rt = g.GetComponent<engine::RectTransform>();
    if (!rt) return;
    const engine::Rect rect = rt->WorldRect();
    // An empty or inverted rectangle has nothing to show, and later steps rely on a positive size.
    if (rect.size().x <= 0 || rect.size().y <= 0) return;
    const float scale = CanvasScale(*rt);
    glm::vec4 tint(1.f);
    // Disabled takes precedence over pressed, and pressed over normal. The tint reaches the images
    // on this object; its text and bars keep their own colours.
    if (auto* b = g.GetComponent<engine::Button>(); b && b->enabled)
        tint = V(!b->interactable ? b->disabledColor : b->pressed ? b->pressedColor : b->normalColor);

    // Components are drawn in the order they are stored, so a later one lies over an earlier one.
    for (const auto& c : g.components()) {
        if (!c->enabled) continue;
        if (auto* img = dynamic_cast<const engine::Image*>(c.get())) {
            Quad q;
            q.rect = rect;
            q.color = Mul(V(img->color), tint);
            // The top colour multiplies the tinted base instead of replacing it: a base of 0.8
            // with a gradient of 0.5 gives 0.4 at the top. A white gradientTop leaves the panel
            // flat.
            q.colorTop = Mul(q.color, V(img->gradientTop));
            q.radius = img->cornerRadius * scale;
            q.border = img->borderWidth * scale;
            // The border follows the button's fade but not its hue.
            q.borderColor = Mul(V(img->borderColor), glm::vec4(1, 1, 1, tint.a));
            q.texture = SpriteTexture(img->sprite);
            // A transparent image is skipped unless it has a visible border, so frames without a
            // fill still draw.
            if (q.color.a <= 0.001f && (q.border <= 0 || q.borderColor.a <= 0)) continue;
            // Solid rounded panels get a soft drop shadow, which lifts them off the scene.
            if (q.radius > 2 && q.color.a > 0.8f && !q.texture && rect.size().y > 24) {
                Quad s;
                // Y points up, so -4 moves the shadow down. It is added before the panel and
                // therefore lies beneath it.
                s.rect = {rect.min + glm::vec2(0, -4 * scale), rect.max + glm::vec2(0, -4 * scale)};
                s.color = s.colorTop = glm::vec4(0, 0, 0, 0.28f * q.color.a);
                s.radius = q.radius;
                s.softness = 9 * scale + 2;
                batch_.Add(s);
            }
            batch_.Add(q);
        } else if (auto* slider = dynamic_cast<const engine::Slider*>(c.get())) {
            // A radius of half the height gives the track round ends.
            const float r = rect.size().y * 0.5f;
            Quad back;
            back.rect = rect;
            back.color = back.colorTop = V(slider->backColor);
            back.radius = r;
            batch_.Add(back);
            const float v = slider->normalizedValue();
            if (v > 0) {
                // The fill copies the track's shape and shortens it from the right: a track 200
                // wide at 0.25 is filled for 50 pixels.
                Quad fill = back;
                fill.rect.max.x = rect.min.x + rect.size().x * v;
                fill.color = V(slider->fillColor);
                fill.colorTop = glm::min(fill.color * 1.25f + glm::vec4(0.05f, 0.05f, 0.05f, 0), glm::vec4(1.f));
                batch_.Add(fill);
            }
        } else if (auto* bar = dynamic_cast<const engine::ProgressBar*>(c.get())) {
            const float r = std::min(rect.size().y * 0.5f, 10 * scale);
            Quad back;
            back.rect = rect;
            back.color = V(bar->backColor);
            back.colorTop = back.color * glm::vec4(1.4f, 1.4f, 1.4f, 1.f);
            back.radius = r;
            batch_.Add(back);
            // The bar has a true value and a displayed one, which may differ. With 0.4 true and
            // 0.7 displayed, the trail reaches 0.7 and the fill 0.4; with the two swapped the
            // picture is the same, so gains and losses both show as the strip between them.
            const float value = std::clamp(bar->Value(), 0.f, 1.f), shown = std::clamp(bar->DisplayValue(), 0.f, 1.f);
            const float lo = std::min(value, shown), hi = std::max(value, shown);
            // The parts sit inside the background by at least one pixel, which leaves a visible
            // rim even at small scales.
            const glm::vec2 inset(std::max(1.f, 3 * scale));
            const engine::Rect inner{rect.min + inset, rect.max - inset};
            auto part = [&](float amount, const engine::Color& color) {
                if (amount <= 0) return;
                Quad q;
                q.rect = inner;
                q.rect.max.x = inner.min.x + inner.size().x * amount;
                q.color = V(color);
                q.colorTop = glm::min(q.color * 1.35f + glm::vec4(0.08f, 0.08f, 0.08f, 0), glm::vec4(1.f));
                // Taking the inset off the radius keeps the inner corners concentric with the
                // outer ones.
                q.radius = std::max(0.f, r - inset.x);
                batch_.Add(q);
            };
            // The longer part goes first so that the fill covers it and just the difference
            // remains visible.
            part(hi, bar->trailColor);
            part(lo, bar->fillColor);
        } else if (auto* text = dynamic_cast<const engine::Text*>(c.get())) {
            DrawText(*text, rect, scale);
        }
    }
}

void UiRenderer::DrawText(const engine::Text& t, const engine::Rect& rect, float scale) {
    if (!drawText_ || t.text.empty() || t.color.a <= 0) return;
    const int px = static_cast<int>(std::lround(t.fontSize * scale));
    // A visible outline is at least one pixel wide, so it does not round away on a small canvas.
    const int outline = t.outlineColor.a > 0 ? static_cast<int>(std::lround(std::max(1.f, t.outlineWidth * scale))) : 0;
    const int wrap = static_cast<int>(rect.size().x) + 2 * outline;
    const TextTexture* tex = text_.Get(t.text, px, t.bold, t.outlineWidth > 0 ? outline : 0, wrap, t.alignment);
    if (!tex) return;
    const int a = static_cast<int>(t.alignment);
    // The anchor counts through a grid of three columns: 4 gives column 1, row 1, the middle
    // centre, and 7 gives column 1, row 2, the lower centre.
    const int column = a % 3, row = a / 3;  // rows: upper, middle, lower
    const glm::vec2 size(tex->width, tex->height);
    glm::vec2 lo;
    lo.x = column == 0 ? rect.min.x : column == 1 ? rect.center().x - size.x * 0.5f : rect.max.x - size.x;
    // With the origin at the bottom, the upper row hangs the text from max.y and the lower row
    // stands it on min.y.
    lo.y = row == 0 ? rect.max.y - size.y : row == 1 ? rect.center().y - size.y * 0.5f : rect.min.y;
    // Rounding to whole pixels puts texels on screen pixels; at a fraction, linear filtering would
    // blur the glyphs. A corner at 10.6 moves to 11.
    lo = glm::floor(lo + glm::vec2(0.5f));
    Quad q;
    q.rect = {lo, lo + size};
    q.color = q.colorTop = V(t.color);
    // Zero alpha here tells the shader to draw the fill alone.
    q.borderColor = t.outlineWidth > 0 ? V(t.outlineColor) : glm::vec4(0.f);
    q.texture = tex->texture;
    q.text = true;
    batch_.Add(q);
}

// Draws one bold, centred line without wrapping, so a long label runs past the rectangle. The
// outline grows with the size: 3 pixels at 55, and 1 below 28. A pixelSize of 0 makes Get return
// null, and nothing is drawn.
void UiRenderer::DrawLabel(const std::string& text, const engine::Rect& rect, int pixelSize, const glm::vec4& color) {
    if (!drawText_) return;
    const int outline = std::max(1, pixelSize / 14);
    const TextTexture* tex = text_.Get(text, pixelSize, true, outline, 0, engine::TextAnchor::MiddleCenter);
    if (!tex) return;
    const glm::vec2 size(tex->width, tex->height);
    const glm::vec2 lo = glm::floor(rect.center() - size * 0.5f + glm::vec2(0.5f));
    Quad q;
    q.rect = {lo, lo + size};
    q.color = q.colorTop = color;
    q.borderColor = {0.1f, 0.08f, 0.2f, 0.75f * color.a};  // a dark edge reads on any button colour
    q.texture = tex->texture;
    q.text = true;
    batch_.Add(q);
}

void UiRenderer::End() {
    // The flush has to come first: queued quads hold texture names, and EndFrame may delete
    // textures.
    batch_.Flush();
    text_.EndFrame();
}

}  // namespace platform
