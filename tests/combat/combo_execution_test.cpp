// Performing nodes: the chain gates, turning, attack-box pulses, sounds, the input window,
// cancels, punches in a hold and the throw.
#include <gtest/gtest.h>

#include "tests/combat/combat_fixture.h"

using namespace combat_test;
using game::ComboManager;
using STATE = game::ComboManager::STATE;

TEST(ComboExecution, TheSecondMoveNeedsTheFirstToHaveLanded) {
    CombatStage s;
    s.Key("j");
    s.Seconds(0.2);
    s.Key("j");  // missed: node 11 is refused, the chain stays at 1
    EXPECT_EQ(s.Read().performed, std::vector<int>{1});
    EXPECT_EQ(s.combo->preNode, 1);

    s.combo->isHit = true;
    s.Key("j");
    EXPECT_EQ(s.Performed(), std::vector<int>{11});
    s.Frames(1);
    EXPECT_TRUE(s.animator->IsName("ho_hook_left_A"));
}

TEST(ComboExecution, AfterAMissedMoveTheWindowClosesAndTheNextPunchStartsAgain) {
    CombatStage s;
    s.Key("j");
    s.Seconds(0.2);
    s.Key("j");
    s.Seconds(0.5);  // node 1's window: 0.1 s + 0.5 s
    auto moves = s.Read();
    EXPECT_EQ(moves.performed, std::vector<int>{1});
    EXPECT_NE(std::find(moves.lines.begin(), moves.lines.end(), "콤보 종료"), moves.lines.end());
    EXPECT_EQ(s.combo->preNode, 0);
    s.Key("j");
    EXPECT_EQ(s.Performed(), std::vector<int>{1});

    // Standing again before the window closes, with no hit, also starts over.
    CombatStage t;
    t.Key("j");
    t.Seconds(0.45);
    ASSERT_TRUE(t.animator->IsName("WAIT00"));
    ASSERT_TRUE(t.combo->isCancelComboStart);
    t.Key("j");
    EXPECT_EQ(t.Performed(), (std::vector<int>{1, 1}));
}

TEST(ComboExecution, ThirdAndLaterMovesFollowWithoutAHit) {
    CombatStage s;
    s.Key("j");
    s.combo->isHit = true;
    s.Seconds(0.2);
    s.Key("j");
    s.combo->isHit = false;  // the second punch missed
    s.Seconds(0.2);
    s.Key("j");
    s.Seconds(0.2);
    // Back, forward, punch: punch_smash. During a move the history is flattened to the way the
    // player now faces, so an old turn left in it does not matter.
    s.Face({1, -1, -1}, 90.f);
    s.Keys({"a", "d", "j"});
    EXPECT_EQ(s.Performed(), (std::vector<int>{1, 11, 111, 1117}));
    EXPECT_EQ(s.pad->direction, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(s.combo->damageType, ComboManager::DAMAGE3);
    EXPECT_EQ(s.combo->damage, ComboManager::DAMAGE_CONTINUE_1);
}

TEST(ComboExecution, ANewChainCannotStartInTheMiddleOfAnotherAnimation) {
    CombatStage s;
    s.Stand("tavi_throw");
    s.Key("j");
    auto moves = s.Read();
    EXPECT_EQ(moves.candidates, std::vector<int>{1});
    EXPECT_TRUE(moves.performed.empty());
    for (const char* rest : {"walk", "run", "hold"}) {
        CombatStage t;
        t.Stand(rest);
        t.Key("k");
        EXPECT_EQ(t.Performed(), std::vector<int>{2}) << rest;
    }
}

TEST(ComboExecution, ACommandEnteredFacingTheOtherWayTurnsThePlayerFirst) {
    struct Case {
        std::array<int, 3> history;
        float yaw;
        std::vector<std::string> keys;
        float after;
    };
    const std::vector<Case> cases{
        {{-1, -1, 1}, 270.f, {"d", "d", "k"}, 90.f},  // kick_hook to the right while facing left
        {{1, 1, -1}, 90.f, {"a", "a", "k"}, 270.f},
        {{-1, -1, 1}, 45.f, {"d", "d", "k"}, 45.f},   // only exact facings turn
        {{1, 1, 1}, 90.f, {"k"}, 90.f},
    };
    for (const auto& c : cases) {
        CombatStage s(Purchases().Normal({6}));
        s.Face(c.history, c.yaw);
        for (const auto& key : c.keys) s.Key(key);
        EXPECT_EQ(s.Performed().size(), 1u);
        EXPECT_EQ(s.yaw(), c.after) << "from " << c.yaw;
    }
}

TEST(ComboExecution, ANodeWithoutItsParentIsInTheTreeButOutOfReach) {
    CombatStage s(Purchases().Normal({121}));
    s.Key("j");
    s.combo->isHit = true;
    s.Seconds(0.2);
    s.Key("k");  // node 12 was not bought: the chain stays at 1
    s.Seconds(0.05);
    s.Key("j");
    auto moves = s.Read();
    EXPECT_EQ(moves.candidates, (std::vector<int>{1, 12, 11}));
    EXPECT_EQ(moves.performed, (std::vector<int>{1, 11}));
}

TEST(ComboExecution, EachMovePulsesItsAttackBoxOnePhysicsStepPerScheduleEntry) {
    struct Case {
        std::set<std::string> missingClips;
        int pulses;
        const char* playing;  // the model's state just after the press
    };
    const std::vector<Case> cases{
        {{}, 1, "tavi_punch_1"},
        {{"tavi_punch_1"}, 0, "WAIT00"},  // a silent node: no animation, no pulse
    };
    for (const auto& c : cases) {
        CombatStage s({}, c.missingClips);
        s.Key("j");
        EXPECT_EQ(s.Performed(), std::vector<int>{1});
        s.Frames(1);
        EXPECT_TRUE(s.animator->IsName(c.playing));
        s.Seconds(1.0);
        EXPECT_EQ(s.probe->pulses, c.pulses);
        EXPECT_EQ(s.probe->stepsOn, c.pulses);
        EXPECT_FALSE(s.box->enabled);
    }

    // Punch ×3, punch_smash: four pulses, the first 0.1 s after the move starts.
    CombatStage s;
    s.Key("j");
    s.combo->isHit = true;
    for (int i = 0; i < 2; ++i) {
        s.Seconds(0.2);
        s.Key("j");
    }
    s.Seconds(0.2);
    s.Keys({"a", "d"});
    const int before = s.probe->pulses;
    s.Key("j");
    ASSERT_EQ(s.Performed().back(), 1117);
    s.Seconds(0.08);
    EXPECT_EQ(s.probe->pulses, before);
    s.Seconds(1.0);
    EXPECT_EQ(s.probe->pulses, before + 4);
}

TEST(ComboExecution, MovesPlayTheirSoundsOnTheModel) {
    CombatStage s(Purchases().Hold({3}));
    s.Key("j");
    s.combo->isHit = true;
    for (int i = 0; i < 3; ++i) {
        s.Seconds(0.2);
        s.Key("j");
    }
    ASSERT_EQ(s.Performed(), (std::vector<int>{1, 11, 111, 1111}));
    s.Seconds(1.0);
    s.Hold();
    s.Keys({"s", "d", "j"});  // waryugen in the hold
    ASSERT_EQ(s.Performed(), std::vector<int>{3});

    std::vector<std::pair<std::string, float>> played;
    for (const auto& r : s.w->audio().TakeRequests())
        if (r.clip) played.emplace_back(r.clip->name, r.volume);
    EXPECT_EQ(played, (std::vector<std::pair<std::string, float>>{
                          {"Sound/Effect/Attack4", 0.1f}, {"Sound/Voice/Attack1", 0.05f}, {"Sound/Voice/Attack3", 0.05f}}));
}

TEST(ComboExecution, ALongWindowKeepsTheComboOpenUntilItEnds) {
    CombatStage s(Purchases().Normal({11171}));
    s.Key("j");
    s.combo->isHit = true;
    for (int i = 0; i < 2; ++i) {
        s.Seconds(0.2);
        s.Key("j");
    }
    s.Seconds(0.2);
    s.Keys({"a", "d", "j"});
    s.Seconds(0.2);
    s.Key("j");
    ASSERT_EQ(s.Performed(), (std::vector<int>{1, 11, 111, 1117, 11171}));
    // 1.0 s until the next input is accepted, then a 5.5 s window.
    s.Seconds(0.95);
    EXPECT_FALSE(s.combo->isCommandInputTime);
    s.Seconds(0.1);
    EXPECT_TRUE(s.combo->isCommandInputTime);
    s.Seconds(6.4 - 1.05);
    EXPECT_EQ(s.combo->preNode, 11171);
    EXPECT_TRUE(s.combo->isCancelComboStart);
    s.Seconds(0.2);
    EXPECT_EQ(s.combo->preNode, 0);
    EXPECT_FALSE(s.combo->isCancelComboStart);
}

TEST(ComboExecution, WithTheStickPushedTheFirstPunchOfAHoldThrows) {
    struct Case {
        float stick, yaw;
        bool thrown;
        float direction;
        bool isMove;
        float yawAfter;
    };
    const std::vector<Case> cases{
        {1.f, 90.f, true, 1.f, true, 90.f},
        {1.f, 270.f, true, 1.f, false, 90.f},
        {-1.f, 270.f, true, -1.f, true, 270.f},
        {-1.f, 90.f, true, -1.f, false, 270.f},
        {0.f, 90.f, false, 0.f, false, 90.f},  // stick neutral: the first hold punch
    };
    for (const auto& c : cases) {
        CombatStage s;
        std::vector<std::pair<float, bool>> throws;
        s.combo->onThrow.Add([&throws](float d, bool move) { throws.emplace_back(d, move); });
        s.Face({1, 1, 1}, c.yaw);
        s.w.Axis(c.stick, 0);
        s.Hold();
        s.Key("j");
        s.Frames(1);
        EXPECT_EQ(s.yaw(), c.yawAfter);
        if (c.thrown) {
            EXPECT_EQ(throws, (std::vector<std::pair<float, bool>>{{c.direction, c.isMove}}));
            EXPECT_TRUE(s.Performed().empty());
            EXPECT_TRUE(s.animator->IsName("tavi_throw"));
            EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
            EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
            EXPECT_EQ(s.combo->holdPunchCount, 0);
        } else {
            EXPECT_TRUE(throws.empty());
            EXPECT_EQ(s.Performed(), std::vector<int>{1});
            EXPECT_TRUE(s.animator->IsName("bp_hook_right_A"));
            EXPECT_EQ(s.combo->playerState, STATE::HOLD);
            EXPECT_EQ(s.combo->holdPunchCount, 1);
        }
    }
}

TEST(ComboExecution, TheFourthPunchOfAHoldCompletesTheSeries) {
    CombatStage s;
    s.Hold();
    for (int punch = 1; punch <= 4; ++punch) {
        s.Key(punch == 3 ? "k" : "j");
        EXPECT_EQ(s.Performed().size(), 1u) << punch;
        EXPECT_EQ(s.combo->holdPunchCount, punch);
        EXPECT_TRUE(s.combo->isHoldPunching);
        EXPECT_EQ(s.player->isHoldPunchComplete, punch == 4) << punch;
        s.Seconds(0.6);
        s.Key("j");  // inside the window a second-level punch is refused and not counted
        EXPECT_EQ(s.combo->holdPunchCount, punch);
        s.Seconds(0.5);  // the window closes; hold punching keeps the hold
        EXPECT_EQ(s.combo->comboState, STATE::HOLD);
        EXPECT_EQ(s.combo->playerState, STATE::HOLD);
        s.Stand("hold");
    }
    s.animator->SetBool("isHold", true);
    s.combo->CompleteHoldPunch();
    EXPECT_EQ(s.combo->holdPunchCount, 0);
    EXPECT_FALSE(s.combo->isHoldPunching);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    EXPECT_FALSE(s.animator->GetBool("isHold"));
}

TEST(ComboExecution, TheSpecialMoveInAHoldLeavesTheHoldButKeepsTheHoldTree) {
    struct Step {
        const char* key;
        int node;
        const char* model;
        const char* body;  // the body's state just after the move starts
        int pulses;        // the move's whole schedule
        ComboManager::DAMAGE_TYPE type;
        float damage;
    };
    const float C1 = ComboManager::DAMAGE_CONTINUE_1, C2 = ComboManager::DAMAGE_CONTINUE_2;
    const std::vector<std::vector<Step>> chains{
        {{"j", 31, "RISING_P", "Waryugen", 6, ComboManager::DAMAGE3, C1},
         {"k", 312, "SAMK", "Idle", 1, ComboManager::DAMAGE1, ComboManager::DAMAGE_NORMAL_1}},
        {{"k", 32, "tavi_kick_3", "KickWing", 9, ComboManager::DAMAGE4, C2},
         {"k", 322, "SAMK", "RunPunch", 1, ComboManager::DAMAGE1, ComboManager::DAMAGE_NORMAL_1}},
    };
    for (const auto& chain : chains) {
        CombatStage s(Purchases().Hold({3, 31, 32, 312, 322}));
        s.Hold();
        s.Keys({"s", "d", "j"});
        EXPECT_EQ(s.Performed(), std::vector<int>{3});
        EXPECT_TRUE(s.player->isSolveHold);
        EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
        EXPECT_EQ(s.combo->comboState, STATE::HOLD);
        EXPECT_EQ(s.combo->holdPunchCount, 0);
        EXPECT_EQ(s.combo->damage, C2);
        s.Seconds(2.4);  // a follow-up is accepted 2.5 s after the special move starts
        EXPECT_FALSE(s.combo->isCommandInputTime);
        s.Seconds(1.6);  // inside its 4.0 s window
        EXPECT_EQ(s.probe->pulses, 40);
        EXPECT_EQ(s.probe->stepsOn, 40);

        s.combo->isHit = true;  // the special move landed: the second move may follow
        int pulsed = s.probe->pulses;
        for (const Step& step : chain) {
            s.Key(step.key);
            EXPECT_EQ(s.Performed(), std::vector<int>{step.node});
            s.Frames(1);
            EXPECT_TRUE(s.animator->IsName(step.model)) << step.node;
            EXPECT_TRUE(s.bodyAnimator->IsName(step.body)) << step.node;
            EXPECT_EQ(s.combo->damageType, step.type) << step.node;
            EXPECT_EQ(s.combo->damage, step.damage) << step.node;
            EXPECT_EQ(s.combo->comboState, STATE::HOLD) << step.node;
            s.Seconds(1.0);  // the follow-up's input time; the schedule is over by then
            EXPECT_EQ(s.probe->pulses, pulsed + step.pulses) << step.node;
            pulsed = s.probe->pulses;
        }
        s.Seconds(0.5);  // the last window closes: no hold punching, so the hold is over
        EXPECT_EQ(s.combo->preNode, 0);
        EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
        EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
    }
}

TEST(ComboExecution, OnlyAPunchWithNoChainInProgressThrows) {
    CombatStage s;
    int throws = 0;
    s.combo->onThrow.Add([&throws](float, bool) { ++throws; });
    s.w.Axis(1, 0);
    s.Hold();
    s.Key("k");  // a kick with the stick pushed is a hold kick
    EXPECT_EQ(s.Performed(), std::vector<int>{2});
    EXPECT_EQ(throws, 0);
    s.combo->isHit = true;
    s.Stand("hold");
    s.Seconds(0.5);  // the hold kick's window is open: a chain is in progress
    s.Key("j");
    EXPECT_EQ(s.Candidates(), std::vector<int>{21});
    EXPECT_EQ(throws, 0);
    EXPECT_EQ(s.combo->playerState, STATE::HOLD);
    s.Seconds(0.6);  // the window closed; the hold goes on while hold punching
    ASSERT_EQ(s.combo->preNode, 0);
    ASSERT_EQ(s.combo->playerState, STATE::HOLD);
    s.Key("j");
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(s.combo->playerState, STATE::NORMAL);
}

TEST(ComboExecution, CancellingTheHitBoxStopsEveryPulseInFlightButNotTheTimers) {
    CombatStage s(Purchases().Hold({3}));
    s.Hold();
    s.Keys({"s", "d", "j"});
    s.Seconds(0.5);
    const int pulsed = s.probe->pulses;
    ASSERT_GT(pulsed, 0);
    ASSERT_LT(pulsed, 40);
    s.combo->CancelHitCollider();
    s.Seconds(3.0);
    EXPECT_EQ(s.probe->pulses, pulsed);

    // Punch_smash's four pulses outlast its 0.1 s input time: a follow-up started before they
    // end does not shelter them from the cancel.
    CombatStage r(Purchases().Normal({11172}));
    r.Key("j");
    r.combo->isHit = true;
    for (int i = 0; i < 2; ++i) {
        r.Seconds(0.2);
        r.Key("j");
    }
    r.Seconds(0.2);
    r.Keys({"a", "d", "j"});
    r.Seconds(0.12);
    r.Key("k");
    ASSERT_EQ(r.Performed(), (std::vector<int>{1, 11, 111, 1117, 11172}));
    r.combo->CancelHitCollider();
    const int before = r.probe->pulses;
    r.Seconds(1.0);
    EXPECT_EQ(r.probe->pulses, before);

    // The command time-out still runs: a command prepared before the cancel is forgotten.
    CombatStage t;
    t.Key("j");
    t.Seconds(1.0);
    t.Keys({"s", "d"});
    t.combo->CancelHitCollider();
    t.Seconds(0.35);
    t.Key("j");
    EXPECT_EQ(t.Candidates(), (std::vector<int>{1, 1}));

    // And so does the run-tap reset: a lone tap after the cancel does not run.
    CombatStage u;
    u.Key("j");
    u.Seconds(1.0);
    u.Key("d");
    u.combo->CancelHitCollider();
    u.Seconds(0.3);
    u.Key("d");
    EXPECT_EQ(u.combo->playerState, STATE::NORMAL);
}

TEST(ComboExecution, CancelComboEndsTheChainButLeavesTheStates) {
    CombatStage s;
    s.Key("j");
    s.combo->isHit = true;
    s.combo->comboState = s.combo->playerState = STATE::HOLD;
    s.combo->isCommandInputTime = false;
    s.combo->CancelCombo();
    EXPECT_EQ(s.combo->preNode, 0);
    EXPECT_FALSE(s.combo->isHit);
    EXPECT_FALSE(s.combo->isCancelComboStart);
    EXPECT_EQ(s.combo->playerState, STATE::HOLD);
    EXPECT_FALSE(s.combo->isCommandInputTime);
}

TEST(ComboExecution, TheTwinWindowTimerOpensAndEndsTheChainFromTheMovesStart) {
    CombatStage s;
    s.Key("j");
    s.combo->comboState = STATE::RUN;
    s.combo->StartRoutine(s.combo->SetCancelCombo(s.animator, 0.1f, 0.5f));
    EXPECT_FALSE(s.combo->isCommandInputTime);
    s.Seconds(0.15);
    EXPECT_TRUE(s.combo->isCommandInputTime);
    EXPECT_EQ(s.combo->preNode, 1);
    s.Seconds(0.4);
    EXPECT_EQ(s.combo->preNode, 0);
    EXPECT_EQ(s.combo->comboState, STATE::NORMAL);
    auto lines = s.Log();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "입력 가능 시작:0.1 입력 종료:0.5"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "캔슬0.5"), lines.end());
}

TEST(ComboExecution, DiagnosticsAndInspection) {
    CombatStage s;
    s.Key("j");
    s.w->input().BeginFrame();
    s.w->input().SetMouseButton(0, true);
    s.w->Frame();
    auto lines = s.Log();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "이전노드0 현재노드1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "실행노드 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PreNode:1  NowNode:1  (콤보 종료 후 0 이어야함)"), lines.end());

    s.w.Axis(-1, 0);
    s.Seconds(0.5);  // back in "WAIT00"
    s.Face({-1, -1, -1}, 270.f);
    s.Keys({"a", "a"});
    Inspector out;
    s.combo->Inspect(out);
    for (const char* field : {"\"comboState\":\"RUN\"", "\"playerState\":\"RUN\"", "\"damageType\":\"DAMAGE1\"",
                              "\"preNode\":0", "\"inputDirection\":-1", "\"isRightRun\":false"})
        EXPECT_NE(out.Json().find(field), std::string::npos) << field << " in " << out.Json();
}
