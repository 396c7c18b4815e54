// The move list and controls panels as a player uses them: opened from the training room, the
// list spelt from her own trees, remapping saved in the store and read back by the next run.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "combat/combo_manager.h"
#include "core/move_list.h"
#include "engine/store.h"
#include "game/save_manager.h"
#include "tests/world.h"
#include "training/controls_panel.h"
#include "training/move_list_panel.h"

namespace {

// Reduces a combo tree to its node numbers, which is the form MoveList takes. The order is kept,
// so the panel's entries can later be compared with the expected ones index by index.
std::vector<int> Nodes(const std::vector<std::unique_ptr<game::ComboNode>>& tree) {
    std::vector<int> out;
    for (const auto& n : tree) out.push_back(n->node);
    return out;
}

// Builds the expected list from the heroine's own trees with the same MoveList call, then checks a
// few spelt-out rows so that the display text is tested too and not just the entries.
TEST(MoveListPanel, ListsEveryMoveSheOwnsWithTheTablesInputs) {
    testing_world::World w;
    ASSERT_TRUE(w.Boot("Main"));
    // The three purchases are saved before the training scene loads, so they are there when it
    // sets her up. Node numbers spell a path: 12 in the run tree is punch then kick, and 1117 is
    // reached through 1, 11 and 111.
    game::SaveManager::s_instance()->SaveCombo("normal", 1117);
    game::SaveManager::s_instance()->SaveCombo("hold", 3);
    game::SaveManager::s_instance()->SaveCombo("run", 12);
    engine::SceneManager::LoadScene("Training");
    w.Step(3);
    ASSERT_TRUE(w.Click("ButtonMoveList"));
    auto* panel = engine::FindObjectOfType<game::MoveListPanel>();
    ASSERT_NE(panel, nullptr);  // found only while it is shown
    auto* combo = engine::FindObjectOfType<game::ComboManager>();
    const auto expected = game::MoveList(Nodes(combo->comboNodeList), Nodes(combo->comboNodeListRun), Nodes(combo->comboNodeListHold));
    // An ASSERT, because the loop below indexes the panel's entries by the expected size.
    ASSERT_EQ(panel->entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(panel->entries()[i].input, expected[i].input);
    // Joins both columns so that a row is found whichever column it landed in. The newline keeps
    // the end of one from running into the start of the other.
    std::string shown = panel->columnLeft->text + "\n" + panel->columnRight->text;
    for (const char* line : {"스매시 펀치", "P P P ←→P", "잡고 와류권   잡기 ↓→P", "달리며 펀치 → 킥   →→ P K", "달리기   →→"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
    EXPECT_EQ(shown.find("와류각"), std::string::npos);  // 2224 is not hers
    ASSERT_TRUE(w.Click("ButtonMoveListClose"));
    EXPECT_EQ(engine::FindObjectOfType<game::MoveListPanel>(), nullptr);
}

TEST(MoveListPanel, OpensFromTheInPlayShopAndForTheComboShopsShownPage) {
    testing_world::World w;
    ASSERT_TRUE(w.Boot("Stage 1"));
    w.Step(3);
    ASSERT_TRUE(w.Click("ButtonShopOpen"));
    w.Step(2);
    ASSERT_TRUE(w.Click("ButtonMoveList"));
    auto* panel = engine::FindObjectOfType<game::MoveListPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->entries().size(), 3u + 9u + 2u + 2u);  // a fresh save: the always-present moves

    engine::SceneManager::LoadScene("Shop Combo");
    w.Step(3);
    // The shop opens on page 1, so two clicks to the right reach page 3, as the title check below
    // confirms.
    ASSERT_TRUE(w.Click("ButtonRight"));
    ASSERT_TRUE(w.Click("ButtonRight"));  // page 3: punch ×3, punch_smash, kick
    w.Step(2);
    ASSERT_TRUE(w.Click("ButtonMoveList"));
    // Looked up again because the earlier pointer belongs to the scene that has just been
    // replaced.
    panel = engine::FindObjectOfType<game::MoveListPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<int> nodes;
    for (const auto& e : panel->entries()) nodes.push_back(e.node);
    // Each number extends the one before it by a digit, so the page lists a move together with the
    // steps that lead to it.
    EXPECT_EQ(nodes, (std::vector<int>{1, 11, 111, 1117, 11172}));
    EXPECT_EQ(panel->title->text, "COMBO 3 기술표");
    // On a fresh save the plain punch is marked as owned (보유) and the smash punch as not owned
    // (미보유), so the shop's list also includes moves she has yet to buy.
    EXPECT_NE(panel->columnLeft->text.find("스매시 펀치   P P P ←→P   (미보유)"), std::string::npos) << panel->columnLeft->text;
    EXPECT_NE(panel->columnLeft->text.find("펀치   P   (보유)"), std::string::npos) << panel->columnLeft->text;
}

TEST(ControlsPanel, LeavingWhileItWaitsLeavesTheKeysActingAgain) {
    testing_world::World w;
    ASSERT_TRUE(w.Boot("Training"));
    w.Step(2);
    ASSERT_TRUE(w.Click("ButtonControls"));
    ASSERT_TRUE(w.Click("ButtonPadJump"));
    EXPECT_TRUE(w->controls().listening);
    ASSERT_TRUE(w.Click("ButtonPadJump"));  // the same cell again: cancelled
    EXPECT_FALSE(w->controls().listening);
    // Starts waiting again on another cell, so that the back key arrives in the middle of a wait.
    ASSERT_TRUE(w.Click("ButtonKeyKick"));
    EXPECT_TRUE(w->controls().listening);
    w.Back();  // the back key is never bound: it leaves
    w.Step(2);
    EXPECT_EQ(w->activeSceneName(), "Main");
    EXPECT_FALSE(w->controls().listening);
    // Leaving must not store the back key, or anything else, as the new kick key.
    EXPECT_TRUE(w->controls().IsDefault());
}

TEST(ControlsPanel, RemapsSavesRestoresAndGoesBackToTheDefaults) {
    // The process id in the name keeps test processes running side by side from sharing a
    // database. A leftover file is deleted first so that the run starts from the defaults.
    const std::string path = ::testing::TempDir() + "controls_" + std::to_string(getpid()) + ".db";
    std::remove(path.c_str());
    {
        // The block ends this world, and with it the engine that owns the store, before the second
        // world opens the same path. What is read there must come from the file.
        testing_world::World w;
        w->SetStore(engine::OpenSqliteStore(path));
        ASSERT_TRUE(w.Boot("Training"));
        w.Step(2);
        ASSERT_TRUE(w.Click("ButtonControls"));
        auto* panel = engine::FindObjectOfType<game::ControlsPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->keyText[static_cast<int>(engine::Action::Punch)]->text, "J");
        EXPECT_EQ(panel->keyText[static_cast<int>(engine::Action::Up)]->text, "W / ↑");

        ASSERT_TRUE(w.Click("ButtonKeyPunch"));
        EXPECT_TRUE(panel->waiting());
        EXPECT_TRUE(w->controls().listening);
        // Press only queues the key; the panel sees it during the Step that follows.
        w.Press("u");
        w.Step();
        EXPECT_FALSE(panel->waiting());
        EXPECT_FALSE(w->controls().listening);
        EXPECT_EQ(panel->keyText[static_cast<int>(engine::Action::Punch)]->text, "U");
        ASSERT_TRUE(w.Click("ButtonPadKick"));
        w.Press("joystick button 4");  // the fifth bindable pad button: the left shoulder
        w.Step();
        EXPECT_EQ(panel->padText[static_cast<int>(engine::Action::Kick)]->text, "LB");
        ASSERT_TRUE(w.Click("ButtonRumble"));
        EXPECT_EQ(panel->rumbleText->text, "진동: 꺼짐");
        ASSERT_TRUE(w.Click("ButtonControlsClose"));
    }
    {
        // The next run reads them back.
        testing_world::World w;
        w->SetStore(engine::OpenSqliteStore(path));
        // Translate turns the key really pressed into the default key of its action: with punch
        // moved to U, "u" comes out as "j". The mapping is already in force here, before a scene
        // has been booted.
        EXPECT_EQ(w->controls().Translate("u"), "j");
        EXPECT_EQ(*w->controls().PadAction("leftshoulder"), engine::Action::Kick);
        EXPECT_FALSE(w->controls().rumble);
        ASSERT_TRUE(w.Boot("Training"));
        w.Step(2);
        ASSERT_TRUE(w.Click("ButtonControls"));
        ASSERT_TRUE(w.Click("ButtonControlsDefault"));
        EXPECT_TRUE(w->controls().IsDefault());
        // Going back to the defaults deletes the saved entries and doesn't write the default
        // values over them.
        EXPECT_FALSE(w->store().HasKey("control_key_punch"));
        EXPECT_FALSE(w->store().HasKey("control_rumble_off"));
    }
    std::remove(path.c_str());
    // SQLite may leave these side files next to the database, so they are removed with it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

}  // namespace
