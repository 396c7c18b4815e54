// The synthesised clips: every path the game loads is there, and every clip renders to a
// clean, finite, audible sound of its declared length; loops close without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/sounds/sequencer.h"
#include "content/sounds/synth.h"
#include "engine/audio.h"
#include "engine/engine.h"

namespace {

// Both arrays feed every check made through AllPaths, but only the paths here must start and end
// in silence, and they set the loudness the music has to stay under. A clip that loops belongs in
// kMusicPaths, where the seam and the minimum length are tested instead.
const char* const kEffectPaths[] = {
    "Sound/Effect/Attack1",
    "Sound/Effect/Attack2",
    "Sound/Effect/Attack3",
    "Sound/Effect/Attack4",
    "Sound/Effect/Hit1",
    "Sound/Effect/Hit2",
    "Sound/Effect/Hit3",
    "Sound/Effect/Hit4",
    "Sound/Effect/Hit5",
    "Sound/Effect/Hit6",
    "Sound/Effect/Hit7",
    "Sound/Effect/Hit8",
    "Sound/Effect/Hit9",
    "Sound/Effect/Hit10",
    "Sound/Effect/Hit11",
    "Sound/Effect/Hit12",
    "Sound/Effect/AttackKnife1",
    "Sound/Effect/AttackSf1",
    "Sound/Effect/AttackSword1",
    "Sound/Effect/AttackSword2",
    "Sound/Effect/AttackSword3",
    "Sound/Effect/AttackBow1",
    "Sound/Effect/AttackGun1",
    "Sound/Effect/AttackMagic1",
    "Sound/Effect/HitGun1",
    "Sound/Effect/HitKnife1",
    "Sound/Effect/HitSword1",
    "Sound/Effect/Iori1",
    "Sound/Effect/Throw1",
    "Sound/Effect/Button1",
    "Sound/Effect/Go",
    "Sound/Voice/Attack1",
    "Sound/Voice/Attack2",
    "Sound/Voice/Attack3",
    "Sound/Voice/Die1",
    "Sound/Voice/Hit1",
    "Sound/Voice/Hit2",
    // The clips of the sound templates (punch and gem objects).
    "Sound/Effect/Punch",
    "Sound/Effect/Gem",
};
const char* const kMusicPaths[] = {
    "Sound/Action Dynamic Track #2 (looped) 1",
    "Sound/Epic Battle #11",
    "Sound/Menu Theme",  // the main menu and both shops
};

class Sounds : public ::testing::Test {
protected:
    // gtest runs this once, before the suite's first test, so every test shares one engine and its
    // registered clips. Tests must leave that engine as they found it; the one that needs a fresh
    // engine builds its own.
    static void SetUpTestSuite() {
        engine_ = std::make_unique<engine::Engine>();
        content::RegisterSounds(*engine_);
    }
    static void TearDownTestSuite() { engine_.reset(); }
    // Callers use the result without a null check, so pass only registered paths.
    static std::shared_ptr<const engine::AudioClip> Clip(const char* path) {
        return engine_->resources().LoadClip(path);
    }
    // Effects come first, then music, and the "path #i" in the duplicate check's message counts in
    // this order: #0 is Sound/Effect/Attack1 and #39 is the first music track.
    static std::vector<std::string> AllPaths() {
        std::vector<std::string> paths(std::begin(kEffectPaths), std::end(kEffectPaths));
        paths.insert(paths.end(), std::begin(kMusicPaths), std::end(kMusicPaths));
        return paths;
    }
    static inline std::unique_ptr<engine::Engine> engine_;
};

TEST_F(Sounds, EveryPathTheGameLoadsIsRegisteredAsItsOwnClip) {
    std::vector<std::vector<float>> heads;
    for (const auto& path : AllPaths()) {
        auto clip = engine_->resources().LoadClip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name, path);
        // A copy-pasted registration would give two paths the same sound.
        const auto& s = clip->Samples();
        // The min keeps a clip shorter than 4096 samples from being read past its end. Heads are
        // compared for exact equality against all earlier ones, so this catches the same sound
        // registered twice, not two sounds that are merely alike.
        std::vector<float> head(s.begin(), s.begin() + std::min<size_t>(s.size(), 4096));
        for (size_t i = 0; i < heads.size(); ++i) EXPECT_NE(heads[i], head) << path << " sounds like path #" << i;
        heads.push_back(std::move(head));
    }
}

TEST_F(Sounds, EveryClipIsCleanAudibleAndOfItsDeclaredLength) {
    for (const auto& path : AllPaths()) {
        SCOPED_TRACE(path);
        auto clip = engine_->resources().LoadClip(path);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->Samples();
        // One sample either way is left for rounding: at a rate of 44100, a clip declared as 0.25
        // s may hold 11024 to 11026 samples.
        double expected = double(clip->lengthSeconds) * clip->sampleRate;
        EXPECT_GT(clip->lengthSeconds, 0.05f);
        EXPECT_NEAR(double(s.size()), expected, 1.0);

        bool finite = std::all_of(s.begin(), s.end(), [](float x) { return std::isfinite(x); });
        // Stops here on failure, because a single NaN or infinity would spoil the sum behind the
        // mean below.
        ASSERT_TRUE(finite);
        EXPECT_LE(content::synth::Peak(s), 1.0f);
        EXPECT_GT(content::synth::Peak(s), 0.2f) << "too quiet to hear at the game's volumes";
        // Peak alone would accept a lone click: one sample of 0.5 among 10000 silent ones peaks at
        // 0.5, yet its RMS is only 0.005 and fails here.
        EXPECT_GT(content::synth::Rms(s), 0.02f);
        double mean = 0;
        for (float x : s) mean += x;
        EXPECT_NEAR(mean / double(s.size()), 0.0, 1e-3) << "offset from zero";
    }
}

TEST_F(Sounds, OneShotsStartAndEndInSilence) {
    for (const char* path : kEffectPaths) {
        SCOPED_TRACE(path);
        const auto& s = Clip(path)->Samples();
        // front() and back() are undefined on an empty vector, so this has to stop the test first.
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
    }
}

TEST_F(Sounds, MusicLoopsCloseWithoutAClickAndSitUnderTheEffects) {
    // Starts at full scale, the most a clip with peaks within 1 can reach, so the first effect
    // measured always replaces it or equals it.
    float quietestEffect = 1;
    for (const char* path : kEffectPaths) {
        if (std::string(path) == "Sound/Effect/Button1") continue;  // the interface sits lower on purpose
        auto clip = Clip(path);
        // sampleRate / 20 is 50 ms of samples. Comparing loudest stretches rather than whole clips
        // keeps a long fading tail from making an effect count as quiet.
        quietestEffect = std::min(quietestEffect, content::synth::LoudestRms(clip->Samples(), clip->sampleRate / 20));
    }
    for (const char* path : kMusicPaths) {
        SCOPED_TRACE(path);
        auto clip = Clip(path);
        const auto& s = clip->Samples();
        ASSERT_GT(s.size(), 2u);
        // The seam (last sample to first) must be no bigger a step than the music takes anyway.
        double step = 0;
        // Averages the jump between neighbouring samples. With a mean step of 0.01 the seam must
        // stay below 4 * 0.01 + 0.0001 = 0.0401; the small constant leaves some room for very
        // smooth music.
        for (size_t i = 1; i < s.size(); ++i) step += std::fabs(s[i] - s[i - 1]);
        step /= double(s.size() - 1);
        EXPECT_LT(std::fabs(s.back() - s.front()), 4 * step + 1e-4);
        EXPECT_GE(clip->lengthSeconds, 20.f) << "a loop this short repeats too often";
        EXPECT_LT(content::synth::LoudestRms(s, clip->sampleRate / 20), quietestEffect);
    }
}

// A second engine registers the sounds anew and must yield bit-identical samples. Noise or
// variation in a clip therefore has to come from a fixed seed, not from the clock or from random
// state carried over between clips.
TEST_F(Sounds, SynthesisIsTheSameEveryRun) {
    engine::Engine other;
    content::RegisterSounds(other);
    for (const auto& path : AllPaths()) {
        auto again = other.resources().LoadClip(path);
        ASSERT_NE(again, nullptr) << path;
        EXPECT_TRUE(again->Samples() == Clip(path.c_str())->Samples()) << path;
    }
}

TEST(SoundMelody, ReadsNamesSharpsFlatsRestsAndLengths) {
    struct Case {
        const char* text;
        std::vector<content::synth::Note> notes;  // beat, beats, midi
    };
    // Lengths are in beats, and a missing one counts as 1. A rest yields no note but still moves
    // time on: in "b4:2 r:1.5 g#3" the last note starts at 2 + 1.5 = 3.5. MIDI numbers take a4 as
    // 69, so c5, three semitones up, is 72.
    const Case cases[] = {
        {"a4:1 c5:.5", {{0, 1, 69}, {1, 0.5, 72}}},
        {"c#5:.5 bb4:1", {{0, 0.5, 73}, {0.5, 1, 70}}},
        {"b4:2 r:1.5 g#3", {{0, 2, 71}, {3.5, 1, 56}}},  // "b4" is B, not a flat
        {"  e2:.25   r:.25  d6:4 ", {{0, 0.25, 40}, {0.5, 4, 86}}},
        {"x9 c4", {{1, 1, 60}}},  // a word that is no note keeps time like a rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto notes = content::synth::Melody(c.text);
        // Must stop on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(notes.size(), c.notes.size());
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_DOUBLE_EQ(notes[i].beat, c.notes[i].beat);
            EXPECT_DOUBLE_EQ(notes[i].beats, c.notes[i].beats);
            EXPECT_FLOAT_EQ(notes[i].midi, c.notes[i].midi);
        }
    }
}

}  // namespace
