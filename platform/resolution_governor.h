#pragma once
// Chooses the scale of the 3D scene's internal resolution (the UI is always drawn at full size)
// from how long the last pictures took: down a step when they run over the budget, back up a step
// when they have room again. Steps wait a few pictures, so one slow frame does not flicker it.
namespace platform {

class ResolutionGovernor {
public:
    static constexpr float kBudgetMs = 8.f;
    static constexpr float kLowest = 0.5f, kStep = 0.125f;
    static constexpr int kSettle = 20;  // pictures between two steps

    // The time the last picture took (drawing and swapping), in milliseconds.
    void Picture(float ms) {
        average_ = seen_ == 0 ? ms : average_ * 0.9f + ms * 0.1f;
        ++seen_;
        if (++sinceStep_ < kSettle) return;
        if (average_ > kBudgetMs * 0.95f && scale_ > kLowest) Step(-kStep);
        else if (average_ < kBudgetMs * 0.6f && scale_ < 1.f) Step(kStep);
    }
    float scale() const { return scale_; }

private:
    void Step(float by) {
        scale_ = scale_ + by < kLowest ? kLowest : scale_ + by > 1.f ? 1.f : scale_ + by;
        sinceStep_ = 0;
        // What the new scale costs is not known yet: judge it afresh.
        seen_ = 0;
    }
    float scale_ = 1.f, average_ = 0.f;
    int seen_ = 0, sinceStep_ = 0;
};

}  // namespace platform
