/*
 * Provides the parts that sounds are made of: seeded random numbers, envelopes, filters, a voice
 * source, and passes over whole buffers that level or mix them. The random generator and the voice
 * source carry state from call to call, so their results depend on the order of calls. The filter
 * designs go through Prepare and Set, and Formant runs three bandpasses side by side to colour a
 * source such as Glottis. Normalize measures with Peak and LoudestRms, so a later change in level
 * undoes its targets.
 */
#include "content/sounds/synth.h"

#include <algorithm>

namespace content::synth {

// The seed depends on the name alone, so a clip gets the same random stream each time it is made.
Rng Rng::ForName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return Rng(h);
}

uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never rounds up
// to 1.
float Rng::Uniform() { return float(Next() >> 40) / float(1ull << 24); }

float MidiToHz(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

float Adsr::At(float t, float hold) const {
    if (t < 0) return 0;
    auto level = [&](float u) {
        // A zero attack or decay fails its test and is skipped, so neither division sees a zero.
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1 - (1 - sustain) * (u / decay);
        return sustain;
    };
    if (t < hold) return level(t);
    float r = t - hold;
    if (r >= release) return 0;
    // The release starts from the level reached at `hold`, so a short note does not jump: with an
    // attack of 0.1 s and a hold of 0.05 s it fades from 0.5.
    return level(hold) * (1 - r / release);
}

void OnePole::SetLowpass(float hz, int sampleRate) {
    a_ = 1 - std::exp(-kTwoPi * std::clamp(hz, 1.f, 0.49f * sampleRate) / float(sampleRate));
}

void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Dividing by a0 here spares the sample loop a division. The designs below pass 1 + alpha,
    // which is at least 1.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

namespace {
struct Rbj {
    float cosw, alpha;
};
Rbj Prepare(float hz, float q, int sampleRate) {
    // Keeps the angle between 0 and pi, so its sine, and with it alpha, stays positive.
    float w = kTwoPi * std::clamp(hz, 10.f, 0.45f * sampleRate) / float(sampleRate);
    return {std::cos(w), std::sin(w) / (2 * std::max(q, 0.05f))};
}
}  // namespace

void Biquad::Lowpass(float hz, float q, int sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    // The gain is 1 at 0 Hz, where both coefficient sums equal 2 - 2c, and zero at half the sample
    // rate. Highpass mirrors this.
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::Highpass(float hz, float q, int sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::Bandpass(float hz, float q, int sampleRate) {
    auto [c, a] = Prepare(hz, q, sampleRate);
    // The gain at the centre is 1 for any q, so a higher q narrows the band without making its
    // middle louder.
    Set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Vowel Mix(const Vowel& a, const Vowel& b, float t) {
    auto l = [t](float x, float y) { return x + (y - x) * t; };
    return {l(a.f1, b.f1), l(a.f2, b.f2), l(a.f3, b.f3), l(a.g1, b.g1), l(a.g2, b.g2), l(a.g3, b.g3)};
}

void Formant::Tune(const Vowel& v, int sampleRate, float q) {
    // Tuning replaces coefficients, not the bands' past samples, so a vowel can glide while sound
    // runs through.
    bands_[0].Bandpass(v.f1, q * 0.7f, sampleRate);
    bands_[1].Bandpass(v.f2, q, sampleRate);
    bands_[2].Bandpass(v.f3, q * 1.3f, sampleRate);
    gains_[0] = v.g1;
    gains_[1] = v.g2;
    gains_[2] = v.g3;
}

float Formant::Filter(float x) {
    return gains_[0] * bands_[0].Process(x) + gains_[1] * bands_[1].Process(x) + gains_[2] * bands_[2].Process(x);
}

float Glottis::Next(float hz, int sampleRate, Rng& rng) {
    // Flow pulse: opens over 60 % of the period, closes faster, then stays shut; its
    // derivative is what the mouth radiates.
    auto flow = [](float p) {
        if (p < 0.6f) return 0.5f * (1 - std::cos(kPi * p / 0.6f));
        if (p < 0.8f) return std::cos(0.5f * kPi * (p - 0.6f) / 0.2f);
        return 0.f;
    };
    float before = flow(phase_);
    // A slight random change of pitch at each sample keeps the tone from sounding mechanical.
    float dt = hz * (1 + 0.004f * rng.Noise()) / float(sampleRate);
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    // Dividing by the step turns the difference into a slope, so loudness does not grow with
    // pitch; the floor avoids dividing by zero at 0 Hz.
    return (flow(phase_) - before) / std::max(dt, 1e-4f) * 0.1f;
}

void RemoveDc(Buffer& b) {
    if (b.empty()) return;
    double sum = 0;
    for (float s : b) sum += s;
    float mean = float(sum / double(b.size()));
    for (float& s : b) s -= mean;
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds, int sampleRate) {
    size_t n = b.size();
    // Fades last at least one sample, so even a zero time silences the edge sample. That would
    // break a loop's seam, which is why AddSound skips music.
    size_t in = std::min(n, size_t(std::max(1, Samples(inSeconds, sampleRate))));
    size_t out = std::min(n, size_t(std::max(1, Samples(outSeconds, sampleRate))));
    for (size_t i = 0; i < in; ++i) b[i] *= float(i) / float(in);
    for (size_t i = 0; i < out; ++i) b[n - 1 - i] *= float(i) / float(out);
}

float Peak(const Buffer& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::fabs(s));
    return p;
}

float Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double sum = 0;
    for (float s : b) sum += double(s) * s;
    return float(std::sqrt(sum / double(b.size())));
}

float LoudestRms(const Buffer& b, int window) {
    if (b.empty() || window <= 0) return 0;
    size_t w = std::min(b.size(), size_t(window));
    double sum = 0, best = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        sum += double(b[i]) * b[i];
        // Drops the sample that leaves the window, so one pass is enough. For {1, 2, 3} and a
        // window of 2, the full sums are 5 and 13, giving sqrt(6.5), about 2.55.
        if (i >= w) sum -= double(b[i - w]) * b[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return float(std::sqrt(std::max(best, 0.0) / double(w)));
}

void Normalize(Buffer& b, float targetRms, float peakLimit, int sampleRate) {
    float peak = Peak(b), rms = LoudestRms(b, Samples(0.05f, sampleRate));
    if (peak <= 0 || rms <= 0) return;
    // The stricter limit wins: with an RMS of 0.2 and a peak of 0.8, targets of 0.30 and 0.92
    // allow 1.5 and 1.15, so the gain is 1.15.
    float gain = std::min(targetRms / rms, peakLimit / peak);
    for (float& s : b) s *= gain;
}

void AddWrapped(Buffer& dst, const Buffer& src, long offset, float gain) {
    long n = long(dst.size());
    if (n == 0) return;
    // In C++ a negative offset leaves a negative remainder, hence the second step: for n = 10, -1
    // becomes 9.
    long at = ((offset % n) + n) % n;
    for (float s : src) {
        dst[size_t(at)] += s * gain;
        if (++at == n) at = 0;
    }
}

void Add(Buffer& dst, const Buffer& src, long offset, float gain) {
    long n = long(dst.size());
    for (size_t i = 0; i < src.size(); ++i) {
        long at = offset + long(i);
        // Samples that fall before the start or past the end are dropped, where AddWrapped would
        // carry them round.
        if (at >= 0 && at < n) dst[size_t(at)] += src[i] * gain;
    }
}

}  // namespace content::synth
