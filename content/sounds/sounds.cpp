#include <cmath>
#include <memory>

#include "content/content.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio.h"
#include "engine/engine.h"

namespace content {

namespace sounds {

namespace {
struct Level {
    float rms, peak, fadeIn, fadeOut;
    float mixGain;  // the family's place in the mix, at the volumes the game plays it
};
// Every clip is made near full scale; the mix gains place the families as the genre does:
// hits on top (peaks near -3 dBFS at the game's 0.1), voices close under them although the
// game plays them at 0.03-0.05, the interface over the menu music, and the music under all
// of them (about -25 dBFS RMS at its 0.5, its drums peaking near -11).
Level LevelOf(Family family) {
    switch (family) {
        case Family::Effect:
            return {0.30f, 0.92f, 0.001f, 0.015f, 2.6f};
        case Family::Voice:
            return {0.28f, 0.90f, 0.002f, 0.03f, 2.6f};
        case Family::Ui:
            return {0.22f, 0.80f, 0.001f, 0.01f, 1.5f};
        case Family::Music:
            return {0.16f, 0.55f, 0, 0, 1.0f};
    }
    return {0.3f, 0.9f, 0.001f, 0.01f, 1.f};
}
}  // namespace

void AddSound(engine::Engine& engine, std::string path, float seconds, Family family, Render render) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = path;
    clip->lengthSeconds = seconds;
    clip->mixGain = LevelOf(family).mixGain;
    clip->synthesize = [name = path, seconds, family, render = std::move(render)](std::vector<float>& out,
                                                                                  int sampleRate) {
        out.assign(size_t(synth::Samples(seconds, sampleRate)), 0.f);
        auto rng = synth::Rng::ForName(name);
        render(out, sampleRate, rng);
        for (float& s : out)
            if (!std::isfinite(s)) s = 0;
        synth::RemoveDc(out);
        Level level = LevelOf(family);
        // A loop keeps its edges: the seam is continuous by construction.
        if (family != Family::Music) synth::FadeEdges(out, level.fadeIn, level.fadeOut, sampleRate);
        synth::Normalize(out, level.rms, level.peak, sampleRate);
    };
    engine.resources().AddClip(std::move(path), std::move(clip));
}

}  // namespace sounds

void RegisterSounds(engine::Engine& engine) {
    sounds::RegisterImpactSounds(engine);
    sounds::RegisterWeaponSounds(engine);
    sounds::RegisterVoiceSounds(engine);
    sounds::RegisterUiSounds(engine);
    sounds::RegisterMusic(engine);
}

}  // namespace content
