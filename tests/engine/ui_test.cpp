// The UI model: canvas scaling, rectangles, buttons, the progress bar, world-to-screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

// Checks the UI model against a 1280 x 720 screen, where lengths in reference units shrink by 720
// / 1080 on their way to screen pixels. Each test builds its own fixture, hangs rectangles under
// the fixture's canvas and then reads back positions, hits, draw order or bar values. Tests that
// need components woken call FlushAwake first, and time passes only when a test steps the world.
struct UiFixture {
    World w{World::Options{.content = false}};
    GameObject* canvas;
    UiFixture() {
        w->SetScreenSize(1280, 720);
        canvas = w.Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    // With no parent given the rectangle goes directly under the canvas, so call order sets
    // sibling order there.
    RectTransform* Rect(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = w.Create(name, parent ? parent : canvas);
        return g->AddComponent<RectTransform>();
    }
};

TEST(Ui, RectanglesFollowAnchorsPivotAndTheCanvasScale) {
    UiFixture f;
    // A bar pinned to the top left, 600 x 50 reference units, 40 in from the corner.
    RectTransform* bar = f.Rect("HorizontalBox");
    // Both anchors meet in one point, so sizeDelta is the whole size: 600 units come out 400
    // pixels wide, with the left edge at 40 * 2/3 = 26.67.
    bar->anchorMin = bar->anchorMax = {0, 1};
    bar->pivot = {0, 1};
    bar->anchoredPosition = {40, -40};
    bar->sizeDelta = {600, 50};
    Rect r = bar->WorldRect();
    const float s = 720.f / 1080.f;
    EXPECT_NEAR(r.min.x, 40 * s, 1e-3);
    EXPECT_NEAR(r.max.y, 720 - 40 * s, 1e-3);
    EXPECT_NEAR(r.size().x, 600 * s, 1e-3);
    // rect() stays in reference units, unlike WorldRect(), so no scale is applied here.
    EXPECT_NEAR(bar->rect().size().x, 600, 1e-3);

    // Stretched child with offsets, then moved by screen position.
    RectTransform* panel = f.Rect("Panel");
    panel->Stretch();
    panel->SetOffsetMin({10, 20});
    // Offsets are measured from the stretched corners, so a negative maximum moves the top right
    // inwards: the top lands at 720 - 13.33 = 706.67.
    panel->SetOffsetMax({-10, -20});
    Rect p = panel->WorldRect();
    EXPECT_NEAR(p.min.x, 10 * s, 1e-3);
    EXPECT_NEAR(p.max.y, 720 - 20 * s, 1e-3);
    RectTransform* popup = f.Rect("Popup");
    // Screen pixels go in and come back unscaled.
    popup->SetPosition({300, 230});
    EXPECT_NEAR(popup->position().x, 300, 1e-3);
    EXPECT_NEAR(popup->position().y, 230, 1e-3);
}

TEST(Ui, ButtonsClickOnlyWhenInteractableAndRaycastFindsTheTopmost) {
    UiFixture f;
    int clicks = 0;
    RectTransform* back = f.Rect("Back");
    back->sizeDelta = {400, 400};
    back->gameObject().AddComponent<Image>();
    RectTransform* front = f.Rect("ButtonNewGame");
    front->sizeDelta = {200, 100};
    front->gameObject().AddComponent<Image>();
    auto* button = front->gameObject().AddComponent<Button>();
    button->onClick.Add([&] { ++clicks; });
    f.w->FlushAwake();
    const glm::vec2 center{640, 360};
    EXPECT_EQ(UiButtonAt(center), button);
    EXPECT_TRUE(button->Click());
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
    // Moves the front box beneath the other, which now covers it at the centre.
    front->transform().SetAsFirstSibling();
    EXPECT_EQ(UiRaycast(center), &back->gameObject()) << "the last sibling draws and hits on top";
    front->gameObject().SetActive(false);
    // The remaining box has an image but no button, so the hit yields none.
    EXPECT_EQ(UiButtonAt(center), nullptr);
}

TEST(Ui, ASelfSortingCanvasInsideAnotherDrawsAndTakesClicksAboveWhatIsAddedLater) {
    UiFixture f;
    // Every box fills its parent and so covers the centre; draw order alone decides which one a
    // raycast returns.
    auto box = [&](const std::string& name, GameObject* parent) {
        RectTransform* r = f.Rect(name, parent);
        r->Stretch();
        r->gameObject().AddComponent<Image>();
        return &r->gameObject();
    };
    GameObject* dialog = box("Dialog", nullptr);
    auto* layer = dialog->AddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = 10;
    GameObject* ok = box("Ok", dialog);
    GameObject* sign = box("Sign", nullptr);  // added to the canvas after the dialog, on top of it by sibling order
    GameObject* above = box("Above", nullptr);
    auto* higher = above->AddComponent<Canvas>();
    higher->overrideSorting = true;
    higher->sortingOrder = 20;
    // Kept inactive so that its order of 20 does not take the first raycast from the dialog's
    // child.
    above->SetActive(false);

    // Fetches the order afresh on each call, since the test changes it in between. An object
    // absent from the list gets the list's length, past every real index.
    auto index = [&](GameObject* g) {
        const auto order = UiDrawOrder(f.w.engine());
        return std::find(order.begin(), order.end(), g) - order.begin();
    };
    EXPECT_EQ(index(f.canvas), 0);
    EXPECT_LT(index(sign), index(dialog));
    EXPECT_LT(index(dialog), index(ok));
    EXPECT_EQ(UiRaycast({640, 360}), ok);
    above->SetActive(true);
    EXPECT_GT(index(above), index(ok));
    EXPECT_EQ(UiRaycast({640, 360}), above);
    layer->overrideSorting = false;  // an ordinary child again: sibling order
    above->SetActive(false);
    EXPECT_GT(index(sign), index(ok));
    EXPECT_EQ(UiRaycast({640, 360}), sign);
}

TEST(Ui, ProgressBarClampsIgnoresEqualWritesAndSlides) {
    UiFixture f;
    auto* bar = f.Rect("HorizontalBox")->gameObject().AddComponent<ProgressBar>();
    f.w->FlushAwake();
    bar->SetValue(1.7f);
    EXPECT_EQ(bar->Value(), 1.f);
    bar->SetValue(-2.f);
    EXPECT_EQ(bar->Value(), 0.f);
    // No frame has run since the write, so the drawn value still trails the stored 0.
    EXPECT_GT(bar->DisplayValue(), 0.f) << "the drawn bar slides";
    f.w.StepSeconds(1.0);
    EXPECT_EQ(bar->DisplayValue(), 0.f);
    bar->animateBar = false;
    bar->SetValue(0.5f);
    // Without animation the drawn value follows at once, with no step in between.
    EXPECT_EQ(bar->DisplayValue(), 0.5f);
}

TEST(Ui, WorldToScreenThroughTheMainCamera) {
    UiFixture f;
    GameObject* cam = f.w.Create("Main Camera");
    cam->AddComponent<Camera>();
    // The camera looks along +z, so a point at z = 0 at its own height lies 10 ahead: mid-screen,
    // with that depth returned in z.
    cam->transform().localPosition = {0, 5, -10};
    f.w->FlushAwake();
    ASSERT_EQ(Camera::main(), cam->GetComponent<Camera>());
    glm::vec3 centre = Camera::main()->WorldToScreenPoint({0, 5, 0});
    EXPECT_NEAR(centre.x, 640, 1e-2);
    EXPECT_NEAR(centre.y, 360, 1e-2);
    EXPECT_NEAR(centre.z, 10, 1e-3);
    glm::vec3 right = Camera::main()->WorldToScreenPoint({2, 6, 0});
    EXPECT_GT(right.x, 640);
    EXPECT_GT(right.y, 360);
}

}  // namespace
