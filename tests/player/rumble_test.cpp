// Rumble: a short pulse for every landed hit, a longer one for a hit that knocks the enemy down
// or into the air, the same when she is struck or knocked down herself; nothing when it is off.
#include <gtest/gtest.h>

#include "engine/haptics.h"
#include "tests/fight/fight_stage.h"

namespace {

using fight_testing::FightStage;
using game::ComboManager;

// What one landed pulse of a move with this damage type asked for.
std::vector<engine::RumbleRequest> Strike(FightStage& s, int damageType) {
    s.w->haptics().ClearHistory();
    s.combo->damageType = static_cast<ComboManager::DAMAGE_TYPE>(damageType);
    s.combo->damage = ComboManager::DAMAGE_NORMAL_1;
    s.player->hitCollider->enabled = true;
    s.player->ProcessHit(*s.hurtCapsule);
    s.player->hitCollider->enabled = false;
    s.w.Step();
    return s.w->haptics().History();
}

TEST(Rumble, ALandedHitIsShortAndAKnockDownIsLonger) {
    struct Case {
        int damageType;
        bool knockDown;
    };
    const Case cases[] = {{1, false}, {2, true}, {3, true}, {4, true}};
    for (const auto& c : cases) {
        FightStage s;
        std::vector<float> dealt;
        std::vector<bool> knocked;
        s.player->onHitLanded.Add([&](float damage, int, bool k) {
            dealt.push_back(damage);
            knocked.push_back(k);
        });
        const auto asked = Strike(s, c.damageType);
        ASSERT_EQ(asked.size(), 1u) << "type " << c.damageType;
        EXPECT_EQ(asked[0].seconds, c.knockDown ? engine::Rumble::KNOCK_DOWN_SECONDS : engine::Rumble::HIT_SECONDS)
            << "type " << c.damageType;
        ASSERT_EQ(knocked.size(), 1u);
        EXPECT_EQ(knocked[0], c.knockDown);
        EXPECT_FLOAT_EQ(dealt[0], ComboManager::DAMAGE_NORMAL_1);
    }
    // A flinching enemy struck again: the juggle of a knocked-down one is a knock-down again.
    FightStage s;
    s.EnemyEnter("damage_3");
    const auto juggle = Strike(s, 1);
    ASSERT_EQ(juggle.size(), 1u);
    EXPECT_EQ(juggle[0].seconds, engine::Rumble::KNOCK_DOWN_SECONDS);
}

TEST(Rumble, SheFeelsBlowsAndKnockDownsOfHerOwn) {
    FightStage s;
    s.w->haptics().ClearHistory();
    s.Enter("damage_1");
    s.w.Step();
    ASSERT_EQ(s.w->haptics().History().size(), 1u);
    EXPECT_EQ(s.w->haptics().History()[0].seconds, engine::Rumble::HIT_SECONDS);
    s.Enter("damage_1");  // struck again while still flinching
    s.w.Step();
    ASSERT_EQ(s.w->haptics().History().size(), 2u);
    s.Enter("damage_3");
    s.w.Step();
    ASSERT_GE(s.w->haptics().History().size(), 3u);
    EXPECT_EQ(s.w->haptics().History()[2].seconds, engine::Rumble::KNOCK_DOWN_SECONDS);
    const size_t afterDown = s.w->haptics().History().size();
    s.w.Step(5);  // lying there is the same knock-down
    EXPECT_EQ(s.w->haptics().History().size(), afterDown);
}

TEST(Rumble, SwitchedOffNothingIsAsked) {
    FightStage s;
    s.w->controls().rumble = false;
    EXPECT_TRUE(Strike(s, 2).empty());
    s.Enter("damage_1");
    EXPECT_TRUE(s.w->haptics().History().empty());
}

}  // namespace
