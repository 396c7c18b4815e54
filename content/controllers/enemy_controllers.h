#pragma once
// The enemies' two animation controllers, built in code.
#include <memory>

#include "engine/animator.h"

namespace content::controllers {

// The model's states, shared by every kind: locomotion, hold, flinches, the knock-down chain,
// every kind's move states and its shot states (each a clip of the same name).
std::shared_ptr<const engine::AnimatorController> MakeEnemyModelController();
// The body's states: "New State" and "Idle" (still), "Rush" (a charge toward "Direction"),
// "Float" (launched up and away) and "Throw" (thrown over, raising "LeftEndThrow" and
// "RightEndThrow" as it lands).
std::shared_ptr<const engine::AnimatorController> MakeEnemyBodyController();
// How far the body's "Rush" has carried the enemy `seconds` after it began (world units).
float RushCarriedAfter(float seconds);

}  // namespace content::controllers
