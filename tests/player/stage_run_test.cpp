// A headless run of a stage scene: the play screen creates her, the virtual stick walks her
// within the view and the facing history follows her turns.
#include <gtest/gtest.h>

#include <algorithm>

#include "player/player.h"
#include "tests/world.h"

namespace {

using engine::GameObject;
using game::Boundary;
using game::Player;
using History = std::array<int, 3>;

struct Leg {
    const char* name;
    float h, v;
    double seconds;
    History history;  // the facing history at the end of the leg
    Player::DIRECTION facing;
};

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
    ASSERT_TRUE(player->mainCamera);
    // Created facing right: the first physics step records it.
    EXPECT_EQ(player->direction, (History{1, 0, 0}));

    auto position = [&] { return model->transform().position(); };
    const Boundary& b = player->boundary;
    const Leg legs[] = {
        {"right", 1, 0, 1, {1, 1, 0}, Player::RIGHT},
        {"up", 0, 1, 0.5, {1, 1, 0}, Player::RIGHT},
        {"left", -1, 0, 0.5, {-1, 1, 1}, Player::LEFT},
        {"far left, to the view's edge", -1, 0, 8, {-1, 1, 1}, Player::LEFT},
        {"down, to the front", 0, -1, 3, {-1, 1, 1}, Player::LEFT},
        {"up-right", 0.6f, 0.8f, 0.5, {1, -1, 1}, Player::RIGHT},
        {"rest", 0, 0, 0.5, {1, -1, 1}, Player::RIGHT},
    };
    for (const Leg& leg : legs) {
        glm::vec3 from = position();
        w.Axis(leg.h, leg.v);
        for (int frame = 0; frame < leg.seconds * 60; ++frame) {
            w.Step();
            float cameraX = player->mainCamera->transform().position().x;
            glm::vec3 p = position();
            ASSERT_GE(p.z, b.zMin - 1e-4f) << leg.name << " frame " << frame;
            ASSERT_LE(p.z, b.zMax + 1e-4f) << leg.name << " frame " << frame;
            ASSERT_GE(p.x, cameraX + b.xMin - 0.01f) << leg.name << " frame " << frame;
            ASSERT_LE(p.x, cameraX + b.xMax + 0.01f) << leg.name << " frame " << frame;
        }
        glm::vec3 to = position();
        // She goes the way the stick points, or stands at a bound.
        auto moved = [](float stick, float d, float at, float lo, float hi) {
            if (stick > 0) return d > 0 || at >= hi - 1e-3f;
            if (stick < 0) return d < 0 || at <= lo + 1e-3f;
            return std::abs(d) < 1e-4f;
        };
        float cameraX = player->mainCamera->transform().position().x;
        EXPECT_TRUE(moved(leg.h, to.x - from.x, to.x, cameraX + b.xMin - 0.5f, cameraX + b.xMax + 0.5f)) << leg.name;
        EXPECT_TRUE(moved(leg.v, to.z - from.z, to.z, b.zMin, b.zMax)) << leg.name;
        EXPECT_EQ(player->direction, leg.history) << leg.name;
        EXPECT_EQ(player->faceDirection, leg.facing) << leg.name;
    }
}

}  // namespace
