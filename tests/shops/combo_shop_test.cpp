// The combo shop on a hand-made screen with a real demonstrator: page browsing, the buy buttons
// of a fresh save, prices, buying with and without enough gems, and the skill images.
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/ui.h"
#include "game/save_manager.h"
#include "shops/player_shop.h"
#include "shops/shop_manager_combo.h"
#include "tests/world.h"

using testing_world::World;

namespace {

// Wires a ShopManagerCombo by hand to a demonstrator, ten pairs of skill and node panels, labels
// and browse buttons, then steps once so the shop can set itself up. The tests click the buttons
// directly and read the result from the labels, the panels, the demonstrator and the save. Each
// instance owns its World and clears the store first, so no purchase carries over to another test.
// The plain pointers refer to objects living in that World and are good only as long as it is.
struct ComboShop {
    explicit ComboShop(int gems = 0) {
        w->store().DeleteAll();
        engine::GameObject* saveObject = w.Create("SaveManager");
        save = saveObject->AddComponent<game::SaveManager>();
        // Written before the constructor's step; the tests then expect the shop's label and the
        // save to show this amount. With 0 the key stays unset, as in a fresh save.
        if (gems) engine::PlayerPrefs::SetInt("gem", gems);

        engine::GameObject* body = w.Create("PlayerShopParent");
        body->AddComponent<engine::Animator>(w->resources().LoadController("Controllers/Player/Parent"));
        engine::GameObject* model = w.Create("PlayerShop", body);
        model->AddComponent<engine::Animator>(w->resources().LoadController("Controllers/Player/Shop"));
        model->AddComponent<engine::BoxCollider>()->enabled = false;
        demo = model->AddComponent<game::PlayerShop>();

        shop = w.Create("ShopManagerCombo")->AddComponent<game::ShopManagerCombo>();
        shop->playerShop = model;
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* skill = w.Create("Skill" + std::to_string(i));
            skill->AddComponent<engine::RectTransform>();
            // The panel itself and its "Icon" child both carry an Image, so PanelImage has to pick
            // the child's rather than the first one it meets.
            skill->AddComponent<engine::Image>();
            w.Create("Icon", skill)->AddComponent<engine::Image>();
            shop->skillPanel[i] = skill->GetComponent<engine::RectTransform>();

            engine::GameObject* node = w.Create("Node" + std::to_string(i));
            shop->comboNodePanel[i] = node->AddComponent<engine::RectTransform>();
            node->AddComponent<engine::Image>();
            w.Create("Icon", node)->AddComponent<engine::Image>();
            // Created after "Icon", which keeps the icon at children()[0]. buttonBuy is never
            // assigned here although Buy() dereferences it, so the shop has to find these buttons
            // itself.
            engine::GameObject* buy = w.Create("Buy" + std::to_string(i), node);
            buy->AddComponent<engine::Image>();
            buy->AddComponent<engine::Button>();
            w.Create("Price", buy)->AddComponent<engine::Text>();
        }
        shop->textGem = w.Create("TextGem")->AddComponent<engine::Text>();
        shop->textCombo = w.Create("TextCombo")->AddComponent<engine::Text>();
        shop->textComboState = w.Create("TextComboState")->AddComponent<engine::Text>();
        engine::GameObject* warning = w.Create("WarningGem");
        shop->warningGemPanel = warning->AddComponent<engine::RectTransform>();
        // Hidden from the start, so finding it active later proves that the shop opened it.
        warning->SetActive(false);
        for (const char* name : {"Left", "Right"}) {
            auto* b = w.Create(name)->AddComponent<engine::Button>();
            (std::string(name) == "Left" ? shop->buttonLeft : shop->buttonRight) = b;
        }
        w.Step();
    }

    // Only ever browses to the right and relies on the wrap from 10 to 1: going from page 9 to
    // page 7 takes eight clicks. A page outside 1 to 10 would never be reached and the loop would
    // not end.
    void ShowPage(int page) {
        while (demo->comboNumber != page) shop->buttonRight->Click();
        w.Step();
    }
    engine::Button* Buy(int i) { return shop->buttonBuy[i].get(); }
    std::string Price(int i) { return Buy(i)->gameObject().GetComponentInChildren<engine::Text>()->text; }

    World w;
    game::SaveManager* save;
    game::PlayerShop* demo;
    game::ShopManagerCombo* shop;
};

TEST(ComboShop, FreshSaveOffersEachPageWithItsPricesAndOwnedNodes) {
    // prices and buyable run in parallel, one entry per panel, and their length is also the number
    // of panels the page must show.
    struct Case {
        int page;
        std::vector<std::string> prices;
        std::vector<bool> buyable;
        const char* state;
    };
    // The price alone does not tell whether a node can be bought: the zeros of page 1 are switched
    // off, those of page 9 are on, and page 8 shows 500 on a button that is off.
    const Case cases[] = {
        {1, {"0", "0", "0", "0"}, {false, false, false, false}, "NORMAL"},
        {2, {"0", "0", "0", "0"}, {false, false, false, false}, "NORMAL"},
        {4, {"0", "0", "0", "1000", "500"}, {false, false, false, true, true}, "NORMAL"},
        {7, {"3000", "1000", "500"}, {true, true, true}, "GRAB"},
        {8, {"500", "1000"}, {false, true}, "RUN"},
        {9, {"0", "0"}, {true, true}, "RUN"},
    };
    ComboShop s;
    EXPECT_EQ(s.shop->textCombo->text, "COMBO 1");
    for (const Case& c : cases) {
        s.ShowPage(c.page);
        EXPECT_EQ(s.shop->textCombo->text, "COMBO " + std::to_string(c.page));
        EXPECT_EQ(s.shop->textComboState->text, c.state) << c.page;
        for (size_t i = 0; i < c.prices.size(); ++i) {
            EXPECT_EQ(s.Price(i), c.prices[i]) << c.page << " " << i;
            EXPECT_EQ(s.Buy(i)->interactable, c.buyable[i]) << c.page << " " << i;
        }
        // Only the page's panels show, each with its skill's icon.
        for (int i = 0; i < 10; ++i) {
            // Page 7 lists three prices, so panels 0 to 2 must be active and 3 to 9 hidden,
            // including those an earlier page had switched on.
            const bool shown = i < static_cast<int>(c.prices.size());
            EXPECT_EQ(s.shop->skillPanel[i]->gameObject().activeSelf(), shown) << c.page << " " << i;
            EXPECT_EQ(s.shop->comboNodePanel[i]->gameObject().activeSelf(), shown) << c.page << " " << i;
            if (!shown) continue;
            auto* icon = game::ShopManagerCombo::PanelImage(s.shop->comboNodePanel[i].get());
            EXPECT_EQ(icon, s.shop->comboNodePanel[i]->gameObject().children()[0]->GetComponent<engine::Image>());
        }
    }
}

// No step runs between a click and its checks, so the page, the label and the demonstrator's state
// must all be right as soon as the click returns.
TEST(ComboShop, PagesWrapAtBothEnds) {
    ComboShop s;
    s.shop->buttonLeft->Click();
    EXPECT_EQ(s.demo->comboNumber, 10);
    EXPECT_EQ(s.shop->textCombo->text, "COMBO 10");
    s.shop->buttonRight->Click();
    EXPECT_EQ(s.demo->comboNumber, 1);
    EXPECT_EQ(s.demo->node, 0);
    EXPECT_FALSE(s.demo->isComboStart);
}

TEST(ComboShop, BuyingNeedsEnoughGemsAndStoresTheNode) {
    {
        // One gem short of the 1000 that row 3 of page 4 costs.
        ComboShop s(999);
        s.ShowPage(4);
        // The click counts as handled even though the purchase is refused, so the refusal is read
        // from the warning, the unchanged gems and the button staying on.
        EXPECT_TRUE(s.Buy(3)->Click());
        EXPECT_TRUE(s.shop->warningGemPanel->gameObject().activeSelf());
        EXPECT_EQ(s.save->myGem, 999);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("gem"), 999);
        EXPECT_TRUE(s.Buy(3)->interactable);
        s.shop->ButtonClose();
        EXPECT_FALSE(s.shop->warningGemPanel->gameObject().activeSelf());
    }
    {
        ComboShop s(1200);
        s.ShowPage(4);
        EXPECT_EQ(s.shop->textGem->text, "1200");
        EXPECT_TRUE(s.Buy(3)->Click());
        EXPECT_EQ(s.shop->textGem->text, "200");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("gem"), 200);
        // The new node must come last as the ninth entry, after the eight a fresh save holds.
        ASSERT_EQ(s.save->savedComboList.size(), 9u);
        EXPECT_EQ(s.save->savedComboList[8], 1118);
        EXPECT_FALSE(s.Buy(3)->interactable);
        EXPECT_FALSE(s.shop->warningGemPanel->gameObject().activeSelf());
    }
}

// The two nodes of page 9 cost 0, which leaves all 500 gems for row 2 of page 7 and ends at
// exactly 0.
TEST(ComboShop, FreeRunNodesAndALateHoldNodeCanBeBought) {
    ComboShop s(500);
    s.ShowPage(9);
    s.Buy(0)->Click();
    s.Buy(1)->Click();
    EXPECT_FALSE(s.Buy(0)->interactable);
    EXPECT_FALSE(s.Buy(1)->interactable);
    EXPECT_EQ(s.save->savedComboListRun, (std::vector<int>{1, 2, 22}));
    s.ShowPage(7);
    s.Buy(2)->Click();  // 322 before 32 and 3
    EXPECT_EQ(s.save->savedComboListHold, (std::vector<int>{322}));
    EXPECT_EQ(s.save->myGem, 0);
}

TEST(ComboShop, PerformedSkillLightsUpAndAPageChangeDimsAll) {
    ComboShop s;
    const engine::Color dim{50, 50, 50, 255}, lit{0, 255, 0, 255};
    auto icon = [&](int i) { return game::ShopManagerCombo::PanelImage(s.shop->skillPanel[i].get()); };
    // Stops as soon as the second skill is reached. The limit of 180 frames keeps a stalled
    // demonstration from looping forever, and the assertion below then reports it.
    for (int f = 0; f < 60 * 3 && s.demo->node < 2; ++f) s.w.Step();
    ASSERT_EQ(s.demo->node, 2);
    // Only the latest skill stays lit: at node 2 the first icon is already dim again.
    EXPECT_EQ(icon(0)->color, dim);
    EXPECT_EQ(icon(1)->color, lit);
    EXPECT_EQ(icon(1)->sprite, engine::Resources::LoadSprite("Images/Skill/punch"));
    s.shop->buttonRight->Click();
    // Covers all ten panels, not just the four that page 2 shows.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(icon(i)->color, dim) << i;
}

}  // namespace
