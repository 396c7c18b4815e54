// Blades, bows, guns and magic: the enemies' weapons and what they do when they land.
#include <algorithm>
#include <cmath>

#include "content/sounds/layers.h"
#include "content/sounds/sound_bank.h"

namespace content::sounds {

namespace {

using namespace layer;

// A plucked string (Karplus-Strong): a noise burst circulating in a damped delay line.
void AddPluck(Buffer& b, int sr, Rng& rng, float at, float hz, float seconds, float damping, float level) {
    size_t begin = size_t(std::max(0, synth::Samples(at, sr)));
    size_t end = std::min(b.size(), begin + size_t(synth::Samples(seconds, sr)));
    size_t period = size_t(std::max(2.f, float(sr) / hz));
    Buffer line(period);
    synth::OnePole soften;  // a finger, not a pick: a darker first pluck
    soften.SetLowpass(hz * 8, sr);
    for (auto& s : line) s = soften.Lowpass(rng.Noise());
    // An offset in the line would circulate for the whole note: take it out first.
    float mean = 0;
    for (float s : line) mean += s / float(period);
    for (auto& s : line) s -= mean;
    size_t k = 0;
    for (size_t i = begin; i < end; ++i) {
        size_t next = (k + 1) % period;
        float out = line[k];
        line[k] = damping * 0.5f * (line[k] + line[next]);
        k = next;
        float t = float(i - begin) / float(sr);
        b[i] += level * out * (1 - synth::Ramp(t - seconds * 0.8f, seconds * 0.2f));
    }
}

// Frequency modulation with a moving carrier: magic that swells and rises.
void AddRisingFm(Buffer& b, int sr, float at, float seconds, float fromHz, float toHz, float ratio, float index,
                 float level) {
    size_t begin = size_t(std::max(0, synth::Samples(at, sr)));
    size_t end = std::min(b.size(), begin + size_t(synth::Samples(seconds, sr)));
    float carrier = 0, mod = 0;
    for (size_t i = begin; i < end; ++i) {
        float u = float(i - begin) / float(std::max<size_t>(1, end - begin));
        float hz = fromHz * std::pow(toHz / fromHz, u);
        float env = std::sin(synth::kPi * std::pow(u, 0.6f));
        mod += hz * ratio / float(sr);
        float m = index * (0.4f + u) * std::sin(synth::kTwoPi * mod);
        carrier += hz / float(sr);
        b[i] += level * env * std::sin(synth::kTwoPi * carrier + m);
        if (carrier > 1) carrier -= 1;
        if (mod > 1) mod -= 1;
    }
}

// A falling zap: the robots' energy gun.
void AddZap(Buffer& b, int sr, float at, float seconds, float fromHz, float toHz, float level) {
    size_t begin = size_t(std::max(0, synth::Samples(at, sr)));
    size_t end = std::min(b.size(), begin + size_t(synth::Samples(seconds, sr)));
    synth::Osc square(synth::Osc::Shape::Square), sine;
    synth::Biquad lp;
    for (size_t i = begin; i < end; ++i) {
        float t = float(i - begin) / float(sr);
        float u = t / seconds;
        float hz = toHz + (fromHz - toHz) * std::exp(-u * 5);
        float wobble = 1 + 0.08f * std::sin(synth::kTwoPi * 38 * t);
        lp.Lowpass(hz * 4, 1.2f, sr);
        float y = 0.6f * lp.Process(square.Next(hz * wobble, sr)) + 0.5f * sine.Next(hz * 0.5f * wobble, sr);
        b[i] +=
            level * synth::Ramp(t, 0.002f) * synth::Decay(t, seconds * 0.35f) * (1 - synth::Ramp(u - 0.8f, 0.2f)) * y;
    }
}

// The metal of a blade: a bright, slightly detuned set of partials.
void AddBladeRing(Buffer& b, int sr, float at, float baseHz, float decay, float level) {
    AddRing(b, sr, at,
            {{baseHz, decay, 1.0f},
             {baseHz * 2.43f, decay * 0.8f, 0.7f},
             {baseHz * 2.47f, decay * 0.75f, 0.5f},
             {baseHz * 3.91f, decay * 0.5f, 0.45f},
             {baseHz * 5.62f, decay * 0.35f, 0.3f}},
            level);
}

}  // namespace

void RegisterWeaponSounds(engine::Engine& engine) {
    // Knife: a short bright swish with a small "shing".
    AddSound(engine, "Sound/Effect/AttackKnife1", 0.35f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.2f, 1500, 6000, 0.35f, 1.6f, 1, 0.35f});
        AddBladeRing(b, sr, 0.01f, 2100, 0.06f, 0.12f);
    });
    // Sword: a broad swing and a long ring of steel.
    AddSound(engine, "Sound/Effect/AttackSword1", 0.60f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.34f, 500, 3500, 0.4f, 1.3f, 1, 0.3f});
        AddBladeRing(b, sr, 0.005f, 1250, 0.14f, 0.18f);
    });
    // The mages' staff swing: a swing with a shimmer of magic.
    AddSound(engine, "Sound/Effect/AttackSword2", 0.60f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.36f, 350, 2200, 0.45f, 1.2f, 1, 0.2f});
        AddRisingFm(b, sr, 0.03f, 0.45f, 700, 1500, 2.01f, 1.6f, 0.25f);
    });
    // The schoolboys' bat: a low, heavy swing with the hum of a pipe.
    AddSound(engine, "Sound/Effect/AttackSword3", 0.50f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.4f, 200, 1300, 0.5f, 1.0f, 1, 0.25f});
        AddRing(b, sr, 0.02f, {{620, 0.12f, 1.0f}, {1710, 0.07f, 0.5f}}, 0.06f);
    });
    // Bow: the string's twang, then the arrow leaving.
    AddSound(engine, "Sound/Effect/AttackBow1", 0.55f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddPluck(b, sr, rng, 0, 196, 0.4f, 0.99f, 1.0f);
        AddPluck(b, sr, rng, 0, 98, 0.25f, 0.985f, 0.5f);
        AddClick(b, sr, rng, 0, 0.4f, 1200);
        AddWhoosh(b, sr, rng, 0.03f, {0.3f, 1200, 5000, 0.25f, 1.4f, 0.7f, 0.3f});
    });
    // Gun: a sharp crack, the bang's body, a low thump and the room's tail.
    AddSound(engine, "Sound/Effect/AttackGun1", 0.70f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddBurst(b, sr, rng, 0, {0.004f, 1500, 0.45f * float(sr), 1.2f, 0.0001f});
        AddBurst(b, sr, rng, 0, {0.035f, 200, 2500, 1.0f});
        AddThud(b, sr, 0, {220, 60, 0.015f, 0.05f, 0.8f});
        AddRumble(b, sr, rng, 0.01f, 0.6f, 900, 0.25f);
        AddBurst(b, sr, rng, 0.09f, {0.03f, 300, 1800, 0.18f});  // a wall's echo
        Saturate(b, 2.5f);
    });
    // Robot gun: an energy zap with a crack in front.
    AddSound(engine, "Sound/Effect/AttackSf1", 0.40f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddZap(b, sr, 0, 0.38f, 2200, 180, 1.0f);
        AddBurst(b, sr, rng, 0, {0.006f, 2000, 0.45f * float(sr), 0.5f});
    });
    // Fireball: a rising roar of FM with crackling fire.
    AddSound(engine, "Sound/Effect/AttackMagic1", 0.80f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddRisingFm(b, sr, 0, 0.7f, 160, 620, 1.41f, 3.5f, 0.6f);
        AddWhoosh(b, sr, rng, 0, {0.75f, 300, 1800, 0.6f, 0.9f, 0.8f, 0});
        AddCrackle(b, sr, rng, 0.05f, 0.65f, 120, 3200, 0.5f);
    });
    // A bullet striking: crack, thud and a short ricochet whine.
    AddSound(engine, "Sound/Effect/HitGun1", 0.50f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddBurst(b, sr, rng, 0, {0.006f, 1200, 0.45f * float(sr), 1.0f});
        AddThud(b, sr, 0, {300, 120, 0.015f, 0.05f, 0.7f});
        AddZap(b, sr, 0.04f, 0.3f, 3600, 1900, 0.18f);
    });
    // A cut: a fast slice of noise, the flesh behind it and a tick of steel.
    AddSound(engine, "Sound/Effect/HitKnife1", 0.35f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.09f, 2500, 7000, 0.2f, 1.5f, 0.9f, 0.2f});
        AddThud(b, sr, 0.02f, {280, 120, 0.02f, 0.05f, 0.7f});
        AddBurst(b, sr, rng, 0.02f, {0.02f, 800, 3500, 0.5f});
        AddBladeRing(b, sr, 0.02f, 2900, 0.04f, 0.12f);
    });
    // Steel on a body and on steel: clang over a thud.
    AddSound(engine, "Sound/Effect/HitSword1", 0.60f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddThud(b, sr, 0, {260, 110, 0.02f, 0.07f, 0.8f});
        AddBurst(b, sr, rng, 0, {0.02f, 600, 6000, 0.6f});
        AddBladeRing(b, sr, 0, 930, 0.16f, 0.3f);
        AddClick(b, sr, rng, 0, 0.5f);
    });
    // A burning slash landing: flash, burst, fire crackle and a small explosion's roll.
    AddSound(engine, "Sound/Effect/Iori1", 0.80f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.12f, 1500, 5000, 0.3f, 1.2f, 0.8f, 0.1f});
        AddThud(b, sr, 0.03f, {240, 75, 0.03f, 0.1f, 0.9f});
        AddBurst(b, sr, rng, 0.03f, {0.06f, 100, 2500, 0.8f});
        AddRumble(b, sr, rng, 0.03f, 0.7f, 300, 0.5f);
        AddCrackle(b, sr, rng, 0.04f, 0.5f, 250, 3000, 0.45f);
        Saturate(b, 2.0f);
    });
}

}  // namespace content::sounds
