// Every scene has its music: the menu theme in the main menu and both shops, the stage theme
// in a stage, each from the scene's first frame and looping.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio.h"
#include "tests/world.h"

using testing_world::World;

namespace {

TEST(SceneMusic, EverySceneStartsWithItsLoopingTrack) {
    struct Case {
        const char* scene;
        const char* track;
    };
    const Case cases[] = {
        {"Main", "Sound/Menu Theme"},
        {"Shop Combo", "Sound/Menu Theme"},
        {"Shop Skin", "Sound/Menu Theme"},
        {"Stage 1", "Sound/Action Dynamic Track #2 (looped) 1"},
        {"Stage 7", "Sound/Action Dynamic Track #2 (looped) 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        World w;
        ASSERT_TRUE(w.Boot(c.scene));
        w.Step(2);
        const auto requests = w->audio().TakeRequests();
        const auto music = std::find_if(requests.rbegin(), requests.rend(), [](const engine::AudioRequest& r) {
            return r.kind == engine::AudioRequest::Kind::Play && r.music;
        });
        ASSERT_NE(music, requests.rend()) << "no music";
        EXPECT_EQ(music->clip->name, c.track);
        EXPECT_TRUE(music->loop);
    }
}

}  // namespace
