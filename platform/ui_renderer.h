#pragma once
// Draws every active canvas tree in sibling order (the last child on top): images (colour,
// sprite, rounded corners, border, gradient), button tints, sliders, progress bars and text.
#include <map>
#include <memory>

#include "platform/text_cache.h"
#include "platform/ui_batch.h"

namespace engine { class Engine; class GameObject; }

namespace platform {

class UiRenderer {
public:
    bool Init(bool drawText);
    void Shutdown();
    void Begin(int width, int height) { batch_.Begin(width, height); }
    void DrawCanvases(engine::Engine& engine);
    void End();
    UiBatch& batch() { return batch_; }
    TextCache& text() { return text_; }
    // Text centred in a rectangle (the touch controls' labels).
    void DrawLabel(const std::string& text, const engine::Rect& rect, int pixelSize, const glm::vec4& color);

private:
    void DrawObject(engine::GameObject& g);
    void DrawText(const engine::Text& t, const engine::Rect& rect, float scale);
    GLuint SpriteTexture(const std::shared_ptr<const engine::Sprite>& sprite);

    UiBatch batch_;
    TextCache text_;
    bool drawText_ = true;
    struct SpriteEntry {
        std::weak_ptr<const engine::Sprite> sprite;
        GLuint texture = 0;
    };
    std::map<const engine::Sprite*, SpriteEntry> sprites_;
};

}  // namespace platform
