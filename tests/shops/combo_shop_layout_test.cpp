// "Shop Combo" on every screen shape from 4:3 tablets to 21:9 phones: on every page the skill
// and node panels stay on screen, clear of each other, of the buttons and of the two fighters
// the page is about.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "shops/shop_manager_combo.h"
#include "tests/world.h"

namespace {

using testing_world::World;

// Runs the real "Shop Combo" scene once per screen size and compares rectangles in screen pixels.
// The size is set before the boot; after one step the fighters' box and seven fixed widgets are
// measured, once for the whole test. Ten clicks of the right button then walk the pages, and on
// each one every active panel is checked against the screen, the fixed boxes and the other panels.
// Since the fixed boxes are not measured again, the test relies on them staying put while pages
// turn.
struct Shape {
    int width, height;
};

// The comparisons are strict, so boxes that only share an edge do not overlap: x ranges 0-100 and
// 100-200 fail at 100 < 100.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.min.x)) + "," + std::to_string(static_cast<int>(r.min.y)) + ")-(" +
           std::to_string(static_cast<int>(r.max.x)) + "," + std::to_string(static_cast<int>(r.max.y)) + ")";
}

// Where the demonstrator and the practice target stand on screen: their bodies (half a metre
// either side of each, feet to the top of the head) as the camera sees them.
engine::Rect FightersOnScreen(World& w) {
    engine::Camera* camera = engine::Camera::main();
    // Starts inside out, so the first point sets both corners. If nothing is found it stays that
    // way and would overlap nothing, which is why the test asserts min.x < max.x before using it.
    engine::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    if (!camera) return r;
    for (const char* name : {"PlayerShopParent", "PracticeTarget"}) {
        engine::GameObject* g = w.Find(name);
        if (!g) continue;
        const glm::vec3 at = g->transform().position();
        // Four points per fighter all grow the same box, so the gap between the two fighters is
        // covered as well.
        for (float dx : {-0.5f, 0.5f})
            for (float y : {0.f, 1.8f}) {
                const glm::vec3 p = camera->WorldToScreenPoint(at + glm::vec3(dx, y, 0.f));
                r.min = glm::min(r.min, glm::vec2(p));
                r.max = glm::max(r.max, glm::vec2(p));
            }
    }
    return r;
}

class ComboShopShape : public ::testing::TestWithParam<Shape> {};

TEST_P(ComboShopShape, EveryPageKeepsItsPanelsOnScreenAndClearOfTheFighters) {
    World w;
    w.engine().SetScreenSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(w.Boot("Shop Combo"));
    w.Step();
    auto* shop = w->FindObjectOfType<game::ShopManagerCombo>();
    ASSERT_NE(shop, nullptr);
    const engine::Rect screen{{0.f, 0.f}, {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
    const engine::Rect fighters = FightersOnScreen(w);
    ASSERT_LT(fighters.min.x, fighters.max.x);

    std::vector<std::pair<std::string, engine::Rect>> fixed{{"fighters", fighters}};
    for (const char* name : {"ButtonLeft", "ButtonRight", "ButtonBack", "ButtonMoveList", "TextCombo", "TextComboState", "ShopTitle"}) {
        engine::GameObject* g = w.Find(name);
        ASSERT_NE(g, nullptr) << name;
        fixed.emplace_back(name, g->GetComponent<engine::RectTransform>()->WorldRect());
    }

    for (int page = 1; page <= 10; ++page) {
        // Read before the click at the end of the pass, so a failure names the page being
        // measured.
        SCOPED_TRACE(shop->textCombo->text);
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (int i = 0; i < game::ShopManagerCombo::PANELS; ++i)
            for (const auto& [kind, rect] : {std::pair{"skill ", shop->skillPanel[i]}, std::pair{"node ", shop->comboNodePanel[i]}})
                if (rect->gameObject().activeInHierarchy()) shown.emplace_back(kind + std::to_string(i), rect->WorldRect());
        // Without this, a page showing no panels would pass, because the loops below would have
        // nothing to check.
        EXPECT_FALSE(shown.empty());
        for (size_t a = 0; a < shown.size(); ++a) {
            const auto& [name, r] = shown[a];
            EXPECT_TRUE(r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max.x <= screen.max.x && r.max.y <= screen.max.y)
                << name << " " << Describe(r) << " leaves the screen";
            for (const auto& [other, o] : fixed) EXPECT_FALSE(Overlap(r, o)) << name << " " << Describe(r) << " over " << other << " " << Describe(o);
            // Starting at a + 1 tests each pair once and never a panel against itself.
            for (size_t b = a + 1; b < shown.size(); ++b) EXPECT_FALSE(Overlap(r, shown[b].second)) << name << " over " << shown[b].first;
        }
        ASSERT_TRUE(w.Click("ButtonRight"));
        w.Step();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ComboShopShape,
                         ::testing::Values(Shape{1024, 768}, Shape{2048, 1536}, Shape{1280, 800}, Shape{1280, 720}, Shape{1920, 1080},
                                           Shape{2340, 1080}, Shape{1680, 720}, Shape{2560, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
