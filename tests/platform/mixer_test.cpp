#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/resources.h"
#include "platform/mixer.h"

namespace {

using Kind = engine::AudioRequest::Kind;

std::shared_ptr<engine::AudioClip> Tone(float seconds, float amplitude = 0.5f) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = "tone";
    c->lengthSeconds = seconds;
    c->synthesize = [seconds, amplitude](std::vector<float>& out, int rate) {
        out.resize(static_cast<size_t>(seconds * rate));
        for (size_t i = 0; i < out.size(); ++i) out[i] = amplitude * std::sin(static_cast<float>(i) * 0.05f);
    };
    return c;
}
engine::AudioRequest Req(Kind kind, std::shared_ptr<engine::AudioClip> clip, uint32_t source = 1, float volume = 1, bool music = false) {
    engine::AudioRequest r;
    r.kind = kind;
    r.clip = std::move(clip);
    r.source = source;
    r.volume = volume;
    r.music = r.loop = music;
    return r;
}
float Peak(platform::Mixer& m, int frames) {
    std::vector<float> buf(static_cast<size_t>(frames) * 2);
    m.Mix(buf.data(), frames);
    float p = 0;
    for (float v : buf) p = std::max(p, std::fabs(v));
    return p;
}

TEST(Mixer, OneShotsPlayToTheirEndAndStopEndsASourcesVoices) {
    platform::Mixer m;
    m.Submit({Req(Kind::OneShot, Tone(0.1f), 7), Req(Kind::OneShot, Tone(1.f), 8)});
    EXPECT_EQ(m.activeVoices(), 2);
    EXPECT_GT(Peak(m, 2400), 0.1f);
    Peak(m, 4800);  // the short tone is over
    EXPECT_EQ(m.activeVoices(), 1);
    m.Submit({Req(Kind::Stop, nullptr, 8)});
    EXPECT_EQ(m.activeVoices(), 0);
    EXPECT_EQ(Peak(m, 480), 0.f);
}

TEST(Mixer, PitchIsPlaybackRate) {
    platform::Mixer m;
    auto r = Req(Kind::OneShot, Tone(0.1f));  // 4800 samples
    r.pitch = 2;
    m.Submit({r});
    Peak(m, 2300);
    EXPECT_EQ(m.activeVoices(), 1);
    Peak(m, 200);  // twice as fast: over after about 2400 frames
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(Mixer, TheOldestVoiceIsStolenAndTheLimiterHoldsPeaksUnderOne) {
    platform::Mixer m;
    std::vector<engine::AudioRequest> many;
    for (uint32_t i = 0; i < platform::Mixer::kVoices + 10; ++i) many.push_back(Req(Kind::OneShot, Tone(1.f, 1.f), i + 1));
    m.Submit(many);
    EXPECT_EQ(m.activeVoices(), platform::Mixer::kVoices);
    m.Submit({Req(Kind::Stop, nullptr, 1)});  // source 1 was the oldest: already stolen
    EXPECT_EQ(m.activeVoices(), platform::Mixer::kVoices);
    const float peak = Peak(m, 4800);
    EXPECT_LE(peak, 1.f);
    EXPECT_GT(peak, 0.5f);
}

TEST(Mixer, MusicIsOneTrackThatCrossFades) {
    platform::Mixer m;
    auto a = Tone(0.5f), b = Tone(0.5f);
    m.Submit({Req(Kind::Play, a, 1, 1, true)});
    EXPECT_TRUE(m.musicPlaying());
    Peak(m, 48000);  // loops past its length
    EXPECT_TRUE(m.musicPlaying());
    m.Submit({Req(Kind::Play, b, 2, 1, true)});
    EXPECT_GT(Peak(m, 48000), 0.1f);
    EXPECT_EQ(m.activeVoices(), 0);  // music does not take one-shot voices
    m.Submit({Req(Kind::Stop, nullptr, 2)});
    Peak(m, 48000);
    EXPECT_FALSE(m.musicPlaying());
    EXPECT_EQ(Peak(m, 480), 0.f);
}

// A long clip (music) is made by the worker, never on the thread that submits: the request waits
// and starts once the samples are there. Short clips are made on the spot, as before.
// Submits empty frames until `done` or a generous bound of frames; returns the frames it took.
template <class Done>
int FramesUntil(platform::Mixer& m, Done done) {
    for (int i = 0; i < 2000; ++i) {
        if (done()) return i;
        m.Submit({});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

TEST(MixerClips, AMusicTrackIsMadeOffTheSubmittingThreadAndStartsWhenReady) {
    platform::Mixer m;
    auto track = Tone(30.f);
    std::thread::id madeBy;
    auto inner = track->synthesize;
    track->synthesize = [inner, &madeBy](std::vector<float>& out, int rate) {
        madeBy = std::this_thread::get_id();
        inner(out, rate);
    };
    m.Submit({Req(Kind::Play, track, 1, 1, true)});
    ASSERT_GE(FramesUntil(m, [&] { return m.musicClip() == track; }), 0) << "the track never started";
    EXPECT_NE(madeBy, std::this_thread::get_id());
    EXPECT_EQ(m.waiting(), 0u);
    EXPECT_GT(Peak(m, 4800), 0.1f);

    // A one-second hit is made at once, on the spot.
    auto hit = Tone(1.f);
    m.Submit({Req(Kind::OneShot, hit, 2)});
    EXPECT_TRUE(hit->ready());
    EXPECT_EQ(m.activeVoices(), 1);
}

TEST(MixerClips, AStopOrANewerTrackCancelsAPlayStillWaiting) {
    platform::Mixer m;
    auto first = Tone(40.f), second = Tone(40.f), third = Tone(40.f);
    // Stopped before its samples were made: it never starts.
    m.Submit({Req(Kind::Play, first, 1, 1, true)});
    m.Submit({Req(Kind::Stop, nullptr, 1)});
    EXPECT_EQ(m.waiting(), 0u);
    // Two tracks asked for before either is ready: only the newer one may start.
    m.Submit({Req(Kind::Play, second, 2, 1, true), Req(Kind::Play, third, 3, 1, true)});
    EXPECT_EQ(m.waiting(), 1u);
    ASSERT_GE(FramesUntil(m, [&] { return m.musicClip() != nullptr; }), 0);
    EXPECT_EQ(m.musicClip(), third);
    FramesUntil(m, [&] { return first->ready() && second->ready(); });
    m.Submit({});
    EXPECT_EQ(m.musicClip(), third);
}

TEST(MixerClips, PrefetchMakesEveryClipAheadOfItsFirstPlay) {
    engine::ResourceStore store;
    std::vector<std::shared_ptr<engine::AudioClip>> clips = {Tone(0.2f), Tone(25.f), Tone(1.f)};
    for (size_t i = 0; i < clips.size(); ++i) store.AddClip("clip" + std::to_string(i), clips[i]);
    platform::Mixer m;
    m.Prefetch(store);
    ASSERT_GE(FramesUntil(m, [&] { return std::all_of(clips.begin(), clips.end(), [](auto& c) { return c->ready(); }); }), 0);
    m.Submit({Req(Kind::Play, clips[1], 1, 1, true)});
    EXPECT_EQ(m.musicClip(), clips[1]);  // no wait at all
}

// The next scene playing the same track (the menu and the shops) keeps it going: no fade out
// and in again, no restart.
TEST(MixerClips, TheSameTrackFromTheNextSceneKeepsPlaying) {
    platform::Mixer m;
    auto theme = Tone(1.f);
    m.Submit({Req(Kind::Play, theme, 1, 1, true)});
    Peak(m, 48000);  // past its fade-in
    const float steady = Peak(m, 2400);
    m.Submit({Req(Kind::Stop, nullptr, 1), Req(Kind::Play, theme, 2, 1, true)});
    EXPECT_GT(Peak(m, 240), 0.9f * steady);
    EXPECT_GT(Peak(m, 24000), 0.9f * steady);
    m.Submit({Req(Kind::Stop, nullptr, 2)});
    Peak(m, 48000);
    EXPECT_FALSE(m.musicPlaying());
}

}  // namespace
