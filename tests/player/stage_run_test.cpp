// A headless run of a stage scene: the play screen creates her, the virtual stick walks her
// within the view and the facing history follows her turns.
#include <gtest/gtest.h>

#include "player/player.h"
#include "tests/world.h"

namespace {

using game::Boundary;
using game::Player;
using engine::GameObject;

TEST(StageRun, TheStickWalksHerWithinTheViewAndTurnsHer) {
    testing_world::World w;
    ASSERT_TRUE(w.Boot("Stage 1"));
    w.Step(3);
    Player* player = Player::s_instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->combo);
    GameObject* model = &player->gameObject();
    ASSERT_EQ(model->tag, "Player");
    ASSERT_TRUE(player->parentObject);
    EXPECT_EQ(player->direction, (std::array<int, 3>{1, 0, 0}));

    auto position = [&] { return model->transform().position(); };
    const Boundary& b = player->boundary;
    float z0 = std::clamp(position().z, b.zMin, b.zMax);

    w.Axis(1, 0);
    w.StepSeconds(1);
    EXPECT_GT(position().x, 1.5f);
    EXPECT_EQ(player->faceDirection, Player::RIGHT);

    w.Axis(0, 1);
    w.StepSeconds(0.5);
    EXPECT_GT(position().z, z0);
    EXPECT_LE(position().z, b.zMax);

    w.Axis(-1, 0);
    w.StepSeconds(0.5);
    EXPECT_EQ(player->faceDirection, Player::LEFT);
    EXPECT_EQ(player->direction[0], -1);
    EXPECT_EQ(player->direction[1], 1);

    // A long walk left ends at the view's left edge, never beyond it.
    float camera = player->mainCamera->transform().position().x;
    w.StepSeconds(8);
    EXPECT_GE(position().x, camera + b.xMin - 0.01f);
    EXPECT_LT(position().x, camera + b.xMin + 1.f);

    w.Axis(0, -1);
    w.StepSeconds(3);
    EXPECT_FLOAT_EQ(position().z, b.zMin);
}

}  // namespace
