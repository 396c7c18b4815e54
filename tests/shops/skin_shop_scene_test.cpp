// The real "Shop Skin": its models and camera, and an equipped skin reaching the next new game.
#include <gtest/gtest.h>

#include <string>

#include "engine/camera.h"
#include "game/play_manager.h"
#include "player/player.h"
#include "shops/shop_manager_skin.h"
#include "game/my_scene_manager.h"
#include "tests/world.h"

using testing_world::World;

namespace {

// Drives the real "Shop Skin" scene with clicks, keys and frames, checking its models, its camera
// and what outlives a visit. Equipping writes the shown model's name to the store under "my_skin",
// and the next new game must build its player from that name; the browsing position, by contrast,
// must start over. BootShop returns null if the scene does not boot or has no manager, so every
// test asserts on it first.
game::ShopManagerSkin* BootShop(World& w) {
    if (!w.Boot("Shop Skin")) return nullptr;
    w.Step();
    return w->FindObjectOfType<game::ShopManagerSkin>();
}

TEST(SkinShopScene, OffersTheFourHeroinesAsStillModelsOfTheirTemplates) {
    World w;
    auto* shop = BootShop(w);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->skins.size(), 4u);
    for (size_t i = 0; i < shop->skins.size(); ++i) {
        engine::GameObject* model = shop->skins[i].get();
        ASSERT_NE(model, nullptr);
        // The names count from 1 while the list counts from 0, and the same name must also find
        // the template under Prefabs/Player/Model/.
        EXPECT_EQ(model->name, "heroine " + std::to_string(i + 1));
        EXPECT_TRUE(w->resources().Has("Prefabs/Player/Model/" + model->name)) << model->name;
        auto* player = model->GetComponent<game::Player>();
        ASSERT_NE(player, nullptr) << model->name;
        EXPECT_FALSE(player->enabled) << model->name;
    }
    for (auto* button : {&shop->buttonLeft, &shop->buttonRight, &shop->buttonSkin, &shop->buttonBack}) ASSERT_TRUE(*button);
    EXPECT_EQ(shop->buttonLeft->gameObject().name, "ButtonLeft");
    EXPECT_EQ(shop->buttonRight->gameObject().name, "ButtonRight");
    EXPECT_EQ(shop->buttonSkin->gameObject().name, "ButtonSkin");
    EXPECT_EQ(shop->buttonBack->gameObject().name, "ButtonBack");

    // Switched off, the models ignore the keys and the stick.
    const glm::vec3 before = shop->shownSkin()->transform().position();
    w.Axis(1, 0);
    w.Press("j");
    w.Press("k");
    w.StepSeconds(1);
    // Compared exactly, so the slightest drift during that second of input fails.
    EXPECT_EQ(shop->shownSkin()->transform().position(), before);
}

TEST(SkinShopScene, CameraShowsTheWholeShownSkinAndNoneOfTheWaitingOnes) {
    World w;
    auto* shop = BootShop(w);
    ASSERT_NE(shop, nullptr);
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float width = static_cast<float>(w->screenWidth()), height = static_cast<float>(w->screenHeight());
    auto onScreen = [&](glm::vec3 p) {
        glm::vec3 s = camera->WorldToScreenPoint(p);
        // A point behind the camera can still project to coordinates inside the screen, so the
        // depth must be positive too.
        return s.z > 0 && s.x >= 0 && s.x <= width && s.y >= 0 && s.y <= height;
    };
    // Browse once so a skin waits on either side.
    ASSERT_TRUE(w.Click("ButtonRight"));
    const glm::vec3 feet = shop->CENTER_POSITION;
    // The model's origin is at its feet, and its height of 1.72 grows with its scale: at scale 5
    // the head is 8.6 above them.
    const glm::vec3 head = feet + glm::vec3(0, 1.72f * shop->CENTER_SCALE.y, 0);
    EXPECT_TRUE(onScreen(feet));
    EXPECT_TRUE(onScreen(head));
    // Large: she fills more than half of the screen's height.
    EXPECT_GT(camera->WorldToScreenPoint(head).y - camera->WorldToScreenPoint(feet).y, 0.5f * height);
    // The waiting skins, scaled 3, are out of view from their feet to their heads.
    for (glm::vec3 side : {shop->LEFT_POSITION, shop->RIGHT_POSITION})
        for (float up : {0.f, 1.72f * shop->SIDE_SCALE.y}) EXPECT_FALSE(onScreen(side + glm::vec3(0, up, 0)));
}

// Follows one choice through three scenes: stored in the shop, kept across "Main", and used when
// "Stage 1" creates the player.
TEST(SkinShopScene, TheEquippedSkinIsThePlayerOfTheNextNewGame) {
    World w;
    ASSERT_NE(BootShop(w), nullptr);
    ASSERT_TRUE(w.Click("ButtonRight"));
    ASSERT_TRUE(w.Click("ButtonSkin"));
    EXPECT_EQ(w->store().GetString("my_skin"), "heroine 2");
    ASSERT_TRUE(w.Click("ButtonBack"));
    w.Step(2);
    ASSERT_EQ(w->activeSceneName(), "Main");

    w.StepSeconds(2.1);  // the new-game button shows after 2 s
    ASSERT_TRUE(w.Click("ButtonNewGame"));
    w.Step(game::MySceneManager::PANEL_MINIMUM_FRAMES + 8);  // behind the loading panel
    ASSERT_EQ(w->activeSceneName(), "Stage 1");
    auto* pm = game::PlayManager::s_instance();
    ASSERT_NE(pm, nullptr);
    ASSERT_NE(pm->playerModel(), nullptr);
    // The instance carries the stored name plus "(Clone)". The last check makes sure the first
    // heroine was not created beside it.
    EXPECT_EQ(pm->playerModel()->name, "heroine 2(Clone)");
    EXPECT_NE(w.Find("heroine 2(Clone)"), nullptr);
    EXPECT_EQ(w.Find("heroine 1(Clone)"), nullptr);
}

TEST(SkinShopScene, EveryVisitStartsAtTheFirstSkin) {
    World w;
    ASSERT_NE(BootShop(w), nullptr);
    // One step left from the first skin wraps to the last, so a remembered position would show up
    // as "heroine 4" on the second visit.
    ASSERT_TRUE(w.Click("ButtonLeft"));
    ASSERT_TRUE(w.Click("ButtonBack"));
    w.Step(2);
    ASSERT_EQ(w->activeSceneName(), "Main");
    engine::SceneManager::LoadScene("Shop Skin");
    w.Step(2);
    // Looked up again because the manager of the first visit belonged to a scene that has since
    // been left.
    auto* shop = w->FindObjectOfType<game::ShopManagerSkin>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->shownSkin(), nullptr);
    EXPECT_EQ(shop->shownSkin()->name, "heroine 1");
    EXPECT_EQ(shop->shownSkin()->transform().position(), shop->CENTER_POSITION);
}

}  // namespace
