// The 3D scene's internal resolution follows the picture time: down while over the budget, to a
// floor; back up once there is room; steady in between and through a single slow picture.
#include <gtest/gtest.h>

#include <vector>

#include "platform/resolution_governor.h"

namespace {

using platform::ResolutionGovernor;

float After(ResolutionGovernor& g, float ms, int pictures) {
    for (int i = 0; i < pictures; ++i) g.Picture(ms);
    return g.scale();
}

TEST(ResolutionGovernor, FollowsThePictureTimeBetweenTheFloorAndFullSize) {
    ResolutionGovernor g;
    EXPECT_EQ(After(g, 5.f, 200), 1.f) << "within budget: full size";
    EXPECT_EQ(After(g, 30.f, ResolutionGovernor::kSettle), ResolutionGovernor::kSteps[1]) << "one step per settling time";
    EXPECT_EQ(After(g, 30.f, 1000), ResolutionGovernor::kLowest) << "never below the floor";
    EXPECT_EQ(After(g, 6.f, 1000), ResolutionGovernor::kLowest) << "between the marks it stays";
    EXPECT_EQ(After(g, 3.f, 1000), 1.f) << "room again: back to full size";
}

TEST(ResolutionGovernor, OneSlowPictureChangesNothing) {
    ResolutionGovernor g;
    After(g, 4.f, 100);
    g.Picture(60.f);
    EXPECT_EQ(After(g, 4.f, 100), 1.f);
}

}  // namespace
