#pragma once
// Batched 2D quads in screen pixels (origin bottom left): rounded rectangles with borders and
// soft edges (a signed distance in the fragment shader), sprites and text. Quads that share a
// texture go out in one draw call.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui.h"
#include "platform/gl_api.h"

namespace platform {

struct Quad {
    engine::Rect rect;
    glm::vec4 color{1.f};
    glm::vec4 colorTop{1.f};      // top edge colour (a vertical gradient); = color for flat
    glm::vec4 borderColor{0.f};   // text: the outline colour
    float radius = 0, border = 0, softness = 1;  // pixels
    GLuint texture = 0;           // 0 = plain colour
    bool text = false;            // texture holds glyph (red) and outline (green) coverage
    glm::vec2 uvMin{0.f, 1.f}, uvMax{1.f, 0.f};  // texture rows run top to bottom
};

class UiBatch {
public:
    bool Init();
    void Shutdown();
    void Begin(int width, int height);
    void Add(const Quad& q);
    void Flush();
    int draws() const { return draws_; }  // draw calls since Begin

private:
    struct Vertex {
        glm::vec2 pos, uv, local, half;
        glm::vec4 shape;  // radius, border, softness, text flag
        glm::vec4 color, borderColor;
    };
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    int width_ = 1, height_ = 1, draws_ = 0;
};

}  // namespace platform
