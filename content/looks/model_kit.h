/*
 * Builds a static model by collecting coloured shapes in one shared model, which is handed out as
 * read-only at the end. A set or prop creates a Shapes with a name, adds parts through the short
 * helpers, adjusts a part through the returned reference if needed, and finishes with Done.
 */
#pragma once
// Small helpers for building static (unrigged) models part by part (internal to the looks library).
#include <memory>
#include <string>

#include "engine/look.h"

namespace content::looks::kit {

inline engine::Color Rgb(int r, int g, int b, int a = 255) { return engine::Color::Rgb255(r, g, b, a); }
// Factors below 1 darken; alpha is kept and nothing is clamped.
inline engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Parts ride on the object itself (kPelvis of an unrigged model). Offsets are centres.
class Shapes {
public:
    explicit Shapes(std::string name) : model_(std::make_shared<engine::Model>()) { model_->name = std::move(name); }
    engine::Part& Add(engine::Shape shape, glm::vec3 center, glm::vec3 size, engine::Color color,
                      glm::vec3 rotation = glm::vec3(0.f)) {
        // The joint is left at the part's default, as these models have no rig to pose.
        engine::Part p;
        p.shape = shape;
        p.offset = center;
        p.size = size;
        p.color = color;
        p.rotation = rotation;
        model_->parts.push_back(p);
        // Valid until the next part is added, since the vector may then move its storage.
        return model_->parts.back();
    }
    engine::Part& Box(glm::vec3 c, glm::vec3 s, engine::Color col, glm::vec3 r = glm::vec3(0.f)) { return Add(engine::Shape::Box, c, s, col, r); }
    engine::Part& Round(glm::vec3 c, glm::vec3 s, engine::Color col, glm::vec3 r = glm::vec3(0.f)) { return Add(engine::Shape::RoundedBox, c, s, col, r); }
    engine::Part& Ball(glm::vec3 c, glm::vec3 s, engine::Color col) { return Add(engine::Shape::Sphere, c, s, col); }
    engine::Part& Pill(glm::vec3 c, glm::vec3 s, engine::Color col, glm::vec3 r = glm::vec3(0.f)) { return Add(engine::Shape::Capsule, c, s, col, r); }
    engine::Part& Tube(glm::vec3 c, glm::vec3 s, engine::Color col, glm::vec3 r = glm::vec3(0.f)) { return Add(engine::Shape::Cylinder, c, s, col, r); }
    engine::Part& Spike(glm::vec3 c, glm::vec3 s, engine::Color col, glm::vec3 r = glm::vec3(0.f)) { return Add(engine::Shape::Cone, c, s, col, r); }
    // Hands out the same model, not a copy, so adding parts afterwards would change what the
    // receiver holds.
    std::shared_ptr<const engine::Model> Done() { return model_; }

private:
    std::shared_ptr<engine::Model> model_;
};

}  // namespace content::looks::kit
