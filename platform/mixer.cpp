#include "platform/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "engine/log.h"

namespace platform {
namespace {

constexpr float kMusicFadeSeconds = 0.4f;
constexpr float kMasterGain = 0.8f;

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

void Mixer::Submit(const std::vector<engine::AudioRequest>& requests) {
    if (requests.empty()) return;
    // Synthesis happens here, outside the lock and the audio thread.
    for (const auto& r : requests)
        if (r.clip) r.clip->Samples();
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& r : requests) {
        using Kind = engine::AudioRequest::Kind;
        if (r.kind == Kind::Stop) {
            for (Voice& v : voices_)
                if (v.active && v.source == r.source) v.active = false;
            for (Voice& m : music_)
                if (m.active && m.source == r.source) m.gainStep = -1.f / (kMusicFadeSeconds * rate_);
            continue;
        }
        if (!r.clip || r.clip->Samples().empty()) continue;
        Voice v;
        v.clip = r.clip;
        v.samples = &r.clip->Samples();
        v.step = std::max(0.05, static_cast<double>(r.pitch) * r.clip->sampleRate / rate_);
        v.volume = std::max(0.f, r.volume);
        v.source = r.source;
        v.started = ++counter_;
        v.active = true;
        if (r.kind == Kind::Play && (r.loop || r.music)) {
            // One music track at a time: the old one fades out while the new one fades in.
            if (music_[0].active && music_[0].clip == r.clip && music_[0].gainStep >= 0) continue;
            music_[1] = music_[0];
            if (music_[1].active) music_[1].gainStep = -1.f / (kMusicFadeSeconds * rate_);
            v.loop = true;
            v.gain = music_[1].active ? 0.f : 1.f;
            v.gainStep = 1.f / (kMusicFadeSeconds * rate_);
            music_[0] = v;
            continue;
        }
        *FreeVoice() = v;
    }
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
        mix *= kMasterGain;
        // Soft limiter: a fast-attack, slow-release gain keeps peaks under 1 without clicks,
        // and a gentle curve rounds what still gets through.
        const float peak = std::fabs(mix);
        const float target = peak > 0.9f ? 0.9f / peak : 1.f;
        envelope_ = target < envelope_ ? target : envelope_ + (target - envelope_) * release;
        float y = mix * envelope_;
        y = y / (1.f + std::fabs(y) * 0.1f) * 1.1f;
        y = std::clamp(y, -1.f, 1.f);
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
