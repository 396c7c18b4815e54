// The combo shop's demonstrator on a hand-made arena: the pages, the timing of the repeated
// demonstration, the hold page, and the target's reactions to its attack box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animator.h"
#include "shops/enemy_ai_shop.h"
#include "shops/player_shop.h"
#include "tests/world.h"

using testing_world::World;

namespace {

// The demonstrator (under a body with the parent controller) and a practice target with its
// hurt box; nothing else.
struct Arena {
    Arena() {
        body = w.Create("PlayerShopParent");
        body->AddComponent<engine::Animator>(w->resources().LoadController("Controllers/Player/Parent"));
        model = w.Create("PlayerShop", body);
        animator = model->AddComponent<engine::Animator>(w->resources().LoadController("Controllers/Player/Shop"));
        box = model->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->enabled = false;
        demo = model->AddComponent<game::PlayerShop>();
        demo->onShowComboState.Add([this](const std::string& s) { stateWords.push_back(s); });
        demo->onShowSkill.Add([this] { ++showSkill; });

        target = w.Create("PracticeTarget");
        target->transform().localPosition = {50.f, 0.f, 0.f};  // out of reach: tests strike by hand
        targetAnimator = target->AddComponent<engine::Animator>(w->resources().LoadController("Controllers/Enemy/Model"));
        ai = target->AddComponent<game::EnemyAiShop>();
        engine::GameObject* hurt = w.Create("HittedBox", target);
        hurt->tag = "Enemy";
        hurtBox = hurt->AddComponent<engine::BoxCollider>();
        hurtBox->isTrigger = true;
        w.Step();
    }

    // Steps until the demonstrator performs `count` moves: the frame of each and its node.
    std::vector<std::pair<int, int>> Watch(int count, int maxFrames) {
        std::vector<std::pair<int, int>> moves;
        int frame = 0;
        auto& c = demo->combo();
        auto note = [&](int) { moves.emplace_back(frame, c.nowNode); };
        // Every node hears every move; one listener per tree is enough.
        std::vector<engine::Event<int>*> trees{&c.onComboPlayerAnimation, &c.onComboPlayerAnimationRun,
                                               &c.onComboPlayerAnimationHold};
        std::vector<engine::EventToken> subscriptions;
        for (auto* tree : trees) subscriptions.push_back(tree->Add(note));
        for (frame = 1; frame <= maxFrames && static_cast<int>(moves.size()) < count; ++frame) w.Step();
        for (size_t i = 0; i < trees.size(); ++i) trees[i]->Remove(subscriptions[i]);
        return moves;
    }

    World w;
    engine::GameObject *body, *model, *target;
    engine::Animator *animator, *targetAnimator;
    engine::BoxCollider *box, *hurtBox;
    game::PlayerShop* demo;
    game::EnemyAiShop* ai;
    std::vector<std::string> stateWords;
    int showSkill = 0;
};

TEST(ComboArena, FirstPageIsShownAtOnceAndPerformedTwoSecondsLaterThenRepeated) {
    Arena a;
    EXPECT_EQ(a.demo->comboNumber, 1);
    EXPECT_EQ(a.showSkill, 1);
    ASSERT_EQ(a.stateWords, std::vector<std::string>{"NORMAL"});
    EXPECT_EQ(a.demo->comboNodesNumber, (std::vector<int>{1, 11, 111, 1111}));

    auto moves = a.Watch(5, 60 * 8);
    ASSERT_EQ(moves.size(), 5u);
    std::vector<int> nodes;
    for (auto& m : moves) nodes.push_back(m.second);
    EXPECT_EQ(nodes, (std::vector<int>{1, 11, 111, 1111, 1}));
    // 2 s after the page shows (the first frame already counted), then 0.2 s apart.
    EXPECT_NEAR(moves[0].first, 119, 2);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(moves[i].first - moves[i - 1].first, 12, 1) << i;
    // After the fourth move the demonstrator pauses 2 s before starting over.
    EXPECT_NEAR(moves[4].first - moves[3].first, 120, 2);
    EXPECT_TRUE(a.animator->IsName("tavi_punch_1"));
}

TEST(ComboArena, PagesSetSkillsTreeKindAndPose) {
    struct Page {
        int number;
        std::vector<int> nodes;
        const char* kind;
        const char* word;
        float runHorizontal;
        int shopHold;
    };
    const Page pages[] = {
        {1, {1, 11, 111, 1111}, "normal", "NORMAL", 0, 2},
        {2, {2, 22, 222, 2222}, "normal", "NORMAL", 0, 2},
        {3, {1, 11, 111, 1117, 11172}, "normal", "NORMAL", 0, 2},
        {4, {1, 11, 111, 1118, 11182}, "normal", "NORMAL", 0, 2},
        {5, {2, 22, 222, 2224}, "normal", "NORMAL", 0, 2},
        {6, {3, 31}, "hold", "GRAB", 0, 1},
        {7, {3, 32, 322}, "hold", "GRAB", 0, 1},
        {8, {1, 12}, "run", "RUN", 1, 2},
        {9, {2, 22}, "run", "RUN", 1, 2},
        {10, {1, 11, 111, 1117, 11171}, "normal", "NORMAL", 0, 2},
    };
    Arena a;
    for (const Page& p : pages) {
        a.demo->comboNumber = p.number;
        a.w.Step();
        EXPECT_EQ(a.demo->comboNodesNumber, p.nodes) << p.number;
        EXPECT_EQ(a.demo->comboKind, p.kind) << p.number;
        EXPECT_EQ(a.stateWords.back(), p.word) << p.number;
        EXPECT_EQ(a.animator->GetFloat("runHorizontal"), p.runHorizontal) << p.number;
        EXPECT_EQ(a.animator->GetInteger("shopHold"), p.shopHold) << p.number;
        // Every node of every page is in the tree the page uses.
        for (int n : p.nodes) EXPECT_NE(a.demo->combo().SearchComboNode(n), nullptr) << p.number << " " << n;
    }
    EXPECT_EQ(a.showSkill, 10);  // page 1 again is no change
    // A page out of range changes nothing but is still a page change.
    a.demo->comboNumber = 11;
    a.w.Step();
    EXPECT_EQ(a.demo->comboKind, "normal");
    EXPECT_EQ(a.demo->comboNodesNumber, (std::vector<int>{1, 11, 111, 1117, 11171}));
}

TEST(ComboArena, HoldPagePerformsWaryugenThenItsPunch) {
    Arena a;
    a.demo->comboNumber = 6;
    a.demo->node = 0;
    a.demo->isComboBlock = false;
    a.demo->isComboStart = false;
    auto moves = a.Watch(2, 60 * 8);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].second, 3);
    EXPECT_EQ(moves[1].second, 31);
    // ryu_skill_1 takes follow-ups only after 2.5 s.
    EXPECT_NEAR(moves[1].first - moves[0].first, 150, 2);
}

TEST(ComboArena, PageChangeDuringAMoveRestartsAfterThePauseWithoutCancelling) {
    Arena a;
    auto first = a.Watch(1, 60 * 3);
    ASSERT_EQ(first.size(), 1u);
    a.demo->comboNumber = 2;
    a.demo->node = 0;
    a.demo->isComboBlock = false;
    a.demo->isComboStart = false;
    a.w.Step();
    EXPECT_TRUE(a.animator->IsName("tavi_punch_1"));  // the move in progress goes on
    auto next = a.Watch(1, 60 * 4);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].second, 2);
    EXPECT_NEAR(next[0].first, 119, 2);
}

TEST(ComboArena, HitsMakeTheTargetReactByMoveTypeUnlessItIsDown) {
    struct Case {
        int damageType;
        bool hold;
        const char* startState;
        const char* expected;
        bool effect;
    };
    const Case cases[] = {
        {1, false, "WAIT00", "damage_1", true}, {3, false, "WAIT00", "damage_1", true},
        {2, false, "WAIT00", "damage_3", true}, {4, false, "WAIT00", "WAIT00", true},
        {1, true, "WAIT00", "WAIT00", true},    {1, false, "damage_3", "damage_3", false},
    };
    for (const Case& c : cases) {
        Arena a;
        engine::GameObject* fx = a.w.Create("hit-white-2");
        a.demo->hitEffect = fx;
        a.targetAnimator->Play(c.startState);
        a.w.Step();
        a.ai->enemyState = c.hold ? game::EnemyAiShop::HOLD : game::EnemyAiShop::NORMAL;
        a.demo->combo().damageType = static_cast<game::CombatConstants::DAMAGE_TYPE>(c.damageType);
        a.box->enabled = false;
        a.demo->ProcessHit(*a.hurtBox);  // a switched-off attack box strikes nothing
        a.box->enabled = true;
        a.demo->ProcessHit(*a.hurtBox);
        a.w.Step();
        EXPECT_TRUE(a.targetAnimator->IsName(c.expected)) << c.damageType << " " << c.startState;
        EXPECT_EQ(a.w.Find("hit-white-2(Clone)") != nullptr, c.effect) << c.damageType << " " << c.startState;
    }
}

}  // namespace
