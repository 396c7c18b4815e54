#pragma once
// The audio mixer: one-shot voices (volume, pitch as playback rate), one music channel that
// cross-fades briefly between tracks, and a soft limiter. Pure code: the SDL device feeds it
// requests and pulls samples from its callback; tests drive it directly.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio.h"

namespace platform {

class Mixer {
public:
    static constexpr int kVoices = 48;
    explicit Mixer(int sampleRate = 48000) : rate_(sampleRate) {}

    // Takes a frame's requests (call on the game thread; clips synthesise here, not in the callback).
    void Submit(const std::vector<engine::AudioRequest>& requests);
    // Interleaved stereo floats, `frames` sample pairs.
    void Mix(float* out, int frames);

    int activeVoices() const;
    bool musicPlaying() const;

private:
    struct Voice {
        std::shared_ptr<const engine::AudioClip> clip;
        const std::vector<float>* samples = nullptr;
        double position = 0, step = 1;
        float volume = 1;
        uint32_t source = 0;
        uint64_t started = 0;
        bool loop = false;
        float gain = 1, gainStep = 0;  // music fades
        bool active = false;
    };
    Voice* FreeVoice();
    float Sample(Voice& v);

    mutable std::mutex mutex_;
    int rate_;
    Voice voices_[kVoices];
    Voice music_[2];  // [0] playing, [1] fading out
    uint64_t counter_ = 0;
    float envelope_ = 1.f;
};

// The SDL audio device around a mixer. No device: one log line and silent play.
class AudioDevice {
public:
    bool Open();
    void Close();
    void Submit(const std::vector<engine::AudioRequest>& requests) { mixer_.Submit(requests); }
    void SetPaused(bool paused);  // silent while the game is paused (the window lost focus)

private:
    Mixer mixer_;
    uint32_t device_ = 0;
};

}  // namespace platform
