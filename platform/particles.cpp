/*
 * Works out which particles an emitter shows at a given moment and rebuilds each from scratch.
 * EmitParticles turns the clock into a range of birth indices, and One hashes seed and index into
 * a random state that ConeDirection and then One itself draw from. The order of those draws is
 * part of the look: a draw added or moved changes the values every later draw gives.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace platform {
namespace {

constexpr int kMaxPerEmitter = 400;

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float Unit(uint32_t& state) {
    // The added constant moves the state off zero, which Hash maps to itself.
    state = Hash(state + 0x9E3779B9U);
    // Keeps 24 bits, as many as a float holds exactly, so the result lies in [0, 1) and cannot
    // round up to 1.
    return static_cast<float>(state >> 8) / 16777216.f;
}

// A direction within `spreadDeg` of `axis`, evenly over the cone's solid angle.
glm::vec3 ConeDirection(glm::vec3 axis, float spreadDeg, uint32_t& rng) {
    const float len = glm::length(axis);
    axis = len > 1e-5f ? axis / len : glm::vec3(0, 1, 0);
    const float cosMax = std::cos(glm::radians(std::clamp(spreadDeg, 0.f, 180.f)));
    // Uniform in the cosine, not in the angle, which would crowd directions round the axis. Spread
    // 0 gives exactly the axis, 90 a half sphere, 180 the whole one.
    const float cz = 1.f - Unit(rng) * (1.f - cosMax);
    const float sz = std::sqrt(std::max(0.f, 1.f - cz * cz));
    const float phi = Unit(rng) * 6.2831853f;
    // A helper nearly parallel to the axis would make the cross product vanish and normalize
    // divide by zero.
    const glm::vec3 helper = std::fabs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(helper, axis));
    const glm::vec3 v = glm::cross(axis, u);
    return axis * cz + (u * std::cos(phi) + v * std::sin(phi)) * sz;
}

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void One(const engine::ParticleEmitter& e, const glm::vec3& origin, uint32_t index, float t, std::vector<Particle>& out) {
    uint32_t rng = Hash(e.seed * 747796405U + index * 2891336453U);
    const glm::vec3 dir = ConeDirection(e.direction, e.spread, rng);
    const float speed = e.speed * (0.55f + 0.45f * Unit(rng));
    // At most the emitter's lifetime, never more: EmitParticles relies on this when it skips older
    // births.
    const float life = e.lifetime * (0.7f + 0.3f * Unit(rng));
    if (t >= life) return;
    const float k = t / life;
    Particle p;
    p.position = origin + dir * speed * t + glm::vec3(0, 0.5f * e.gravity * t * t, 0);
    p.size = e.size + (e.sizeEnd - e.size) * k;
    p.color = Lerp(e.color, e.colorEnd, k);
    if (p.size > 0 && p.color.a > 0.002f) out.push_back(p);
}

}  // namespace

void EmitParticles(const engine::ParticleEmitter& e, const glm::vec3& origin, double now, std::vector<Particle>& out) {
    if (e.count <= 0 || e.lifetime <= 0) return;
    const double age = now - e.startTime;
    if (age < 0) return;
    if (!e.loop) {
        if (age >= e.lifetime) return;
        const int n = std::min(e.count, kMaxPerEmitter);
        for (int i = 0; i < n; ++i) One(e, origin, static_cast<uint32_t>(i), static_cast<float>(age), out);
        return;
    }
    // Births at k / count seconds; those younger than a lifetime are alive. A stream has always
    // been flowing (births before the start count too): drifting petals fill the view at once.
    const double rate = e.count;
    // With 10 a second, a lifetime of 2 and age 0.5, last is 5 and first is -15.
    const auto last = static_cast<int64_t>(std::floor(age * rate));
    const auto first = static_cast<int64_t>(std::ceil((age - e.lifetime) * rate));
    // Above the cap the newest births are kept. A negative k wraps in the cast to unsigned, to the
    // same index each frame, so its particle stays the same.
    for (int64_t k = std::max(first, last - kMaxPerEmitter + 1); k <= last; ++k)
        One(e, origin, static_cast<uint32_t>(k), static_cast<float>(age - static_cast<double>(k) / rate), out);
}

}  // namespace platform
