/*
 * Turns play and stop calls on sources into queued requests that a mixer collects, and fills a
 * clip's samples on first use. Whether a source is playing is worked out from the game clock and
 * the clip's declared length, so the answer needs no mixer.
 */
#include "engine/audio.h"

#include "engine/engine.h"

namespace engine {

const std::vector<float>& AudioClip::Samples() const {
    std::call_once(once_, [this] {
        if (synthesize) synthesize(samples_, sampleRate);
        // Stored last with release order, pairing with the acquire in ready(): a thread that sees
        // true also sees the filled samples.
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

namespace {

template <class T>
void KeepNewest(std::vector<T>& v) {
    // Runs before each push, so a list peaks at 1024 entries and then drops to the newest 512;
    // trimming in halves keeps the erase rare.
    if (v.size() >= 2 * AudioSystem::kKept) v.erase(v.begin(), v.end() - static_cast<long>(AudioSystem::kKept));
}

}  // namespace

void AudioSystem::Push(AudioRequest r) {
    if (r.kind != AudioRequest::Kind::Stop && r.clip) {
        KeepNewest(history_);
        history_.push_back(r.clip->name);
    }
    // Nobody takes requests in a headless run; a window takes them every frame.
    KeepNewest(pending_);
    pending_.push_back(std::move(r));
}

std::vector<AudioRequest> AudioSystem::TakeRequests() { return std::exchange(pending_, {}); }

void AudioSource::Play() {
    auto* e = Engine::CurrentOrNull();
    if (!e || !clip) return;
    // Set before the mute check, so a muted source still counts as playing for the clip's length.
    playStarted_ = e->clock().time;
    if (mute) return;
    e->audio().Push({AudioRequest::Kind::Play, SlotId(), clip, volume, pitch, loop, loop});
}

void AudioSource::Stop() {
    auto* e = Engine::CurrentOrNull();
    // A second stop queues nothing, so OnDisable followed by OnDestroy sends a single request.
    if (!e || playStarted_ < 0) return;
    playStarted_ = -1;
    e->audio().Push({AudioRequest::Kind::Stop, SlotId(), nullptr, 0, 1, false, false});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    auto* e = Engine::CurrentOrNull();
    if (!e || !oneShot || mute) return;
    // Leaves playStarted_ alone, so isPlaying() does not see one-shots.
    e->audio().Push({AudioRequest::Kind::OneShot, SlotId(), std::move(oneShot), volume * volumeScale, pitch, false, false});
}

bool AudioSource::isPlaying() const {
    auto* e = Engine::CurrentOrNull();
    if (!e || playStarted_ < 0 || !clip) return false;
    if (loop) return true;
    // A 3 s clip at pitch 2 counts as playing for 1.5 s; a pitch of zero or less is timed as 1.
    return e->clock().time - playStarted_ < clip->length() / (pitch > 0 ? pitch : 1.f);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
