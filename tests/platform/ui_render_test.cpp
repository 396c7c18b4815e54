// The UI renderer read back pixel by pixel on an offscreen GL context.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/renderer.h"

namespace {

// The window, the engine's screen and the canvas reference all use this size. They must stay equal
// for the pixel positions in the tests to hold.
constexpr int kW = 320, kH = 180;

// Each test gets its own offscreen window, renderer and engine with an empty canvas. Tests put
// boxes under the canvas, then read single pixels through At, which also does the drawing.
class UiPixels : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(window.Open(kW, kH, "ui test", false, true, error)) << error;
        ASSERT_TRUE(renderer.Init(false));
        e.SetScreenSize(kW, kH);
        auto* root = e.CreateObject("Canvas");
        root->AddComponent<engine::Canvas>()->referenceResolution = {kW, kH};  // one unit = one pixel
        root->AddComponent<engine::RectTransform>()->Stretch();
        canvas = root;
    }
    // The order matters: the renderer lets go of its GL objects while the window's context still
    // exists, and SDL goes last.
    void TearDown() override {
        renderer.Shutdown();
        window.Close();
        SDL_Quit();
    }
    // A box at (x, y) bottom left, w x h, in pixels.
    engine::GameObject* Box(const char* name, engine::GameObject* parent, glm::vec2 at, glm::vec2 size, engine::Color c) {
        auto* g = e.CreateObject(name, parent);
        auto* rt = g->AddComponent<engine::RectTransform>();
        // Anchors and pivot at the bottom left make the position an offset from the parent's
        // bottom left corner and sizeDelta the full size. {20, 20} with {200, 120} on the canvas
        // covers x 20..220 and y 20..140.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        g->AddComponent<engine::Image>()->color = c;
        return g;
    }
    // RGB at (x, y), y from the bottom as the UI counts it.
    glm::ivec3 At(int x, int y) {
        // Draws the whole scene anew on each call, so a field changed between two calls shows in
        // the second without an engine step.
        renderer.Draw(e, kW, kH);
        const auto px = renderer.ReadPixels(kW, kH);
        // The pixels come top row first, four bytes each, so y is flipped: y 0 is row 179, and
        // (22, 22) starts at byte (157 * 320 + 22) * 4 = 201048.
        const size_t i = (static_cast<size_t>(kH - 1 - y) * kW + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    static bool Red(glm::ivec3 c) { return c.x > 200 && c.y < 80 && c.z < 80; }

    platform::GlWindow window;
    platform::Renderer renderer;
    engine::Engine e;
    engine::GameObject* canvas = nullptr;
};

TEST_F(UiPixels, LaterSiblingsDrawOnTopAndRoundedCornersAreCutAway) {
    Box("Back", canvas, {20, 20}, {200, 120}, engine::Color::Rgb255(255, 0, 0));
    Box("Front", canvas, {60, 40}, {80, 60}, engine::Color::Rgb255(0, 0, 255));
    // (100, 70) lies in both boxes, so it shows which is on top; (30, 30) is left of and below
    // Front, in Back alone.
    const glm::ivec3 front = At(100, 70), back = At(30, 30);
    EXPECT_GT(front.z, 200);
    EXPECT_LT(front.x, 40);
    EXPECT_TRUE(Red(back));
    auto* img = e.Find("Back")->GetComponent<engine::Image>();
    img->cornerRadius = 40;
    // A radius of 40 puts the corner's circle centre at (60, 60). (22, 22) is about 54 away and so
    // cut off, while x 120 lies on the straight stretch between 60 and 180.
    const glm::ivec3 corner = At(22, 22), edge = At(120, 22);
    EXPECT_FALSE(Red(corner)) << "the corner outside the radius stays clear";
    EXPECT_TRUE(Red(edge)) << "the straight edge is still filled";
}

TEST_F(UiPixels, ButtonsTintTheirImageByState) {
    // The image is white, so the tinted result is the state's colour itself.
    auto* b = Box("Play", canvas, {100, 50}, {120, 80}, engine::Color::Rgb255(255, 255, 255))->AddComponent<engine::Button>();
    b->normalColor = engine::Color::Rgb255(0, 255, 0);
    b->pressedColor = engine::Color::Rgb255(0, 100, 0);
    const int normal = At(160, 90).y;
    b->pressed = true;
    const int pressed = At(160, 90).y;
    b->pressed = false;
    // Pressed is cleared first, so the disabled colour is read with no other state set.
    b->interactable = false;
    b->disabledColor = engine::Color::Rgb255(255, 0, 0);
    const glm::ivec3 disabled = At(160, 90);
    EXPECT_GT(normal, 230);
    EXPECT_NEAR(pressed, 100, 8);
    EXPECT_GT(disabled.x, 230);
    EXPECT_LT(disabled.y, 30);
}

TEST_F(UiPixels, AProgressBarShowsFillThenTrailThenBack) {
    auto* g = e.CreateObject("Bar", canvas);
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {20, 80};
    rt->sizeDelta = {200, 20};
    auto* bar = g->AddComponent<engine::ProgressBar>();
    bar->fillColor = engine::Color::Rgb255(255, 0, 0);
    bar->trailColor = engine::Color::Rgb255(255, 255, 0);
    bar->backColor = engine::Color::Rgb255(0, 0, 80);
    bar->SetValue(0.25f);  // animated: the shown value lags behind at 1
    // The bar spans x 20..220, so a quarter ends at x 70: 40 is in the fill, and 150 lies between
    // the fill and the shown value. No step runs in between, so the trail has had no time to
    // shrink.
    const glm::ivec3 fill = At(40, 90), trail = At(150, 90);
    EXPECT_GT(fill.x, 150);
    EXPECT_LT(fill.y, 100);
    EXPECT_GT(trail.y, 150) << "the lost part shows as the trail";
    bar->animateBar = false;
    // Going by way of 0.5 makes the next call a real change down to 0.25, the kind that left a
    // trail above.
    bar->SetValue(0.5f);
    bar->SetValue(0.25f);
    const glm::ivec3 back = At(150, 90);
    EXPECT_LT(back.x, 60);
    EXPECT_GT(back.z, 60) << "with nothing lagging, the back shows";
}

// Colours are floats; one set on the 0..255 scale by mistake (the combo shop's editor defaults
// are (50, 50, 50) and (0, 255, 0)) shows as 1 per component, not as a blown-out flat fill.
TEST_F(UiPixels, ColourComponentsAboveOneTintASpriteAsOne) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = 2;
    // Top row a mid red, bottom row a mid blue: a tint must keep the two apart.
    sprite->rgba = {200, 40, 40, 255, 200, 40, 40, 255, 40, 120, 200, 255, 40, 120, 200, 255};
    auto* img = Box("Icon", canvas, {40, 40}, {120, 120}, engine::Color{50, 50, 50, 255})->GetComponent<engine::Image>();
    img->sprite = sprite;
    // The box covers y 40..160 and the two rows meet at y 100. The probes sit at 140 and 60, well
    // away from that border, where the colours could blend.
    const glm::ivec3 top = At(100, 140), bottom = At(100, 60);
    EXPECT_NEAR(top.x, 200, 12);
    EXPECT_NEAR(top.y, 40, 12);
    EXPECT_NEAR(bottom.z, 200, 12);
    EXPECT_NEAR(bottom.x, 40, 12) << "not a flat white disc";
    // Taken as (0, 1, 0), this tint turns the bottom row's (40, 120, 200) into (0, 120, 0).
    // Unlimited, the green would saturate at 255.
    img->color = engine::Color{0, 255, 0, 255};
    const glm::ivec3 lit = At(100, 60);
    EXPECT_LT(lit.x, 10);
    EXPECT_NEAR(lit.y, 120, 12) << "the sprite's own green, not a flat green";
    EXPECT_LT(lit.z, 10);
}

// Plain panels between pictures of one sprite join the sprite's draw, and still show their own
// flat colour, not the sprite's.
TEST_F(UiPixels, PlainPanelsShareAPicturesDrawAndKeepTheirOwnColour) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = 1;
    sprite->rgba = {40, 120, 200, 255};
    for (int i = 0; i < 4; ++i) {
        // Pairs start at x 10, 80, 150 and 220, with each panel 35 further right. No boxes
        // overlap, and the last ends at 285, inside the 320 wide screen.
        const float x = 10.f + static_cast<float>(i) * 70.f;
        Box("Icon", canvas, {x, 40}, {30, 30}, engine::Color{1, 1, 1, 1})->GetComponent<engine::Image>()->sprite = sprite;
        Box("Panel", canvas, {x + 35, 40}, {30, 30}, engine::Color::Rgb255(255, 0, 0));
    }
    const glm::ivec3 icon = At(25, 55), panel = At(60, 55);
    // Read after At, since that is what draws. Eight boxes alternate between sprite and plain, so
    // a break at each change would give eight draws instead of one.
    EXPECT_EQ(renderer.ui().batch().draws(), 1);
    EXPECT_NEAR(icon.z, 200, 12) << "the sprite's blue";
    EXPECT_TRUE(Red(panel)) << "a flat red panel, not red times the sprite";
}

TEST_F(UiPixels, InactiveObjectsAndTheirChildrenAreNotDrawn) {
    auto* panel = Box("Panel", canvas, {20, 20}, {100, 100}, engine::Color::Rgb255(255, 0, 0));
    Box("Child", panel, {10, 10}, {30, 30}, engine::Color::Rgb255(0, 255, 0));
    // The child covers 30..60 both ways, counted from the panel's corner, so this point is in both
    // boxes and green shows the child on top.
    EXPECT_GT(At(35, 35).y, 200);
    // The child's own active flag is not touched; it must vanish through its parent alone.
    panel->SetActive(false);
    const glm::ivec3 gone = At(35, 35);
    EXPECT_FALSE(Red(gone));
    EXPECT_FALSE(gone.y > 200 && gone.x < 60) << "the child went with its parent";
}

}  // namespace
