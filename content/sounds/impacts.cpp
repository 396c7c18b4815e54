// Punches, kicks, body slams and the swings that come before them.
#include <string>

#include "content/sounds/layers.h"
#include "content/sounds/sound_bank.h"

namespace content::sounds {

namespace {

using namespace layer;

// One recipe covers the whole family, from a light jab to a finishing blow.
struct Punch {
    float bodyHz;      // where the body settles: low = heavy
    float decay;       // how long the body rings
    float noiseCut;    // brightness of the skin noise
    float slapHz;      // centre of the slap
    float crunch = 0;  // crackle on top: bones and armour
    float rumble = 0;  // low tail: the heaviest blows
    float drive = 2;
    float second = 0;  // a second strike this many seconds later
};

void RenderPunch(Buffer& b, int sr, Rng& rng, const Punch& p) {
    auto strike = [&](float at, float gain) {
        AddThud(b, sr, at, {p.bodyHz * 2.6f, p.bodyHz, 0.022f, p.decay, 1.0f * gain});
        AddThud(b, sr, at, {p.bodyHz * 5.f, p.bodyHz * 1.9f, 0.012f, p.decay * 0.35f, 0.35f * gain});
        AddBurst(b, sr, rng, at, {0.02f + p.decay * 0.15f, 90, p.noiseCut, 0.7f * gain});
        AddBurst(b, sr, rng, at, {0.011f, p.slapHz * 0.6f, p.slapHz * 1.7f, 0.6f * gain});
        AddClick(b, sr, rng, at, 0.5f * gain);
        if (p.crunch > 0) AddCrackle(b, sr, rng, at + 0.004f, 0.07f, 900, 2600, p.crunch * gain);
    };
    strike(0, 1);
    if (p.second > 0) strike(p.second, 0.8f);
    if (p.rumble > 0) AddRumble(b, sr, rng, 0.005f, float(b.size()) / float(sr) * 0.9f, 160, p.rumble);
    Saturate(b, p.drive);
}

struct HitSound {
    const char* path;
    float seconds;
    Punch punch;
};

// Hit1 is also played at pitch 1.5 (hold finishers) and Hit3 at 0.7, so both stay clean
// when shifted; Hit2 and Hit7 end the heavy strings.
const HitSound kHits[] = {
    {"Sound/Effect/Hit1", 0.30f, {150, 0.055f, 3500, 1800, 0, 0, 2.0f}},
    {"Sound/Effect/Hit2", 0.50f, {82, 0.12f, 2000, 1100, 0.12f, 0.30f, 2.6f}},
    {"Sound/Effect/Hit3", 0.40f, {118, 0.08f, 3000, 1500, 0.05f, 0.10f, 2.2f}},
    {"Sound/Effect/Hit4", 0.30f, {200, 0.04f, 6500, 2600, 0, 0, 1.5f}},
    {"Sound/Effect/Hit5", 0.45f, {92, 0.10f, 1500, 900, 0, 0.15f, 3.0f}},
    {"Sound/Effect/Hit6", 0.40f, {130, 0.07f, 4000, 2000, 0.5f, 0, 2.0f}},
    {"Sound/Effect/Hit7", 0.55f, {98, 0.11f, 3000, 1400, 0.15f, 0.25f, 2.8f}},
    {"Sound/Effect/Hit8", 0.45f, {100, 0.10f, 2500, 1300, 0, 0.15f, 2.4f}},
    {"Sound/Effect/Hit9", 0.40f, {132, 0.06f, 3500, 1700, 0, 0, 2.0f, 0.065f}},
    {"Sound/Effect/Hit10", 0.80f, {68, 0.16f, 1800, 900, 0.1f, 0.5f, 3.0f}},
    {"Sound/Effect/Hit11", 0.30f, {180, 0.05f, 7000, 3000, 0.1f, 0, 1.8f}},
    {"Sound/Effect/Hit12", 1.20f, {62, 0.20f, 2500, 1200, 0.3f, 0.8f, 3.5f}},
    // The clip of the punch sound template (the practice arena's hits).
    {"Sound/Effect/Punch", 0.40f, {122, 0.075f, 3200, 1600, 0.05f, 0.05f, 2.2f}},
};

struct Swing {
    const char* path;
    float seconds;
    Whoosh whoosh;
};

const Swing kSwings[] = {
    {"Sound/Effect/Attack1", 0.40f, {0.34f, 300, 1600, 0.45f, 1.2f, 1, 0.20f}},  // jump attack, enemy moves
    {"Sound/Effect/Attack2", 0.30f, {0.24f, 600, 3000, 0.35f, 1.5f, 1, 0.30f}},
    {"Sound/Effect/Attack3", 0.50f, {0.44f, 180, 1100, 0.50f, 1.0f, 1, 0.10f}},
    {"Sound/Effect/Attack4", 0.24f, {0.18f, 500, 2400, 0.30f, 1.3f, 1, 0.15f}},  // quick jabs
};

}  // namespace

void RegisterImpactSounds(engine::Engine& engine) {
    for (const auto& hit : kHits)
        AddSound(engine, hit.path, hit.seconds, Family::Effect,
                 [punch = hit.punch](Buffer& b, int sr, Rng& rng) { RenderPunch(b, sr, rng, punch); });
    for (const auto& swing : kSwings)
        AddSound(engine, swing.path, swing.seconds, Family::Effect,
                 [w = swing.whoosh](Buffer& b, int sr, Rng& rng) { AddWhoosh(b, sr, rng, 0.005f, w); });

    // The held enemy hits the floor: a swing, the body landing, a bounce and debris.
    AddSound(engine, "Sound/Effect/Throw1", 0.80f, Family::Effect, [](Buffer& b, int sr, Rng& rng) {
        AddWhoosh(b, sr, rng, 0, {0.16f, 250, 1200, 0.6f, 1.1f, 0.5f, 0});
        AddThud(b, sr, 0.11f, {190, 70, 0.03f, 0.14f, 1.0f});
        AddBurst(b, sr, rng, 0.11f, {0.05f, 60, 1400, 0.8f});
        AddThud(b, sr, 0.27f, {150, 80, 0.02f, 0.06f, 0.35f});
        AddCrackle(b, sr, rng, 0.12f, 0.18f, 400, 1800, 0.25f);
        AddRumble(b, sr, rng, 0.11f, 0.6f, 140, 0.45f);
        Saturate(b, 2.2f);
    });
}

}  // namespace content::sounds
