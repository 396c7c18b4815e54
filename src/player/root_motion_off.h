#pragma once
// RootMotionOff: placed on controller states whose clips must not move the object; root motion
// is off while such a state plays and back on when it is left.
#include "core/engine.h"

namespace game {

class RootMotionOff : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.applyRootMotion = false; }
    void OnStateExit(Animator& animator) override { animator.applyRootMotion = true; }
};

}  // namespace game
