#pragma once
// Rumble requests: the game asks, the platform plays them on every gamepad and on the phone's
// vibration, as the audio system does for sounds. Headless nobody takes them; the last ones
// stay readable for tests.
#include <cstdint>
#include <vector>

namespace engine {

struct RumbleRequest {
    float strength = 0;    // 0..1
    float seconds = 0;
    uint64_t frame = 0;    // the frame that asked
};

class Haptics {
public:
    // Dropped when the controls have rumble switched off.
    void Push(RumbleRequest request);
    std::vector<RumbleRequest> TakeRequests();
    // Every request since the last ClearHistory (kept short: the newest 64).
    const std::vector<RumbleRequest>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    std::vector<RumbleRequest> pending_, history_;
};

// Static facade for game code: a short pulse for a landed hit, a longer one for a knock-down.
class Rumble {
public:
    static constexpr float HIT_STRENGTH = 0.45f, HIT_SECONDS = 0.08f;
    static constexpr float KNOCK_DOWN_STRENGTH = 0.9f, KNOCK_DOWN_SECONDS = 0.3f;
    static void Hit();
    static void KnockDown();
    static void Play(float strength, float seconds);
};

}  // namespace engine
