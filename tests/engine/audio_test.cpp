// The audio requests and their history: what the mixer and the tests read, bounded however long
// a run goes with nothing taking them.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/engine.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

std::shared_ptr<AudioClip> Clip(std::string name, float seconds = 0.5f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->lengthSeconds = seconds;
    return clip;
}

TEST(AudioSystem, AThousandGameMinutesOfSoundsStayBounded) {
    World w{World::Options{.content = false}};
    auto* speaker = w.Create("Speaker")->AddComponent<AudioSource>();
    w->FlushAwake();
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (int i = 0; i < 10; ++i) clips.push_back(Clip("clip" + std::to_string(i)));
    // About one sound a second for 1,000 game minutes, as a long headless run makes them.
    const int sounds = 60'000;
    for (int i = 0; i < sounds; ++i) speaker->PlayOneShot(clips[static_cast<size_t>(i) % clips.size()]);

    const auto& history = w->audio().History();
    EXPECT_GE(history.size(), AudioSystem::kKept);
    EXPECT_LT(history.size(), 2 * AudioSystem::kKept);
    // The newest are kept, in order.
    EXPECT_EQ(history.back(), "clip" + std::to_string((sounds - 1) % 10));
    EXPECT_EQ(history[history.size() - 2], "clip" + std::to_string((sounds - 2) % 10));

    const auto requests = w->audio().TakeRequests();
    EXPECT_GE(requests.size(), AudioSystem::kKept);
    EXPECT_LT(requests.size(), 2 * AudioSystem::kKept);
    EXPECT_EQ(requests.back().clip->name, history.back());
    EXPECT_TRUE(w->audio().TakeRequests().empty());
}

TEST(AudioSystem, AFrameOfRequestsReachesTheMixerWhole) {
    World w{World::Options{.content = false}};
    auto* speaker = w.Create("Speaker")->AddComponent<AudioSource>();
    speaker->clip = Clip("music", 2);
    speaker->loop = true;
    w->FlushAwake();
    speaker->Play();
    for (int i = 0; i < 20; ++i) speaker->PlayOneShot(speaker->clip);
    speaker->Stop();
    const auto requests = w->audio().TakeRequests();
    ASSERT_EQ(requests.size(), 22u);
    EXPECT_EQ(requests.front().kind, AudioRequest::Kind::Play);
    EXPECT_TRUE(requests.front().music);
    EXPECT_EQ(requests.back().kind, AudioRequest::Kind::Stop);
    EXPECT_EQ(w->audio().History().size(), 21u);
}

}  // namespace
