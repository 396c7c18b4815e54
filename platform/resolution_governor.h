#pragma once
// Chooses the scale of the 3D scene's internal resolution (the UI is always drawn at full size)
// from how long the last pictures took: down a step when they run over the budget, back up a step
// when they have room again. Steps wait a few pictures, so one slow frame does not flicker it.
// The floor keeps fighters' faces readable: at half size their eyes and hands smear into blocks.
#include <array>

namespace platform {

class ResolutionGovernor {
public:
    static constexpr float kBudgetMs = 8.f;
    static constexpr std::array<float, 4> kSteps{1.f, 0.85f, 0.75f, 0.6f};
    static constexpr float kLowest = kSteps.back();
    static constexpr int kSettle = 20;  // pictures between two steps

    // The time the last picture took (drawing and swapping), in milliseconds.
    void Picture(float ms) {
        average_ = seen_ == 0 ? ms : average_ * 0.9f + ms * 0.1f;
        ++seen_;
        if (++sinceStep_ < kSettle) return;
        // Up only with room for the dearer step (1.4 to 1.6 times the pixels), so it does not bounce.
        if (average_ > kBudgetMs * 0.95f && step_ + 1 < static_cast<int>(kSteps.size())) Step(+1);
        else if (average_ < kBudgetMs * 0.6f && step_ > 0) Step(-1);
    }
    float scale() const { return kSteps[static_cast<size_t>(step_)]; }

private:
    void Step(int by) {
        step_ += by;
        sinceStep_ = 0;
        // What the new scale costs is not known yet: judge it afresh.
        seen_ = 0;
    }
    float average_ = 0.f;
    int step_ = 0, seen_ = 0, sinceStep_ = 0;
};

}  // namespace platform
