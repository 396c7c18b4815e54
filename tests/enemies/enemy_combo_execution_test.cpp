// Performing the enemy's moves: the chain gates, the move itself (animation, body animation,
// sound, pulses, damage) and the reset that ends the chain after its latest move began.
#include <gtest/gtest.h>

#include "core/combat_constants.h"
#include "tests/enemies/enemy_fixture.h"

using namespace enemy_test;
using game::EnemyComboManager;
using STATE = game::EnemyComboManager::STATE;

// A try works out nowNode as preNode * 10 plus the skill number: after 1, a punch gives 11 and a
// kick 12. A refused try still writes nowNode, but preNode, the last move really begun, stays as
// it was.
TEST(EnemyComboExecution, EachTryIsGatedByTheLevelOfItsNode) {
    struct Case {
        const char* name;
        const char* kind;
        int preNode;
        bool isHit;
        const char* pose;  // the model's state at the try
        const char* skill;
        int nowNode;
        bool starts;
    };
    // The first level asks for a resting pose: standing, walking, running or held. The second asks
    // for a landed hit instead, so it is refused from "WAIT00" after a miss yet starts in
    // mid-"Jab" after a hit. The third asks for neither.
    const Case cases[] = {
        {"first from standing", "SchoolGirl_2_2(Clone)", 0, false, "WAIT00", "kick", 2, true},
        {"first from walking", "SchoolGirl_2_2(Clone)", 0, false, "walk", "punch", 1, true},
        {"first from running", "SchoolGirl_2_2(Clone)", 0, false, "run", "punch", 1, true},
        {"first while held", "SchoolGirl_2_2(Clone)", 0, false, "hold", "punch", 1, true},
        {"first while hurt", "SchoolGirl_2_2(Clone)", 0, false, "damage_1", "punch", 1, false},
        {"first mid-move", "SchoolGirl_2_2(Clone)", 0, false, "Jab", "punch", 1, false},
        {"second after a miss", "SchoolGirl_2_2(Clone)", 1, false, "WAIT00", "kick", 12, false},
        {"second after a hit", "SchoolGirl_2_2(Clone)", 1, true, "Jab", "punch", 11, true},
        {"third without a test", "TeacherMan_Boss(Clone)", 11, false, "ho_hook_left_A", "punch", 111, true},
    };
    for (const auto& c : cases) {
        EnemyStage s(c.kind);
        s.Stand(c.pose);
        EnemyComboManager& m = s.combo();
        // Writing preNode and isHit directly puts the chain at the wanted level without playing
        // the earlier moves, so a case depends on nothing but its own row.
        m.preNode = c.preNode;
        m.isHit = c.isHit;
        s.Try(c.skill);
        EXPECT_EQ(m.nowNode, c.nowNode) << c.name;
        EXPECT_EQ(m.preNode, c.starts ? c.nowNode : c.preNode) << c.name;
        EXPECT_EQ(m.isComboProcessing, c.starts) << c.name;
        EXPECT_EQ(m.comboNode != nullptr, c.starts) << c.name;
        EXPECT_EQ(static_cast<bool>(m.cancelComboRoutine), c.starts) << c.name;
    }
}

TEST(EnemyComboExecution, ATryPastTheChainOrWithoutASkillStartsNothing) {
    EnemyStage s("SchoolGirl_2_2(Clone)");
    EnemyComboManager& m = s.combo();
    m.preNode = 11;
    // Set to HOLD so that the return to NORMAL below is visible. The try gets through the
    // third-level gate, which is why the flags change although no row is found and preNode stays
    // 11.
    m.comboState = STATE::HOLD;
    s.Try("punch");  // 111: no such row
    EXPECT_EQ(m.nowNode, 111);
    EXPECT_EQ(m.preNode, 11);
    EXPECT_TRUE(m.isComboProcessing);
    EXPECT_EQ(m.comboNode, nullptr);
    EXPECT_EQ(m.comboState, STATE::NORMAL);

    // A word with no skill number: 0 at the first level, which no table holds.
    EnemyStage t("SchoolGirl_2_2(Clone)");
    t.Try("jump");
    EXPECT_EQ(t.combo().nowNode, 0);
    EXPECT_EQ(t.combo().comboNode, nullptr);
    // Cleared by hand, as otherwise the check below could not tell whether the empty try had set
    // it.
    t.combo().isCommandInputTime = false;
    t.Try("");  // no skill at all: only the resting pose is noted
    EXPECT_TRUE(t.combo().isCommandInputTime);
    EXPECT_EQ(t.w->audio().History().size(), 0u);
}

TEST(EnemyComboExecution, AMovePlaysOnModelAndBodyWithItsSoundDamageAndPulses) {
    EnemyStage s("SchoolGirl_4_1(Clone)");  // "ScrewKick" with "Rush", pulses [0, 0.1, 0.1], C1
    s.Try("punch");
    const auto requests = s.w->audio().TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].clip->name, "Sound/Effect/Attack1");
    EXPECT_FLOAT_EQ(requests[0].volume, 0.1f);
    EXPECT_EQ(s.combo().damage, game::CombatConstants::DAMAGE_CONTINUE_1);
    EXPECT_EQ(s.combo().damageType, 1);
    s.Frames(1);
    EXPECT_TRUE(s.animator->IsName("ScrewKick"));
    EXPECT_TRUE(s.bodyAnimator->IsName("Rush"));
    // The pulse times are waits, each counted from the pulse before, so [0, 0.1, 0.1] fires at
    // about 0, 0.1 and 0.2 s. Half a second covers them all, and stepsOn equal to pulses means
    // that the box was on for a single counted step per pulse.
    s.Seconds(0.5);
    EXPECT_EQ(s.probe->pulses, 3);
    EXPECT_EQ(s.probe->stepsOn, 3);
    EXPECT_FALSE(s.box->enabled);

    // Each kind's own attack sound; kinds without one play nothing.
    struct Case {
        const char* kind;
        const char* clip;
        float volume;
    };
    const Case cases[] = {
        {"SchoolBoy_2_1(Clone)", "Sound/Effect/AttackSword3", 0.1f},
        {"Kobold_1_1(Clone)", "Sound/Effect/AttackSword1", 0.3f},
        {"Samurai_1_1(Clone)", "Sound/Effect/AttackSword1", 0.1f},
        {"Samurai_Boss(Clone)", "Sound/Effect/Attack1", 0.1f},
        {"Mage_1_1(Clone)", "Sound/Effect/AttackSword2", 0.1f},
        {"KnifeMan_1_2(Clone)", "Sound/Effect/AttackKnife1", 0.1f},
        {"ryu2", nullptr, 0},
        {"Robot Brax(Clone)", nullptr, 0},
    };
    for (const auto& c : cases) {
        EnemyStage t(c.kind);
        t.Try("kick");
        // Proves that the kick really began; without it a refused try would pass as a kind that
        // has no sound.
        ASSERT_EQ(t.combo().preNode, 2) << c.kind;
        const auto played = t.w->audio().TakeRequests();
        if (!c.clip) {
            EXPECT_TRUE(played.empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.kind;
        EXPECT_EQ(played[0].clip->name, c.clip) << c.kind;
        EXPECT_FLOAT_EQ(played[0].volume, c.volume) << c.kind;
    }
}

TEST(EnemyComboExecution, ASilentRowKeepsTheChainGoingButNeverPulses) {
    // With "Jab" listed here the punch finds no animation to play: the model stays in "WAIT00",
    // while the node still counts as begun.
    EnemyStage s("SchoolGirl_2_2(Clone)", {"Jab"});
    s.Try("punch");
    EXPECT_EQ(s.combo().preNode, 1);
    s.Frames(1);
    EXPECT_TRUE(s.animator->IsName("WAIT00"));
    // No pulse comes from the silent move, so nothing could land; the hit is set by hand to open
    // the second-level gate for 11.
    s.combo().isHit = true;
    s.Seconds(0.4);
    s.Try("punch");
    EXPECT_EQ(s.combo().preNode, 11);
    s.Seconds(0.4);
    EXPECT_EQ(s.probe->pulses, 1);  // only "Hikick"'s
}

TEST(EnemyComboExecution, StoppingTheColliderRoutinesCancelsPulsesStillToCome) {
    EnemyStage s("Robot Brax(Clone)");  // "kyo_punch_1": pulses [0, 0.1, 0.1]
    s.Try("punch");
    EXPECT_EQ(s.combo().colliderRoutineList.size(), 1u);  // the other nodes' routines ended at once
    // Long enough for the pulse due at 0 and too short for the one 0.1 s later, so the cancel
    // falls between two pulses.
    s.Frames(2);
    ASSERT_EQ(s.probe->pulses, 1);
    s.combo().CancelColliderRoutines();
    s.Seconds(0.5);
    EXPECT_EQ(s.probe->pulses, 1);
    EXPECT_FALSE(s.box->enabled);
    s.combo().CancelColliderRoutines();  // ended routines: nothing happens

    // The routines run on the owner: they end with it.
    EnemyStage t("Robot Brax(Clone)");
    t.Try("punch");
    t.Frames(2);
    // The body goes between the first pulse and the second; a count still at 1 half a second later
    // shows that the routine ended early instead of running out.
    t.w->Destroy(t.body);
    t.Seconds(0.5);
    EXPECT_EQ(t.probe->pulses, 1);
}

// Two moves 0.4 s apart: the chain ends 2 s after the second began, not the first.
TEST(EnemyComboExecution, AChainThatLandsResetsTwoSecondsAfterItsLatestMove) {
    EnemyStage s("SchoolGirl_2_2(Clone)");
    EnemyComboManager& m = s.combo();
    const double t0 = s.Time();
    s.Try("punch");  // "Jab", lands
    // Stands in for a landed contact. Without it the second punch would be refused and there would
    // be no later move to count from.
    m.isHit = true;
    s.Seconds(0.4);
    s.Try("punch");  // "Hikick"
    ASSERT_EQ(m.preNode, 11);
    s.Frames(1);
    EXPECT_TRUE(s.animator->IsName("Hikick"));
    EXPECT_FALSE(m.isCommandInputTime);  // its first 0.3 s
    s.Seconds(0.4);
    EXPECT_TRUE(m.isCommandInputTime);
    s.Try("punch");  // 111: no row, the chain waits
    EXPECT_EQ(m.preNode, 11);
    while (s.Time() - t0 < 2.3) s.Frames(1);
    // The first move's own reset would have come at about 2.0 s. The second move began at about
    // 0.4 s, so the chain must still stand at 2.3 s and be gone by 2.45 s, on either side of the
    // expected 2.4 s.
    EXPECT_EQ(m.preNode, 11) << "reset by the first move's routine";
    EXPECT_TRUE(m.isHit);
    while (s.Time() - t0 < 2.45) s.Frames(1);
    EXPECT_EQ(m.preNode, 0);
    EXPECT_EQ(m.nowNode, 0);
    EXPECT_FALSE(m.isHit);
    EXPECT_FALSE(m.isComboProcessing);
    // The reset empties its own handle too, so a finished chain leaves the manager as it was
    // before the first move.
    EXPECT_FALSE(m.cancelComboRoutine);
    s.Try("kick");
    EXPECT_EQ(m.preNode, 2);
}

TEST(EnemyComboExecution, AfterAMissEveryTryIsRefusedUntilTheChainResets) {
    EnemyStage s("SchoolGirl_2_2(Clone)");
    EnemyComboManager& m = s.combo();
    const double t0 = s.Time();
    s.Try("punch");
    std::vector<int> tried;
    for (const char* skill : {"punch", "kick", "punch", "kick"}) {
        s.Seconds(0.4);
        s.Try(skill);
        tried.push_back(m.nowNode);
        EXPECT_EQ(m.preNode, 1);
    }
    // preNode stays 1 throughout, so each number is built from 1 again (1 * 10 + 1, then 1 * 10 +
    // 2) and the refused tries never stack up to 111.
    EXPECT_EQ(tried, (std::vector<int>{11, 12, 11, 12}));
    while (s.Time() - t0 < 2.05) s.Frames(1);
    // The tries at about 0.4, 0.8, 1.2 and 1.6 s do not put the reset off: it comes 2 s after the
    // only move that began.
    EXPECT_EQ(m.preNode, 0);
    s.Try("kick");
    EXPECT_EQ(m.preNode, 2);
}

TEST(EnemyComboExecution, ARowWithoutTimesResetsAtOnceSoEveryAttackIsAFirstMove) {
    for (const char* kind : {"Zombie_1_1(Clone)", "RushMan_1_1(Clone)", "Cow_1_1(Clone)", "Skeleton_1_1(Clone)"}) {
        EnemyStage s(kind);
        s.Try("punch");
        ASSERT_EQ(s.combo().preNode, 1) << kind;
        // Opens the second-level gate on purpose. If the chain were still alive, the next punch
        // would be 11; it is 1 because the reset has already put preNode back to 0.
        s.combo().isHit = true;
        s.Frames(2);
        EXPECT_EQ(s.combo().preNode, 0) << kind;
        EXPECT_FALSE(s.combo().isHit) << kind;
        // The next punch is a first move again and needs a resting pose, so the move being played
        // has to end first.
        s.Seconds(kMoveLength);
        s.Try("punch");
        EXPECT_EQ(s.combo().nowNode, 1) << kind;
        EXPECT_EQ(s.combo().preNode, 1) << kind;
    }
}

// A cancel ends the chain now but leaves its reset running, which then cuts short a chain begun
// since.
TEST(EnemyComboExecution, AnOldResetStillEndsAChainBegunAfterACancel) {
    EnemyStage s("SchoolGirl_2_2(Clone)");
    EnemyComboManager& m = s.combo();
    const double t0 = s.Time();
    s.Try("punch");
    m.isHit = true;
    s.Seconds(0.3);
    m.CancelCombo();
    EXPECT_EQ(m.preNode, 0);
    EXPECT_FALSE(m.isHit);
    EXPECT_FALSE(m.isComboProcessing);
    // The handle is empty although the routine behind it still runs, so an empty
    // cancelComboRoutine does not mean that no reset is on its way.
    EXPECT_FALSE(m.cancelComboRoutine);
    s.Seconds(kMoveLength);
    s.Try("kick");  // a new chain at about 0.9 s; its own reset would come at about 2.9 s
    ASSERT_EQ(m.preNode, 2);
    while (s.Time() - t0 < 2.05) s.Frames(1);
    // This is the punch's reset, due 2 s after t0. It ends the kick's chain little more than a
    // second after that chain began.
    EXPECT_EQ(m.preNode, 0);
}
