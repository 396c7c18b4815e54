// The dropped gem: it hovers, then flies to the point above the player and is collected there.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "fight/coin.h"
#include "fight/idle_float.h"
#include "tests/world.h"

namespace {

using namespace engine;
using game::Coin;
using game::IdleFloat;
using testing_world::World;

// A stand-in player (the gem only needs the tagged object) and a gem dropped as a dying enemy
// drops it: 0.5 above its feet, rotated -90 about x.
struct GemDrop {
    World w;
    GameObject* player = nullptr;
    GameObject* gem = nullptr;

    GemDrop(glm::vec3 playerAt, glm::vec3 enemyAt) {
        player = w.Create("Heroine");
        player->tag = "Player";
        player->transform().SetPosition(playerAt);
        gem = w->Instantiate(*w->resources().LoadTemplate("Prefabs/Item/Gem"), enemyAt + glm::vec3(0, 0.5f, 0),
                             {-90.f, 0.f, 0.f});
        w.Step();  // first frame: the hover starts
    }
    bool gemAlive() { return w.Find("Gem(Clone)") != nullptr; }
    glm::vec3 target() const { return player->transform().position() + glm::vec3(0, 1, 0); }
};

TEST(Gem, HoversThenChasesARunningPlayerAndIsCollectedAboveHer) {
    GemDrop d({0.f, 0.f, 4.f}, {-3.f, 0.f, 4.5f});
    Coin* coin = d.gem->GetComponent<Coin>();
    EXPECT_EQ(coin->player.get(), d.player);
    const glm::vec3 dropped = d.gem->transform().position();

    d.w.StepSeconds(0.45);
    EXPECT_FALSE(coin->isMove);
    EXPECT_LT(glm::distance(d.gem->transform().position(), dropped), 0.2f);  // only bobbing
    d.w.StepSeconds(0.1);
    ASSERT_TRUE(coin->isMove);
    EXPECT_FALSE(d.gem->GetComponent<IdleFloat>()->enabled);

    d.w->audio().ClearHistory();
    // She runs to the right at 0.1 a frame; the gem makes 0.15 a frame and catches her up.
    int frames = 0;
    glm::vec3 last = d.gem->transform().position();
    glm::vec3 collectedAt{0.f};
    while (d.gemAlive() && frames < 600) {
        d.player->transform().SetPosition(d.player->transform().position() + glm::vec3(0.1f, 0, 0));
        collectedAt = d.target();
        d.w.Step();
        ++frames;
        if (!d.gemAlive()) break;
        glm::vec3 now = d.gem->transform().position();
        ASSERT_LE(glm::distance(now, last), Coin::MOVE_SPEED + 1e-4f);
        last = now;
    }
    ASSERT_FALSE(d.gemAlive());
    EXPECT_GT(frames, 40);  // it had to chase: 3 units of head start closing at 0.05 a frame
    GameObject* sparkle = d.w.Find("GemEffect(Clone)");
    GameObject* chime = d.w.Find("GemSound(Clone)");
    ASSERT_NE(sparkle, nullptr);
    ASSERT_NE(chime, nullptr);
    EXPECT_LT(glm::distance(sparkle->transform().position(), collectedAt), 1e-4f);
    EXPECT_LT(glm::distance(chime->transform().position(), collectedAt), 1e-4f);
    EXPECT_FLOAT_EQ(sparkle->transform().localEulerAngles().x, 270.f);  // -90, normalised
    EXPECT_NE(std::find(d.w->audio().History().begin(), d.w->audio().History().end(), "Sound/Effect/Gem"),
              d.w->audio().History().end());

    d.w.StepSeconds(1.1);  // both copies are cleared away
    EXPECT_EQ(d.w.Find("GemEffect(Clone)"), nullptr);
    EXPECT_EQ(d.w.Find("GemSound(Clone)"), nullptr);
}

TEST(Gem, RightAboveThePlayerItStillFliesDownToHer) {
    // Same x from the start: only arriving at the point collects it.
    GemDrop d({2.f, 0.f, 4.f}, {2.f, 3.f, 4.f});
    Ref<Coin> coin = d.gem->GetComponent<Coin>();
    d.w.StepSeconds(0.55);
    ASSERT_TRUE(coin && coin->isMove);
    d.w.Step(5);
    EXPECT_TRUE(d.gemAlive());
    d.w.Step(15);  // 2.5 units at 0.15 a frame
    EXPECT_FALSE(d.gemAlive());
}

TEST(Gem, WithoutAPlayerItJustHovers) {
    World w;
    GameObject* gem = w->Instantiate(*w->resources().LoadTemplate("Prefabs/Item/Gem"), {0, 1, 0}, {-90, 0, 0});
    w.StepSeconds(2);
    EXPECT_TRUE(gem->GetComponent<Coin>()->isMove);
    EXPECT_NE(w.Find("Gem(Clone)"), nullptr);
    EXPECT_LT(glm::distance(gem->transform().position(), glm::vec3(0, 1, 0)), 0.2f);
}

}  // namespace
