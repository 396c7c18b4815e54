// What the scenes must hold for the game's code to find: names looked up by name exist once,
// the play screen and the menu are wired to real objects, the panels close with "Scale 2", each
// scene has one light, and every word on screen is Korean.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui.h"
#include "game/ad_manager.h"
#include "game/manager.h"
#include "game/menu_manager.h"
#include "game/my_scene_manager.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "tests/world.h"

using testing_world::World;

namespace {

// Goes through all objects, switched off ones included, whereas World::Find returns only active
// ones. The two differ for "DirectionPad" in a running stage: Find gives nullptr while this count
// is 1. Objects already marked for destruction are left out, as they are about to go.
int CountNamed(World& w, std::string_view name) {
    int n = 0;
    for (auto* g : w->objects())
        if (g->name == name && !g->markedForDestroy()) ++n;
    return n;
}

// The names the README offers input files to click.
void ExpectClickable(World& w, std::initializer_list<const char*> names) {
    // A click picks its target by name, so a second object with the same name would make it
    // ambiguous, even one without a button. That is why the count must be exactly 1 and the match
    // must carry a Button.
    for (const char* name : names) {
        EXPECT_EQ(CountNamed(w, name), 1) << name;
        for (auto* g : w->objects())
            if (g->name == name) {
                EXPECT_NE(g->GetComponent<engine::Button>(), nullptr) << name;
            }
    }
}

// Returns false for a null panel, a missing animator or controller, and a controller without
// layers. The order of the tests matters, since each one guards the access after it. Only layer 0
// is searched for the state.
bool ClosesWithScale2(const engine::GameObject* panel) {
    auto* animator = panel ? panel->GetComponent<engine::Animator>() : nullptr;
    return animator && animator->controller && !animator->controller->layers.empty() &&
           animator->controller->layers[0].FindState("Scale 2") != nullptr;
}

void ExpectOneLightAndEnvironment(World& w) {
    EXPECT_EQ(w->FindObjectsOfType<engine::Light>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<engine::Environment>(true).size(), 1u);
}

std::vector<std::string> StageNames() {
    std::vector<std::string> names;
    // The stages are numbered from 1 to 11. The suite below cuts the first 6 characters, "Stage ",
    // off these names, so the prefix has to keep that length.
    for (int n = 1; n <= 11; ++n) names.push_back("Stage " + std::to_string(n));
    return names;
}

class StageScene : public ::testing::TestWithParam<std::string> {};

TEST_P(StageScene, HoldsWhatThePlayerSideFindsAndWiresIt) {
    World w;
    // Built right now, after "Main": a load at the end of a frame would start the scene at once.
    ASSERT_TRUE(w.Boot("Main"));
    ASSERT_TRUE(w.LoadNow(GetParam()));
    ASSERT_EQ(w->activeSceneName(), GetParam());

    for (const char* name : {"Main Camera", "Canvas", "ComboManager", "HorizontalBox", "GemText", "BlockWallLeft",
                             "BlockWallRight", "InputManager", "BGM", "Entrance", "Friend1", "PlayManager"})
        EXPECT_EQ(CountNamed(w, name), 1) << name;
    ExpectOneLightAndEnvironment(w);
    ExpectClickable(w, {"ButtonShopOpen", "ButtonHp", "ButtonLife", "ButtonDefence", "ButtonPower", "ButtonShopClose",
                        "ButtonGoShopClose", "ButtonContinue", "ButtonReturn"});

    // Built, not yet run: the combo manager waits for the player.
    engine::GameObject* comboManager = nullptr;
    // Searches the full object list because Find would miss this object: it is still switched off
    // at this point. The pointer is kept for the check after the first frame.
    for (auto* g : w->objects())
        if (g->name == "ComboManager") comboManager = g;
    ASSERT_NE(comboManager, nullptr);
    EXPECT_FALSE(comboManager->activeSelf());

    auto* pm = w->FindObjectOfType<game::PlayManager>();
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->comboManager.get(), comboManager);
    EXPECT_NE(pm->playerParentTemplate.get(), nullptr);
    // At least as many images as hearts the player can have. With fewer, a full row could not be
    // shown.
    ASSERT_GE(pm->heartImage.size(), static_cast<size_t>(pm->MAX_HEART_NUM));
    for (size_t i = 0; i < pm->heartImage.size(); ++i) {
        ASSERT_TRUE(pm->heartImage[i]) << i;
        // Compares image i with the earlier ones only, which covers each pair once. One image
        // wired twice would make two hearts share a picture.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(pm->heartImage[i].get(), pm->heartImage[j].get());
    }
    // The list holds addresses, so the manager's own references are tested in place and must be
    // non-null.
    for (auto* b : {&pm->buttonClose, &pm->buttonShop, &pm->buttonHp, &pm->buttonLife, &pm->buttonDefence,
                    &pm->buttonPower, &pm->buttonGoShopClose})
        EXPECT_TRUE(*b);
    ASSERT_TRUE(pm->shopPanel);
    EXPECT_TRUE(ClosesWithScale2(&pm->shopPanel->gameObject()));
    ASSERT_TRUE(pm->gemWarningPanel);
    ASSERT_TRUE(pm->gameoverPanel);
    ASSERT_TRUE(pm->timeText);

    // The first frame is where start-up runs: it switches the combo manager on and the three
    // panels off. The wiring checks above must come before it, because they look at the scene as
    // built.
    w.Step();
    EXPECT_TRUE(comboManager->activeSelf());
    EXPECT_FALSE(pm->shopPanel->gameObject().activeSelf());
    EXPECT_FALSE(pm->gemWarningPanel->gameObject().activeSelf());
    EXPECT_FALSE(pm->gameoverPanel->activeSelf());
    // The platform's own touch stick drives the player; the scene's pad stays off.
    EXPECT_EQ(w.Find("DirectionPad"), nullptr);
    EXPECT_EQ(CountNamed(w, "DirectionPad"), 1);
}

// The test name may hold only letters, digits and underscores, so the space has to go: "Stage 11"
// becomes "Stage11".
INSTANTIATE_TEST_SUITE_P(AllStages, StageScene, ::testing::ValuesIn(StageNames()),
                         [](const auto& info) { return "Stage" + info.param.substr(6); });

TEST(MainScene, HoldsThePersistentObjectsAndAWiredMenu) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    EXPECT_EQ(CountNamed(w, "Canvas"), 1);
    ExpectOneLightAndEnvironment(w);
    ExpectClickable(w, {"ButtonResume", "ButtonNewGame", "ButtonShop", "ButtonQuit", "ButtonCombo", "ButtonSkin",
                        "ButtonBackShop"});
    EXPECT_EQ(w->FindObjectsOfType<game::SaveManager>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<game::MySceneManager>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<game::Manager>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<game::AdManager>(true).size(), 1u);
    // These four must outlive a scene change. Find returns active objects only, so the null check
    // also fails for one that is present but switched off.
    for (auto* persistent : {w.Find("SaveManager"), w.Find("MySceneManager"), w.Find("Manager"), w.Find("AdManager")}) {
        ASSERT_NE(persistent, nullptr);
        EXPECT_TRUE(persistent->isPersistent()) << persistent->name;
    }

    auto* menu = w->FindObjectOfType<game::MenuManager>();
    ASSERT_NE(menu, nullptr);
    for (auto* b : {&menu->buttonStart, &menu->buttonShop, &menu->buttonNewGame, &menu->buttonCombo, &menu->buttonSkin,
                    &menu->buttonBackShop})
        EXPECT_TRUE(*b);
    EXPECT_TRUE(ClosesWithScale2(menu->shopMenu.get()));
}

TEST(ShopScenes, EachHasOneLightAndAWayBack) {
    for (const char* scene : {"Shop Combo", "Shop Skin"}) {
        SCOPED_TRACE(scene);
        // A new world for each shop, so nothing from the first scene can satisfy the checks for
        // the second.
        World w;
        ASSERT_TRUE(w.Boot(scene));
        w.Step();
        ExpectOneLightAndEnvironment(w);
        EXPECT_EQ(CountNamed(w, "Canvas"), 1);
        ExpectClickable(w, {"ButtonBack"});
    }
}

// Korean, or no words at all (numbers, the timer, symbols), or the few English words the game
// writes itself.
bool ReadsAsTheGamesOwnText(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character gives its length, and the mask keeps the payload
        // bits of that byte. For U+D55C the bytes are ED 95 9C: length 3, mask 0x0F, so 0xD, then
        // 0x355 and finally 0xD55C, which lies in the Hangul range.
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        // The second condition keeps a character cut off at the end of the string from reading
        // past it.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        // One syllable is enough to accept the whole text, so Latin words next to Korean ones are
        // not looked at.
        if (point >= 0xAC00 && point <= 0xD7A3) return true;  // a Hangul syllable
        bool latin = (point >= 'A' && point <= 'Z') || (point >= 'a' && point <= 'z');
        if (latin) word += static_cast<char>(point);
        else if (!word.empty()) words.push_back(std::exchange(word, {}));
    }
    // A word at the very end has no character after it to close it. Without this line "HP" would
    // give no words and pass.
    if (!word.empty()) words.push_back(word);
    for (const auto& w : words)
        if (w != "COMBO" && w != "NORMAL" && w != "RUN" && w != "GRAB" && w != "Hit" && w != "Go") return false;
    return true;
}

void ExpectKoreanTexts(const engine::GameObject& root, const std::string& where) {
    if (auto* t = root.GetComponent<engine::Text>()) {
        EXPECT_TRUE(ReadsAsTheGamesOwnText(t->text)) << where << " / " << root.name << ": \"" << t->text << "\"";
    }
    for (auto* child : root.children()) ExpectKoreanTexts(*child, where);
}

TEST(ScreenText, EveryTextIsKorean) {
    // Checks the helper itself before it is used. "HP" is a word outside the list and must fail,
    // while the timer has no letters at all and must pass.
    ASSERT_FALSE(ReadsAsTheGamesOwnText("HP"));
    ASSERT_TRUE(ReadsAsTheGamesOwnText("이어하기 (보석 500)"));
    ASSERT_TRUE(ReadsAsTheGamesOwnText("01:02:05"));

    std::vector<std::string> scenes = StageNames();
    scenes.insert(scenes.begin(), "Main");
    scenes.push_back("Shop Combo");
    scenes.push_back("Shop Skin");
    for (const auto& scene : scenes) {
        World w;
        ASSERT_TRUE(w.Boot(scene));
        w.Step();
        // Starts from objects without a parent only, since the helper goes down through the
        // children itself. Starting from all objects would report the same text several times.
        for (auto* g : w->objects())
            if (!g->parent()) ExpectKoreanTexts(*g, scene);
        // The loading panel is a template and is not among the scene's objects until a load shows
        // it, so its texts are read from the resource. Once is enough for all scenes.
        if (scene == "Main") {
            auto* panel = w->resources().LoadTemplate("Prefabs/UI/LoadingPanel");
            ASSERT_NE(panel, nullptr);
            ExpectKoreanTexts(*panel, "LoadingPanel");
        }
    }
}

}  // namespace
