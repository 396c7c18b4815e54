// The mix as a player hears it: the game's own clips at the volumes the game plays them,
// through the mixer. Hits and voices sit clearly over the music, the interface over the menu
// music, and the loudest moments of a fight reach about -3 dBFS without clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "content/content.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "platform/mixer.h"

namespace {

using Kind = engine::AudioRequest::Kind;

struct Level {
    double peakDb = -200, rmsDb = -200;
};

double Db(double x) { return x > 0 ? 20 * std::log10(x) : -200; }

class MixLevels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = std::make_unique<engine::Engine>();
        content::RegisterSounds(*engine_);
    }
    static void TearDownTestSuite() { engine_.reset(); }

    static std::shared_ptr<const engine::AudioClip> Clip(const char* path) { return engine_->resources().LoadClip(path); }
    static engine::AudioRequest Request(const char* path, float volume, uint32_t source) {
        engine::AudioRequest r;
        r.clip = Clip(path);
        r.clip->Samples();  // made here, so the mixer starts it at once
        r.source = source;
        r.volume = volume;
        const bool music = r.clip->length() > 5;
        r.kind = music ? Kind::Play : Kind::OneShot;
        r.loop = r.music = music;
        return r;
    }
    // Plays the requests and measures `seconds` of the output.
    static Level Measure(const std::vector<engine::AudioRequest>& requests, double seconds,
                         const std::vector<std::pair<double, engine::AudioRequest>>& later = {}) {
        platform::Mixer m;
        m.Submit(requests);
        const int rate = 48000, block = 800;  // one game frame of sound
        std::vector<float> out(2 * block);
        double sum = 0, peak = 0;
        long n = 0;
        size_t next = 0;
        for (double t = 0; t < seconds; t += double(block) / rate) {
            std::vector<engine::AudioRequest> now;
            for (; next < later.size() && later[next].first <= t; ++next) now.push_back(later[next].second);
            m.Submit(now);
            m.Mix(out.data(), block);
            for (int i = 0; i < block; ++i) {
                const double v = out[size_t(2 * i)];
                sum += v * v;
                peak = std::max(peak, std::fabs(v));
                ++n;
            }
        }
        return {Db(peak), Db(std::sqrt(sum / double(std::max(1L, n))))};
    }
    static inline std::unique_ptr<engine::Engine> engine_;
};

constexpr const char* kStageMusic = "Sound/Action Dynamic Track #2 (looped) 1";
constexpr const char* kBossMusic = "Sound/Epic Battle #11";
constexpr const char* kMenuMusic = "Sound/Menu Theme";

TEST_F(MixLevels, HitsAndVoicesSitClearlyOverTheMusic) {
    // The music over a whole loop, at the stage's 0.5.
    const double loop = Clip(kStageMusic)->length();
    const Level stage = Measure({Request(kStageMusic, 0.5f, 1)}, loop);
    const Level boss = Measure({Request(kBossMusic, 0.5f, 1)}, Clip(kBossMusic)->length());
    std::printf("stage music: peak %.1f dBFS, rms %.1f dBFS; boss music: peak %.1f, rms %.1f\n", stage.peakDb, stage.rmsDb,
                boss.peakDb, boss.rmsDb);
    for (const Level& music : {stage, boss}) {
        EXPECT_NEAR(music.rmsDb, -25, 3);
        EXPECT_LE(music.peakDb, -9);
    }

    struct Case {
        const char* path;
        float volume;   // as the game plays it
        double overDb;  // its peak at least this far over the music's RMS
    };
    const Case cases[] = {
        {"Sound/Effect/Hit1", 0.1f, 14},    {"Sound/Effect/Hit3", 0.1f, 14},  {"Sound/Effect/Attack4", 0.1f, 12},
        {"Sound/Effect/HitSword1", 0.3f, 14}, {"Sound/Voice/Hit1", 0.03f, 9}, {"Sound/Voice/Attack1", 0.05f, 10},
        {"Sound/Voice/Die1", 0.1f, 12},     {"Sound/Effect/Go", 0.1f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Level alone = Measure({Request(c.path, c.volume, 2)}, Clip(c.path)->length());
        std::printf("%-24s at %.2f: peak %.1f dBFS\n", c.path, c.volume, alone.peakDb);
        EXPECT_GE(alone.peakDb - stage.rmsDb, c.overDb);
        EXPECT_GE(alone.peakDb, stage.peakDb) << "under the music's own peaks";
    }
}

TEST_F(MixLevels, AFightPeaksNearMinusThreeDecibelsWithoutClipping) {
    // Music with a hit, a voice and an enemy's blade every quarter second.
    std::vector<std::pair<double, engine::AudioRequest>> hits;
    uint32_t source = 10;
    for (double t = 0.5; t < 8; t += 0.25) {
        hits.push_back({t, Request("Sound/Effect/Hit3", 0.1f, source++)});
        hits.push_back({t, Request("Sound/Voice/Attack1", 0.05f, source++)});
        hits.push_back({t + 0.1, Request("Sound/Effect/HitKnife1", 0.5f, source++)});
    }
    const Level fight = Measure({Request(kBossMusic, 0.5f, 1)}, 8, hits);
    std::printf("fight: peak %.1f dBFS, rms %.1f dBFS\n", fight.peakDb, fight.rmsDb);
    EXPECT_LE(fight.peakDb, -3.0 + 0.01);
    EXPECT_GE(fight.peakDb, -4.0);
}

TEST_F(MixLevels, TheMenuHasMusicAndItsClicksAreHeardOverIt) {
    const Level menu = Measure({Request(kMenuMusic, 0.5f, 1)}, Clip(kMenuMusic)->length());
    const Level click = Measure({Request("Sound/Effect/Button1", 0.1f, 2)}, 0.5);
    std::printf("menu music: peak %.1f dBFS, rms %.1f dBFS; click peak %.1f dBFS\n", menu.peakDb, menu.rmsDb, click.peakDb);
    EXPECT_NEAR(menu.rmsDb, -25, 3);
    EXPECT_GE(click.peakDb - menu.rmsDb, 10);
}

}  // namespace
