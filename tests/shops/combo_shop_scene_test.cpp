// The real "Shop Combo": its demonstrator lands its moves on the practice target, the panels
// follow the page, and the gem warning opens and closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "shops/enemy_ai_shop.h"
#include "shops/player_shop.h"
#include "shops/shop_manager_combo.h"
#include "tests/world.h"

using testing_world::World;

namespace {

game::ShopManagerCombo* BootShop(World& w) {
    if (!w.Boot("Shop Combo")) return nullptr;
    w.Step();
    return w->FindObjectOfType<game::ShopManagerCombo>();
}

TEST(ComboShopScene, DemonstratorHitsTheTargetAndStaysInPlace) {
    World w;
    auto* shop = BootShop(w);
    ASSERT_NE(shop, nullptr);
    auto* demo = shop->playerShop->GetComponent<game::PlayerShop>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(shop->playerShop->name, "PlayerShop");
    auto* target = w->FindObjectOfType<game::EnemyAiShop>();
    ASSERT_NE(target, nullptr);
    auto* targetAnimator = target->GetComponent<engine::Animator>();
    ASSERT_NE(targetAnimator, nullptr);
    EXPECT_EQ(shop->textCombo->text, "COMBO 1");
    EXPECT_EQ(shop->textComboState->text, "NORMAL");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(shop->skillPanel[i]->gameObject().activeSelf(), i < 4) << i;

    const glm::vec3 start = shop->playerShop->transform().position();
    int reactions = 0;
    for (int f = 0; f < 60 * 6; ++f) {
        w.Step();
        if (targetAnimator->IsName("damage_1")) ++reactions;
    }
    EXPECT_GT(reactions, 0);
    const glm::vec3 end = shop->playerShop->transform().position();
    EXPECT_NEAR(end.x, start.x, 0.5f);
    EXPECT_NEAR(end.z, start.z, 0.5f);
}

TEST(ComboShopScene, RightButtonShowsTheNextPageAndTheWarningCloses) {
    World w;
    auto* shop = BootShop(w);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(w.Click("ButtonRight"));
    w.Step();
    EXPECT_EQ(shop->textCombo->text, "COMBO 2");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(shop->buttonBuy[i]) << i;
    EXPECT_FALSE(shop->buttonBuy[0]->interactable);

    // Page 3's smash costs 500 gems the fresh save does not have.
    ASSERT_TRUE(w.Click("ButtonRight"));
    w.Step();
    ASSERT_TRUE(shop->buttonBuy[3]->Click());
    EXPECT_TRUE(shop->warningGemPanel->gameObject().activeSelf());
    ASSERT_TRUE(w.Click("ButtonClose"));
    EXPECT_FALSE(shop->warningGemPanel->gameObject().activeSelf());
}

}  // namespace
