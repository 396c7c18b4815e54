#pragma once
// Step: one stretch of a stage strip — its camera window, where its wave spawns and what the
// wave is drawn from.
#include <array>
#include <utility>
#include <vector>

#include "core/engine.h"

namespace game {

class Step {
public:
    Step() = default;
    Step(std::vector<Ref<GameObject>> enemy, int enemyNum, std::array<float, 2> stepPosition,
         float enemySpawnPosition)
        : enemy(std::move(enemy)),
          enemyNum(enemyNum),
          stepPosition(stepPosition),
          enemySpawnPosition(enemySpawnPosition),
          leftPosition(stepPosition[0]),
          rightPosition(stepPosition[1]) {}

    // The wave's templates in split order; a repeated template stands once per entry. Empty for a
    // step without a wave. An entry reads null when the scene's list had no template for its slot.
    std::vector<Ref<GameObject>> enemy;
    int enemyNum = 0;
    std::array<float, 2> stepPosition{0.f, 0.f};  // left and right x of the camera window
    float enemySpawnPosition = 0;                 // camera x at which the wave (or the boss) spawns
    float leftPosition = 0;
    float rightPosition = 0;
};

}  // namespace game
