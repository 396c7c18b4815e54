// The bot at the controls of a headless game: it gets through the menu and the opening talk
// into the first fights, says where it stopped when the game stops moving, and plays the same
// game for the same seed.
#include <gtest/gtest.h>

#include <string>

#include "bot/autoplay.h"
#include "bot/view.h"
#include "engine/engine.h"
#include "tests/world.h"

namespace {

using testing_world::World;

struct BotRun {
    World world;
    bot::Autoplay player;
    uint64_t frame = 0;
    BotRun(bot::Skill skill, uint64_t seed, const char* scene = "Main")
        : world(World::Options{.seed = seed}), player(skill, seed) {
        world.Boot(scene);
    }
    // Plays until `done` holds or `frames` frames have run; true when `done` held.
    template <class F>
    bool PlayUntil(uint64_t frames, F done) {
        engine::Engine& e = world.engine();
        for (uint64_t i = 0; i < frames; ++i) {
            e.input().BeginFrame();
            player.BeforeFrame(e, ++frame);
            e.Frame();
            player.AfterFrame(e);
            if (done(bot::Look(e))) return true;
            if (player.outcome() != bot::Outcome::Playing) return false;
        }
        return false;
    }
};

TEST(Autoplay, StartsANewGameTalksToTheFriendAndClearsTheFirstWave) {
    for (bot::Skill skill : {bot::Skill::Novice, bot::Skill::Skilled}) {
        SCOPED_TRACE(bot::SkillName(skill));
        BotRun run(skill, 1);
        ASSERT_TRUE(run.PlayUntil(600, [](const bot::View& v) { return v.scene == "Stage 1" && v.heroine; }));
        ASSERT_TRUE(run.PlayUntil(1200, [](const bot::View& v) { return v.talking; })) << "she never reached the friend";
        ASSERT_TRUE(run.PlayUntil(600, [](const bot::View& v) { return !v.talking && !v.friendAt; }))
            << "the opening talk did not end";
        // The first wave (two pupils) falls and the view moves on: ten gems each.
        EXPECT_TRUE(run.PlayUntil(60 * 120, [](const bot::View& v) { return v.gems >= 20; }))
            << run.player.Where(run.world.engine(), "the first wave stands");
    }
}

TEST(Autoplay, TheSkilledBotClearsStageOne) {
    // Seed 3 is the quickest of the seeds we measured (about 4,600 game seconds, lost games and
    // restarts of the stage included); the bound is twice that.
    BotRun run(bot::Skill::Skilled, 3);
    ASSERT_TRUE(run.PlayUntil(60 * 60 * 150, [](const bot::View& v) { return v.scene == "Stage 2"; }))
        << run.player.Where(run.world.engine(), "Stage 2 never came");
    const auto& stages = run.player.scorecard().stages();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.front().stage, 1);
    EXPECT_TRUE(stages.front().cleared);
    EXPECT_GT(stages.front().landed, 100);  // the boss alone takes a hundred blows
    EXPECT_EQ(run.world.engine().store().GetInt("stage"), 1);
}

TEST(Autoplay, NamesTheSceneAndTheStepWhenNothingMoves) {
    // The skin shop has nothing for the bot to do: the watchdog ends the run.
    BotRun run(bot::Skill::Skilled, 1, "Shop Skin");
    run.player.SetStuckFrames(120);
    EXPECT_FALSE(run.PlayUntil(400, [](const bot::View&) { return false; }));
    EXPECT_EQ(run.player.outcome(), bot::Outcome::Stuck);
    EXPECT_NE(run.player.reason().find("Shop Skin, step -1: no new step for 2 s of play"), std::string::npos)
        << run.player.reason();
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
    auto path = [](uint64_t seed) {
        BotRun run(bot::Skill::Skilled, seed);
        std::string trail;
        run.PlayUntil(1800, [&](const bot::View& v) {
            if (v.heroine && run.frame % 30 == 0)
                trail += std::to_string(v.heroine->position.x) + "," + std::to_string(v.heroine->position.z) + ";";
            return false;
        });
        return trail;
    };
    const std::string first = path(1);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, path(1));
    EXPECT_NE(first, path(2));
}

}  // namespace
