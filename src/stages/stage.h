#pragma once
// Stage: the steps of one stage strip in order (step numbers are indices from 0) and which of
// them is the boss step; the steps after it are the boss's reinforcement waves.
#include <vector>

#include "stages/step.h"

namespace game {

class Stage {
public:
    Stage() = default;  // an empty slot: no steps
    Stage(std::vector<Step> step, int goDirection, int bossStep)
        : stepList(std::move(step)), goDirection(goDirection), bossStep(bossStep) {
        stepPositionLeft.assign(stepList.size(), 0.f);
        stepPositionRight.assign(stepList.size(), 0.f);
    }

    Ref<GameObject> player;                // not used
    std::vector<float> stepPositionLeft;   // one zero per step; not used afterwards
    std::vector<float> stepPositionRight;  // one zero per step; not used afterwards
    int stepNum = 0;                       // not used
    std::vector<Step> stepList;
    int goDirection = 1;  // direction of progress along x (camera catch-up)
    int bossStep = 0;     // index of the boss step in stepList
};

}  // namespace game
