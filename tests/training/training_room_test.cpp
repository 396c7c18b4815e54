// The training room, played headless as a player meets it: reached from the main menu, the
// input display, the hit readout, the target's kinds, behaviours and health, reset and back.
#include <gtest/gtest.h>

#include <set>

#include "enemies/enemy_ai.h"
#include "player/player.h"
#include "tests/world.h"
#include "training/training_manager.h"

namespace {

using game::TrainingManager;
using MODE = TrainingManager::MODE;

// Boots the training room and gives the tests short ways to reach its parts. The target and the
// heroine are looked up on each call, because the target can be replaced during a test.
struct Room {
    testing_world::World w;
    TrainingManager* t = nullptr;

    Room() {
        // An EXPECT, since gtest's ASSERT macros can't be used in a constructor.
        EXPECT_TRUE(w.Boot("Training"));
        w.Step(3);
        t = engine::FindObjectOfType<TrainingManager>();
    }
    // The enemy is the first child of the target object. The result is null when there is no
    // target or it has no child.
    game::EnemyAi* ai() const {
        engine::GameObject* body = t->target();
        return body && !body->children().empty() ? body->children().front()->GetComponent<game::EnemyAi>() : nullptr;
    }
    // Has no such check, so call it only while a target is standing.
    glm::vec3 targetAt() const { return t->target()->children().front()->transform().position(); }
    game::Player* heroine() const { return engine::FindObjectOfType<game::Player>(); }
};

TEST(TrainingRoom, IsReachedFromTheShopMenuAndLeftByTheBackKey) {
    testing_world::World w;
    ASSERT_TRUE(w.Boot("Main"));
    w.Step(2);
    ASSERT_TRUE(w.Click("ButtonShop"));
    w.Step();
    ASSERT_TRUE(w.Click("ButtonTraining"));
    w.Step(3);
    EXPECT_EQ(w->activeSceneName(), "Training");
    EXPECT_NE(engine::FindObjectOfType<game::Player>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<TrainingManager>()->target(), nullptr);
    w.Back();
    w.Step(2);
    EXPECT_EQ(w->activeSceneName(), "Main");
    EXPECT_EQ(w->scenes().Find("Training")->buildIndex, 14);
}

TEST(TrainingRoom, TheInputDisplayShowsFramesCommandsAndNodes) {
    Room r;
    const uint64_t start = engine::Time::frameCount();
    // The stick, as the keyboard, pad and touch drive it: down, forward, then a punch.
    r.w.Axis(0, -1);
    r.w.Step();
    // Down, then forward, then punch is the motion recognised as "waryugen". Each part gets its
    // own frame so that it is logged as a separate input.
    r.w.Axis(1, 0);
    r.w.Step();
    r.w.Axis(0, 0);
    r.w.Press("j");
    // Waiting 40 frames lets the motion lapse, so the second press counts as a plain punch.
    r.w.Step(40);
    r.w.Press("j");
    r.w.Step(2);
    const auto& in = r.t->inputs();
    // The four entries are down, forward and the two punches; letting the stick return to the
    // centre adds none.
    ASSERT_EQ(in.size(), 4u);
    EXPECT_EQ(in[0].symbol, "↓");
    EXPECT_EQ(in[0].frame, start + 1);
    EXPECT_EQ(in[1].symbol, "→");
    EXPECT_EQ(in[2].symbol, "P");
    EXPECT_EQ(in[2].command, "waryugen");  // recognised, but only a hold has node 3
    EXPECT_EQ(in[2].node, 0);
    EXPECT_EQ(in[3].command, "punch");
    EXPECT_EQ(in[3].node, 1);
    EXPECT_EQ(in[3].tree, "normal");
    const std::string text = r.t->InputText();
    EXPECT_NE(text.find("⇒ 와류권 · 실행 안 됨"), std::string::npos) << text;
    EXPECT_NE(text.find("⇒ 펀치 · 노드 1"), std::string::npos) << text;
    // Only the last twelve stay.
    for (int i = 0; i < 15; ++i) {
        // Alternates down and up, fifteen presses on top of the four entries above, which is well
        // past the limit of twelve.
        r.w.Press(i % 2 ? "w" : "s");
        r.w.Step();
    }
    EXPECT_EQ(r.t->inputs().size(), 12u);
    // The newest entry is at the back, so the oldest ones are dropped from the front.
    EXPECT_EQ(r.t->inputs().back().frame, engine::Time::frameCount() - 0);
}

TEST(TrainingRoom, TheHitReadoutShowsDamageTypeAndTheChain) {
    Room r;
    r.w.Press("j");
    // Twelve frames are enough for the punch to land and the readout to be filled in.
    r.w.Step(12);
    EXPECT_EQ(r.t->hitType, 1);
    EXPECT_NEAR(r.t->hitDamage, 0.1f, 1e-5f);
    EXPECT_EQ(r.t->hitChain, 1);
    r.w.Press("j");
    r.w.Step(12);
    EXPECT_EQ(r.t->hitChain, 2);
    // Damage is a fraction of a full bar of 1, so 0.1 is shown as 10.0%.
    EXPECT_NE(r.t->HitText().find("10.0%"), std::string::npos) << r.t->HitText();
    EXPECT_NE(r.t->HitText().find("2 히트"), std::string::npos) << r.t->HitText();
    // Endless: the bar is whole again.
    EXPECT_FLOAT_EQ(r.ai()->health.remainHealth, 1.f);
    EXPECT_FALSE(r.w->haptics().History().empty());  // and every landed hit rumbled
}

TEST(TrainingRoom, HealthAsInTheGameKillsTheTargetWhichComesBackWithoutPayingGems) {
    Room r;
    ASSERT_TRUE(r.w.Click("ButtonHealth"));
    EXPECT_FALSE(r.t->endlessHealth);
    const int before = r.w->store().GetInt("gem");
    // The Ref tests false once its object has been destroyed, which a raw pointer couldn't show.
    engine::Ref<engine::GameObject> first(r.t->target());
    // Leaves 0.05 of the bar, less than the 0.1 a punch takes, so the next punch is the one that
    // kills.
    r.ai()->health.TakeDamage(0.95f);
    r.w.Press("j");
    r.w.Step(12);
    EXPECT_TRUE(r.ai()->health.isDie);
    // Gives the dead target time to be removed and its replacement time to appear.
    r.w.StepSeconds(2);
    ASSERT_NE(r.t->target(), nullptr);
    EXPECT_FALSE(first) << "the dead one is gone";
    EXPECT_FALSE(r.ai()->health.isDie);
    EXPECT_EQ(r.w->store().GetInt("gem"), before);
    EXPECT_EQ(engine::FindObject("Gem(Clone)"), nullptr);
}

TEST(TrainingRoom, TheTargetStandsWalksHoldsItsGroundOrAttacks) {
    struct Case {
        MODE mode;
        bool moves, strikes;
    };
    // The four modes cover each combination of moving and striking, so both flags are tested on
    // and off independently.
    const Case cases[] = {{MODE::STAND, false, false}, {MODE::WALK, true, false}, {MODE::GUARD, false, true}, {MODE::ATTACK, true, true}};
    for (const auto& c : cases) {
        Room r;
        while (r.t->mode != c.mode) ASSERT_TRUE(r.w.Click("ButtonMode"));
        const glm::vec3 at = r.targetAt();
        bool struck = false, moved = false;
        // 60 * 20 is 1200 frames, or twenty seconds, long enough for a target that walks or
        // attacks to show it.
        for (int i = 0; i < 60 * 20; ++i) {
            // She keeps right up to it, within its reach.
            const glm::vec3 close = r.targetAt() - glm::vec3(0.45f, 0.f, 0.f);
            r.heroine()->transform().SetPosition(close);
            // The body is moved along with the transform, so that physics doesn't carry on from
            // her old position.
            r.heroine()->GetComponent<engine::Rigidbody>()->SetPosition(close);
            r.w.Step();
            // Both flags stay true once set, so a single strike or step at some point in the run
            // is enough. The position is compared exactly, which means a standing target may not
            // drift at all.
            struck = struck || r.ai()->combo->preNode != 0;
            moved = moved || r.targetAt() != at;
        }
        EXPECT_EQ(moved, c.moves) << TrainingManager::ModeName(c.mode);
        EXPECT_EQ(struck, c.strikes) << TrainingManager::ModeName(c.mode);
        // Her bar is endless here whatever the target does.
        EXPECT_FALSE(r.heroine()->health.isDie);
    }
}

TEST(TrainingRoom, EveryKindCanBeTheTargetAndResetStartsAfresh) {
    Room r;
    const size_t kinds = r.t->kinds.size();
    ASSERT_EQ(kinds, 57u);
    std::set<std::string> seen;
    for (size_t i = 0; i < kinds; ++i) {
        // Starting from index 0, 57 clicks visit 1 to 56 and then wrap to 0, so each kind is seen
        // once.
        ASSERT_TRUE(r.w.Click("ButtonKindRight"));
        r.w.Step(3);
        ASSERT_NE(r.ai(), nullptr) << r.t->kindName();
        EXPECT_TRUE(r.ai()->enabled) << r.t->kindName();  // bosses too
        EXPECT_EQ(r.t->target()->children().front()->name, r.t->kindName() + "(Clone)");
        seen.insert(r.t->kindName());
    }
    EXPECT_EQ(seen.size(), kinds);
    EXPECT_EQ(r.t->kindIndex, 0);  // round the catalogue and back
    // One step left from index 0 wraps the other way, to 56.
    ASSERT_TRUE(r.w.Click("ButtonKindLeft"));
    EXPECT_EQ(r.t->kindIndex, static_cast<int>(kinds) - 1);

    // Walks her off her mark and logs some inputs, so that the reset has something to undo.
    r.w.Axis(1, 0);
    r.w.Step(30);
    r.w.Axis(0, 0);
    r.w.Press("j");
    r.w.Step(5);
    ASSERT_TRUE(r.w.Click("ButtonReset"));
    EXPECT_TRUE(r.t->inputs().empty());
    EXPECT_EQ(r.t->hitType, 0);
    EXPECT_NEAR(r.heroine()->transform().position().x, TrainingManager::HEROINE_AT.x, 1e-3f);
    // The target's place and health are checked two frames after the reset, whereas the inputs,
    // the hit readout and her own position are checked at once.
    r.w.Step(2);
    EXPECT_NEAR(r.targetAt().x, TrainingManager::TARGET_AT.x, 1e-3f);
    EXPECT_FLOAT_EQ(r.ai()->health.remainHealth, 1.f);
}

}  // namespace
