// The three combo trees: always-present nodes, bought nodes from the save, the add rule and the
// start-up self-check.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/combat/combat_fixture.h"

using namespace combat_test;
using game::ComboManager;
using game::ComboNode;

namespace {

// Copies the numbers in list order without sorting, so tests that compare the result check the
// order nodes were added as well as which ones exist.
std::vector<int> Numbers(const std::vector<std::unique_ptr<ComboNode>>& tree) {
    std::vector<int> out;
    for (const auto& n : tree) out.push_back(n->node);
    return out;
}

// Returns the first match, or null if the tree lacks the number. The tests dereference the result
// directly, so ask only for nodes the tree is known to hold. The pointer is borrowed: the tree's
// unique_ptr keeps ownership, so it is good only while the stage lives.
const ComboNode* Node(const std::vector<std::unique_ptr<ComboNode>>& tree, int number) {
    for (const auto& n : tree)
        if (n->node == number) return n.get();
    return nullptr;
}

}  // namespace

// With nothing bought, the normal tree has nine nodes and the run and hold trees two each. The
// event counts below must match those sizes, since a node that failed to subscribe would exist
// without ever playing or hitting.
TEST(ComboTree, AnEmptySaveGivesOnlyTheAlwaysPresentNodes) {
    CombatStage s;
    EXPECT_EQ(Numbers(s.combo->comboNodeList), (std::vector<int>{1, 11, 111, 1111, 1117, 2, 22, 222, 2222}));
    EXPECT_EQ(Numbers(s.combo->comboNodeListRun), (std::vector<int>{1, 2}));
    EXPECT_EQ(Numbers(s.combo->comboNodeListHold), (std::vector<int>{1, 2}));
    // Every node answers both events of its own tree.
    EXPECT_EQ(s.combo->onComboPlayerAnimation.Count(), 9u);
    EXPECT_EQ(s.combo->onComboCollider.size(), 9u);
    EXPECT_EQ(s.combo->onComboPlayerAnimationHold.Count(), 2u);
    EXPECT_EQ(s.combo->onComboColliderRun.size(), 2u);
    EXPECT_EQ(s.combo->commandList.size(), 18u);
}

TEST(ComboTree, BoughtNodesJoinTheirOwnTreeInSaveOrderAndStrangersAreIgnored) {
    CombatStage s(Purchases()
                      .Normal({11172, 4, 5, 6, 12, 121, 1118, 2224, 11171, 11182, 7, 3, 999})
                      .Run({22, 12, 1, 5})
                      .Hold({3, 31, 32, 312, 322, 4}));
    // The bought nodes follow the nine fixed ones in the order they were saved, not in numeric
    // order. 7, 3 and 999 were requested too but add nothing to this tree.
    EXPECT_EQ(Numbers(s.combo->comboNodeList), (std::vector<int>{1, 11, 111, 1111, 1117, 2, 22, 222, 2222, 11172, 4, 5,
                                                                 6, 12, 121, 1118, 2224, 11171, 11182}));
    // Saved 1 is already a fixed node, so it is not repeated, and 5 adds nothing here although the
    // normal tree accepts it. 22 stays ahead of 12 as saved.
    EXPECT_EQ(Numbers(s.combo->comboNodeListRun), (std::vector<int>{1, 2, 22, 12}));
    EXPECT_EQ(Numbers(s.combo->comboNodeListHold), (std::vector<int>{1, 2, 3, 31, 32, 312, 322}));

    // The same number is a different move in each tree.
    EXPECT_EQ(Node(s.combo->comboNodeList, 12)->animation, "hk_side_left_A");
    EXPECT_EQ(Node(s.combo->comboNodeListRun, 12)->animation, "SAMK");
    // Node 4 shares node 111's animation with its own timing.
    const ComboNode* four = Node(s.combo->comboNodeList, 4);
    const ComboNode* upper = Node(s.combo->comboNodeList, 111);
    EXPECT_EQ(four->animation, upper->animation);
    EXPECT_EQ(four->startCommandTime, 1.0f);
    EXPECT_EQ(four->endCommandTime, 1.5f);
    EXPECT_EQ(upper->startCommandTime, 0.1f);
    EXPECT_EQ(upper->endCommandTime, 0.5f);

    const ComboNode* special = Node(s.combo->comboNodeListHold, 3);
    // An assert, because the next lines index entries 0 and 39 and would read out of range on a
    // shorter schedule.
    ASSERT_EQ(special->ColliderActiveTime().size(), 40u);
    EXPECT_EQ(special->ColliderActiveTime()[0], 0.f);
    EXPECT_EQ(special->ColliderActiveTime()[39], 0.05f);
    EXPECT_EQ(special->damage, ComboManager::DAMAGE_CONTINUE_2);
    EXPECT_EQ(Node(s.combo->comboNodeListHold, 32)->damageType, 4);
    EXPECT_EQ(Node(s.combo->comboNodeListHold, 31)->parentAnimation, "Waryugen");
    // Run 12 has the body's controller but no body animation.
    const ComboNode* runTwelve = Node(s.combo->comboNodeListRun, 12);
    EXPECT_TRUE(runTwelve->parentAnimator);
    EXPECT_TRUE(runTwelve->parentAnimation.empty());
}

TEST(ComboTree, ANodeAddedTwiceKeepsItsFirstHitDataAndSubscriptions) {
    CombatStage s(Purchases().Normal({12}));
    ComboManager& c = *s.combo;
    // Taken after the save has already added node 12, so an unchanged count means the second add
    // created nothing. One number serves both events because each holds one subscription per
    // normal node.
    const size_t nodes = c.comboNodeList.size(), plays = c.onComboPlayerAnimation.Count();

    // Every value differs from what node 12 already holds, so each check below shows which side
    // won: animations and command times are overwritten, while the hit box, pulse schedule and
    // damage stay. The null hit box must not replace the existing one.
    c.AddNode(12, c.playerAnimator, "SAMK", 0.7f, 0.9f, c.parentAnimator, "RunPunch", nullptr, {0.3f, 0.3f}, 3, 0.5f);
    const ComboNode* twelve = Node(c.comboNodeList, 12);
    EXPECT_EQ(c.comboNodeList.size(), nodes);
    EXPECT_EQ(c.onComboPlayerAnimation.Count(), plays);
    EXPECT_EQ(c.onComboCollider.size(), plays);
    EXPECT_EQ(twelve->animation, "SAMK");
    EXPECT_EQ(twelve->startCommandTime, 0.7f);
    EXPECT_EQ(twelve->endCommandTime, 0.9f);
    EXPECT_EQ(twelve->parentAnimation, "RunPunch");
    EXPECT_TRUE(twelve->hitCollider);
    EXPECT_EQ(twelve->ColliderActiveTime(), (std::vector<float>{0}));
    EXPECT_EQ(twelve->damageType, 1);
    EXPECT_EQ(twelve->damage, ComboManager::DAMAGE_NORMAL_1);
}

TEST(ComboTree, ASavedListNamingANodeTwiceAddsItOnce) {
    // Two stored entries for node 12, as a damaged or hand-edited save could hold.
    CombatStage s({}, {}, [] {
        PlayerPrefs::SetInt("version", 2);
        PlayerPrefs::SetInt("my_combo_node_num", 2);
        PlayerPrefs::SetString("my_combo_node_num_1", "combo_node_12");
        PlayerPrefs::SetString("my_combo_node_num_2", "combo_node_12");
    });
    // Confirms the duplicate survives loading. Otherwise the single node found below would prove
    // nothing about how the tree is built.
    ASSERT_EQ(s.save->savedComboList, (std::vector<int>{12, 12}));
    EXPECT_EQ(std::count_if(s.combo->comboNodeList.begin(), s.combo->comboNodeList.end(),
                            [](const auto& n) { return n->node == 12; }),
              1);
    // Nine fixed nodes plus one 12 give ten of each. A repeated subscription would make this
    // eleven and pulse the hit box twice per move.
    EXPECT_EQ(s.combo->onComboCollider.size(), s.combo->comboNodeList.size());
}

TEST(ComboTree, TheSelfCheckListsEachReferenceChainAndWhatTheNormalTreeLacks) {
    // Each chain gives two lines, the full chain and then its missing nodes. With 12 and 121
    // bought, chain 1, 12, 122 lacks only 122. Buying 3, 32 and 322 for the hold tree changes
    // nothing, because only the normal tree is consulted.
    const std::vector<std::pair<Purchases, std::vector<std::string>>> cases{
        {Purchases(),
         {"*전체 노드 : , 1, 12, 121", "   없는 노드 : , 12, 121", "*전체 노드 : , 1, 12, 122", "   없는 노드 : , 12, 122",
          "*전체 노드 : , 1, 12, 123", "   없는 노드 : , 12, 123", "*전체 노드 : , 2, 22, 222", "   없는 노드 : ",
          "*전체 노드 : , 3, 32, 322", "   없는 노드 : , 3, 32, 322"}},
        {Purchases().Normal({12, 121}).Hold({3, 32, 322}),
         {"*전체 노드 : , 1, 12, 121", "   없는 노드 : ", "*전체 노드 : , 1, 12, 122", "   없는 노드 : , 122",
          "*전체 노드 : , 1, 12, 123", "   없는 노드 : , 123", "*전체 노드 : , 2, 22, 222", "   없는 노드 : ",
          "*전체 노드 : , 3, 32, 322", "   없는 노드 : , 3, 32, 322"}},
    };
    for (const auto& [bought, expected] : cases) {
        CombatStage s(bought);
        std::vector<std::string> check;
        for (const auto& line : s.Log()) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test. The leading spaces are part of the second prefix.
            if (line.rfind("*전체 노드", 0) == 0 || line.rfind("   없는 노드", 0) == 0) check.push_back(line);
            EXPECT_EQ(line.find("같은 커맨드"), std::string::npos) << "the command table has no duplicate";
        }
        EXPECT_EQ(check, expected);
    }
}
