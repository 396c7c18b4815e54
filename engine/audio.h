#pragma once
// Audio as a model: clips, sources and the requests the platform's mixer plays.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

// A mono clip. Content synthesises the samples on first use (so start-up stays fast). The game
// reads only the declared length, so a headless run never synthesises anything.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    float lengthSeconds = 0;  // declared length, known before synthesis
    // How loud the clip plays against the others, beyond its samples' full scale: content's
    // balance of hits, voices, the interface and music (the mixer multiplies by it).
    float mixGain = 1;
    std::function<void(std::vector<float>& out, int sampleRate)> synthesize;
    // Synthesises once; safe from any thread (a second caller waits for the first).
    const std::vector<float>& Samples() const;
    // Whether Samples() would return at once: the mixer asks before it touches a clip on the
    // game thread, and leaves the rest to its worker.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    float length() const { return lengthSeconds; }

private:
    mutable std::vector<float> samples_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> ready_{false};
};

struct AudioRequest {
    enum class Kind { OneShot, Play, Stop } kind = Kind::OneShot;
    uint32_t source = 0;  // slot id of the AudioSource
    std::shared_ptr<const AudioClip> clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    bool music = false;   // a looping source: the mixer's music channel
};

class AudioSource : public Behaviour<AudioSource> {
public:
    static constexpr const char* kTypeName = "AudioSource";
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.f);
    bool isPlaying() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    double playStarted_ = -1;
};

// What was asked to play, for the mixer (TakeRequests each frame) and for tests (history).
// Both are bounded, so a long run with nothing draining them (headless) stays small: past
// twice the bound the oldest half goes.
class AudioSystem {
public:
    // The newest this many are always kept, of the history and of the requests not yet taken.
    static constexpr size_t kKept = 512;

    void Push(AudioRequest r);
    std::vector<AudioRequest> TakeRequests();
    // The one-shots and plays since the last ClearHistory (at least the last kKept): clip names in order.
    const std::vector<std::string>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    std::vector<AudioRequest> pending_;
    std::vector<std::string> history_;
};

}  // namespace engine
