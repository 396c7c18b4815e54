// Scene flow: continue, new game, the shop sub-menu, the back key and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/content.h"
#include "engine/ui.h"
#include "game/ad_manager.h"
#include "game/my_scene_manager.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "tests/world.h"

using testing_world::World;

namespace {

// Find returns active objects only, so false can mean either that the object is switched off or
// that it does not exist.
bool Active(World& w, std::string_view name) { return w.Find(name) != nullptr; }

// A load behind the loading panel: its minimum time, the background load, and a frame to spare.
constexpr int kThroughLoading = game::MySceneManager::PANEL_MINIMUM_FRAMES + 8;

// The saved slot counts from 0 while the stage names count from 1: slot 0 leads to "Stage 1" and
// slot 10 to "Stage 11".
struct ContinueCase {
    int savedSlot;
    const char* expectedScene;
};

class ContinueFromSlot : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(ContinueFromSlot, LoadsOnlyRealStageSlots) {
    World w;
    w->store().SetInt("version", 2);
    w->store().SetInt("stage", GetParam().savedSlot);
    ASSERT_TRUE(w.Boot("Main"));
    ASSERT_TRUE(w.Click("ButtonResume"));
    w.Step(kThroughLoading);
    EXPECT_EQ(w->activeSceneName(), GetParam().expectedScene);
}

// Both ends of the valid range and the first value outside each end. Slot 11 would need a "Stage
// 12" and -1 a "Stage 0", so the click must leave the player in the menu.
INSTANTIATE_TEST_SUITE_P(Slots, ContinueFromSlot,
                         ::testing::Values(ContinueCase{0, "Stage 1"}, ContinueCase{10, "Stage 11"}, ContinueCase{11, "Main"},
                                           ContinueCase{-1, "Main"}));

TEST(MainMenu, NewGameAsANewUserStartsStageOneWithThePlayer) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    EXPECT_FALSE(w.Click("ButtonNewGame"));  // hidden for the first 2 s
    // The two waits bracket the 2 s limit: still hidden after 1.9 s, there after 2.1 s.
    w.StepSeconds(1.9);
    EXPECT_FALSE(Active(w, "ButtonNewGame"));
    w.StepSeconds(0.2);
    ASSERT_TRUE(w.Click("ButtonNewGame"));
    EXPECT_TRUE(Active(w, "LoadingPanel(Clone)"));
    EXPECT_EQ(game::AdManager::s_instance()->interstitialCount, 1);
    w.Step(kThroughLoading);
    ASSERT_EQ(w->activeSceneName(), "Stage 1");

    auto* pm = game::PlayManager::s_instance();
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->skin, "heroine 1");
    engine::GameObject* model = pm->playerModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, "heroine 1(Clone)");
    EXPECT_FLOAT_EQ(model->transform().yaw(), 90.f);
    ASSERT_NE(model->parent(), nullptr);
    EXPECT_EQ(model->parent(), pm->playerParentObject());
    // Searches below the model's own transform, so a hit box elsewhere in the scene would not
    // count.
    EXPECT_NE(model->transform().Find("HittedBox(Clone)"), nullptr);
    EXPECT_TRUE(Active(w, "ComboManager"));
    EXPECT_EQ(pm->heartNum, 0);

    w.StepSeconds(2);
    auto* timer = w.Find("TimeText")->GetComponent<engine::Text>();
    EXPECT_EQ(timer->text, "00:00:02");

    w.Back();
    w.Step(2);
    EXPECT_EQ(w->activeSceneName(), "Main");
}

TEST(MainMenu, NewGameResetsStageAndHeartsButKeepsGemsAndCombos) {
    World w;
    auto& store = w->store();
    store.SetInt("version", 2);
    store.SetInt("stage", 5);
    store.SetInt("heart", 2);
    store.SetInt("full_heart", 2);
    store.SetInt("gem", 730);
    // The defaults contain no hold combos, so a counter of 1 after the new game can only be the
    // value stored here.
    store.SetInt("my_combo_node_hold_num", 1);
    store.SetString("my_combo_node_hold_num_1", "combo_node_hold_3");
    ASSERT_TRUE(w.Boot("Main"));
    w.StepSeconds(2.1);
    ASSERT_TRUE(w.Click("ButtonNewGame"));
    w.Step(kThroughLoading);
    EXPECT_EQ(w->activeSceneName(), "Stage 1");
    EXPECT_EQ(store.GetInt("stage"), 0);
    EXPECT_EQ(store.GetInt("heart"), 0);
    EXPECT_EQ(store.GetInt("full_heart"), 0);
    EXPECT_EQ(store.GetInt("gem"), 730);
    EXPECT_EQ(store.GetInt("my_combo_node_hold_num"), 1);
}

TEST(MainMenu, ShopSubMenuOpensClosesAndLeadsToBothShops) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    auto* ad = game::AdManager::s_instance();
    EXPECT_TRUE(ad->bannerShown);
    EXPECT_FALSE(Active(w, "ShopMenu"));

    ASSERT_TRUE(w.Click("ButtonShop"));
    EXPECT_TRUE(Active(w, "ShopMenu"));
    // The button stays visible behind the open menu but must not react, or a click could start a
    // stage from there.
    EXPECT_FALSE(w.Find("ButtonResume")->GetComponent<engine::Button>()->interactable);

    ASSERT_TRUE(w.Click("ButtonBackShop"));
    EXPECT_TRUE(w.Find("ButtonResume")->GetComponent<engine::Button>()->interactable);
    w.StepSeconds(0.4);
    EXPECT_TRUE(Active(w, "ShopMenu"));  // the closing animation still plays
    w.StepSeconds(0.2);
    EXPECT_FALSE(Active(w, "ShopMenu"));

    // Opened again while the close still animates: it stays open, continue stays off.
    ASSERT_TRUE(w.Click("ButtonShop"));
    ASSERT_TRUE(w.Click("ButtonBackShop"));
    // The menu is reopened 0.2 s into the close, which needs between 0.4 and 0.6 s as the checks
    // above show. The wait of 1 s then goes well past that point, so a close still pending from
    // before would have hidden the menu.
    w.StepSeconds(0.2);
    ASSERT_TRUE(w.Click("ButtonShop"));
    w.StepSeconds(1);
    EXPECT_TRUE(Active(w, "ShopMenu"));
    EXPECT_FALSE(w.Find("ButtonResume")->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(w.Click("ButtonBackShop"));
    w.StepSeconds(0.6);
    EXPECT_FALSE(Active(w, "ShopMenu"));

    // Each round begins in "Main" after coming back from the previous shop, so the sub-menu has to
    // be opened again first.
    for (auto [button, scene] : {std::pair{"ButtonCombo", "Shop Combo"}, std::pair{"ButtonSkin", "Shop Skin"}}) {
        ASSERT_TRUE(w.Click("ButtonShop"));
        ASSERT_TRUE(w.Click(button));
        w.Step(2);
        EXPECT_EQ(w->activeSceneName(), scene);
        EXPECT_FALSE(game::AdManager::s_instance()->bannerShown);
        ASSERT_TRUE(w.Click("ButtonBack"));
        w.Step(2);
        EXPECT_EQ(w->activeSceneName(), "Main");
    }
}

TEST(MainMenu, ShopButtonsClickButNewGameGoesQuietly) {
    struct Case {
        const char* button;
        bool inShopMenu, sounds;
    };
    for (Case c : {Case{"ButtonShop", false, true}, Case{"ButtonBackShop", true, true}, Case{"ButtonCombo", true, true},
                   Case{"ButtonSkin", true, true}, Case{"ButtonNewGame", false, false}}) {
        SCOPED_TRACE(c.button);
        World w;
        ASSERT_TRUE(w.Boot("Main"));
        // Needed for "ButtonNewGame", which is hidden for the first 2 s. The other cases just wait
        // along.
        w.StepSeconds(2.1);
        if (c.inShopMenu) {
            ASSERT_TRUE(w.Click("ButtonShop"));
        }
        const std::string click = w->resources().LoadClip("Sound/Effect/Button1")->name;
        // Cleared after the menu was opened, because that click plays the same sound. Otherwise
        // the cases inside the shop menu would count 2 instead of 1.
        w->audio().ClearHistory();
        ASSERT_TRUE(w.Click(c.button));
        const auto& played = w->audio().History();
        EXPECT_EQ(std::count(played.begin(), played.end(), click), c.sounds ? 1 : 0);
    }
}

// A click in the frame after a scene has loaded (frame 2 of a run started in that scene) meets
// buttons that the scene's start-up has already wired.
struct FirstClickCase {
    const char* scene;
    const char* button;
    const char* showsObject;  // an active object after the click, or nullptr
    const char* nextScene;    // the scene one frame after the click
};

class FirstClick : public ::testing::TestWithParam<FirstClickCase> {};

TEST_P(FirstClick, RightAfterTheLoadIsHandled) {
    const FirstClickCase& c = GetParam();
    World w;
    ASSERT_TRUE(w.Boot(c.scene));  // one frame: "Main", then the scene loads at its end
    ASSERT_EQ(w->activeSceneName(), c.scene);
    ASSERT_TRUE(w.Click(c.button));
    w.Step();
    if (c.showsObject) {
        EXPECT_TRUE(Active(w, c.showsObject)) << c.showsObject;
    }
    EXPECT_EQ(w->activeSceneName(), c.nextScene);
}

// The first drawn frame of Stage 1 has the heroine where play starts, not at the origin.
TEST(FirstFrame, OfStageOneShowsTheHeroineAtHerStart) {
    World w;
    ASSERT_TRUE(w.Boot("Stage 1"));
    engine::GameObject* heroine = w->FindWithTag("Player");
    ASSERT_NE(heroine, nullptr);
    EXPECT_FLOAT_EQ(heroine->transform().position().z, 3.f);
    // Looks again three frames later, because the right place in the first frame would not help if
    // start-up code moved her afterwards.
    w.Step(3);
    EXPECT_FLOAT_EQ(heroine->transform().position().z, 3.f);
}

// The very first input of a run (frame 1, before any frame has run) meets "Main" started too.
TEST(FirstClickOfARun, InMainIsHandled) {
    World w;
    // Calls content::Boot directly, because World::Boot already runs a frame and the click would
    // then no longer be the first input.
    ASSERT_TRUE(content::Boot(w.engine(), "Main"));
    ASSERT_TRUE(w.Click("ButtonShop"));
    w.Step();
    EXPECT_TRUE(Active(w, "ShopMenu"));
}

// The tests are named by index, as scene names such as "Shop Combo" contain a space, which a test
// name may not.
INSTANTIATE_TEST_SUITE_P(Scenes, FirstClick,
                         ::testing::Values(FirstClickCase{"Stage 2", "ButtonShopOpen", "ShopPanel", "Stage 2"},
                                           FirstClickCase{"Shop Combo", "ButtonBack", nullptr, "Main"},
                                           FirstClickCase{"Shop Skin", "ButtonBack", nullptr, "Main"}),
                         [](const auto& info) { return std::to_string(info.index); });

// The loading panel is seen: on screen from the click until the stage is there, at least its
// minimum time, with the slider filling; the old scene goes with it.
TEST(SceneLoading, TheLoadingPanelStaysWithItsSliderMovingUntilTheStageIsThere) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    w.StepSeconds(2.1);
    ASSERT_TRUE(w.Click("ButtonNewGame"));
    int shownFrames = 0, rises = 0;
    // Below any slider value, so a first reading of 0 passes the comparison and counts as a rise.
    float last = -1.f;
    // The limit of 200 frames ends the loop if the stage never comes. The scene check after the
    // loop then reports it.
    for (int frame = 0; frame < 200 && w->activeSceneName() == "Main"; ++frame) {
        w.Step();
        engine::GameObject* panel = w.Find("LoadingPanel(Clone)");
        // The step may just have switched scenes, and the panel goes away with the old one.
        // Leaving here keeps the null check below for frames in which "Main" is still shown.
        if (w->activeSceneName() != "Main") break;
        ASSERT_NE(panel, nullptr) << "frame " << frame << ": the panel left before the stage came";
        ++shownFrames;
        const float value = panel->transform().Find("Slider")->gameObject().GetComponent<engine::Slider>()->value;
        EXPECT_GE(value, last);
        rises += value > last ? 1 : 0;
        last = value;
    }
    EXPECT_EQ(w->activeSceneName(), "Stage 1");
    EXPECT_GE(shownFrames, game::MySceneManager::PANEL_MINIMUM_FRAMES);
    EXPECT_GT(rises, shownFrames / 2) << "the slider moves";
    EXPECT_GT(last, 0.8f);
    EXPECT_EQ(w.Find("LoadingPanel(Clone)"), nullptr);

    // The back key during the wait wins, and the stage does not follow later.
    w.Back();
    w.Step(2);
    ASSERT_EQ(w->activeSceneName(), "Main");
    // Slot 3 would continue in "Stage 4". The back key comes 10 frames into that load, and the
    // test then waits twice the usual loading time, so a load that was still running would have
    // replaced "Main" by the end.
    w->store().SetInt("stage", 3);
    ASSERT_TRUE(w.Click("ButtonResume"));
    w.Step(10);
    w.Back();
    w.Step(kThroughLoading * 2);
    EXPECT_EQ(w->activeSceneName(), "Main");
}

TEST(SceneLoading, BackgroundLoadFillsTheLoadingSliderThenSwitches) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    // LoadLevel takes the number in the stage's name, not the saved slot: 2 gives "Stage 2".
    // Called directly, it switches within the 3 + 6 frames stepped here.
    game::MySceneManager::s_instance()->LoadLevel(2);
    w.Step(3);
    ASSERT_EQ(w->activeSceneName(), "Main");
    engine::GameObject* panel = w.Find("LoadingPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &w.Find("Canvas")->transform());
    float shown = panel->transform().Find("Slider")->gameObject().GetComponent<engine::Slider>()->value;
    // After three frames the load must be under way but not finished, so both 0 and 1 would be
    // wrong.
    EXPECT_GT(shown, 0.f);
    EXPECT_LT(shown, 1.f);
    w.Step(6);
    EXPECT_EQ(w->activeSceneName(), "Stage 2");
    EXPECT_FLOAT_EQ(game::MySceneManager::s_instance()->loadProgress, 1.f);
}

TEST(MainMenu, QuitAsksTheEngineToEnd) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    EXPECT_FALSE(w->quitRequested());
    ASSERT_TRUE(w.Click("ButtonQuit"));
    // The click alone raises the request, with no Step in between. The test can still read it
    // because the engine object goes on living after the request.
    EXPECT_TRUE(w->quitRequested());
}

}  // namespace
