// The interface's click, the gem's chime and the "Go" call.
#include <algorithm>
#include <cmath>

#include "content/sounds/layers.h"
#include "content/sounds/sound_bank.h"

namespace content::sounds {

namespace {

using namespace layer;

// A bell: partials at the ratios of a small struck bell, the high ones dying first.
void AddBell(Buffer& b, int sr, float at, float hz, float decay, float level) {
    AddRing(b, sr, at,
            {{hz, decay, 1.0f},
             {hz * 2.0f, decay * 0.7f, 0.5f},
             {hz * 2.76f, decay * 0.5f, 0.35f},
             {hz * 5.4f, decay * 0.3f, 0.2f},
             {hz * 8.93f, decay * 0.15f, 0.1f}},
            level);
}

// A bright synth chord that opens up: the fanfare under "Go".
void AddStab(Buffer& b, int sr, float at, std::initializer_list<float> midis, float seconds, float level) {
    size_t begin = size_t(std::max(0, synth::Samples(at, sr)));
    size_t end = std::min(b.size(), begin + size_t(synth::Samples(seconds, sr)));
    for (float midi : midis)
        for (float detune : {-0.08f, 0.08f}) {
            synth::Osc saw(synth::Osc::Shape::Saw, detune > 0 ? 0.3f : 0.7f);
            synth::Biquad lp;
            float hz = synth::MidiToHz(midi + detune);
            for (size_t i = begin; i < end; ++i) {
                float t = float(i - begin) / float(sr);
                lp.Lowpass(900 + 5000 * synth::Decay(t, 0.25f) * synth::Ramp(t, 0.03f), 0.9f, sr);
                float env = synth::Ramp(t, 0.01f) * (0.4f + 0.6f * synth::Decay(t, 0.2f)) *
                            (1 - synth::Ramp(t - seconds * 0.6f, seconds * 0.4f));
                b[i] += level * env * lp.Process(saw.Next(hz, sr));
            }
        }
}

// "Go!": a deep announcer's voice: a "g" release, then "o" closing to "u".
void AddGoVoice(Buffer& b, int sr, Rng& rng, float at, float level) {
    size_t begin = size_t(std::max(0, synth::Samples(at, sr)));
    synth::Glottis glottis;
    synth::Formant formant;
    synth::Biquad burstBand;
    burstBand.Bandpass(1600, 1.5f, sr);
    const float seconds = 0.55f;
    size_t end = std::min(b.size(), begin + size_t(synth::Samples(seconds, sr)));
    for (size_t i = begin; i < end; ++i) {
        float t = float(i - begin) / float(sr);
        float hz = 150 + 25 * std::sin(synth::kPi * std::min(1.f, t / 0.3f)) - 40 * synth::Ramp(t - 0.25f, 0.3f);
        float voiced = synth::Ramp(t - 0.015f, 0.02f) * (1 - synth::Ramp(t - 0.3f, 0.25f));
        float burst = t < 0.015f ? synth::Decay(t, 0.005f) : 0;
        auto v = synth::Mix(synth::vowel::O, synth::vowel::U, std::clamp((t - 0.2f) / 0.3f, 0.f, 1.f));
        float y = formant.Process(glottis.Next(hz, sr, rng) * voiced + rng.Noise() * 0.05f * voiced, v, sr, 6);
        b[i] += level * (y + burstBand.Process(rng.Noise()) * burst * 0.5f);
    }
}

}  // namespace

void RegisterUiSounds(engine::Engine& engine) {
    // A short, soft click with a little pitch: heard often, so it stays light.
    AddSound(engine, "Sound/Effect/Button1", 0.10f, Family::Ui, [](Buffer& b, int sr, Rng& rng) {
        AddRing(b, sr, 0, {{1760, 0.018f, 1.0f}, {2640, 0.01f, 0.4f}}, 0.8f);
        AddThud(b, sr, 0, {900, 500, 0.005f, 0.012f, 0.5f});
        AddClick(b, sr, rng, 0, 0.3f, 3000);
    });
    // A gem picked up: two bell notes going up.
    AddSound(engine, "Sound/Effect/Gem", 0.90f, Family::Ui, [](Buffer& b, int sr, Rng& rng) {
        AddBell(b, sr, 0, 1318.5f, 0.18f, 0.6f);                // E6
        AddBell(b, sr, 0.07f, 1975.5f, 0.25f, 0.7f);            // B6
        AddCrackle(b, sr, rng, 0.07f, 0.25f, 60, 7000, 0.08f);  // sparkle
    });
    // The start of each wave: a fanfare chord and the call.
    AddSound(engine, "Sound/Effect/Go", 1.00f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddStab(b, sr, 0, {67, 71, 74}, 0.12f, 0.07f);          // G major pickup
        AddStab(b, sr, 0.12f, {72, 76, 79, 84}, 0.85f, 0.06f);  // C major
        AddGoVoice(b, sr, rng, 0.1f, 1.0f);
    });
}

}  // namespace content::sounds
