// The boss's meeting and clearing: where the meeting happens, the meeting talk that starts the
// fight, the clearing talk that ends the stage, and who may start a talk at all.
#include <gtest/gtest.h>

#include "enemies/enemy_ai.h"
#include "game/my_scene_manager.h"
#include "player/player.h"
#include "stages/npc.h"
#include "stages/sub_event.h"
#include "stages/talk_table.h"
#include "tests/stages/stage_run.h"

using game::BOSS;
using stage_testing::StageRun;

namespace {

struct MeetCase {
    int stage, step;
    float x;
    bool meets;
};

class BossMeeting : public ::testing::TestWithParam<MeetCase> {};

TEST_P(BossMeeting, NeedsTheBossStepAndThePlayerPastTheBoss) {
    game::SubEvent sub;
    int met = -1;
    sub.onMeetBoss = [&met](BOSS b) { met = static_cast<int>(b); };
    sub.CheckPositionStep(GetParam().stage, GetParam().step, GetParam().x);
    EXPECT_EQ(sub.isBossMeet, GetParam().meets);
    EXPECT_EQ(met, GetParam().meets ? GetParam().stage : -1);
}

INSTANTIATE_TEST_SUITE_P(Positions, BossMeeting,
                         ::testing::Values(MeetCase{0, 8, 86.1f, true}, MeetCase{0, 8, 86.f, false},
                                           MeetCase{0, 7, 100.f, false}, MeetCase{0, 11, 120.f, false},
                                           MeetCase{1, 11, 116.1f, true}, MeetCase{1, 11, 116.f, false},
                                           MeetCase{10, 11, 117.f, true}, MeetCase{10, 10, 117.f, false},
                                           MeetCase{12, 11, 117.f, true}, MeetCase{13, 11, 200.f, false}));

TEST(BossMeeting, OnlyOnceUntilTheBossIsCleared) {
    game::SubEvent sub;
    int meetings = 0, clears = 0;
    sub.onMeetBoss = [&meetings](BOSS) { ++meetings; };
    sub.onClearBoss = [&clears](BOSS) { ++clears; };
    sub.CheckPositionStep(1, 11, 118.f);
    sub.CheckPositionStep(1, 11, 119.f);
    EXPECT_EQ(meetings, 1);
    sub.OnClearBoss(BOSS::STAGE2);
    EXPECT_FALSE(sub.isBossMeet);
    EXPECT_EQ(clears, 1);
    sub.CheckPositionStep(1, 11, 119.f);
    EXPECT_EQ(meetings, 2);
}

void Teleport(engine::GameObject* g, glm::vec3 p) {
    g->transform().SetPosition(p);
    if (auto* body = g->GetComponent<engine::Rigidbody>()) body->SetPosition(p);
}

TEST(BossTalk, MeetingStartsTheFightAndClearingLoadsTheNextStage) {
    StageRun s;
    s.Open();
    s.w->store().SetInt("stage", 0);
    // To the boss step at the far end of the school.
    s.sm->stepNumber = 8;
    s.camera()->transform().SetPosition({82.f, 5.f, -10.f});
    Teleport(s.player(), {82.f, 0.f, 4.f});
    s.w.Step(2);
    ASSERT_TRUE(s.sm->isBoss);
    engine::GameObject* model = s.sm->boss->children().front();
    EXPECT_EQ(model->name, "TeacherMan_Boss(Clone)");
    EXPECT_NEAR(model->transform().position().x, 88.f, 0.01f);  // just outside the right edge
    auto* ai = model->GetComponent<game::EnemyAi>();
    auto* npc = model->GetComponent<game::Npc>();
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(ai->kind, game::EnemyAi::BOSS);
    EXPECT_FALSE(ai->enabled);  // waits for its talk

    for (int i = 0; i < 600 && !s.sm->subEvent.isBossMeet; ++i) {
        s.w.Axis(1.f, 0.f);
        s.w.Step();
    }
    s.w.Axis(0.f, 0.f);
    ASSERT_TRUE(s.sm->subEvent.isBossMeet);
    EXPECT_GT(s.playerPosition().x, 86.f);
    s.w.Step();
    const auto& meet = game::Talk::STAGE1_BOSS_MEET;
    EXPECT_EQ(s.TalkLine(), meet[0]);
    EXPECT_TRUE(game::Player::s_instance()->isTalking);
    for (size_t i = 1; i < meet.size(); ++i) {
        s.Talk();
        EXPECT_EQ(s.TalkLine(), meet[i]);
    }
    EXPECT_FALSE(ai->enabled);
    s.Talk();
    EXPECT_EQ(s.Count("TalkPanel(Clone)"), 0);
    EXPECT_TRUE(npc->isBossTalked);
    EXPECT_FALSE(npc->enabled);
    EXPECT_TRUE(ai->enabled);
    EXPECT_EQ(s.sm->stepNumber, 9);
    EXPECT_EQ(s.w.Find("BGM")->GetComponent<engine::AudioSource>()->clip->name, "Sound/Epic Battle #11");
    EXPECT_FALSE(game::Player::s_instance()->isTalking);

    // The boss falls: its health record reports the clear, the clearing talk runs, then the
    // next stage loads.
    ai->health.TakeDamage(100.f);
    s.w.Step();
    EXPECT_FALSE(s.sm->subEvent.isBossMeet);
    const auto& clear = game::Talk::STAGE1_BOSS_CLEAR;
    EXPECT_EQ(s.TalkLine(), clear[0]);
    EXPECT_TRUE(npc->isClearBoss);
    EXPECT_FALSE(ai->enabled);
    for (size_t i = 1; i < clear.size(); ++i) {
        s.Talk();
        EXPECT_EQ(s.TalkLine(), clear[i]);
    }
    EXPECT_EQ(s.w->activeSceneName(), "Stage 1");
    s.Talk();
    s.w.Step(game::MySceneManager::PANEL_MINIMUM_FRAMES + 8);  // behind the loading panel
    EXPECT_EQ(s.w->store().GetInt("stage"), 1);
    EXPECT_EQ(s.w->activeSceneName(), "Stage 2");
}

// Every boss talks with a portrait of its own (not the blank panel, not the friend's) and turns
// to the heroine for its meeting and its clearing talk, while its fighting is still switched off.
struct BossLook {
    const char* scene;
    int slot, bossStep;
    float spawnX;
    const char* portrait;
};

class BossTalkLook : public ::testing::TestWithParam<BossLook> {};

engine::Image* TalkPortrait(StageRun& s) {
    engine::GameObject* panel = s.w.Find("TalkPanel(Clone)");
    engine::Transform* image = panel ? panel->transform().Find("CharacterImage") : nullptr;
    return image ? image->gameObject().GetComponent<engine::Image>() : nullptr;
}

TEST_P(BossTalkLook, ShowsItsPortraitAndFacesHer) {
    const BossLook& c = GetParam();
    StageRun s(c.scene);
    s.sm->stepNumber = c.bossStep;
    s.camera()->transform().SetPosition({c.spawnX, 5.f, -10.f});
    Teleport(s.player(), {c.spawnX, 0.f, 4.f});
    s.w.Step(2);
    ASSERT_TRUE(s.sm->isBoss);
    engine::GameObject* model = s.sm->boss->children().front();
    ASSERT_GT(model->transform().position().x, s.playerPosition().x);  // spawned to her right
    s.sm->subEvent.OnMeetBoss(static_cast<BOSS>(c.slot));
    s.w.Step();
    engine::Image* portrait = TalkPortrait(s);
    ASSERT_NE(portrait, nullptr);
    ASSERT_TRUE(portrait->sprite);
    EXPECT_EQ(portrait->sprite->name, c.portrait);
    EXPECT_EQ(model->transform().yaw(), 270.f) << "faces left, towards her";

    // Through the meeting, then the boss falls with her on its other side.
    for (int i = 0; i < 8 && s.w.Find("TalkPanel(Clone)"); ++i) s.Talk();
    ASSERT_EQ(s.w.Find("TalkPanel(Clone)"), nullptr);
    Teleport(s.player(), model->transform().position() + glm::vec3(1.5f, 0.f, 0.f));
    model->GetComponent<game::EnemyAi>()->health.TakeDamage(100.f);
    s.w.Step();
    portrait = TalkPortrait(s);
    ASSERT_NE(portrait, nullptr);
    ASSERT_TRUE(portrait->sprite);
    EXPECT_EQ(portrait->sprite->name, c.portrait);
    EXPECT_EQ(model->transform().yaw(), 90.f) << "faces right, towards her";
}

INSTANTIATE_TEST_SUITE_P(
    AllBosses, BossTalkLook,
    ::testing::Values(BossLook{"Stage 1", 0, 8, 82.f, "Images/Portrait/Boss/TeacherMan"},
                      BossLook{"Stage 2", 1, 11, 112.f, "Images/Portrait/Boss/SchoolGirl"},
                      BossLook{"Stage 3", 2, 11, 112.f, "Images/Portrait/Boss/MonsterSlug"},
                      BossLook{"Stage 4", 3, 11, 112.f, "Images/Portrait/Boss/Captain"},
                      BossLook{"Stage 5", 4, 11, 112.f, "Images/Portrait/Boss/ElfBow"},
                      BossLook{"Stage 6", 5, 11, 112.f, "Images/Portrait/Boss/WitchDoctor"},
                      BossLook{"Stage 7", 6, 11, 112.f, "Images/Portrait/Boss/SkeletonBlade"},
                      BossLook{"Stage 8", 7, 11, 112.f, "Images/Portrait/Boss/Mage"},
                      BossLook{"Stage 9", 8, 11, 112.f, "Images/Portrait/Boss/Soldier"},
                      BossLook{"Stage 10", 9, 11, 112.f, "Images/Portrait/Boss/Samurai"},
                      BossLook{"Stage 11", 10, 11, 112.f, "Images/Portrait/Boss/RobotBrax"}),
    [](const auto& info) { return "Stage" + std::to_string(info.param.slot + 1); });

TEST(TalkBox, ThePlayerMustStandOrWalkInIt) {
    StageRun s;
    s.WalkTo(2.8f);
    auto* animator = s.player()->GetComponent<engine::Animator>();
    game::Npc* npc = s.w.Find("Friend1")->GetComponentInChildren<game::Npc>();
    ASSERT_TRUE(npc->isTalkArea);
    animator->Play("tavi_punch_1");  // attacking
    s.w.Step(3);  // the state takes over, then a physics step sees it
    ASSERT_TRUE(animator->IsName("tavi_punch_1"));
    EXPECT_FALSE(npc->isTalkArea);
    s.w.Press("j");
    s.w.Step();
    EXPECT_EQ(s.Count("TalkPanel(Clone)"), 0);
    EXPECT_EQ(s.sm->stepNumber, 0);

    // Walking out of the box leaves it too.
    s.WalkTo(-3.f);
    EXPECT_FALSE(npc->isTalkArea);
    s.Talk();
    EXPECT_EQ(s.Count("TalkPanel(Clone)"), 0);
}

TEST(TalkBox, TheConfirmButtonTalksToo) {
    StageRun s;
    s.WalkTo(2.8f);
    s.w.Button("Confirm");
    s.w.Step(2);
    EXPECT_EQ(s.TalkLine(), game::Talk::STAGE1_NPC1[0]);
}

}  // namespace

namespace {

struct EarlyCase {
    const char* scene;
    int bossStep;
    float spawnX;
    bool talksEarly;
};

class EarlyTalkKey : public ::testing::TestWithParam<EarlyCase> {};

// Every Npc starts following stage 1's boss talk, so only the school's boss answers the talk key
// before its meeting has happened.
TEST_P(EarlyTalkKey, OnlyTheFirstBossAnswersBeforeItsMeeting) {
    StageRun s(GetParam().scene);
    s.sm->stepNumber = GetParam().bossStep;
    s.camera()->transform().SetPosition({GetParam().spawnX, 5.f, -10.f});
    Teleport(s.player(), {GetParam().spawnX, 0.f, 4.f});
    s.w.Step(2);
    ASSERT_TRUE(s.sm->isBoss);
    ASSERT_FALSE(s.sm->subEvent.isBossMeet);
    s.Talk();
    EXPECT_EQ(!s.TalkLine().empty(), GetParam().talksEarly);
    if (GetParam().talksEarly) {
        EXPECT_EQ(s.TalkLine(), game::Talk::STAGE1_BOSS_MEET[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, EarlyTalkKey,
                         ::testing::Values(EarlyCase{"Stage 1", 8, 82.f, true}, EarlyCase{"Stage 2", 11, 112.f, false},
                                           EarlyCase{"Stage 9", 11, 112.f, false}));

}  // namespace

TEST(TalkBox, ABystanderTalksWithoutMovingTheStage) {
    StageRun s;
    s.WalkTo(-3.f);
    s.w.Axis(0.f, 1.f);  // to the back of the school, where the tutorial girl stands
    s.w.StepSeconds(2);
    s.w.Axis(0.f, 0.f);
    s.w.Step(10);
    const auto& lines = game::Talk::STAGE1_NPC5;
    for (const std::string& line : lines) {
        s.Talk();
        EXPECT_EQ(s.TalkLine(), line);
    }
    s.Talk();
    EXPECT_EQ(s.Count("TalkPanel(Clone)"), 0);
    EXPECT_FALSE(game::Player::s_instance()->isTalking);
    EXPECT_EQ(s.sm->stepNumber, 0);
    EXPECT_EQ(s.Count("GoSign(Clone)"), 0);
    EXPECT_NE(s.w.Find("Npc4"), nullptr);  // bystanders stay
}

TEST(BossTalk, HealthBandsBringTheNextReinforcementWave) {
    StageRun s;
    s.Open();
    s.sm->stepNumber = 8;
    s.camera()->transform().SetPosition({82.f, 5.f, -10.f});
    Teleport(s.player(), {87.f, 0.f, 4.f});  // past the meeting point at once
    s.w.Step(3);
    ASSERT_TRUE(s.sm->isBoss);
    for (int i = 0; i < 10 && s.sm->stepNumber == 8; ++i) s.Talk();
    ASSERT_EQ(s.sm->stepNumber, 9);
    auto* ai = s.sm->boss->children().front()->GetComponent<game::EnemyAi>();
    const int before = s.sm->enemyNumber;
    ai->health.TakeDamage(3.f);  // down to 0.7 of the bar (a boss's defence is 10)
    s.w.Step();
    EXPECT_EQ(s.sm->stepNumber, 10);
    EXPECT_EQ(s.sm->enemyNumber, before + 4);  // stage 1, step 10: slots 1 and 3, four in all
    EXPECT_EQ(s.Count("EnemyParent(Clone)"), 1 + 4);
}
