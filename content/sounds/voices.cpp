// The heroine's voice: shouts on her strikes, grunts when hit, her cry when she falls.
// Formant synthesis: a glottal pulse and breath noise shaped by moving vowel resonances.
#include <algorithm>
#include <cmath>
#include <functional>

#include "content/sounds/sound_bank.h"
#include "content/sounds/synth.h"

namespace content::sounds {

namespace {

using synth::Buffer;
using synth::Rng;
using synth::Vowel;
namespace vowel = synth::vowel;

// Every contour is a function of the time in seconds since the line began.
struct Line {
    std::function<float(float)> pitch;  // Hz of the voice
    std::function<Vowel(float)> vowel;
    std::function<float(float)> voiced;                             // level of the voice
    std::function<float(float)> breath;                             // level of breath through the vowel ("h")
    std::function<float(float)> burst = [](float) { return 0.f; };  // a consonant's release
    float burstLow = 2500, burstHigh = 8000;
    float vibratoHz = 5.5f, vibratoDepth = 0;  // depth as a fraction of the pitch
};

void RenderLine(Buffer& b, int sr, Rng& rng, const Line& line) {
    synth::Glottis glottis;
    synth::Formant formant;
    synth::Biquad burstHp, burstLp, presence;
    burstHp.Highpass(line.burstLow, 0.7f, sr);
    burstLp.Lowpass(line.burstHigh, 0.7f, sr);
    presence.Highpass(200, 0.7f, sr);  // a phone speaker gives nothing below, so keep it clean
    for (size_t i = 0; i < b.size(); ++i) {
        float t = float(i) / float(sr);
        float hz = line.pitch(t) * (1 + line.vibratoDepth * std::sin(synth::kTwoPi * line.vibratoHz * t));
        float n = rng.Noise();
        float source = glottis.Next(hz, sr, rng) * line.voiced(t) + n * line.breath(t) * 0.6f;
        float y = formant.Process(source, line.vowel(t), sr);
        y += burstLp.Process(burstHp.Process(rng.Noise())) * line.burst(t);
        b[i] = presence.Process(y);
    }
}

// Piecewise-linear contour through (time, value) points.
std::function<float(float)> Path(std::initializer_list<std::pair<float, float>> points) {
    std::vector<std::pair<float, float>> p(points);
    return [p](float t) {
        if (t <= p.front().first) return p.front().second;
        for (size_t i = 1; i < p.size(); ++i)
            if (t <= p[i].first) {
                float u = (t - p[i - 1].first) / std::max(1e-6f, p[i].first - p[i - 1].first);
                return p[i - 1].second + (p[i].second - p[i - 1].second) * u;
            }
        return p.back().second;
    };
}

std::function<Vowel(float)> Glide(Vowel from, Vowel to, float start, float end) {
    return [=](float t) { return synth::Mix(from, to, std::clamp((t - start) / (end - start), 0.f, 1.f)); };
}

}  // namespace

void RegisterVoiceSounds(engine::Engine& engine) {
    // "Ha!": a breath, then a bright "a" that drops.
    AddSound(engine, "Sound/Voice/Attack1", 0.32f, Family::Voice, [](Buffer& b, int sr, Rng& rng) {
        RenderLine(b, sr, rng,
                   {Path({{0, 360}, {0.05f, 370}, {0.3f, 290}}), Glide(vowel::A, vowel::A, 0, 1),
                    Path({{0, 0}, {0.035f, 0}, {0.06f, 1}, {0.16f, 0.7f}, {0.3f, 0}}),
                    Path({{0, 0}, {0.01f, 0.8f}, {0.05f, 0.5f}, {0.1f, 0.1f}, {0.3f, 0.05f}})});
    });
    // "Hya!": breath, an "i" gliding into "a", higher and sharper.
    AddSound(engine, "Sound/Voice/Attack2", 0.38f, Family::Voice, [](Buffer& b, int sr, Rng& rng) {
        RenderLine(b, sr, rng,
                   {Path({{0, 380}, {0.08f, 430}, {0.36f, 320}}), Glide(vowel::I, vowel::A, 0.04f, 0.11f),
                    Path({{0, 0}, {0.03f, 0}, {0.05f, 1}, {0.2f, 0.75f}, {0.36f, 0}}),
                    Path({{0, 0}, {0.01f, 0.8f}, {0.04f, 0.4f}, {0.08f, 0.05f}})});
    });
    // "Tah!": a tongue release, then a short "a".
    AddSound(engine, "Sound/Voice/Attack3", 0.32f, Family::Voice, [](Buffer& b, int sr, Rng& rng) {
        Line line{Path({{0, 400}, {0.06f, 390}, {0.3f, 300}}), Glide(vowel::E, vowel::A, 0.015f, 0.06f),
                  Path({{0, 0}, {0.015f, 0}, {0.03f, 1}, {0.15f, 0.7f}, {0.3f, 0}}),
                  Path({{0, 0}, {0.008f, 0.5f}, {0.03f, 0.1f}, {0.3f, 0.03f}}),
                  Path({{0, 0}, {0.001f, 0.45f}, {0.012f, 0.1f}, {0.02f, 0}})};
        line.burstLow = 3500;
        RenderLine(b, sr, rng, line);
    });
    // "Ugh": a hit knocks the air out, low and clipped.
    AddSound(engine, "Sound/Voice/Hit1", 0.36f, Family::Voice, [](Buffer& b, int sr, Rng& rng) {
        Line line{Path({{0, 300}, {0.05f, 280}, {0.34f, 190}}), Glide(vowel::Uh, vowel::U, 0.12f, 0.3f),
                  Path({{0, 0}, {0.008f, 1}, {0.14f, 0.6f}, {0.34f, 0}}),
                  Path({{0, 0.2f}, {0.2f, 0.15f}, {0.34f, 0.3f}})};
        line.vibratoHz = 32;  // the rough edge of a grunt
        line.vibratoDepth = 0.03f;
        RenderLine(b, sr, rng, line);
    });
    // Launched: a high "kya!" that rises, then falls away.
    AddSound(engine, "Sound/Voice/Hit2", 0.60f, Family::Voice, [](Buffer& b, int sr, Rng& rng) {
        Line line{Path({{0, 470}, {0.12f, 540}, {0.58f, 340}}), Glide(vowel::I, vowel::A, 0.03f, 0.12f),
                  Path({{0, 0}, {0.02f, 0}, {0.05f, 1}, {0.3f, 0.8f}, {0.58f, 0}}),
                  Path({{0, 0}, {0.03f, 0.1f}, {0.4f, 0.1f}, {0.58f, 0.25f}}),
                  Path({{0, 0}, {0.001f, 1.0f}, {0.015f, 0.15f}, {0.025f, 0}})};
        line.burstLow = 1400;
        line.burstHigh = 3500;  // "k": a darker release than "t"
        line.vibratoDepth = 0.01f;
        RenderLine(b, sr, rng, line);
    });
    // Her last cry: a long "aah" that breaks and fades into breath.
    AddSound(engine, "Sound/Voice/Die1", 1.40f, Family::Voice, [](Buffer& b, int sr, Rng& rng) {
        Line line{Path({{0, 420}, {0.15f, 470}, {0.6f, 380}, {1.35f, 210}}), Glide(vowel::A, vowel::Uh, 0.5f, 1.2f),
                  Path({{0, 0}, {0.04f, 1}, {0.5f, 0.8f}, {1.1f, 0.3f}, {1.38f, 0}}),
                  Path({{0, 0.1f}, {0.6f, 0.15f}, {1.1f, 0.35f}, {1.38f, 0}})};
        line.vibratoHz = 6.5f;
        line.vibratoDepth = 0.025f;
        RenderLine(b, sr, rng, line);
    });
}

}  // namespace content::sounds
