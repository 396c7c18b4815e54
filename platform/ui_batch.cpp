/*
 * Collects quads as triangles and sends them to GL in as few draws as their textures allow,
 * keeping the order in which they were added. Init builds the shader, buffers and a white texture;
 * a frame then runs Begin, a series of Add calls and a closing Flush. Add flushes by itself when
 * the texture changes, so texture_ is the one that the waiting vertices need. Shape, border and
 * text data travel in the vertices, which lets different kinds of quad share a draw.
 */
#include "platform/ui_batch.h"

#include <algorithm>

#include <glm/common.hpp>

namespace platform {
namespace {

// Positions arrive in pixels and are mapped to clip space: on a screen 1280 wide, x = 640 becomes
// 0 and x = 1280 becomes 1. Y is not flipped, so the origin stays at the bottom left.
const char* kVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec2 aHalf;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aBorder;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vShape;
out vec4 vColor;
out vec4 vBorder;
void main() {
    vUv = aUv; vLocal = aLocal; vHalf = aHalf; vShape = aShape; vColor = aColor; vBorder = aBorder;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The sign of vShape.w picks the path: 1 is text, -1 a plain quad and 0 a sprite. RoundRect gives
// a distance that is negative inside the shape and zero on its edge; smoothstep turns it into soft
// coverage, and adding the border width moves the edge inwards to split border from fill. The
// radius is capped at the smaller half-size, so a narrow quad stays well formed. For text, an
// outline alpha of zero leaves just the fill coverage.
const char* kFs = R"(
in vec2 vUv;
in vec2 vLocal;
in vec2 vHalf;
in vec4 vShape;
in vec4 vColor;
in vec4 vBorder;
uniform sampler2D uTex;
out vec4 fragColor;
float RoundRect(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec4 t = texture(uTex, vUv);
    // Plain quads ride along in whatever texture's batch they meet and take none of it.
    if (vShape.w < -0.5) t = vec4(1.0);
    if (vShape.w > 0.5) {
        // Text: glyph coverage in red, outline coverage in green.
        float fill = t.r, outline = max(t.g, t.r);
        vec3 rgb = mix(vBorder.rgb, vColor.rgb, outline > 0.0 ? fill / outline : 1.0);
        float a = mix(outline * vBorder.a, 1.0, fill) * vColor.a;
        if (vBorder.a <= 0.0) { rgb = vColor.rgb; a = fill * vColor.a; }
        fragColor = vec4(rgb, a);
        return;
    }
    vec4 c = vColor * t;
    float r = min(vShape.x, min(vHalf.x, vHalf.y));
    float d = RoundRect(vLocal, vHalf, r);
    float soft = max(vShape.z, 0.5);
    float inside = 1.0 - smoothstep(-soft, soft, d);
    if (vShape.y > 0.0) {
        float inner = 1.0 - smoothstep(-0.75, 0.75, d + vShape.y);
        c = mix(vBorder, vColor * t, inner);
    }
    fragColor = vec4(c.rgb, c.a * inside);
}
)";

}  // namespace

bool UiBatch::Init() {
    program_ = BuildProgram("ui", kVs, kFs);
    // Returning here leaves no GL buffers or textures created.
    if (!program_) return false;
    gl.GenVertexArrays(1, &vao_);
    gl.BindVertexArray(vao_);
    gl.GenBuffers(1, &vbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    constexpr GLsizei stride = sizeof(Vertex);
    // The locations and component counts must match the layout lines in the vertex shader. The
    // pointers are recorded in the bound vertex array together with vbo_, so Flush need not set
    // them again.
    auto attrib = [&](GLuint loc, int n, size_t offset) {
        gl.EnableVertexAttribArray(loc);
        gl.VertexAttribPointer(loc, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(0, 2, offsetof(Vertex, pos));
    attrib(1, 2, offsetof(Vertex, uv));
    attrib(2, 2, offsetof(Vertex, local));
    attrib(3, 2, offsetof(Vertex, half));
    attrib(4, 4, offsetof(Vertex, shape));
    attrib(5, 4, offsetof(Vertex, color));
    attrib(6, 4, offsetof(Vertex, borderColor));
    gl.BindVertexArray(0);
    // Gives plain quads something to bind when no other texture is current.
    const uint8_t white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void UiBatch::Shutdown() {
    gl.DeleteBuffers(1, &vbo_);
    gl.DeleteVertexArrays(1, &vao_);
    gl.DeleteTextures(1, &white_);
    gl.DeleteProgram(program_);
}

void UiBatch::Begin(int width, int height) {
    // At least 1, because the vertex shader divides by the screen size.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    vertices_.clear();
    texture_ = 0;
    draws_ = 0;
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.UseProgram(program_);
    // Uniforms go to the program in use, so UseProgram has to come first.
    gl.Uniform2f(gl.GetUniformLocation(program_, "uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    gl.Uniform1i(gl.GetUniformLocation(program_, "uTex"), 0);
    gl.ActiveTexture(GL_TEXTURE0);
}

void UiBatch::Add(const Quad& q) {
    // A panel between two texts would otherwise split their batch: software GL pays per draw.
    const bool plain = !q.texture;
    // A plain quad takes over the current texture, and the -1 flag below makes the shader ignore
    // its texels.
    const GLuint tex = plain ? (texture_ ? texture_ : white_) : q.texture;
    // The flush must come before texture_ changes, since Flush binds texture_ for the vertices
    // already waiting.
    if (tex != texture_ && !vertices_.empty()) Flush();
    texture_ = tex;
    // Soft edges reach outside the rectangle: grow the quad by the softness.
    const float grow = q.text ? 0.f : q.softness;
    const glm::vec2 lo = q.rect.min - glm::vec2(grow), hi = q.rect.max + glm::vec2(grow);
    // Centre and half-size come from the rectangle before growing, so distance zero falls on its
    // true edge and the extra margin holds the fade.
    const glm::vec2 center = q.rect.center(), half = q.rect.size() * 0.5f;
    const glm::vec4 shape(q.radius, q.border, q.softness, q.text ? 1.f : plain ? -1.f : 0.f);
    auto vertex = [&](float x, float y, float u, float v, const glm::vec4& color) {
        vertices_.push_back({{x, y}, {u, v}, glm::vec2(x, y) - center, half, shape, color, q.borderColor});
    };
    // The floor of 1 avoids dividing by zero for a quad without height.
    const float h = std::max(1.f, hi.y - lo.y);
    auto at = [&](float y) { return glm::mix(q.color, q.colorTop, std::clamp((y - lo.y) / h, 0.f, 1.f)); };
    // Coordinates run past the range in the grown margin: 1 pixel outside a rectangle 100 wide, u
    // is -0.01. The sprite thus keeps its size inside the true edges.
    auto u = [&](float x) { return glm::mix(q.uvMin.x, q.uvMax.x, (x - q.rect.min.x) / std::max(1e-3f, q.rect.size().x)); };
    auto v = [&](float y) { return glm::mix(q.uvMin.y, q.uvMax.y, (y - q.rect.min.y) / std::max(1e-3f, q.rect.size().y)); };
    // Two triangles share the diagonal from lower left to upper right. Their winding does not
    // matter, as Begin turns culling off.
    vertex(lo.x, lo.y, u(lo.x), v(lo.y), at(lo.y));
    vertex(hi.x, lo.y, u(hi.x), v(lo.y), at(lo.y));
    vertex(hi.x, hi.y, u(hi.x), v(hi.y), at(hi.y));
    vertex(lo.x, lo.y, u(lo.x), v(lo.y), at(lo.y));
    vertex(hi.x, hi.y, u(hi.x), v(hi.y), at(hi.y));
    vertex(lo.x, hi.y, u(lo.x), v(hi.y), at(hi.y));
}

// Does nothing when no vertices wait, so a spare call costs no draw. texture_ is kept, and a plain
// quad added next can still join it.
void UiBatch::Flush() {
    if (vertices_.empty()) return;
    gl.UseProgram(program_);
    gl.BindTexture(GL_TEXTURE_2D, texture_);
    gl.BindVertexArray(vao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The whole buffer is replaced on each flush, so it grows with the batch and has no fixed
    // limit here.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++draws_;
    vertices_.clear();
}

}  // namespace platform
