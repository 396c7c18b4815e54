#pragma once
// Particles are visual only: each one is a pure function of its emitter, its index and the
// emitter's age, so nothing is stored between frames and the game state never sees them.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/look.h"

namespace platform {

struct Particle {
    glm::vec3 position{0.f};
    float size = 0;
    engine::Color color;
};

// Appends the particles alive at game time `now` of an emitter at `origin`.
// A burst lives for one lifetime; a loop emits `count` a second for ever, and is already
// flowing when it starts (no empty first lifetime).
void EmitParticles(const engine::ParticleEmitter& emitter, const glm::vec3& origin, double now, std::vector<Particle>& out);

}  // namespace platform
