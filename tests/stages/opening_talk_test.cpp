// The opening of a stage: the heroine walks to her friend, the talk key runs the friend's lines,
// and the end of the talk starts the stage proper.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/combo_manager.h"
#include "engine/animator.h"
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

namespace {

struct ReachCase {
    float depth;       // the lane she walks in before heading for the friend
    int walkFrames;    // frames of walking right from the start of the stage
    bool opens;        // whether the talk key then opens the friend's talk
};

// Walks the heroine along the depth to `z`, then right for `frames`, lets her stand and presses J.
bool TalkOpensAfterWalking(StageRun& s, float z, int frames) {
    for (int i = 0; i < 600 && std::fabs(s.playerPosition().z - z) > 0.05f; ++i) {
        s.w.Axis(0.f, s.playerPosition().z < z ? 1.f : -1.f);
        s.w.Step();
    }
    s.w.Axis(1.f, 0.f);
    s.w.Step(frames);
    s.w.Axis(0.f, 0.f);
    s.w.Step(10);
    s.Talk();
    return !s.TalkLine().empty();
}

}  // namespace

// The friend is reached from any lane of the depth, by walking straight at her; from far along
// the stage the key is a punch, not a talk.
TEST(OpeningTalk, FriendIsReachedFromEveryLaneInEveryStage) {
    const ReachCase cases[] = {
        {1.6f, 60, true}, {1.8f, 60, true}, {3.5f, 60, true}, {6.f, 60, true}, {8.f, 60, true},
        {1.6f, 5, false}, {8.f, 5, false},
    };
    for (int stage = 1; stage <= 11; ++stage) {
        for (const ReachCase& c : cases) {
            StageRun s("Stage " + std::to_string(stage));
            ASSERT_NE(s.w.Find("Friend1"), nullptr);
            EXPECT_EQ(TalkOpensAfterWalking(s, c.depth, c.walkFrames), c.opens)
                << "Stage " << stage << " depth " << c.depth << " walked " << c.walkFrames << " frames, at x "
                << s.playerPosition().x;
        }
    }
}

// The press as a player makes it: straight from the starting lane, stop, J.
TEST(OpeningTalk, WalkingStraightFromTheStartOpensTheTalkInEveryStage) {
    for (int stage = 1; stage <= 11; ++stage) {
        StageRun s("Stage " + std::to_string(stage));
        s.w.Axis(1.f, 0.f);
        s.w.Step(59);
        s.w.Axis(0.f, 0.f);
        s.w.Step(10);
        s.Talk();
        EXPECT_FALSE(s.TalkLine().empty()) << "Stage " << stage << " at " << s.playerPosition().x << ", "
                                           << s.playerPosition().z;
    }
}

// One press does one thing: the J that closes a talk throws no punch.
TEST(OpeningTalk, ThePressThatEndsTheTalkThrowsNoPunch) {
    for (const char* scene : {"Stage 1", "Stage 2", "Stage 9"}) {
        StageRun s(scene);
        s.WalkTo(2.8f);
        auto* combo = s.w.Find("ComboManager")->GetComponent<game::ComboManager>();
        auto* animator = s.player()->GetComponent<engine::Animator>();
        for (int i = 0; i < 10 && s.sm->stepNumber == 0; ++i) {
            s.w.Press("j");
            s.w.Step();
            EXPECT_EQ(combo->preNode, 0) << scene << ", press " << i;
            s.w.Step(2);
        }
        ASSERT_EQ(s.sm->stepNumber, 1) << scene;
        s.w.Step(10);
        EXPECT_EQ(combo->preNode, 0) << scene;
        EXPECT_TRUE(animator->IsName("WAIT00")) << scene << ": " << animator->CurrentStateName();
        // The next press is a punch again.
        s.w.Press("j");
        s.w.Step(2);
        EXPECT_NE(combo->preNode, 0) << scene;
    }
}
