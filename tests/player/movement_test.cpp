// Walking, running, keeping in view and the facing history.
#include <gtest/gtest.h>

#include "tests/player/player_stage.h"

namespace {

using game::ComboManager;
using game::Player;
using player_testing::PlayerStage;

TEST(PlayerMovement, WalksWithTheStickWithinTheBounds) {
    PlayerStage s;
    glm::vec3 start = s.position();
    s.w.Axis(1, 0);
    s.w.StepSeconds(1);
    // 100 x 0.02 units per second along x, three times that in depth.
    EXPECT_NEAR(s.position().x - start.x, 2.f, 0.1f);
    EXPECT_TRUE(s.animator->IsName("walk"));

    s.w.Axis(0, 1);
    s.w.StepSeconds(2);
    EXPECT_FLOAT_EQ(s.position().z, s.player->boundary.zMax);
    s.w.Axis(0, -1);
    s.w.StepSeconds(3);
    EXPECT_FLOAT_EQ(s.position().z, s.player->boundary.zMin);

    // The walls follow the view's edges, so she stops inside it.
    s.w.Axis(1, 0);
    s.w.StepSeconds(5);
    EXPECT_LE(s.position().x, 5.f);
    EXPECT_GT(s.position().x, 4.f);
    s.w.Axis(-1, 0);
    s.w.StepSeconds(6);
    EXPECT_GE(s.position().x, -5.f);
    EXPECT_LT(s.position().x, -4.f);

    s.w.Axis(0, 0);
    s.w.StepSeconds(0.5);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
}

TEST(PlayerMovement, FacingHistoryFollowsTurns) {
    PlayerStage s;
    using H = std::array<int, 3>;
    // Created at yaw 90: the first step records the facing.
    EXPECT_EQ(s.player->direction, (H{1, 0, 0}));
    EXPECT_EQ(s.player->faceDirection, Player::RIGHT);

    s.w.Axis(-1, 0);
    s.w.Step(3);
    EXPECT_EQ(s.player->direction, (H{-1, 1, 0}));
    EXPECT_FLOAT_EQ(s.model->transform().yaw(), 270.f);
    EXPECT_EQ(s.player->faceDirection, Player::LEFT);
    EXPECT_TRUE(s.animator->GetBool("isRight"));  // true while facing left

    // Releasing records nothing; pressing the same way again counts as a new press.
    s.w.Axis(0, 0);
    s.w.Step(3);
    s.w.Axis(-1, 0);
    s.w.Step(3);
    EXPECT_EQ(s.player->direction, (H{-1, -1, 1}));

    // A turn made by other code enters the history at the next step.
    s.w.Axis(0, 0);
    s.w.Step(2);
    s.model->transform().SetYaw(90.f);
    s.w.Step(2);
    EXPECT_EQ(s.player->direction, (H{1, -1, -1}));
    EXPECT_FALSE(s.animator->GetBool("isRight"));

    // Any other yaw shifts the history but keeps the latest entry; the facing stays as it was.
    s.model->transform().SetYaw(180.f);
    s.w.Step(2);
    EXPECT_EQ(s.player->direction, (H{1, 1, -1}));
    EXPECT_EQ(s.player->faceDirection, Player::RIGHT);
}

struct StickHold {
    float h, v;
    int frames;
};
struct HistoryCase {
    const char* name;
    std::vector<StickHold> holds;
    std::array<int, 3> history;
    float yaw;
};

class FacingHistory : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(FacingHistory, RecordsEachNewStickValue) {
    const HistoryCase& c = GetParam();
    PlayerStage s;
    for (const StickHold& hold : c.holds) {
        s.w.Axis(hold.h, hold.v);
        s.w.Step(hold.frames);
    }
    EXPECT_EQ(s.player->direction, c.history);
    EXPECT_FLOAT_EQ(s.model->transform().yaw(), c.yaw);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FacingHistory,
    ::testing::Values(HistoryCase{"HoldingLeftRecordsOnce", {{-1, 0, 40}}, {-1, 1, 0}, 270},
                      HistoryCase{"LeftThenRight", {{-1, 0, 3}, {1, 0, 3}}, {1, -1, 1}, 90},
                      // The value, not only its sign: a stick pushed further the same way counts again.
                      HistoryCase{"FurtherTheSameWay", {{-0.5f, 0, 3}, {-1, 0, 3}}, {-1, -1, 1}, 270},
                      HistoryCase{"DiagonalTurnsLeft", {{-0.7f, 0.7f, 3}}, {-1, 1, 0}, 270},
                      HistoryCase{"UpAndDownNeverTurn", {{0, 1, 5}, {0, -1, 5}}, {1, 0, 0}, 90}),
    [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    float cameraX;
    glm::vec3 start;
    glm::vec3 expected;
};

class KeepInView : public ::testing::TestWithParam<PushCase> {};

TEST_P(KeepInView, PutsHerBackInside) {
    const PushCase& c = GetParam();
    PlayerStage s(c.start, c.cameraX);
    EXPECT_NEAR(s.position().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(s.position().z, c.expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepInView,
                         ::testing::Values(PushCase{"ThreePastRightEdge", 0, {8, 0, 4}, {4, 0, 4}},
                                           PushCase{"ThreePastRightEdgeOfAMovedView", 10, {18, 0, 4}, {14, 0, 4}},
                                           PushCase{"ThreePastLeftEdge", 0, {-8, 0, 4}, {-4, 0, 4}},
                                           PushCase{"WithinTheSlackStays", 0, {6.5f, 0, 4}, {6.5f, 0, 4}},
                                           PushCase{"FarBehindTheDepthBound", 0, {0, 0, 12}, {0, 0, 7}},
                                           PushCase{"SlightlyBehindIsClamped", 0, {0, 0, 9}, {0, 0, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerMovement, RunIsFasterAndEndsWhenTheStickIsReleased) {
    PlayerStage s;
    s.combo->playerState = s.combo->comboState = ComboManager::STATE::RUN;
    s.combo->isRightRun = true;
    s.w.Axis(1, 0);
    s.w.Step();
    s.Enter("run");
    s.w.Step(2);
    ASSERT_TRUE(s.animator->IsName("run"));
    EXPECT_FLOAT_EQ(s.player->rbody->velocity.x, 6.f);  // walk speed x 3
    EXPECT_FLOAT_EQ(s.animator->GetFloat("runHorizontal"), 1.f);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("horizontal"), 0.f);

    // A run attack: once its clip is over but its window still open, the walk blend is fed.
    s.w.Press("j");
    s.w.Step(2);
    ASSERT_TRUE(s.animator->IsName("hp_straight_right_A"));
    s.w.StepSeconds(0.6);
    ASSERT_TRUE(s.combo->isRunComboProcessing);
    ASSERT_FALSE(s.animator->IsName("hp_straight_right_A"));
    EXPECT_FLOAT_EQ(s.animator->GetFloat("runHorizontal"), 0.f);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("horizontal"), 1.f);
    s.w.StepSeconds(0.5);  // the window closes
    s.combo->playerState = s.combo->comboState = ComboManager::STATE::RUN;
    s.w.Step(3);
    ASSERT_TRUE(s.animator->IsName("run"));

    s.w.Axis(0, 0);
    s.w.Step(2);
    EXPECT_EQ(s.combo->playerState, ComboManager::STATE::NORMAL);
    EXPECT_EQ(s.combo->comboState, ComboManager::STATE::NORMAL);
    s.w.StepSeconds(0.3);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
}

TEST(PlayerMovement, NoSteeringOutsideStandWalkRun) {
    PlayerStage s;
    s.animator->SetBool("isDie", true);  // stays lying
    s.Enter("damage_41");
    glm::vec3 before = s.position();
    s.w.Axis(1, 1);
    s.w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(s.position().x, before.x);
    EXPECT_FLOAT_EQ(s.position().z, before.z);
    EXPECT_EQ(s.player->rbody->velocity, glm::vec3(0.f));
}

}  // namespace
