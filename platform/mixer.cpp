#include "platform/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/log.h"
#include "engine/resources.h"

namespace platform {
namespace {

constexpr float kMusicFadeSeconds = 0.4f;
// The loudest the output goes: -3 dBFS, headroom a phone's speaker and a later codec keep.
constexpr float kCeiling = 0.708f;

// A request's volume is heard as loudness, not amplitude: the game asks 0.03 for a grunt and
// 0.5 for a knife, and as amplitudes the one would be lost under the music and the other flatten
// the mix. The square root keeps their order and halves their spread in decibels.
float Loudness(float volume) { return std::sqrt(std::max(0.f, volume)); }

bool Exists(const std::string& path) {
    struct stat st{};
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

// A desktop Linux with no sound card and no sound server: asking ALSA anyway only fills the
// terminal with its complaints, so such a machine goes straight to silent play.
bool NoSoundHere() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string dir = runtime ? runtime : "";
    if (!dir.empty() && (Exists(dir + "/pulse/native") || Exists(dir + "/pipewire-0"))) return false;
    return !Exists("/dev/snd");
#else
    return false;
#endif
}

}  // namespace

Mixer::Voice* Mixer::FreeVoice() {
    Voice* oldest = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.active) return &v;
        if (v.started < oldest->started) oldest = &v;
    }
    return oldest;  // every voice busy: the oldest is stolen
}

ClipWorker::~ClipWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();  // after the clip in hand, if any
}

void ClipWorker::Add(std::shared_ptr<const engine::AudioClip> clip, bool first) {
    if (!clip || clip->ready()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        noThreads_ = true;  // a browser build without threads: clips are made where first needed
#else
        if (!thread_.joinable() && !noThreads_) {
            try {
                thread_ = std::thread([this] { Run(); });
            } catch (const std::system_error&) {
                noThreads_ = true;  // no thread to be had: made where first needed
            }
        }
#endif
        if (noThreads_) return;
        if (first) queue_.push_front(std::move(clip));
        else queue_.push_back(std::move(clip));
    }
    wake_.notify_one();
}

void ClipWorker::Run() {
#if defined(__linux__)
    // Below the game thread: on one core the frames come first, the samples in their gaps.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        auto clip = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        clip->Samples();  // a clip queued twice is made once
        lock.lock();
    }
}

void Mixer::Prefetch(const engine::ResourceStore& resources) {
    auto clips = resources.Clips();
    std::stable_sort(clips.begin(), clips.end(), [](const auto& a, const auto& b) { return a->length() < b->length(); });
    for (auto& c : clips) worker_.Add(std::move(c));
}

void Mixer::Submit(const std::vector<engine::AudioRequest>& requests) {
    if (requests.empty() && waiting_.empty()) return;
    using Kind = engine::AudioRequest::Kind;
    // What waited from earlier frames goes first, in order, then this frame's requests.
    std::vector<Waiting> todo = std::exchange(waiting_, {});
    for (const auto& r : requests) todo.push_back({r, 0});
    for (auto& w : todo) {
        const auto& r = w.request;
        if (r.kind == Kind::Stop) {
            // A stop also cancels its source's plays that are still waiting.
            std::erase_if(waiting_, [&](const Waiting& q) { return q.request.source == r.source; });
        } else if (IsMusic(r)) {
            // Only the newest track asked for may start.
            std::erase_if(waiting_, [&](const Waiting& q) { return IsMusic(q.request); });
        }
        if (r.clip && !r.clip->ready()) {
            const bool inlined = r.clip->length() <= kInlineSeconds;
            if (!inlined && w.frames == 0) worker_.Add(r.clip, true);
            if (inlined || !worker_.running()) {
                r.clip->Samples();  // short: a few milliseconds at most, and only before the worker got to it
            } else {
                ++w.frames;
                if (IsMusic(r) || w.frames <= kOneShotPatienceFrames) waiting_.push_back(std::move(w));
                continue;
            }
        }
        std::lock_guard<std::mutex> lock(mutex_);
        Start(r);
    }
}

void Mixer::Start(const engine::AudioRequest& r) {
    using Kind = engine::AudioRequest::Kind;
    if (r.kind == Kind::Stop) {
        for (Voice& v : voices_)
            if (v.active && v.source == r.source) v.active = false;
        for (Voice& m : music_)
            if (m.active && m.source == r.source) m.gainStep = -1.f / (kMusicFadeSeconds * rate_);
        return;
    }
    if (!r.clip || r.clip->Samples().empty()) return;
    Voice v;
    v.clip = r.clip;
    v.samples = &r.clip->Samples();
    v.step = std::max(0.05, static_cast<double>(r.pitch) * r.clip->sampleRate / rate_);
    v.volume = Loudness(r.volume) * r.clip->mixGain;
    v.source = r.source;
    v.started = ++counter_;
    v.active = true;
    if (IsMusic(r)) {
        // One music track at a time: the old one fades out while the new one fades in. The
        // same track asked for again (the next scene plays what this one did) plays on.
        if (music_[0].active && music_[0].clip == r.clip) {
            music_[0].source = r.source;
            music_[0].volume = v.volume;
            music_[0].gainStep = 1.f / (kMusicFadeSeconds * rate_);
            return;
        }
        music_[1] = music_[0];
        if (music_[1].active) music_[1].gainStep = -1.f / (kMusicFadeSeconds * rate_);
        v.loop = true;
        v.gain = music_[1].active ? 0.f : 1.f;
        v.gainStep = 1.f / (kMusicFadeSeconds * rate_);
        music_[0] = v;
        return;
    }
    *FreeVoice() = v;
}

float Mixer::Sample(Voice& v) {
    const auto& s = *v.samples;
    const size_t n = s.size();
    const auto i = static_cast<size_t>(v.position);
    if (i >= n) {
        v.active = false;
        return 0.f;
    }
    const float frac = static_cast<float>(v.position - static_cast<double>(i));
    const float next = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.f);
    const float out = s[i] + (next - s[i]) * frac;
    v.position += v.step;
    if (v.loop && v.position >= static_cast<double>(n)) v.position -= static_cast<double>(n);
    return out;
}

void Mixer::Mix(float* out, int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    const float release = 1.f - std::exp(-1.f / (0.15f * rate_));
    for (int f = 0; f < frames; ++f) {
        float mix = 0;
        for (Voice& v : voices_)
            if (v.active) mix += Sample(v) * v.volume;
        for (Voice& m : music_) {
            if (!m.active) continue;
            m.gain = std::clamp(m.gain + m.gainStep, 0.f, 1.f);
            if (m.gain <= 0.f && m.gainStep < 0) {
                m.active = false;
                continue;
            }
            mix += Sample(m) * m.volume * m.gain;
        }
        // Limiter: an instant-attack, slow-release gain holds peaks at the ceiling without
        // clipping, and lets go over 150 ms so a burst of hits does not pump the music.
        const float peak = std::fabs(mix);
        const float target = peak > kCeiling ? kCeiling / peak : 1.f;
        envelope_ = target < envelope_ ? target : envelope_ + (target - envelope_) * release;
        const float y = std::clamp(mix * envelope_, -kCeiling, kCeiling);
        out[2 * f] = y;
        out[2 * f + 1] = y;
    }
}

int Mixer::activeVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const Voice& v : voices_) n += v.active ? 1 : 0;
    return n;
}

bool Mixer::musicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return music_[0].active && music_[0].gainStep >= 0;
}

bool AudioDevice::Open() {
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.userdata = &mixer_;
    want.callback = [](void* user, Uint8* stream, int len) {
        static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
    };
    auto open = [&] { return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0); };
    const bool none = NoSoundHere();
    if (!none && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = open();
    if (device_ == 0) {
        // No sound card: play on silently rather than fail.
        engine::Log::Info(std::string("audio: no sound device (") + (none ? "no /dev/snd and no sound server" : SDL_GetError()) +
                          "); playing silently");
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") == 0) device_ = open();
        if (device_ == 0) return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioDevice::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace platform
