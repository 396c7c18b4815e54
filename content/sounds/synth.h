#pragma once
// A small synthesiser toolkit for the game's sounds: oscillators, envelopes, noise, filters,
// formants and buffer finishing. Everything is deterministic: noise comes from a per-clip Rng.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace content::synth {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

using Buffer = std::vector<float>;

// splitmix64: tiny, fast and the same on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    static Rng ForName(std::string_view name);  // seeded from the clip's name
    uint64_t Next();
    float Uniform();                             // 0 … 1
    float Noise() { return Uniform() * 2 - 1; }  // -1 … 1
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint64_t state_;
};

float MidiToHz(float midi);
inline int Samples(float seconds, int sampleRate) { return int(std::lround(seconds * sampleRate)); }

// Phase-accumulating oscillator; frequency may change every sample (sweeps, vibrato, FM).
class Osc {
public:
    enum class Shape { Sine, Triangle, Saw, Square };
    explicit Osc(Shape shape = Shape::Sine, float phase = 0) : shape_(shape), phase_(phase) {}
    inline float Next(float hz, int sampleRate);  // band-limited saw and square (polyBLEP)
    float phase() const { return phase_; }

private:
    Shape shape_;
    float phase_;  // 0 … 1
};

// Inline, as it runs for every sample of every voice.
namespace detail {
// Smooths the jump of a saw or square over one sample on each side of a wrap.
inline float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace detail

inline float Osc::Next(float hz, int sampleRate) {
    float dt = std::clamp(hz / float(sampleRate), 0.f, 0.5f);
    float p = phase_;
    float out = 0;
    switch (shape_) {
        case Shape::Sine:
            out = std::sin(kTwoPi * p);
            break;
        case Shape::Triangle:
            out = 1 - 4 * std::fabs(p - 0.5f);
            break;
        case Shape::Saw:
            out = 2 * p - 1 - detail::PolyBlep(p, dt);
            break;
        case Shape::Square: {
            out = p < 0.5f ? 1.f : -1.f;
            out += detail::PolyBlep(p, dt);
            float q = p + 0.5f;
            if (q >= 1) q -= 1;
            out -= detail::PolyBlep(q, dt);
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return out;
}

// Attack, decay to sustain, then release after `hold` seconds. Time in seconds since start.
struct Adsr {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
    float At(float t, float hold) const;
};

// exp(-t / tau): the shape of every struck or plucked thing.
inline float Decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }
// Linear ramp 0 → 1 over `seconds`.
inline float Ramp(float t, float seconds) { return t <= 0 ? 0 : t >= seconds ? 1 : t / seconds; }

class OnePole {
public:
    void SetLowpass(float hz, int sampleRate);
    float Lowpass(float x) { return y_ += a_ * (x - y_); }
    float Highpass(float x) { return x - Lowpass(x); }

private:
    float a_ = 1, y_ = 0;
};

// RBJ cookbook biquad (transposed direct form II). Coefficients may be reset every sample.
class Biquad {
public:
    void Lowpass(float hz, float q, int sampleRate);
    void Highpass(float hz, float q, int sampleRate);
    void Bandpass(float hz, float q, int sampleRate);  // 0 dB peak gain
    float Process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Vowels for the formant filter: first three formants (Hz) and their gains.
struct Vowel {
    float f1, f2, f3;
    float g1 = 1.0f, g2 = 0.5f, g3 = 0.25f;
};
namespace vowel {
inline constexpr Vowel A{850, 1610, 2900, 1.0f, 0.55f, 0.3f};
inline constexpr Vowel E{560, 2100, 2900, 1.0f, 0.45f, 0.3f};
inline constexpr Vowel I{330, 2700, 3300, 1.0f, 0.35f, 0.3f};
inline constexpr Vowel O{520, 920, 2800, 1.0f, 0.5f, 0.15f};
inline constexpr Vowel U{370, 800, 2700, 1.0f, 0.35f, 0.1f};
inline constexpr Vowel Uh{650, 1250, 2700, 1.0f, 0.5f, 0.2f};  // the "u" of "ugh"
}  // namespace vowel
Vowel Mix(const Vowel& a, const Vowel& b, float t);

// Three parallel band-passes, moved to a vowel every sample (glides like "hya").
class Formant {
public:
    float Process(float x, const Vowel& v, int sampleRate, float q = 8) {
        Tune(v, sampleRate, q);
        return Filter(x);
    }
    void Tune(const Vowel& v, int sampleRate, float q = 8);  // a held vowel tunes once
    float Filter(float x);

private:
    Biquad bands_[3];
    float gains_[3] = {1, 0.5f, 0.25f};
};

// A voiced glottal source: a soft pulse train rich in harmonics, with a little jitter.
class Glottis {
public:
    float Next(float hz, int sampleRate, Rng& rng);

private:
    float phase_ = 0;
};

// Finishing: every clip goes through these so levels and edges match across families.
void RemoveDc(Buffer& b);  // subtracts the mean
void FadeEdges(Buffer& b, float inSeconds, float outSeconds, int sampleRate);
// Scales to the quieter of: the loudest 50 ms reaching `targetRms`, the peak reaching `peakLimit`.
void Normalize(Buffer& b, float targetRms, float peakLimit, int sampleRate);
float LoudestRms(const Buffer& b, int window);
float Peak(const Buffer& b);
float Rms(const Buffer& b);
inline float SoftClip(float x) { return std::tanh(x); }

// Adds `src` into `dst` at `offset`, wrapping past the end (music loops stay seamless).
void AddWrapped(Buffer& dst, const Buffer& src, long offset, float gain = 1);
// Adds `src` into `dst` at `offset`, dropping what falls past the end.
void Add(Buffer& dst, const Buffer& src, long offset, float gain = 1);

}  // namespace content::synth
