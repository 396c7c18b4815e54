/*
 * Adds synthesised layers on top of whatever a buffer already holds, so several calls can build up
 * one sound. The Add functions find the samples they cover through SpanOf, then sum in a sine or
 * filtered noise shaped by an envelope. The noise layers draw from the caller's Rng, so reordering
 * them changes the random numbers each one gets. Saturate reshapes the whole buffer, so it affects
 * just the layers added before it.
 */
#include "content/sounds/layers.h"

#include <algorithm>
#include <cmath>

namespace content::sounds::layer {

using synth::Samples;

namespace {
// The sample range a layer of `seconds` starting at `at` covers inside the buffer.
struct Span {
    size_t begin, end;
};
Span SpanOf(const Buffer& b, int sr, float at, float seconds) {
    size_t begin = size_t(std::max(0, Samples(at, sr)));
    size_t end = std::min(b.size(), begin + size_t(std::max(0, Samples(seconds, sr))));
    // A start past the buffer's end leaves begin above end. Pulling it back gives an empty range,
    // so the loops do nothing and end - begin cannot wrap around.
    return {std::min(begin, end), end};
}
}  // namespace

void AddThud(Buffer& b, int sr, float at, const Thud& thud) {
    auto [begin, end] = SpanOf(b, sr, at, thud.decay * 8 + 0.01f);
    synth::Osc osc;
    for (size_t i = begin; i < end; ++i) {
        float t = float(i - begin) / float(sr);
        // The pitch falls exponentially towards endHz: with the defaults it is 260 Hz at t = 0 and
        // 110 + 150 / e, about 165 Hz, after 0.025 s.
        float hz = thud.endHz + (thud.startHz - thud.endHz) * std::exp(-t / thud.sweep);
        float env = synth::Ramp(t, 0.001f) * synth::Decay(t, thud.decay);
        b[i] += thud.level * env * osc.Next(hz, sr);
    }
}

void AddBurst(Buffer& b, int sr, Rng& rng, float at, const Burst& burst) {
    auto [begin, end] = SpanOf(b, sr, at, burst.decay * 8 + burst.attack);
    synth::Biquad hp, lp;
    hp.Highpass(burst.highpass, 0.707f, sr);
    lp.Lowpass(burst.lowpass, 0.707f, sr);
    for (size_t i = begin; i < end; ++i) {
        float t = float(i - begin) / float(sr);
        // The decay's clock starts when the attack ends, which is why the span above adds the
        // attack to its eight decay times.
        float env = synth::Ramp(t, burst.attack) * synth::Decay(t - burst.attack, burst.decay);
        b[i] += burst.level * env * lp.Process(hp.Process(rng.Noise()));
    }
}

void AddClick(Buffer& b, int sr, Rng& rng, float at, float level, float highpass) {
    // The lowpass sits at 0.45 of the sample rate, the highest cutoff Biquad accepts, so the
    // highpass does nearly all the shaping.
    AddBurst(b, sr, rng, at, {0.0015f, highpass, 0.45f * float(sr), level, 0.0002f});
}

void AddWhoosh(Buffer& b, int sr, Rng& rng, float at, const Whoosh& w) {
    auto [begin, end] = SpanOf(b, sr, at, w.duration);
    synth::Biquad band, band2, whistle;
    // Keeps both u / peak and (1 - u) / (1 - peak) clear of a division by zero.
    float peak = std::clamp(w.peakAt, 0.05f, 0.95f);
    for (size_t i = begin; i < end; ++i) {
        // Progress is measured over the clipped span, so a whoosh that meets the buffer's end is
        // squeezed to fit, not cut off.
        float u = float(i - begin) / float(std::max<size_t>(1, end - begin));
        // Swell to the peak, then a longer tail: a swing passes and leaves.
        float env = u < peak ? std::pow(u / peak, 2.f) : std::pow((1 - u) / (1 - peak), 1.5f);
        // Rises from 0 to 1 at the peak, then falls to 0.4, not 0: the defaults go from 400 Hz to
        // 2000 and end near 1040.
        float sweep = u < peak ? std::sin(0.5f * synth::kPi * u / peak)
                               : std::cos(0.5f * synth::kPi * (u - peak) / (1 - peak)) * 0.6f + 0.4f;
        float hz = w.lowHz + (w.highHz - w.lowHz) * sweep;
        band.Bandpass(hz, w.q, sr);
        band2.Bandpass(hz, w.q, sr);
        whistle.Bandpass(hz * 1.5f, 14, sr);
        float n = rng.Noise();
        float y = band2.Process(band.Process(n)) * 1.6f + w.whistle * whistle.Process(n) * 3.f;
        b[i] += w.level * env * y;
    }
}

void AddRing(Buffer& b, int sr, float at, std::initializer_list<Partial> partials, float level) {
    float longest = 0;
    for (const auto& p : partials) longest = std::max(longest, p.decay);
    auto [begin, end] = SpanOf(b, sr, at, longest * 7);
    for (const auto& p : partials) {
        float phase = 0, step = p.hz / float(sr);
        for (size_t i = begin; i < end; ++i) {
            float t = float(i - begin) / float(sr);
            b[i] +=
                level * p.gain * synth::Ramp(t, 0.0008f) * synth::Decay(t, p.decay) * std::sin(synth::kTwoPi * phase);
            phase += step;
            // Phase counts cycles; wrapping keeps it small, so float rounding does not worsen
            // during a long ring.
            if (phase >= 1) phase -= 1;
        }
    }
}

void AddCrackle(Buffer& b, int sr, Rng& rng, float at, float duration, float perSecond, float bandHz, float level) {
    auto [begin, end] = SpanOf(b, sr, at, duration + 0.02f);
    // New snaps stop here, and the extra 0.02 s of span lets the last one ring out.
    size_t snapsEnd = std::min(end, begin + size_t(Samples(duration, sr)));
    synth::Biquad band;
    band.Bandpass(bandHz, 1.5f, sr);
    // Chance per sample: 48 snaps a second at 48000 Hz gives 0.001.
    float chance = perSecond / float(sr), snap = 0;
    for (size_t i = begin; i < end; ++i) {
        float u = float(i - begin) / float(std::max<size_t>(1, snapsEnd - begin));
        if (i < snapsEnd && rng.Uniform() < chance) snap = rng.Range(0.4f, 1.f) * (1.2f - u);
        b[i] += level * band.Process(snap * rng.Noise()) * 2.f;
        snap *= 0.93f;  // each snap lasts about a third of a millisecond
    }
}

void AddRumble(Buffer& b, int sr, Rng& rng, float at, float duration, float lowpass, float level) {
    auto [begin, end] = SpanOf(b, sr, at, duration);
    synth::Biquad lp, lp2;
    lp.Lowpass(lowpass, 0.9f, sr);
    lp2.Lowpass(lowpass * 1.5f, 0.7f, sr);
    for (size_t i = begin; i < end; ++i) {
        float t = float(i - begin) / float(sr);
        float u = t / duration;
        // Unlike the whoosh, this fade follows the requested duration, so a buffer that ends early
        // cuts the tail.
        float env = synth::Ramp(t, 0.01f) * std::pow(std::max(0.f, 1 - u), 2.f);
        b[i] += level * env * lp2.Process(lp.Process(rng.Noise())) * 3.f;
    }
}

void Saturate(Buffer& b, float drive) {
    if (drive <= 0) return;
    float peak = synth::Peak(b);
    if (peak <= 0) return;
    float norm = 1 / std::tanh(drive);
    // The loudest sample maps to itself and quieter ones are lifted: at drive 2, a sample at half
    // the peak comes out at about 0.79 of it.
    for (float& s : b) s = std::tanh(drive * s / peak) * norm * peak;
}

}  // namespace content::sounds::layer
