// The combo manager on a real stage: the play screen's player, its controllers and sounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/combat/combat_fixture.h"

using namespace combat_test;

TEST(ComboOnStage, APunchKeyOnAStagePerformsTheFirstNodeWithItsPulseAndSound) {
    testing_world::World w;
    ASSERT_TRUE(w.Boot("Stage 1"));
    w.Step(5);
    GameObject* managerObject = w.Find("ComboManager");
    ASSERT_NE(managerObject, nullptr);
    auto* combo = managerObject->GetComponent<game::ComboManager>();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->player);
    ASSERT_TRUE(combo->playerHitCollider);
    // Every always-present node finds its clip in the real controller.
    for (const auto* tree : {&combo->comboNodeList, &combo->comboNodeListRun, &combo->comboNodeListHold})
        for (const auto& node : *tree) EXPECT_TRUE(node->IsExistAnimation()) << node->animation;

    auto* probe = w.Create("Probe")->AddComponent<BoxProbe>();
    probe->box = combo->playerHitCollider;
    w->FlushAwake();
    // Both queues are emptied once the stage has settled, so the later takes hold only what
    // follows the key press.
    w.TakeLog();
    w->audio().TakeRequests();

    w.Press("j");
    w.Step();
    auto lines = w.TakeLog();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "실행노드 1"), lines.end());
    // The node is logged in the step that takes the key, while the animator's state is read one
    // step later.
    w.Step();
    EXPECT_TRUE(combo->playerAnimator->IsName("tavi_punch_1"));
    EXPECT_EQ(combo->damage, game::ComboManager::DAMAGE_NORMAL_1);
    // Half a second leaves room for the punch to strike. One pulse and one step on mean that a
    // single key press opens the hit box once, for a single step.
    w.StepSeconds(0.5);
    EXPECT_EQ(probe->pulses, 1);
    EXPECT_EQ(probe->stepsOn, 1);
    bool attackSound = false;
    // Other sounds may be queued too, so the flag gathers over all requests, and the clip pointer
    // is tested before its name is read.
    for (const auto& r : w->audio().TakeRequests())
        attackSound |= r.clip && r.clip->name == "Sound/Effect/Attack4" && r.volume == 0.1f;
    EXPECT_TRUE(attackSound);
}
