// The controls: remapping by swap, what a physical key becomes, and the saved form.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/controls.h"
#include "engine/engine.h"
#include "engine/haptics.h"
#include "engine/store.h"

namespace {

using engine::Action;
using engine::Controls;

TEST(Controls, DefaultsAreTheReadmesAndPassKeysThroughUnchanged) {
    Controls c;
    EXPECT_TRUE(c.IsDefault());
    for (const char* key : {"w", "up", "a", "left", "j", "k", "l", "h", "1", "c", "space", "escape", "return", "f11"})
        EXPECT_EQ(c.Translate(key), key) << key;
    EXPECT_EQ(c.TranslateText("J"), "J");  // typed text keeps its case when nothing is remapped
    EXPECT_EQ(*c.PadAction("a"), Action::Punch);
    EXPECT_EQ(*c.PadAction("b"), Action::Kick);
    EXPECT_EQ(*c.PadAction("y"), Action::Jump);
    EXPECT_EQ(*c.PadAction("x"), Action::Special);
    EXPECT_FALSE(c.PadAction("leftshoulder"));
}

TEST(Controls, ARemapSwapsSoNoKeyDoesTwoThingsAndNoneIsLost) {
    struct Case {
        Action action;
        const char* key;
        // After the remap: what these physical keys become ("" swallowed).
        std::vector<std::pair<const char*, const char*>> become;
    };
    const Case cases[] = {
        // A free key: it punches, J (a default key now bound to nothing) does nothing.
        {Action::Punch, "u", {{"u", "j"}, {"U", "j"}, {"j", ""}, {"k", "k"}}},
        // The kick's key: punch and kick trade places.
        {Action::Punch, "k", {{"k", "j"}, {"j", "k"}}},
        // A direction keeps its arrow as the second key.
        {Action::Up, "i", {{"i", "w"}, {"up", "up"}, {"w", ""}}},
        // A direction's own arrow: the letter moves to second place and still works.
        {Action::Left, "left", {{"left", "left"}, {"a", "a"}}},
        // Another direction's arrow: left and right trade the key "right" and the key "a".
        {Action::Right, "left", {{"left", "d"}, {"a", "a"}}},
    };
    for (const auto& k : cases) {
        Controls c;
        ASSERT_TRUE(c.RemapKey(k.action, k.key)) << k.key;
        EXPECT_EQ(c.Keys(k.action).front(), k.key);
        for (auto [physical, game] : k.become) {
            const std::string got = std::string(physical).size() == 1 && std::isupper(physical[0]) ? c.TranslateText(physical)
                                                                                                      : c.Translate(physical);
            EXPECT_EQ(got, game) << "remap to " << k.key << ", then " << physical;
        }
        // Every key is bound at most once.
        std::set<std::string> seen;
        for (const auto& info : engine::Actions())
            for (const auto& key : c.Keys(info.action)) EXPECT_TRUE(seen.insert(key).second) << key << " twice after " << k.key;
    }
}

TEST(Controls, ReservedAndUnknownKeysAreRefused) {
    Controls c;
    for (const char* key : {"escape", "f11", "joystick button 0", "", "F", "enter"}) EXPECT_FALSE(c.RemapKey(Action::Punch, key)) << key;
    EXPECT_FALSE(c.RemapPad(Action::Up, "a"));  // the stick moves her
    EXPECT_FALSE(c.RemapPad(Action::Punch, "guide"));
    EXPECT_TRUE(c.IsDefault());
}

TEST(Controls, PadRemapSwapsButtons) {
    Controls c;
    ASSERT_TRUE(c.RemapPad(Action::Punch, "b"));
    EXPECT_EQ(*c.PadAction("b"), Action::Punch);
    EXPECT_EQ(*c.PadAction("a"), Action::Kick);
    ASSERT_TRUE(c.RemapPad(Action::Jump, "rightshoulder"));
    EXPECT_EQ(*c.PadAction("rightshoulder"), Action::Jump);
    EXPECT_FALSE(c.PadAction("y"));
}

TEST(Controls, SavedRestoredAndResetWithoutTouchingOtherKeys) {
    engine::MemoryStore store;
    store.SetInt("gem", 120);
    store.SetString("normal", "1,2");
    Controls c;
    c.Save(store);
    EXPECT_FALSE(store.HasKey("control_key_punch"));  // defaults write nothing
    const size_t freshWrites = store.WriteCount();

    c.RemapKey(Action::Punch, "u");
    c.RemapKey(Action::Up, "i");
    c.RemapPad(Action::Kick, "leftshoulder");
    c.rumble = false;
    c.Save(store);
    EXPECT_EQ(store.GetString("control_key_punch"), "u");
    EXPECT_EQ(store.GetString("control_key_up"), "i,up");
    EXPECT_EQ(store.GetString("control_pad_kick"), "leftshoulder");
    EXPECT_EQ(store.GetInt("control_rumble_off"), 1);
    const size_t written = store.WriteCount();
    c.Save(store);
    EXPECT_EQ(store.WriteCount(), written);  // saving the same again writes nothing

    Controls loaded;
    loaded.Load(store);
    EXPECT_EQ(loaded.Translate("u"), "j");
    EXPECT_EQ(loaded.Translate("i"), "w");
    EXPECT_EQ(*loaded.PadAction("leftshoulder"), Action::Kick);
    EXPECT_FALSE(loaded.rumble);

    loaded.ResetDefaults();
    loaded.Save(store);
    EXPECT_TRUE(loaded.IsDefault());
    for (const char* key : {"control_key_punch", "control_key_up", "control_pad_kick", "control_rumble_off"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt("gem"), 120);
    EXPECT_EQ(store.GetString("normal"), "1,2");
    EXPECT_GT(store.WriteCount(), freshWrites);
}

TEST(Controls, ADamagedSavedValueKeepsItsDefaultAndSaysSo) {
    engine::MemoryStore store;
    store.SetString("control_key_punch", "j,,%%");
    store.SetString("control_key_kick", "escape");
    store.SetString("control_pad_jump", "turbo");
    store.SetString("control_key_special", "j");  // also claimed by the punch's default
    engine::Log::SetQuiet(true);
    engine::Log::SetCapture(true);
    engine::Log::TakeCaptured();
    Controls c;
    c.Load(store);
    const auto lines = engine::Log::TakeCaptured();
    engine::Log::SetCapture(false);
    EXPECT_EQ(c.Translate("j"), "j");
    EXPECT_EQ(c.Translate("k"), "k");
    EXPECT_EQ(*c.PadAction("y"), Action::Jump);
    EXPECT_EQ(c.Keys(Action::Special).front(), "h");  // the punch keeps j
    EXPECT_EQ(lines.size(), 3u);
}

TEST(Controls, TheEngineReadsTheStoreItIsGiven) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->SetString("control_key_kick", "o");
    store->SetInt("control_rumble_off", 1);
    engine::Engine e;
    e.SetStore(std::move(store));
    EXPECT_EQ(e.controls().Translate("o"), "k");
    // Rumble off: requests are dropped.
    engine::Rumble::Hit();
    EXPECT_TRUE(e.haptics().History().empty());
    e.controls().rumble = true;
    engine::Rumble::Hit();
    engine::Rumble::KnockDown();
    ASSERT_EQ(e.haptics().History().size(), 2u);
    EXPECT_LT(e.haptics().History()[0].seconds, e.haptics().History()[1].seconds);
    EXPECT_EQ(e.haptics().TakeRequests().size(), 2u);
    EXPECT_TRUE(e.haptics().TakeRequests().empty());
}

}  // namespace
