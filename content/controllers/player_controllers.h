#pragma once
// The player's two animation controllers, built in code.
#include <memory>

#include "engine/animator.h"

namespace content::controllers {

// States of the model: locomotion, hold, jump, every combo move, flinches and the knock-down chain.
std::shared_ptr<const engine::AnimatorController> MakePlayerModelController();
// States of the whole body: idle, jumps that land with "EndRightJump"/"EndLeftJump", the launch
// and the rushes of some combo moves.
std::shared_ptr<const engine::AnimatorController> MakePlayerParentController();

}  // namespace content::controllers
