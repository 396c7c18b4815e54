#pragma once
// The audio mixer: one-shot voices (volume, pitch as playback rate), one music channel that
// cross-fades briefly between tracks, and a soft limiter. Pure code: the SDL device feeds it
// requests and pulls samples from its callback; tests drive it directly.
//
// Clips are synthesised off the frame: Prefetch hands every clip to a low-priority worker,
// which makes their samples one after another. A request for a clip the worker has not made
// yet waits (a long clip, music) or is made on the spot (a short one, a few milliseconds), so
// no frame waits for a whole music track.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio.h"

namespace engine { class ResourceStore; }

namespace platform {

// Makes clips' samples on its own thread, at a low priority, in the order asked.
class ClipWorker {
public:
    ClipWorker() = default;
    ~ClipWorker();
    ClipWorker(const ClipWorker&) = delete;
    ClipWorker& operator=(const ClipWorker&) = delete;
    // Queues a clip; `first`: ahead of everything queued (a clip a request waits for).
    void Add(std::shared_ptr<const engine::AudioClip> clip, bool first = false);
    // False where no thread could be started: then clips are made where they are needed.
    bool running() {
        std::lock_guard<std::mutex> lock(mutex_);
        return !noThreads_;
    }

private:
    void Run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const engine::AudioClip>> queue_;
    bool stop_ = false;
    bool noThreads_ = false;
    std::thread thread_;
};

class Mixer {
public:
    static constexpr int kVoices = 48;
    // Clips up to this long are made on the game thread when a request finds them not ready.
    static constexpr float kInlineSeconds = 2.f;
    // A one-shot still waiting for its clip after this many frames is dropped: late is wrong.
    static constexpr int kOneShotPatienceFrames = 6;
    explicit Mixer(int sampleRate = 48000) : rate_(sampleRate) {}

    // Queues every clip of the store for the worker, shortest first (the sounds of the first
    // clicks and hits are ready soonest; the music tracks take longest).
    void Prefetch(const engine::ResourceStore& resources);
    // Takes a frame's requests (call on the game thread, once a frame, even with no requests:
    // requests waiting for their clip start here once it is ready).
    void Submit(const std::vector<engine::AudioRequest>& requests);
    // Requests still waiting for their clip's samples.
    size_t waiting() const { return waiting_.size(); }
    // Interleaved stereo floats, `frames` sample pairs.
    void Mix(float* out, int frames);

    int activeVoices() const;
    bool musicPlaying() const;
    // The track playing (or fading in), if any.
    std::shared_ptr<const engine::AudioClip> musicClip() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return music_[0].active && music_[0].gainStep >= 0 ? music_[0].clip : nullptr;
    }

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
    struct Waiting {
        engine::AudioRequest request;
        int frames = 0;
    };
    Voice* FreeVoice();
    float Sample(Voice& v);
    void Start(const engine::AudioRequest& r);  // with mutex_ held; the clip is ready
    static bool IsMusic(const engine::AudioRequest& r) { return r.kind == engine::AudioRequest::Kind::Play && (r.loop || r.music); }

    mutable std::mutex mutex_;
    int rate_;
    Voice voices_[kVoices];
    Voice music_[2];  // [0] playing, [1] fading out
    uint64_t counter_ = 0;
    float envelope_ = 1.f;
    std::vector<Waiting> waiting_;  // game thread only
    ClipWorker worker_;             // last: stopped before the rest goes
};

// The SDL audio device around a mixer. No device: one log line and silent play.
class AudioDevice {
public:
    bool Open();
    void Close();
    void Submit(const std::vector<engine::AudioRequest>& requests) { mixer_.Submit(requests); }
    void Prefetch(const engine::ResourceStore& resources) { mixer_.Prefetch(resources); }
    void SetPaused(bool paused);  // silent while the game is paused (the window lost focus)

private:
    Mixer mixer_;
    uint32_t device_ = 0;
};

}  // namespace platform
