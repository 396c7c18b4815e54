/*
 * Maps operation names to the direction-button handlers and lists the button flags and axis values
 * for inspection.
 */
#include "player/input_manager.h"

namespace game {

// Names are matched exactly, case included. An unknown name changes nothing and returns false,
// which tells the caller that the operation was not handled here.
bool InputManager::Invoke(std::string_view operation) {
    if (operation == "TouchUp") TouchUp();
    else if (operation == "TouchDown") TouchDown();
    else if (operation == "TouchRight") TouchRight();
    else if (operation == "TouchLeft") TouchLeft();
    else if (operation == "TouchUpExit") TouchUpExit();
    else if (operation == "TouchDownExit") TouchDownExit();
    else if (operation == "TouchRightExit") TouchRightExit();
    else if (operation == "TouchLeftExit") TouchLeftExit();
    else return false;
    return true;
}

void InputManager::Inspect(Inspector& out) const {
    out.Field("up", up);
    out.Field("down", down);
    out.Field("right", right);
    out.Field("left", left);
    out.Field("horizontal", horizontal);
    out.Field("vertical", vertical);
}

}  // namespace game
