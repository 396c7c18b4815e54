// Food: eaten with the punch key while standing or walking against it; the eating press does
// not attack.
#include <gtest/gtest.h>

#include <string>

#include "fight/food.h"
#include "tests/player/player_stage.h"

namespace {

using namespace engine;
using player_testing::PlayerStage;

constexpr glm::vec3 kPlayerAt{0.f, 0.f, 4.f};

struct FoodStage {
    PlayerStage s{kPlayerAt};
    GameObject* dish = nullptr;
    Ref<GameObject> dishRef;  // the dish is destroyed once eaten: read it through a handle

    explicit FoodStage(const char* boxName = "Food") {
        dish = s.w->Instantiate(*s.w->resources().LoadTemplate("Prefabs/Item/Food"), kPlayerAt + glm::vec3(0.4f, 0, 0),
                                {0.f, 0.f, 0.f});
        dish->transform().Find("Food")->gameObject().name = boxName;
        dishRef = dish;
        SetBar(0.05f);
        s.w.Step(2);  // the contact begins
    }
    void SetBar(float v) {
        ProgressBar* bar = s.w.Find("HorizontalBox")->GetComponent<ProgressBar>();
        bar->animateBar = false;
        bar->SetValue(v);
        s.player->health.remainHealth = v;
    }
    float Bar() const { return s.player->health.remainHealth; }
    bool DishThere() const { return static_cast<bool>(dishRef); }
    // Contacts are looked at in physics steps: press in a frame that runs one.
    void PressPunch(bool button = false) {
        auto& clock = s.w->clock();
        while (clock.accumulator + Clock::kFrameTime < Clock::kFixedStep - 1e-9) s.w.Step();
        if (button) s.w.Button("Punch");
        else s.w.Press("j");
        s.w.Step();
    }
};

struct StanceCase {
    const char* state;
    bool eats;
    enum { PLAY, WALK, RUN } how = PLAY;
};

class FoodByStance : public ::testing::TestWithParam<StanceCase> {};

TEST_P(FoodByStance, OnlyAStandingOrWalkingPlayerEats) {
    const StanceCase& c = GetParam();
    FoodStage f;
    if (c.how == StanceCase::PLAY) {
        f.s.Enter(c.state);
    } else {
        // Walking or running on into the food (it lies just to her right).
        if (c.how == StanceCase::RUN) {
            f.s.combo->playerState = f.s.combo->comboState = game::ComboManager::STATE::RUN;
            f.s.combo->isRightRun = true;
        }
        f.s.w.Axis(1, 0);
        f.s.w.Step(2);
    }
    ASSERT_TRUE(f.s.animator->IsName(c.state));
    f.PressPunch();
    EXPECT_NEAR(f.Bar(), c.eats ? 0.95f : 0.05f, 1e-5);
    f.s.w.Step();
    if (c.eats) {
        EXPECT_TRUE(f.s.animator->IsName("pick_1"));
        // The eating press was swallowed by the player: no punch started.
        EXPECT_FALSE(f.s.player->isEatFood);
        EXPECT_EQ(f.s.combo->preNode, 0);
    }
    f.s.w.StepSeconds(0.3);
    EXPECT_EQ(f.DishThere(), !c.eats);
}

INSTANTIATE_TEST_SUITE_P(Stances, FoodByStance,
                         ::testing::Values(StanceCase{"WAIT00", true}, StanceCase{"walk", true, StanceCase::WALK},
                                           StanceCase{"run", false, StanceCase::RUN}, StanceCase{"tavi_punch_1", false}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST(Food, TheOnScreenPunchButtonEatsToo) {
    FoodStage f;
    f.PressPunch(true);
    EXPECT_NEAR(f.Bar(), 0.95f, 1e-5);
}

TEST(Food, NeedsAPressAndIsEatenOnlyUnderItsName) {
    {
        FoodStage f;
        f.s.w.StepSeconds(0.5);  // touching without pressing
        EXPECT_NEAR(f.Bar(), 0.05f, 1e-5);
        EXPECT_TRUE(f.DishThere());
    }
    {
        FoodStage f("Snack");
        f.PressPunch();
        f.s.w.StepSeconds(0.3);
        EXPECT_NEAR(f.Bar(), 0.05f, 1e-5);
        EXPECT_TRUE(f.DishThere());
    }
}

// 50 physics steps a second against 60 frames: one frame in six runs no step. A press in any
// of the six frames eats, and does not punch.
TEST(Food, APressInAFrameWithoutAPhysicsStepStillEats) {
    for (int offset = 0; offset < 6; ++offset) {
        FoodStage f;
        f.s.w.Step(offset);
        f.s.w.Press("j");
        f.s.w.Step();
        EXPECT_NEAR(f.Bar(), 0.95f, 1e-5) << "frame " << offset;
        f.s.w.Step();
        EXPECT_EQ(f.s.combo->preNode, 0) << "frame " << offset << ": the eating press punched";
    }
}

TEST(Food, PressesBeforeItIsGoneRecoverAgain) {
    FoodStage f;
    f.PressPunch();
    f.SetBar(0.05f);
    f.s.Enter("WAIT00");
    f.PressPunch();  // still there within its last 0.2 s
    EXPECT_NEAR(f.Bar(), 0.95f, 1e-5);
}

}  // namespace
