/*
 * Checks how an enemy comes to life: what each kind's template holds, what is built at an
 * EnemyAi's first switched-on frame, and how a named group is switched on and off together. The
 * tests that need a running enemy use EnemyAiStage, whose Spawn() already steps one frame, so an
 * enemy spawned enabled is set up on return while one spawned disabled still has no panel. The
 * template test reads the prefabs directly and spawns nothing.
 */
#include <gtest/gtest.h>

#include "content/looks/enemy_looks.h"
#include "enemies/detect_box.h"
#include "enemies/enemy_ai.h"
#include "enemies/enemy_kind.h"
#include "tests/enemies/enemy_ai_stage.h"

namespace {

using namespace enemy_ai_test;

TEST(EnemyAiSetup, FirstFrameBuildsPanelHealthAndManager) {
    EnemyAiStage s;
    game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {3.f, 0.f, 4.f});

    ASSERT_TRUE(e->enemyInfoPanel);
    EXPECT_EQ(e->enemyInfoPanel->gameObject().parent(), s.w.Find("Canvas"));
    ASSERT_TRUE(e->progressHealthBar);
    EXPECT_EQ(e->health.progressBar.get(), e->progressHealthBar->gameObject().GetComponent<ProgressBar>());
    EXPECT_FLOAT_EQ(e->health.defence, 1.f);
    EXPECT_EQ(e->combo->mono.get(), e);
    EXPECT_FALSE(e->combo->comboNodeList.empty());
    EXPECT_EQ(e->player.get(), s.model);
    EXPECT_FLOAT_EQ(e->boundary.zMin, s.player->boundary.zMin);
    EXPECT_FALSE(e->shotBox);  // a melee kind has no long-range box
}

TEST(EnemyAiSetup, BossIsTougherAndWaitsSwitchedOff) {
    EnemyAiStage s;
    game::EnemyAi* boss = s.Spawn("Samurai_Boss", {3.f, 0.f, 4.f}, false);
    EXPECT_FALSE(boss->enabled);
    EXPECT_FALSE(boss->enemyInfoPanel);  // no set-up until it is switched on

    boss->enabled = true;
    // The set-up belongs to the first switched-on frame, so this step has to run before health and
    // panel can be checked.
    s.w.Step();
    EXPECT_FLOAT_EQ(boss->health.defence, 10.f);
    EXPECT_TRUE(boss->enemyInfoPanel);
}

TEST(EnemyAiSetup, EveryKindHasItsBoxesAndRegistersUnderItsName) {
    testing_world::World w;
    int shooters = 0, bosses = 0;
    for (const std::string& name : content::looks::EnemyKindNames()) {
        GameObject* t = w->resources().LoadTemplate("Prefabs/Enemy/Model/" + name);
        ASSERT_NE(t, nullptr) << name;
        // LoadTemplate() takes the bare kind name, but EnemyKind is asked with the name a spawned
        // copy carries, "(Clone)" included.
        std::string kind = name + "(Clone)";
        EXPECT_EQ(t->tag, "Enemy") << name;
        EXPECT_EQ(t->GetComponents<BoxCollider>().size(), 1u) << name;
        // The cast gives null when another component stands ahead of EnemyAi, so the order in
        // which a template gets its components is part of what is tested.
        auto* first = dynamic_cast<game::EnemyAi*>(t->components().front().get());
        ASSERT_NE(first, nullptr) << name << ": EnemyAi must come first";
        EXPECT_EQ(first->enabled, !game::EnemyKind::IsBoss(kind)) << name;
        Transform* hitted = t->transform().Find("HittedBox");
        ASSERT_NE(hitted, nullptr) << name;
        EXPECT_EQ(hitted->gameObject().tag, "Enemy");
        EXPECT_NE(hitted->gameObject().GetComponent<CapsuleCollider>(), nullptr);
        Transform* detect = t->transform().Find("DetectBox");
        ASSERT_NE(detect, nullptr) << name;
        EXPECT_NE(detect->gameObject().GetComponent<game::DetectBox>(), nullptr);
        bool shoots = t->transform().Find("ShotBox") != nullptr;
        EXPECT_EQ(shoots, game::EnemyKind::Shoots(kind)) << name;
        shooters += shoots;
        bosses += game::EnemyKind::IsBoss(kind);
    }
    // The loop only proves that templates and EnemyKind agree with each other, and an empty name
    // list would pass it. The totals catch both gaps; a new shooter or boss kind has to raise its
    // number here.
    EXPECT_EQ(shooters, 11);
    EXPECT_EQ(bosses, 11);
    EXPECT_NE(w->resources().LoadTemplate("Prefabs/Enemy/EnemyParent"), nullptr);
}

}  // namespace

#include "stages/enemy_ai_control.h"

namespace {

using namespace enemy_ai_test;

TEST(EnemyAiControlGroup, WakesOnlyTheNamedGroupsEnemies) {
    EnemyAiStage s;
    GameObject* group = s.w.Create("ClassEnemy");
    std::vector<game::EnemyAi*> members;
    for (float x : {2.f, 4.f}) {
        game::EnemyAi* e = s.Spawn("SchoolBoy_1_1", {x, 0.f, 4.f}, false);
        // EnemyAi sits on the model, and it is the model's body that goes under the group. The
        // enemies are therefore two levels below "ClassEnemy", and the wake-up must reach past the
        // direct children.
        e->gameObject().parent()->transform().SetParent(&group->transform(), true);
        members.push_back(e);
    }
    game::EnemyAi* outsider = s.Spawn("SchoolBoy_1_2", {-4.f, 0.f, 4.f}, false);

    game::EnemyAiControl control;
    control.EnableEnemy("ClassEnemy");
    for (auto* e : members) EXPECT_TRUE(e->enabled);
    EXPECT_FALSE(outsider->enabled);
    s.w.Step();
    EXPECT_TRUE(members[0]->enemyInfoPanel);  // set up at its first switched-on frame

    control.DisableEnemy("ClassEnemy");
    for (auto* e : members) EXPECT_FALSE(e->enabled);
    control.EnableEnemy("NoSuchGroup");  // nothing to wake
}

}  // namespace
