// The stage flow in a real stage scene: waves split over their templates, wiped-out waves
// advance the step and glide the camera on, the camera keeps to the step's window, the "Go"
// sign blinks, and clearing a stage stores and loads the next one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio.h"
#include "game/my_scene_manager.h"
#include "stages/stage_manager.h"
#include "tests/stages/stage_run.h"

using stage_testing::StageRun;

namespace {

// Stage 1's templates by slot, as the scene fills them.
const std::map<int, std::string> kSchool{
    {0, "SchoolBoy_1_1(Clone)"}, {1, "SchoolGirl_2_2(Clone)"}, {2, "SchoolBoy_1_2(Clone)"}, {3, "SchoolGirl_2_1(Clone)"}};

struct SplitCase {
    int step;
    std::map<int, int> perSlot;  // slot -> copies
};

class WaveSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(WaveSplit, EveryEntryGetsOneAndTheLastTakesTheRest) {
    for (uint64_t seed : {1u, 7u, 42u}) {
        StageRun s;
        s.w->random().Seed(seed);
        s.sm->stepNumber = GetParam().step;
        s.sm->RespawnEnemy();
        s.w.Step();
        int total = 0;
        for (auto [slot, copies] : GetParam().perSlot) {
            EXPECT_EQ(s.Count(kSchool.at(slot)), copies) << "slot " << slot << " seed " << seed;
            total += copies;
        }
        EXPECT_EQ(s.sm->enemyNumber, total);
        EXPECT_EQ(s.Count("EnemyParent(Clone)"), total);
    }
}

INSTANTIATE_TEST_SUITE_P(Stage1, WaveSplit,
                         ::testing::Values(SplitCase{1, {{0, 1}, {2, 1}}},           // N = L: one each
                                           SplitCase{3, {{0, 3}, {3, 1}}},           // 0 3 0 x4: always (1, 1, 2)
                                           SplitCase{4, {{1, 2}, {3, 1}}}));         // 1 3 1 x3

TEST(Wave, SpawnsOnceAndAWipedOutWaveAdvancesTheStepAndGlidesTheCamera) {
    StageRun s;
    s.Open();
    s.WalkUntilSpawned();
    ASSERT_EQ(s.sm->enemyNumber, 2);
    s.w.StepSeconds(1);  // the camera stays at the spawn x: nothing more comes
    EXPECT_EQ(s.Count("EnemyParent(Clone)"), 2);

    const int signs = s.Count("GoSign(Clone)");  // the opening's may still blink
    s.w.Press("i");  // developer key: every enemy is removed
    s.w.Step(2);
    EXPECT_EQ(s.Count("EnemyParent(Clone)"), 0);
    EXPECT_EQ(s.sm->enemyNumber, 0);
    EXPECT_EQ(s.sm->stepNumber, 2);
    EXPECT_TRUE(s.sm->isEnemyRespawn);
    EXPECT_EQ(s.Count("GoSign(Clone)"), signs + 1);

    // The camera glides on towards the standing heroine, past the cleared step's window.
    ASSERT_GT(s.playerPosition().x, 6.5f);
    s.w.StepSeconds(2);
    EXPECT_GT(s.cameraX(), 5.5f);
    EXPECT_FALSE(s.sm->isRemoveAllEnemy);
    EXPECT_LE(std::fabs(s.playerPosition().x - s.cameraX()), 1.01f);
}

TEST(Wave, OnlyWavesUpToTheBossStepAdvanceWhenCleared) {
    StageRun s;
    struct Case { int step; int expectedStep; };
    for (Case c : {Case{8, 9}, Case{9, 9}}) {
        s.sm->stepNumber = c.step;
        s.sm->enemyNumber = 1;
        s.sm->CheckClearEnenmy();
        EXPECT_EQ(s.sm->stepNumber, c.expectedStep) << "step " << c.step;
    }
}

TEST(Camera, KeepsToTheStepWindowAndRisesWithDepth) {
    StageRun s;
    s.Open();
    // Step 1's window ends at x 5: pushing right drags the camera there and no further.
    s.w.Axis(1.f, 0.f);
    s.w.StepSeconds(4);
    EXPECT_FLOAT_EQ(s.cameraX(), 5.f);
    s.w.Press("i");
    s.w.Axis(0.f, 1.f);  // to the back of the strip
    s.w.StepSeconds(3);
    EXPECT_GT(s.playerPosition().z, 6.5f);
    EXPECT_FLOAT_EQ(s.camera()->transform().position().y, 6.f);
    s.w.Axis(0.f, -1.f);
    s.w.StepSeconds(3);
    EXPECT_LT(s.playerPosition().z, 4.f);
    EXPECT_FLOAT_EQ(s.camera()->transform().position().y, 5.f);
}

TEST(GoSign, BlinksEverySecondWithTheGoSoundThenGoes) {
    StageRun s;
    s.w->audio().ClearHistory();
    s.sm->ShowGoSign();
    const bool visible[] = {true, false, true, false, true, false, true};
    s.w.StepSeconds(0.5);
    for (int second = 0; second < 7; ++second) {
        engine::GameObject* sign = nullptr;
        for (engine::GameObject* g : s.w->objects())
            if (g->name == "GoSign(Clone)") sign = g;
        ASSERT_NE(sign, nullptr) << second;
        EXPECT_EQ(sign->activeSelf(), visible[second]) << "at " << second << ".5 s";
        EXPECT_EQ(sign->transform().parent(), &s.w.Find("Canvas")->transform());
        s.w.StepSeconds(1);
    }
    EXPECT_EQ(s.Count("GoSign(Clone)"), 0);
    int sounds = 0;
    for (const std::string& clip : s.w->audio().History()) sounds += clip == "Sound/Effect/Go";
    EXPECT_EQ(sounds, 4);
}

struct StageEndCase {
    const char* scene;
    int slot;
    const char* nextScene;
    int stored;
};

class StageEnd : public ::testing::TestWithParam<StageEndCase> {};

TEST_P(StageEnd, StoresAndLoadsTheNextStage) {
    StageRun s(GetParam().scene);
    EXPECT_EQ(s.sm->stageNumber, GetParam().slot);
    s.w->store().SetInt("stage", GetParam().slot);
    s.w.Press("o");  // developer key: the stage is over
    s.w.Step(game::MySceneManager::PANEL_MINIMUM_FRAMES + 8);  // a next stage loads behind the loading panel
    EXPECT_EQ(s.w->activeSceneName(), GetParam().nextScene);
    EXPECT_EQ(s.w->store().GetInt("stage"), GetParam().stored);
    auto* next = game::StageManager::s_instance();
    if (std::string(GetParam().nextScene) != "Main") {
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->stageNumber, GetParam().slot + 1);
        EXPECT_EQ(next->stepNumber, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageEnd,
                         ::testing::Values(StageEndCase{"Stage 1", 0, "Stage 2", 1}, StageEndCase{"Stage 7", 6, "Stage 8", 7},
                                           // the last stage: back to the menu, no twelfth stage stored
                                           StageEndCase{"Stage 11", 10, "Main", 10}));

}  // namespace
