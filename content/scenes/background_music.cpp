/*
 * Creates a scene's BGM object with a looping, half-volume audio source set to play on awake, and
 * returns it to the caller.
 */
#include "content/scenes/scene_builders.h"

#include "engine/audio.h"
#include "engine/engine.h"

namespace content::scenes {

engine::GameObject* AddBackgroundMusic(engine::Engine& engine, const char* clipPath) {
    engine::GameObject* bgm = engine.CreateObject("BGM");
    auto* music = bgm->AddComponent<engine::AudioSource>();
    music->clip = engine.resources().LoadClip(clipPath);
    music->loop = true;
    music->volume = 0.5f;
    music->playOnAwake = true;
    return bgm;
}

}  // namespace content::scenes
