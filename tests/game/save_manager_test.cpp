// Save data: first-run defaults, the version reset, combo and skin lists, damaged entries and
// the one persistent copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/store.h"
#include "game/ad_manager.h"
#include "game/manager.h"
#include "game/my_scene_manager.h"
#include "game/save_manager.h"
#include "tests/world.h"

using game::SaveManager;
using testing_world::World;

namespace {

// The order counts. The first-run test matches element i with store entry i + 1, so 2222 at index
// 7 has to sit under "my_combo_node_num_8", and other tests compare the whole vector with
// savedComboList.
const std::vector<int> kDefaultNormal{1, 11, 111, 1111, 2, 22, 222, 2222};

// Store entries are numbered from 1, so a loop that starts at 0 has to pass i + 1. Entry("skin_",
// 1) gives "skin_1".
std::string Entry(const char* prefix, int i) { return prefix + std::to_string(i); }

TEST(SaveData, FirstRunWritesExactlyTheDefaults) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    auto& store = w->store();

    EXPECT_EQ(store.GetInt("version"), 2);
    // The counter is written again with each entry added, which is why the total below has 8 * 2
    // for this list. It comes to 16 + 2 + 1 + 2 + 1 = 22 writes for 15 different keys.
    ASSERT_EQ(store.GetInt("my_combo_node_num"), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(store.GetString(Entry("my_combo_node_num_", i + 1)), "combo_node_" + std::to_string(kDefaultNormal[i]));
    EXPECT_EQ(store.GetInt("my_combo_node_run_num"), 1);
    EXPECT_EQ(store.GetString("my_combo_node_run_num_1"), "combo_node_run_1");
    EXPECT_EQ(store.GetInt("skin_count"), 1);
    EXPECT_EQ(store.GetString("skin_1"), "heroine 1");
    EXPECT_EQ(store.GetString("my_skin"), "heroine 1");
    // 8 normal entries and their counter, the run entry and counter, version, skin pair, equip.
    EXPECT_EQ(store.WriteCount(), 8u * 2 + 2 + 1 + 2 + 1);
    // HasKey rather than a read of the value: a stored 0 would already be a write, and a first run
    // must leave these keys absent.
    for (const char* untouched : {"gem", "heart", "full_heart", "stage", "my_combo_node_hold_num"})
        EXPECT_FALSE(store.HasKey(untouched)) << untouched;

    SaveManager* save = SaveManager::s_instance();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->savedComboList, kDefaultNormal);
    EXPECT_EQ(save->savedComboListRun, std::vector<int>{1});
    EXPECT_TRUE(save->savedComboListHold.empty());
    EXPECT_EQ(save->myGem, 0);
    // Once from SaveSkin, once from LoadSkin, which does not empty the list first.
    EXPECT_EQ(save->mySkinList, (std::vector<std::string>{"heroine 1", "heroine 1"}));

    // What a trace shows of it.
    engine::Inspector out;
    save->Inspect(out);
    for (const char* field : {"\"savedComboList\":[1,11,111,1111,2,22,222,2222]", "\"savedComboListRun\":[1]",
                              "\"savedComboListHold\":[]", "\"myGem\":0", "\"mySkinList\":[\"heroine 1\",\"heroine 1\"]"})
        EXPECT_NE(out.Json().find(field), std::string::npos) << field << " in " << out.Json();
}

TEST(SaveData, SecondRunOnTheSameFileWritesNothing) {
    // mkdtemp replaces the six X characters in place, so they must end the path and the string
    // must be writable. The new directory keeps this test's file apart from that of any other run.
    std::string dir = (std::filesystem::temp_directory_path() / "comboheart-save-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/save.db";
    {
        // The inner block destroys the first world before the second one opens the same path. The
        // store has to be set before Boot, because start-up is where the save is read and the
        // defaults are written.
        World first;
        first->SetStore(engine::OpenSqliteStore(path));
        ASSERT_TRUE(first.Boot("Main"));
        EXPECT_GT(first->store().WriteCount(), 0u);
    }
    World second;
    second->SetStore(engine::OpenSqliteStore(path));
    ASSERT_TRUE(second.Boot("Main"));
    // Ten more frames, so that a write made after start-up would show as well. The count belongs
    // to the newly opened store and leaves out what the first run wrote to the file.
    second.Step(10);
    EXPECT_EQ(second->store().WriteCount(), 0u);
    EXPECT_EQ(SaveManager::s_instance()->savedComboList, kDefaultNormal);
    std::filesystem::remove_all(dir);
}

TEST(SaveData, OlderLayoutResetsCombosAndSkinsButKeepsProgress) {
    World w;
    auto& store = w->store();
    // Version 1 is what sets off the reset, since the current layout is 2. All the old data must
    // be in the store before Boot, as the check runs during start-up.
    store.SetInt("version", 1);
    store.SetInt("my_combo_node_num", 12);
    // Entries 1 to 12 hold nodes 101 to 112. Twelve is more than the 8 defaults, so the reset
    // overwrites entries 1 to 8 and leaves the old 9 to 12 in place behind the smaller counter.
    for (int i = 1; i <= 12; ++i) store.SetString(Entry("my_combo_node_num_", i), "combo_node_" + std::to_string(100 + i));
    store.SetInt("my_combo_node_hold_num", 2);
    store.SetString("my_combo_node_hold_num_1", "combo_node_hold_3");
    store.SetString("my_combo_node_hold_num_2", "combo_node_hold_31");
    store.SetInt("skin_count", 3);
    // The old skins are "heroine 2" to "heroine 4". None of them is the default, so a skin that
    // survived in entry 1 could not pass for a reset one.
    for (int i = 1; i <= 3; ++i) store.SetString(Entry("skin_", i), "heroine " + std::to_string(i + 1));
    store.SetString("my_skin", "heroine 3");
    store.SetInt("gem", 740);
    store.SetInt("heart", 4);
    store.SetInt("stage", 6);

    ASSERT_TRUE(w.Boot("Main"));
    EXPECT_EQ(store.GetInt("version"), 2);
    EXPECT_EQ(store.GetInt("my_combo_node_num"), 8);
    EXPECT_EQ(store.GetString("my_combo_node_num_8"), "combo_node_2222");
    EXPECT_EQ(store.GetString("my_combo_node_num_9"), "combo_node_109");  // beyond the count: unread
    EXPECT_EQ(store.GetInt("my_combo_node_run_num"), 1);
    EXPECT_EQ(store.GetInt("skin_count"), 1);
    EXPECT_EQ(store.GetString("skin_1"), "heroine 1");
    EXPECT_EQ(store.GetString("my_skin"), "heroine 1");
    // The hold list has no defaults and takes no part in the reset, so its counter and both
    // entries must come through, as the gems, hearts and stage do.
    EXPECT_EQ(store.GetInt("my_combo_node_hold_num"), 2);
    EXPECT_EQ(store.GetInt("gem"), 740);
    EXPECT_EQ(store.GetInt("heart"), 4);
    EXPECT_EQ(store.GetInt("stage"), 6);

    SaveManager* save = SaveManager::s_instance();
    EXPECT_EQ(save->savedComboList, kDefaultNormal);
    EXPECT_EQ(save->savedComboListHold, (std::vector<int>{3, 31}));
    EXPECT_EQ(save->myGem, 740);
}

TEST(SaveData, SavingCombosFollowsTheLastLoad) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    SaveManager* save = SaveManager::s_instance();
    auto& store = w->store();
    // Counted after Boot, because the first run writes its own defaults. From here on a rise can
    // only come from the calls below.
    const size_t before = store.WriteCount();

    save->SaveCombo("normal", 11);  // already loaded
    save->SaveCombo("kick", 5);     // not a kind
    EXPECT_EQ(store.WriteCount(), before);

    save->SaveCombo("hold", 3);
    EXPECT_TRUE(save->savedComboListHold.empty());  // memory changes only with a load
    save->SaveCombo("hold", 3);                     // so the duplicate test cannot see it yet
    save->LoadComboHold();
    EXPECT_EQ(store.GetInt("my_combo_node_hold_num"), 2);
    EXPECT_EQ(store.GetString("my_combo_node_hold_num_1"), "combo_node_hold_3");
    EXPECT_EQ(save->savedComboListHold, (std::vector<int>{3, 3}));

    // LoadCombo rebuilds the run list instead of adding to it: the result is {1, 12} and not {1,
    // 1, 12}. The skin list differs here, as the first-run test shows.
    save->SaveCombo("run", 12);
    save->LoadCombo();
    EXPECT_EQ(save->savedComboListRun, (std::vector<int>{1, 12}));

    // Starting from 0 gems, 300 is added and 500 taken off, which leaves -200 in the store.
    save->SaveAddGem(300);
    save->SaveAddGem(-500);  // callers check the total first; no floor here
    EXPECT_EQ(store.GetInt("gem"), -200);
}

TEST(SaveData, DamagedEntriesAreSkippedWithOneWarningPerListAndLeftInTheStore) {
    World w;
    auto& store = w->store();
    // With the current version the reset stays out of the way. An older one would replace the
    // damaged entries with defaults before they could be read.
    store.SetInt("version", 2);
    store.SetInt("my_combo_node_num", 5);
    store.SetString("my_combo_node_num_1", "combo_node_1");
    // entry 2 is missing
    store.SetString("my_combo_node_num_3", "combo_node_x7");
    // An empty string is a different case from a missing key: the warning has to say that this
    // entry holds "", while entry 2 is reported as missing.
    store.SetString("my_combo_node_num_4", "");
    // A good entry after the damaged ones shows that reading goes on to the end of the count
    // instead of stopping at the first bad one.
    store.SetString("my_combo_node_num_5", "combo_node_1117");
    store.SetInt("my_combo_node_run_num", 1);  // its entry is missing too
    const size_t before = store.WriteCount();

    ASSERT_TRUE(w.Boot("Main"));
    // TakeLog also empties the log. The loop at the end of the test relies on that, as it must see
    // only lines from the second LoadCombo.
    std::vector<std::string> warnings;
    for (auto& line : w.TakeLog())
        if (line.find("my_combo_node_") != std::string::npos) warnings.push_back(line);

    EXPECT_EQ(SaveManager::s_instance()->savedComboList, (std::vector<int>{1, 1117}));
    // One line covers the three bad normal entries and a second one the run list, in that order.
    // The assert must stop the test here on any other count, because both elements are indexed
    // below.
    ASSERT_EQ(warnings.size(), 2u);
    for (const char* named : {"\"my_combo_node_num_2\" is missing", "\"my_combo_node_num_3\" holds \"combo_node_x7\"",
                              "\"my_combo_node_num_4\" holds \"\"", "skipped 3 damaged entries"})
        EXPECT_NE(warnings[0].find(named), std::string::npos) << named << " in " << warnings[0];
    EXPECT_NE(warnings[1].find("\"my_combo_node_run_num_1\" is missing"), std::string::npos) << warnings[1];
    EXPECT_EQ(store.WriteCount(), before);
    EXPECT_EQ(store.GetString("my_combo_node_num_3"), "combo_node_x7");

    // Every stage's combo manager loads the lists again: the same damage is not reported again.
    SaveManager::s_instance()->LoadCombo();
    EXPECT_EQ(SaveManager::s_instance()->savedComboList, (std::vector<int>{1, 1117}));
    for (auto& line : w.TakeLog()) EXPECT_EQ(line.find("my_combo_node_"), std::string::npos) << line;
}

// Counters from a damaged store: a huge one is one warning for its whole list, not one per
// missing entry; a negative one reads as none, so the next purchase is entry 1 and loads again.
TEST(SaveData, DamagedCountersAreReadSafelyWithOneWarningEach) {
    struct Case {
        const char* counter;
        int stored;
        const char* kind;
        int node;
        const char* said;
    };
    const Case cases[] = {
        {"my_combo_node_num", 1000000000, "normal", 1118, "counts 1000000000 entries"},
        {"my_combo_node_hold_num", -3, "hold", 3, "counts -3 entries, read as none"},
        {"my_combo_node_run_num", -1, "run", 2, "counts -1 entries, read as none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        World w;
        auto& store = w->store();
        store.SetInt("version", 2);
        store.SetInt(c.counter, c.stored);
        ASSERT_TRUE(w.Boot("Main"));
        std::vector<std::string> warnings;
        for (auto& line : w.TakeLog())
            if (line.find("save:") != std::string::npos) warnings.push_back(line);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.counter), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.said), std::string::npos) << warnings[0];

        SaveManager* save = SaveManager::s_instance();
        save->SaveCombo(c.kind, c.node);
        save->LoadCombo();
        // Only the negative counters have an exact result to check. A stored -3 reads as 0
        // entries, so SaveCombo writes entry 1 and sets the counter to 1. For the huge counter
        // just the log is checked after the purchase.
        if (c.stored < 0) {
            EXPECT_EQ(store.GetInt(c.counter), 1);
            EXPECT_TRUE(store.HasKey(std::string(c.counter) + "_1"));
            // The normal list needs no branch, because its case has a positive counter and never
            // gets here.
            const auto& list = std::string(c.kind) == "hold" ? save->savedComboListHold : save->savedComboListRun;
            EXPECT_EQ(list, std::vector<int>{c.node});
        }
        for (auto& line : w.TakeLog()) EXPECT_EQ(line.find("save:"), std::string::npos) << line;
    }
}

// Every counter that grows stops at the int limit instead of wrapping round.
TEST(SaveData, GemsStopAtTheIntLimit) {
    World w;
    w->store().SetInt("version", 2);
    // This is 7 below the limit, so adding 10 must stop at 2147483647. The later -1000 gives
    // 2147482647, which shows that the surplus was dropped and is not kept anywhere to be paid off
    // first.
    w->store().SetInt("gem", 2147483640);
    ASSERT_TRUE(w.Boot("Main"));
    SaveManager* save = SaveManager::s_instance();
    save->SaveAddGem(10);  // an enemy's gems
    EXPECT_EQ(save->myGem, 2147483647);
    EXPECT_EQ(w->store().GetInt("gem"), 2147483647);
    save->SaveAddGem(10);
    EXPECT_EQ(w->store().GetInt("gem"), 2147483647);
    save->SaveAddGem(-1000);
    EXPECT_EQ(w->store().GetInt("gem"), 2147482647);
}

TEST(SaveData, AnAbsurdCountIsReadOnlyAsFarAsAnyPlayerCouldBuy) {
    World w;
    auto& store = w->store();
    store.SetInt("version", 2);
    store.SetInt("my_combo_node_num", 2000000000);
    store.SetString("my_combo_node_num_1", "combo_node_12");
    store.SetInt("skin_count", 2000000000);
    store.SetString("skin_1", "heroine 2");

    ASSERT_TRUE(w.Boot("Main"));
    SaveManager* save = SaveManager::s_instance();
    // Only entry 1 exists, and the missing ones after it add nothing to the combo list. The skin
    // list is held to a weaker rule below: its first element must be entry 1 and its size at most
    // 1000.
    EXPECT_EQ(save->savedComboList, std::vector<int>{12});
    ASSERT_FALSE(save->mySkinList.empty());
    EXPECT_EQ(save->mySkinList.front(), "heroine 2");
    EXPECT_LE(save->mySkinList.size(), 1000u);
    int counts = 0;
    // The comparison adds 1 for a matching line and 0 for any other, so this counts lines and not
    // occurrences.
    for (auto& line : w.TakeLog()) counts += line.find("2000000000") != std::string::npos;
    EXPECT_EQ(counts, 2);  // one line for each counter
}

TEST(PersistentComponents, ReloadingMainKeepsOneOfEachAndTheFirstCopy) {
    World w;
    ASSERT_TRUE(w.Boot("Main"));
    // The references are taken before the reloads and tested afterwards. They turn false if the
    // first copy was destroyed, which a search by type alone could not tell from a replacement.
    engine::Ref<SaveManager> first(SaveManager::s_instance());
    engine::Ref<game::MySceneManager> firstScenes(game::MySceneManager::s_instance());

    for (int visit = 0; visit < 2; ++visit) {
        w.Back();  // the back key in the menu reloads "Main"
        w.Step(3);
    }
    // One load from Boot and one for each of the two visits.
    EXPECT_EQ(w->sceneLoadCount(), 3u);
    EXPECT_EQ(w->FindObjectsOfType<SaveManager>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<game::MySceneManager>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<game::Manager>(true).size(), 1u);
    EXPECT_EQ(w->FindObjectsOfType<game::AdManager>(true).size(), 1u);
    EXPECT_TRUE(first);
    EXPECT_TRUE(firstScenes);
    EXPECT_EQ(SaveManager::s_instance(), first.get());
    // The surviving copy did not run the start-up again.
    EXPECT_EQ(first->mySkinList.size(), 2u);
}

}  // namespace
