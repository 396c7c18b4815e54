#pragma once
// Layers that the effect sounds are built from: pitched bodies, noise bursts, sweeps, rings,
// crackle and rumble. Each adds itself into a buffer starting at `at` seconds.
#include <initializer_list>

#include "content/sounds/synth.h"

namespace content::sounds::layer {

using synth::Buffer;
using synth::Rng;

// The body of a hit: a sine that drops from startHz to endHz and dies away.
struct Thud {
    float startHz = 260, endHz = 110, sweep = 0.025f, decay = 0.08f, level = 1;
};
void AddThud(Buffer& b, int sr, float at, const Thud& thud);

// Band-limited noise that dies away: the skin-and-cloth part of a hit, a crack, a hiss.
struct Burst {
    float decay = 0.03f, highpass = 80, lowpass = 3000, level = 1, attack = 0.0005f;
};
void AddBurst(Buffer& b, int sr, Rng& rng, float at, const Burst& burst);

// A two-millisecond tick that gives an attack its edge.
void AddClick(Buffer& b, int sr, Rng& rng, float at, float level, float highpass = 2500);

// Noise through a band that sweeps up and back down while the level swells and fades.
struct Whoosh {
    float duration = 0.3f, lowHz = 400, highHz = 2000, peakAt = 0.4f, q = 1.2f, level = 1;
    float whistle = 0;  // a narrow resonance riding the sweep: blades and fast swings
};
void AddWhoosh(Buffer& b, int sr, Rng& rng, float at, const Whoosh& whoosh);

// Struck metal and bells: inharmonic sine partials, each with its own decay.
struct Partial {
    float hz, decay, gain;
};
void AddRing(Buffer& b, int sr, float at, std::initializer_list<Partial> partials, float level);

// Sparse random snaps through a band: fire, debris, sparks.
void AddCrackle(Buffer& b, int sr, Rng& rng, float at, float duration, float perSecond, float bandHz, float level);

// A low noise swell that rolls away: explosions and heavy landings.
void AddRumble(Buffer& b, int sr, Rng& rng, float at, float duration, float lowpass, float level);

// Soft saturation, scaled back so a full-scale input stays full scale.
void Saturate(Buffer& b, float drive);

}  // namespace content::sounds::layer
