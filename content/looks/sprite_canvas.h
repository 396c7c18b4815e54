#pragma once
// A tiny anti-aliased painter for the UI images made in code (internal to the looks library).
// Coordinates are in units of the image: (0, 0) top left, (1, 1) bottom right.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/look.h"
#include "engine/ui.h"

namespace content::looks::kit {

class Canvas {
public:
    Canvas(int width, int height);

    void Circle(glm::vec2 c, float r, engine::Color col);
    void Ellipse(glm::vec2 c, glm::vec2 radii, engine::Color col);
    void Ring(glm::vec2 c, float r, float width, engine::Color col);
    void RoundRect(glm::vec2 min, glm::vec2 max, float radius, engine::Color col);
    void Line(glm::vec2 a, glm::vec2 b, float width, engine::Color col);  // round caps
    void Polygon(const std::vector<glm::vec2>& points, engine::Color col);
    void Heart(glm::vec2 c, float size, engine::Color col);
    // Vertical gradient over the whole image (a background).
    void Gradient(engine::Color top, engine::Color bottom);

    std::shared_ptr<const engine::Sprite> Done(std::string name) const;

private:
    // Blends `col` by coverage from a signed distance in pixels (negative inside).
    template <class Sdf> void Fill(glm::vec2 lo, glm::vec2 hi, engine::Color col, Sdf sdf);
    void Blend(int x, int y, engine::Color col, float coverage);
    int w_, h_;
    float scale_;  // pixels per unit (of the smaller side)
    std::vector<float> px_;  // premultiplied-free RGBA floats
};

}  // namespace content::looks::kit
