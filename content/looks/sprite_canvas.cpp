/*
 * Paints anti-aliased shapes into a float RGBA buffer and converts the result to an 8-bit sprite.
 * Most shapes hand Fill a bounding box and a signed distance function; Fill turns the distance at
 * each pixel centre into coverage, and Blend lays the colour over what is already there. The heart
 * and the gradient go to Blend directly. Paint order matters, because later shapes cover earlier
 * ones, and Done copies the buffer out at the end.
 */
#include "content/looks/sprite_canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace content::looks::kit {

using engine::Color;
using glm::vec2;

Canvas::Canvas(int width, int height)
    : w_(width), h_(height), scale_(static_cast<float>(std::min(width, height))), px_(static_cast<size_t>(width * height * 4), 0.f) {}

// Source-over blending with colour kept unmultiplied, hence the division by the resulting alpha.
// Half-opaque white over opaque black gives 0.5 grey at alpha 1; over an empty pixel it stays
// white at alpha 0.5. There is no bounds check, so callers must clip x and y.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    const float a = std::clamp(coverage, 0.f, 1.f) * c.a;
    if (a <= 0) return;
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    const float outA = a + p[3] * (1 - a);
    if (outA <= 0) return;
    p[0] = (c.r * a + p[0] * p[3] * (1 - a)) / outA;
    p[1] = (c.g * a + p[1] * p[3] * (1 - a)) / outA;
    p[2] = (c.b * a + p[2] * p[3] * (1 - a)) / outA;
    p[3] = outA;
}

template <class Sdf>
void Canvas::Fill(vec2 lo, vec2 hi, Color col, Sdf sdf) {
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * w_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * h_)) - 1);
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(hi.x * w_)) + 1);
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(hi.y * h_)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const vec2 p{(x + 0.5f) / w_, (y + 0.5f) / h_};
            // Coverage is 0.5 on the outline, 1 from half a pixel inside and 0 from half a pixel
            // outside. On a 64-pixel square canvas that fade is 1/64 wide.
            Blend(x, y, col, 0.5f - sdf(p) * scale_);
        }
}

void Canvas::Circle(vec2 c, float r, Color col) {
    Fill(c - r, c + r, col, [&](vec2 p) { return glm::length(p - c) - r; });
}

void Canvas::Ellipse(vec2 c, vec2 radii, Color col) {
    const float k = std::min(radii.x, radii.y);
    // An approximate distance, exact only along the shorter radius. With radii 0.3 and 0.14, a
    // point 0.01 beyond the long end reads as about 0.0047, so the edge is softer there. Both
    // radii must be above zero.
    Fill(c - radii, c + radii, col, [&](vec2 p) { return (glm::length((p - c) / radii) - 1.f) * k; });
}

void Canvas::Ring(vec2 c, float r, float width, Color col) {
    Fill(c - r - width, c + r + width, col, [&](vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; });
}

void Canvas::RoundRect(vec2 lo, vec2 hi, float radius, Color col) {
    const vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    Fill(lo, hi, col, [&](vec2 p) {
        // q measures how far p lies beyond the rectangle shrunk by radius. The first term below
        // handles points beyond it, corners included, and the second handles the inside, where q
        // is negative on both axes.
        const vec2 q = glm::abs(p - c) - half + radius;
        return glm::length(glm::max(q, vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
    });
}

void Canvas::Line(vec2 a, vec2 b, float width, Color col) {
    const float r = width * 0.5f;
    Fill(glm::min(a, b) - r, glm::max(a, b) + r, col, [&](vec2 p) {
        const vec2 pa = p - a, ba = b - a;
        // Clamping h to the segment gives the round caps. The tiny floor avoids dividing by zero
        // when a equals b, which then draws a dot.
        const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.f, 1.f);
        return glm::length(pa - ba * h) - r;
    });
}

void Canvas::Polygon(const std::vector<vec2>& pts, Color col) {
    if (pts.size() < 3) return;
    vec2 lo = pts[0], hi = pts[0];
    for (auto p : pts) lo = glm::min(lo, p), hi = glm::max(hi, p);
    Fill(lo, hi, col, [&](vec2 p) {
        float d = glm::dot(p - pts[0], p - pts[0]);
        float s = 1;
        // Walks the edges from pts[j] to pts[i], keeping the smallest squared distance and
        // flipping the sign at each crossing, so concave outlines and either winding work.
        // Neighbouring points must differ, last and first included, as the squared edge length is
        // a divisor.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const vec2 e = pts[j] - pts[i], w = p - pts[i];
            const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    });
}

void Canvas::Heart(vec2 c, float size, Color col) {
    // The classic implicit heart, sampled 3x3 per pixel for smooth edges.
    const vec2 lo = c - size * 1.2f, hi = c + size * 1.2f;
    const int x0 = std::max(0, static_cast<int>(lo.x * w_)), x1 = std::min(w_ - 1, static_cast<int>(hi.x * w_));
    const int y0 = std::max(0, static_cast<int>(lo.y * h_)), y1 = std::min(h_ - 1, static_cast<int>(hi.y * h_));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 3; ++sy)
                for (int sx = 0; sx < 3; ++sx) {
                    const float u = ((x + (sx + 0.5f) / 3) / w_ - c.x) / size * 1.25f;
                    // Image y grows downwards, so v is negated. The 0.15 moves the shape up about
                    // its centre: the bottom tip, at v = -1, lands 0.92 * size below c, well
                    // within the 1.2 box.
                    const float v = -((y + (sy + 0.5f) / 3) / h_ - c.y) / size * 1.25f + 0.15f;
                    const float a = u * u + v * v - 1;
                    if (a * a * a - u * u * v * v * v <= 0) ++inside;
                }
            Blend(x, y, col, inside / 9.f);
        }
}

// Blends over existing paint, so opaque colours hide whatever was drawn before. Call it first.
void Canvas::Gradient(Color top, Color bottom) {
    for (int y = 0; y < h_; ++y) {
        const float t = (y + 0.5f) / h_;
        const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t};
        for (int x = 0; x < w_; ++x) Blend(x, y, c, 1);
    }
}

std::shared_ptr<const engine::Sprite> Canvas::Done(std::string name) const {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->width = w_;
    s->height = h_;
    s->rgba.resize(px_.size());
    for (size_t i = 0; i < px_.size(); ++i) s->rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(px_[i], 0.f, 1.f) * 255.f));
    return s;
}

}  // namespace content::looks::kit
