#pragma once
// Game clock and the seeded random generator. Game code reads time and chance only here.
#include <cstdint>

namespace engine {

struct Clock {
    static constexpr double kFrameTime = 1.0 / 60.0;  // every frame is exactly this much game time (x timeScale)
    static constexpr double kFixedStep = 0.02;        // physics step
    double time = 0;            // game time at the start of this frame (scaled)
    double fixedTime = 0;       // game time of the last physics step
    double deltaTime = 0;       // this frame's scaled time
    double timeScale = 1;
    double accumulator = 0;     // game time not yet consumed by fixed steps
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// Small, fast, well-distributed generator (SplitMix64 seeding a xoshiro128**).
class RandomState {
public:
    explicit RandomState(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();
    int Range(int minInclusive, int maxExclusive);          // max <= min returns min
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.f, 1.f); }

private:
    uint32_t s_[4]{};
};

// Static facades in the style the game code was written against.
class Time {
public:
    static float deltaTime();        // inside a physics step: the fixed step
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
};

class Random {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace engine
