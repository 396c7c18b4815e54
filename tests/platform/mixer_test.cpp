#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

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

}  // namespace
