#pragma once
// When the window runs engine frames: one every 1/60 s of wall time. When drawing falls behind,
// the frames missed run before the next picture (each still exactly 1/60 s of game time, so a
// replay stays exact), up to a cap; beyond the cap the schedule moves on, so a machine far too
// slow plays slower rather than spiralling. Times are ticks of any clock.
#include <cstdint>

namespace platform {

class FrameSchedule {
public:
    static constexpr int kMaxCatchUp = 4;  // engine frames before one picture at most

    FrameSchedule(uint64_t ticksPerSecond, uint64_t now) : period_(ticksPerSecond / 60), next_(now) {}

    // Engine frames to run now (0 ... kMaxCatchUp): those whose time has come.
    int Due(uint64_t now) {
        if (now < next_) return 0;
        const uint64_t late = (now - next_) / period_ + 1;
        if (late > static_cast<uint64_t>(kMaxCatchUp)) {
            next_ = now + period_;  // too far behind: give up on the rest
            return kMaxCatchUp;
        }
        next_ += late * period_;
        return static_cast<int>(late);
    }
    uint64_t next() const { return next_; }  // when the next engine frame is due

private:
    uint64_t period_, next_;
};

}  // namespace platform
