// The skin carousel and the equip button on a small hand-made shop: placement after every
// browse, wrapping at both ends, the short lists, equipping and the button sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/save_manager.h"
#include "player/player.h"
#include "shops/shop_manager_skin.h"
#include "tests/world.h"

using testing_world::World;

namespace {

void ExpectAt(const engine::GameObject& g, glm::vec3 position, const char* what) {
    const glm::vec3 p = g.transform().position();
    EXPECT_NEAR(p.x, position.x, 1e-4f) << g.name << " " << what;
    EXPECT_NEAR(p.y, position.y, 1e-4f) << g.name << " " << what;
    EXPECT_NEAR(p.z, position.z, 1e-4f) << g.name << " " << what;
}

void ExpectScale(const engine::GameObject& g, float scale, const char* what) {
    const glm::vec3 s = g.transform().localScale;
    EXPECT_EQ(s, glm::vec3(scale)) << g.name << " " << what;
}

// A shop with `count` skin models named "skin 0", "skin 1", ... each carrying a Player, and its
// four buttons; nothing else (no content), so only the shop moves things.
struct SmallShop {
    explicit SmallShop(int count) : w(World::Options{.content = false}) {
        engine::GameObject* shopObject = w.Create("ShopManagerSkin");
        shop = shopObject->AddComponent<game::ShopManagerSkin>();
        engine::GameObject* saveObject = w.Create("SaveManager");
        save = saveObject->AddComponent<game::SaveManager>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* model = w.Create("skin " + std::to_string(i));
            model->transform().localPosition = {7.f, 7.f, 7.f};  // somewhere the shop never puts one
            model->AddComponent<game::Player>();
            skins.push_back(model);
            shop->skins.emplace_back(model);
        }
        for (const char* name : {"ButtonLeft", "ButtonRight", "ButtonSkin", "ButtonBack"}) {
            auto* button = w.Create(name)->AddComponent<engine::Button>();
            button->interactable = std::string(name) != "ButtonSkin";  // the shop turns it on
            buttons.push_back(button);
        }
        shop->buttonLeft = buttons[0];
        shop->buttonRight = buttons[1];
        shop->buttonSkin = buttons[2];
        shop->buttonBack = buttons[3];
        auto click = std::make_shared<engine::AudioClip>();
        click->name = "Button1";
        w->resources().AddClip("Sound/Effect/Button1", click);
        w.Step();
    }

    void Press(char key) { ASSERT_TRUE(w.Click(key == 'L' ? "ButtonLeft" : "ButtonRight")); }

    World w;
    game::ShopManagerSkin* shop = nullptr;
    game::SaveManager* save = nullptr;
    std::vector<engine::GameObject*> skins;
    std::vector<engine::Button*> buttons;
};

struct CarouselCase {
    const char* name;
    int count;
    const char* presses;  // 'L' and 'R', in order
    int shown, left, right;  // -1: no skin there
};

class Carousel : public ::testing::TestWithParam<CarouselCase> {};

TEST_P(Carousel, ShowsOneSkinLargeAndItsNeighboursOffScreen) {
    const CarouselCase& c = GetParam();
    SmallShop s(c.count);
    for (const char* p = c.presses; *p; ++p) s.Press(*p);

    const auto& shop = *s.shop;
    ASSERT_EQ(s.shop->shownSkin(), s.skins[c.shown]);
    ExpectAt(*s.skins[c.shown], shop.CENTER_POSITION, "shown");
    ExpectScale(*s.skins[c.shown], 5, "shown");
    if (c.left >= 0) {
        ExpectAt(*s.skins[c.left], shop.LEFT_POSITION, "left");
        ExpectScale(*s.skins[c.left], 3, "left");
    }
    if (c.right >= 0) {
        ExpectAt(*s.skins[c.right], shop.RIGHT_POSITION, "right");
        ExpectScale(*s.skins[c.right], 3, "right");
    }
    // After a browse every other model waits at the right; before one they stay where they were.
    for (int i = 0; i < c.count; ++i) {
        if (i == c.shown || i == c.left || i == c.right) continue;
        ExpectAt(*s.skins[i], *c.presses ? shop.RIGHT_POSITION : glm::vec3(7.f), "waiting");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Browsing, Carousel,
    ::testing::Values(CarouselCase{"EnteringShowsTheFirst", 4, "", 0, 3, 1},
                      CarouselCase{"RightShowsTheNext", 4, "R", 1, 0, 2},
                      CarouselCase{"LeftAtTheFirstShowsTheLast", 4, "L", 3, 2, 0},
                      CarouselCase{"RightAtTheLastShowsTheFirst", 4, "RRRR", 0, 3, 1},
                      CarouselCase{"LeftThenRightComesBack", 4, "LR", 0, 3, 1},
                      CarouselCase{"FiveSkinsLeaveTwoWaiting", 5, "RR", 2, 1, 3},
                      // The other skin is both neighbours; the right place is set last.
                      CarouselCase{"TwoSkins", 2, "", 0, -1, 1},
                      CarouselCase{"TwoSkinsAfterRight", 2, "R", 1, -1, 0},
                      // A lone skin is its own neighbour and must stay on the podium.
                      CarouselCase{"OneSkinStays", 1, "", 0, -1, -1},
                      CarouselCase{"OneSkinStaysWhenBrowsed", 1, "RL", 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkinShop, StartSwitchesOffTheModelsPlayerAndTurnsOnEquipping) {
    SmallShop s(3);
    for (auto* model : s.skins) EXPECT_FALSE(model->GetComponent<game::Player>()->enabled) << model->name;
    EXPECT_TRUE(s.buttons[2]->interactable);
}

struct EquipCase {
    const char* presses;
    const char* equipped;
};

class Equip : public ::testing::TestWithParam<EquipCase> {};

TEST_P(Equip, StoresTheShownSkinsName) {
    SmallShop s(3);
    s.save->SaveEquipSkin("heroine 1");
    for (const char* p = GetParam().presses; *p; ++p) s.Press(*p);
    ASSERT_TRUE(s.w.Click("ButtonSkin"));
    EXPECT_EQ(s.w->store().GetString("my_skin"), GetParam().equipped);
    EXPECT_EQ(s.save->LoadEquipSkin(), GetParam().equipped);
}

INSTANTIATE_TEST_SUITE_P(Browsed, Equip,
                         ::testing::Values(EquipCase{"", "skin 0"}, EquipCase{"R", "skin 1"}, EquipCase{"L", "skin 2"},
                                           EquipCase{"RRR", "skin 0"}));

TEST(SkinShop, EveryButtonPlaysTheButtonSoundOnceQuietly) {
    SmallShop s(2);
    auto sound = s.w->resources().LoadClip("Sound/Effect/Button1");
    s.w->audio().TakeRequests();
    for (const char* name : {"ButtonLeft", "ButtonRight", "ButtonSkin", "ButtonBack"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(s.w.Click(name));
        auto requests = s.w->audio().TakeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].clip, sound);
        EXPECT_FLOAT_EQ(requests[0].volume, 0.1f);
    }
}

TEST(SkinShop, WithoutSkinsTheButtonsChangeNothing) {
    SmallShop s(0);
    s.save->SaveEquipSkin("heroine 3");
    s.Press('L');
    s.Press('R');
    s.shop->ButtonSkin();  // the button itself stays as the scene left it: nothing to equip
    EXPECT_EQ(s.shop->shownSkin(), nullptr);
    EXPECT_EQ(s.w->store().GetString("my_skin"), "heroine 3");
}

}  // namespace
