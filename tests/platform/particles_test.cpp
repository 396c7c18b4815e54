/*
 * Counts the particles an emitter yields at chosen clock times, once for a burst and once for a
 * looping stream. Time is passed in, so nothing here waits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/particles.h"

namespace {

size_t Alive(const engine::ParticleEmitter& e, double now) {
    std::vector<platform::Particle> out;
    platform::EmitParticles(e, {0, 0, 0}, now, out);
    return out.size();
}

TEST(Particles, BurstsLiveOneLifetimeAndStreamsFlowFromTheirFirstFrame) {
    engine::ParticleEmitter burst;
    burst.count = 12;
    burst.lifetime = 1;
    burst.startTime = 5;
    EXPECT_EQ(Alive(burst, 4.9), 0u);   // not started
    EXPECT_EQ(Alive(burst, 5.0), 12u);
    EXPECT_EQ(Alive(burst, 6.1), 0u);   // over

    // A drift of 5 a second living 4 to 6 seconds: full from the start, and steady afterwards.
    engine::ParticleEmitter stream;
    stream.loop = true;
    stream.count = 5;
    stream.lifetime = 6;
    stream.size = stream.sizeEnd = 0.1f;
    stream.colorEnd = stream.color;
    stream.startTime = 2;
    const size_t first = Alive(stream, 2.0), later = Alive(stream, 302.0);
    // Five a second, each living four to six seconds, keeps 5 * 4 = 20 to 5 * 6 = 30 alive; the
    // bound allows one more.
    EXPECT_GE(first, 20u);
    EXPECT_LE(first, 31u);
    EXPECT_NEAR(static_cast<double>(first), static_cast<double>(later), 6.0);
}

}  // namespace
