// The real "Shop Combo": its demonstrator lands its moves on the practice target, the panels
// follow the page, and the gem warning opens and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

struct Repetition {
    glm::vec3 at{0.f};  // where the demonstrator stands as it begins
    int strikes = 0;    // hit effects on the target during it
};

// Shows page `page` and watches `count` repetitions of its demonstration.
std::vector<Repetition> WatchPage(int page, int count) {
    World w;
    auto* shop = BootShop(w);
    if (!shop) return {};
    for (int i = 1; i < page; ++i) w.Click("ButtonRight");
    auto* demo = shop->playerShop->GetComponent<game::PlayerShop>();
    std::vector<Repetition> reps;
    bool started = false;
    int effects = 0;
    for (int f = 0; f < 60 * 8 * count && static_cast<int>(reps.size()) <= count; ++f) {
        w.Step();
        int now = 0;
        for (engine::GameObject* g : w->objects()) now += g->name == "hit-white-2(Clone)";
        if (now > effects && !reps.empty()) ++reps.back().strikes;
        effects = now;
        if (demo->isComboStart && !started) reps.push_back({shop->playerShop->transform().position(), 0});
        started = demo->isComboStart;
    }
    if (static_cast<int>(reps.size()) > count) reps.pop_back();  // only just begun
    return reps;
}

}  // namespace

// Every page's demonstration begins each repetition on the same mark, however far its moves
// carry the demonstrator, and every repetition reaches the target.
TEST(ComboShopScene, EveryRepetitionStartsOnTheMarkAndReachesTheTarget) {
    for (int page = 1; page <= 10; ++page) {
        const std::vector<Repetition> reps = WatchPage(page, 5);
        ASSERT_EQ(reps.size(), 5u) << "page " << page;
        for (size_t i = 0; i < reps.size(); ++i) {
            EXPECT_NEAR(reps[i].at.x, reps[0].at.x, 0.05f) << "page " << page << ", repetition " << i + 1;
            EXPECT_NEAR(reps[i].at.z, reps[0].at.z, 0.05f) << "page " << page << ", repetition " << i + 1;
            EXPECT_GT(reps[i].strikes, 0) << "page " << page << ", repetition " << i + 1 << " misses the target";
        }
    }
}
