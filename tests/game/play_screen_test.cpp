// The play screen of a stage: hearts, the timer, the in-play shop and game over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "player/player.h"
#include "stages/npc.h"
#include "stages/stage_manager.h"
#include "tests/world.h"

using game::PlayManager;
using testing_world::World;

namespace {

// "Stage 1" booted as a player would reach it, with the given stored hearts and gems.
class PlayScreen : public ::testing::Test {
protected:
    // The values must be in the store before the scene boots, because the save data and play
    // screen take them from there. Version 2 is the number a first run stores, so this looks like
    // an existing save.
    void Start(int hearts, int gems) {
        w_.engine().store().SetInt("version", 2);
        w_.engine().store().SetInt("heart", hearts);
        w_.engine().store().SetInt("gem", gems);
        ASSERT_TRUE(w_.Boot("Stage 1"));
        w_.Step(2);  // the play screen creates the player; the player starts the frame after
        pm_ = PlayManager::s_instance();
        ASSERT_NE(pm_, nullptr);
    }
    // Slots count from 0, so a player with three hearts has Heart0 to Heart2.
    engine::Color Heart(int slot) { return w_.Find("Heart" + std::to_string(slot))->GetComponent<engine::Image>()->color; }
    int Gems() { return game::SaveManager::s_instance()->myGem; }
    // Relies on Find passing over inactive objects, so a hidden panel counts as not shown.
    bool Shown(std::string_view name) { return w_.Find(name) != nullptr; }
    // The button has to be visible to Find, as the result is used without a check; open its panel
    // first.
    bool Interactable(std::string_view name) { return w_.Find(name)->GetComponent<engine::Button>()->interactable; }
    // Valid only after Start(), once the play screen has created the model.
    game::Player& Player() { return *pm_->playerModel()->GetComponent<game::Player>(); }

    World w_;
    PlayManager* pm_ = nullptr;
};

TEST_F(PlayScreen, HeartsStartFullUpToTenSlots) {
    struct Case {
        int stored, owned;
    };
    // Each case boots a world of its own with a different store. Twelve stored hearts test the
    // limit: only ten slots are owned.
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{12, 10}}) {
        SCOPED_TRACE(c.stored);
        World w;
        w->store().SetInt("version", 2);
        w->store().SetInt("heart", c.stored);
        ASSERT_TRUE(w.Boot("Stage 1"));
        w.Step();
        auto* pm = PlayManager::s_instance();
        EXPECT_EQ(pm->heartNum, c.owned);
        EXPECT_EQ(pm->fullHeartNum, c.owned);
        for (int slot = 0; slot < 10; ++slot) {
            auto colour = w.Find("Heart" + std::to_string(slot))->GetComponent<engine::Image>()->color;
            EXPECT_EQ(colour == PlayManager::HEART_FULL, slot < c.owned) << slot;
            // A slot beyond the owned ones has neither colour, so "not owned" stays distinct from
            // "owned but empty"; and no owned slot starts out empty.
            EXPECT_FALSE(colour == PlayManager::HEART_EMPTY) << slot;
        }
    }
}

// Three full hearts lose two, leaving slot 0 full. Buying adds a slot and fills one heart, so 3
// slots with 1 full become 4 with 2. The refill goes to the first empty slot, and the new slot at
// the end is coloured empty. The price is 400 - 250 = 150 gems.
TEST_F(PlayScreen, BuyingAHeartSlotColoursItAndStoresTheCount) {
    Start(3, 400);
    pm_->RemoveFullHeart();
    pm_->RemoveFullHeart();
    EXPECT_EQ(Heart(1), PlayManager::HEART_EMPTY);
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    ASSERT_TRUE(w_.Click("ButtonLife"));
    EXPECT_EQ(pm_->heartNum, 4);
    EXPECT_EQ(pm_->fullHeartNum, 2);
    EXPECT_EQ(Heart(1), PlayManager::HEART_FULL);
    EXPECT_EQ(Heart(2), PlayManager::HEART_EMPTY);
    EXPECT_EQ(Heart(3), PlayManager::HEART_EMPTY);
    EXPECT_EQ(w_->store().GetInt("heart"), 4);
    EXPECT_EQ(Gems(), 250);
}

// The first purchase takes the tenth slot and 150 gems. After that the button is off and Click
// reports false, and the handler itself refuses too, so the total stays at 850 rather than falling
// to 700.
TEST_F(PlayScreen, TenSlotsRefuseAnotherWithoutTakingGems) {
    Start(9, 1000);
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    ASSERT_TRUE(w_.Click("ButtonLife"));
    EXPECT_EQ(pm_->heartNum, 10);
    EXPECT_FALSE(Interactable("ButtonLife"));
    EXPECT_FALSE(w_.Click("ButtonLife"));
    pm_->ButtonLife();  // even when reached another way
    EXPECT_EQ(pm_->heartNum, 10);
    EXPECT_EQ(Gems(), 850);
    EXPECT_EQ(w_->store().GetInt("heart"), 10);
}

TEST_F(PlayScreen, TimerCountsPhysicsStepsAndStopsWhileTheShopIsOpen) {
    // The timer counts physics steps, 50 to the second. 3725 seconds are 1 hour, 2 minutes and 5
    // seconds; one step less shows 04 because a started second is dropped, not rounded.
    EXPECT_EQ(PlayManager::FormatTime(3725 * 50), "01:02:05");
    EXPECT_EQ(PlayManager::FormatTime(3725 * 50 - 1), "01:02:04");
    EXPECT_EQ(PlayManager::FormatTime(0), "00:00:00");

    Start(0, 0);
    auto* timer = w_.Find("TimeText")->GetComponent<engine::Text>();
    w_.StepSeconds(1.5);
    EXPECT_EQ(timer->text, "00:00:01");
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    // The freeze comes a moment after the click and the timer runs until then, so the text to
    // compare with is taken only after this wait.
    w_.StepSeconds(0.3);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    const std::string frozen = timer->text;
    // Five seconds pass for the stepping but not for the game, whose time scale is 0.
    w_.StepSeconds(5);
    EXPECT_EQ(timer->text, frozen);
    EXPECT_FALSE(Interactable("ButtonShopOpen"));
}

TEST_F(PlayScreen, ShopOpensFreezesAndCloses) {
    Start(0, 0);
    // Stage sounds played so far would otherwise stand in the history beside the click.
    w_->audio().ClearHistory();
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    EXPECT_EQ(w_->audio().History(), std::vector<std::string>{w_->resources().LoadClip("Sound/Effect/Button1")->name});
    EXPECT_TRUE(Shown("ShopPanel"));
    // The freeze falls between 0.1 and 0.25 s after opening. Closing works the other way round:
    // time runs again at once, and the panel itself goes away between 0.1 and 0.25 s later.
    w_.StepSeconds(0.1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    w_.StepSeconds(0.15);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);

    ASSERT_TRUE(w_.Click("ButtonShopClose"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Interactable("ButtonShopOpen"));
    w_.StepSeconds(0.1);
    EXPECT_TRUE(Shown("ShopPanel"));
    w_.StepSeconds(0.15);
    EXPECT_FALSE(Shown("ShopPanel"));
}

// The modal panels sit above everything of the stage, whatever the stage adds to the canvas
// after them: the "Go" sign, an enemy's information panel brought to the front by a hit, the
// talk panel; and the warning above the shop and the game-over panel.
TEST_F(PlayScreen, ModalPanelsDrawAndTakeClicksAboveEverythingOfTheStage) {
    Start(0, 0);
    // A fixed screen size keeps the rectangles compared further down in the same places on every
    // run.
    w_->SetScreenSize(1280, 720);
    engine::GameObject* canvas = w_.Find("Canvas");
    game::StageManager::s_instance()->ShowGoSign();
    engine::GameObject* info = engine::Instantiate(*w_->resources().LoadTemplate("Prefabs/EnemyInfoPanel"), canvas, false);
    game::Npc* friendNpc = w_.Find("Friend1")->GetComponentInChildren<game::Npc>();
    friendNpc->CreateTalkPanel();
    engine::GameObject* talk = friendNpc->talkPanel.get();
    ASSERT_NE(talk, nullptr);
    w_.Step();
    ASSERT_NE(w_.Find("GoSign(Clone)"), nullptr);
    // Moves the enemy's panel to the end of the canvas, as a hit does, which is the hardest
    // position for the modal panels to stay above.
    info->transform().SetAsLastSibling();
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    // Both are shown by hand so that all three modal panels are drawn at once and can be compared
    // in one order.
    pm_->gameoverPanel->SetActive(true);
    pm_->gemWarningPanel->gameObject().SetActive(true);

    // A later place in this list means drawn on top. The list is taken once, so the last check can
    // still use it after two of the panels have been hidden.
    const auto order = engine::UiDrawOrder(w_.engine());
    auto at = [&](std::string_view name) {
        for (size_t i = 0; i < order.size(); ++i)
            if (order[i]->name == name) return static_cast<long>(i);
        // The failure has to be recorded here: -1 is less than any real position, so a missing
        // stage object would otherwise pass the comparisons below.
        ADD_FAILURE() << name << " is not drawn";
        return -1L;
    };
    for (const char* stage : {"GoSign(Clone)", "EnemyInfoPanel(Clone)", "TalkPanel(Clone)", "StatusPanel", "ButtonShopOpen"})
        for (const char* modal : {"ShopPanel", "GameoverPanel", "GemWarningPanel"}) EXPECT_LT(at(stage), at(modal)) << stage << " under " << modal;
    EXPECT_LT(at("ShopPanel"), at("GameoverPanel"));
    EXPECT_LT(at("GameoverPanel"), at("GemWarningPanel"));

    // The talk panel lies across the shop's close button: the button still takes the click.
    pm_->gameoverPanel->SetActive(false);
    // Both panels lie above the shop and could take the click themselves; with them gone the
    // contest is between the talk panel and the close button.
    pm_->gemWarningPanel->gameObject().SetActive(false);
    auto* close = w_.Find("ButtonShopClose")->GetComponent<engine::RectTransform>();
    const engine::Rect closeRect = close->WorldRect();
    const engine::Rect talkRect = talk->transform().Find("Back")->gameObject().GetComponent<engine::RectTransform>()->WorldRect();
    const glm::vec2 c = (closeRect.min + closeRect.max) * 0.5f;
    // Without an overlap at this point the button would win unopposed and the next check would
    // show nothing.
    ASSERT_TRUE(talkRect.Contains(c)) << "the fixture must overlap the two";
    EXPECT_EQ(engine::UiButtonAt(c), w_.Find("ButtonShopClose")->GetComponent<engine::Button>());
    EXPECT_GT(at("TalkPanel(Clone)"), at("GoSign(Clone)")) << "the talk panel is above the stage's signs too";
}

TEST_F(PlayScreen, ClosingBeforeTheFreezeCancelsIt) {
    Start(0, 0);
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    // Still before the freeze, so closing has to cancel a freeze that is pending. The full second
    // after it is long enough for one left behind to strike.
    w_.StepSeconds(0.1);
    ASSERT_TRUE(w_.Click("ButtonShopClose"));
    w_.StepSeconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FALSE(Shown("ShopPanel"));
}

TEST_F(PlayScreen, LeavingWithTheShopOpenDoesNotFreezeTheMenu) {
    Start(0, 0);
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    w_.StepSeconds(0.5);
    ASSERT_EQ(engine::Time::timeScale(), 0.f);
    w_.Back();
    w_.Step(2);
    ASSERT_EQ(w_->activeSceneName(), "Main");
    // The time scale is shared by all scenes, so leaving a frozen stage has to set it back or the
    // menu would stand still.
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // Gives the menu's clock time to run until its button appears.
    w_.StepSeconds(2.1);
    EXPECT_TRUE(Shown("ButtonNewGame"));
}

// The health refill costs 100, so 99 gems are one short. Neither the count in memory nor the
// stored one may change.
TEST_F(PlayScreen, TooFewGemsShowTheWarningAndChangeNothing) {
    Start(0, 99);
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    EXPECT_FALSE(Shown("GemWarningPanel"));
    ASSERT_TRUE(w_.Click("ButtonHp"));
    EXPECT_TRUE(Shown("GemWarningPanel"));
    EXPECT_EQ(Gems(), 99);
    EXPECT_EQ(w_->store().GetInt("gem"), 99);
    ASSERT_TRUE(w_.Click("ButtonGoShopClose"));
    EXPECT_FALSE(Shown("GemWarningPanel"));
}

// Defence and power together cost 600, which leaves 100, exactly the price of the health refill.
// Damage of 1 against defence 2 takes half the bar, so the refill has something to restore.
TEST_F(PlayScreen, BoostsArePaidOnceAndShowTheGemTotal) {
    Start(0, 700);
    ASSERT_TRUE(w_.Click("ButtonShopOpen"));
    ASSERT_TRUE(w_.Click("ButtonDefence"));
    EXPECT_FLOAT_EQ(pm_->defence, 2.f);
    EXPECT_FALSE(w_.Click("ButtonDefence"));  // off after the purchase
    ASSERT_TRUE(w_.Click("ButtonPower"));
    EXPECT_FLOAT_EQ(pm_->playerPower, 2.f);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(w_.Find("GemText")->GetComponent<engine::Text>()->text, "100");
    Player().health.TakeDamage(1.f);  // halved by the defence boost
    ASSERT_FLOAT_EQ(Player().health.remainHealth, 0.5f);
    ASSERT_TRUE(w_.Click("ButtonHp"));
    EXPECT_EQ(Gems(), 0);
    EXPECT_FLOAT_EQ(Player().health.remainHealth, 1.f);
}

TEST_F(PlayScreen, ContinueNeedsFiveHundredGemsAndRevivesThePlayer) {
    Start(2, 499);
    game::Player& player = Player();
    // More than the bar and both spare hearts: the player dies and the game-over panel shows.
    player.health.TakeDamage(3.5f);
    ASSERT_TRUE(player.health.isDie);
    ASSERT_TRUE(Shown("GameoverPanel"));
    EXPECT_EQ(pm_->fullHeartNum, 0);
    // Taken while she is dead and kept, so the later check reads the same collider after the
    // revival.
    auto* hurtBox = pm_->playerModel()->transform().Find("HittedBox(Clone)")->gameObject().GetComponent<engine::Collider>();
    ASSERT_FALSE(hurtBox->enabled);

    ASSERT_TRUE(w_.Click("ButtonContinue"));
    EXPECT_TRUE(Shown("GameoverPanel"));
    EXPECT_TRUE(Shown("GemWarningPanel"));
    EXPECT_EQ(Gems(), 499);
    EXPECT_TRUE(player.health.isDie);
    // The warning is drawn above the game-over panel, so it is closed before the second try.
    ASSERT_TRUE(w_.Click("ButtonGoShopClose"));

    // Brings the total from 499 to exactly 500: the limit itself is enough, and nothing is left
    // over.
    game::SaveManager::s_instance()->SaveAddGem(1);
    ASSERT_TRUE(w_.Click("ButtonContinue"));
    EXPECT_FALSE(Shown("GameoverPanel"));
    EXPECT_EQ(Gems(), 0);
    // Continuing fills every owned slot again, not just the bar, so both hearts spent in the death
    // are back.
    EXPECT_EQ(pm_->fullHeartNum, 2);
    EXPECT_EQ(Heart(1), PlayManager::HEART_FULL);
    EXPECT_FALSE(player.health.isDie);
    EXPECT_FLOAT_EQ(player.health.remainHealth, 1.f);
    EXPECT_FALSE(player.animator->GetBool("isDie"));
    EXPECT_TRUE(hurtBox->enabled);

    // Alive again: the next blow takes health, not the game.
    player.health.TakeDamage(0.25f);
    EXPECT_FALSE(player.health.isDie);
    EXPECT_FLOAT_EQ(player.health.remainHealth, 0.75f);
}

TEST_F(PlayScreen, ReturnGoesBackToMain) {
    Start(0, 0);
    // Shown by hand, since no one has died here and the return button belongs to this panel.
    pm_->gameoverPanel->SetActive(true);
    ASSERT_TRUE(w_.Click("ButtonReturn"));
    w_.Step(2);
    EXPECT_EQ(w_->activeSceneName(), "Main");
}

}  // namespace
