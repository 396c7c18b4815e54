/*
 * Implements the seeded generator and the static facades that forward to the current engine's
 * clock and generator. Inside a physics step the time facades switch to fixed-step values, so the
 * same game code works in both places.
 */
#include "engine/clock.h"

#include "engine/engine.h"

namespace engine {

void RandomState::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = static_cast<uint32_t>(z ^ (z >> 31));
    }
    // An all-zero state would make Next() return zero forever, as its shifts and xors could not
    // leave it.
    if (!(s_[0] | s_[1] | s_[2] | s_[3])) s_[0] = 1;
}

uint32_t RandomState::Next() {
    auto rotl = [](uint32_t v, int k) { return (v << k) | (v >> (32 - k)); };
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] is changed below; the order of these updates defines the sequence a seed
    // gives.
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

int RandomState::Range(int minInclusive, int maxExclusive) {
    // An empty range draws no number, so it does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits first, as the span from the lowest to the highest int overflows an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales the draw by multiply and shift: with a span of 10, a draw of 0x80000000 gives offset
    // 5, and the largest draw gives 9.
    return static_cast<int>(minInclusive + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

float RandomState::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 2^24]: both ends reachable.
    const float u = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * u;
}

float Time::deltaTime() {
    auto& c = Engine::Current().clock();
    return static_cast<float>(c.inFixedStep ? Clock::kFixedStep : c.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(Clock::kFrameTime); }
float Time::fixedDeltaTime() { return static_cast<float>(Clock::kFixedStep); }
float Time::time() {
    auto& c = Engine::Current().clock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::timeScale() { return static_cast<float>(Engine::Current().clock().timeScale); }
// Negative scales become 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return Engine::Current().clock().frameCount; }

int Random::Range(int minInclusive, int maxExclusive) { return Engine::Current().random().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Engine::Current().random().Range(minInclusive, maxInclusive); }
float Random::value() { return Engine::Current().random().Value(); }

}  // namespace engine
