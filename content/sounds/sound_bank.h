#pragma once
// Registration of synthesised clips. Each family file adds its clips under their resource
// paths; samples are made on first use, so start-up only records what each clip will be.
#include <functional>
#include <string>

#include "content/sounds/synth.h"

namespace engine {
class Engine;
}

namespace content::sounds {

// How a clip is finished: level, and whether its edges fade (loops must not).
enum class Family { Effect, Voice, Ui, Music };

// Fills `out` (already sized to the declared length, silent) with the raw sound.
using Render = std::function<void(synth::Buffer& out, int sampleRate, synth::Rng& rng)>;

void AddSound(engine::Engine& engine, std::string path, float seconds, Family family, Render render);

void RegisterImpactSounds(engine::Engine& engine);  // impacts.cpp
void RegisterWeaponSounds(engine::Engine& engine);  // weapons.cpp
void RegisterVoiceSounds(engine::Engine& engine);   // voices.cpp
void RegisterUiSounds(engine::Engine& engine);      // ui_sounds.cpp
void RegisterMusic(engine::Engine& engine);         // music.cpp

}  // namespace content::sounds
