#pragma once
// InputManager: state of the on-screen direction buttons. Movement reads only the stick axes,
// so these flags are informational.
#include "core/engine.h"

namespace game {

class InputManager : public Behaviour<InputManager> {
public:
    static constexpr const char* kTypeName = "InputManager";

    bool up = false, down = false, right = false, left = false;
    float horizontal = 0, vertical = 0;  // never written

    // Button pressed.
    void TouchUp() { up = true; }
    void TouchDown() { down = true; }
    void TouchRight() { right = true; }
    void TouchLeft() { left = true; }
    // Button released.
    void TouchUpExit() { up = false; }
    void TouchDownExit() { down = false; }
    void TouchRightExit() { right = false; }
    void TouchLeftExit() { left = false; }

    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;
};

}  // namespace game
