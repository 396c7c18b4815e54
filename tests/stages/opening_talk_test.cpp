// The opening of a stage: the heroine walks to her friend, the talk key runs the friend's lines,
// and the end of the talk starts the stage proper.
#include <gtest/gtest.h>

#include "player/player.h"
#include "stages/talk_table.h"
#include "tests/stages/stage_run.h"

using stage_testing::StageRun;

TEST(OpeningTalk, FriendsLinesThenStepOneWithTheGoSign) {
    StageRun s;
    ASSERT_NE(s.sm, nullptr);
    EXPECT_EQ(s.sm->stageNumber, 0);
    EXPECT_EQ(s.sm->stepNumber, 0);
    ASSERT_NE(s.w.Find("Friend1"), nullptr);

    s.WalkTo(2.8f);
    const auto& lines = game::Talk::STAGE1_NPC1;
    for (const std::string& line : lines) {
        s.Talk();
        EXPECT_EQ(s.TalkLine(), line);
        EXPECT_TRUE(game::Player::s_instance()->isTalking);
        EXPECT_EQ(s.sm->stepNumber, 0);
    }
    s.Talk();  // the press after the last line ends the talk
    EXPECT_EQ(s.Count("TalkPanel(Clone)"), 0);
    EXPECT_FALSE(game::Player::s_instance()->isTalking);
    EXPECT_EQ(s.sm->stepNumber, 1);
    EXPECT_EQ(s.Count("GoSign(Clone)"), 1);
    EXPECT_EQ(s.w.Find("Friend1"), nullptr);
    auto* music = s.w.Find("BGM")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->name, "Sound/Action Dynamic Track #2 (looped) 1");
}

TEST(OpeningTalk, WalkingRightAfterTheTalkSpawnsTheFirstWaveOutsideTheView) {
    StageRun s;
    s.Open();
    ASSERT_EQ(s.sm->stepNumber, 1);
    EXPECT_EQ(s.Count("EnemyParent(Clone)"), 0);
    s.WalkUntilSpawned();
    ASSERT_FALSE(s.sm->isEnemyRespawn);
    // Step 1 of stage 1: slots 0 and 2, two enemies in all.
    EXPECT_EQ(s.sm->enemyNumber, 2);
    EXPECT_EQ(s.Count("EnemyParent(Clone)"), 2);
    // The wave comes when the camera is within half a unit of the step's spawn x (5).
    const float cx = 5.f;
    for (engine::GameObject* g : s.w->objects()) {
        if (g->name != "EnemyParent(Clone)") continue;
        ASSERT_FALSE(g->children().empty());
        glm::vec3 p = g->children().front()->transform().position();
        // Just outside the left or right edge of the play area, somewhere along the depth.
        EXPECT_TRUE(std::fabs(p.x - (cx + 6.f)) < 0.5f || std::fabs(p.x - (cx - 6.f)) < 0.5f) << p.x;
        EXPECT_GE(p.z, 1.7f);
        EXPECT_LE(p.z, 6.f);
    }
}
