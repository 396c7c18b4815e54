#pragma once
// SDL key codes to the engine's key names ("a".."z", "0".."9", "up", "space", "escape", ...).
#include <string>

namespace platform {

// The engine's name for an SDL keycode, or "" for keys the game does not know.
std::string KeyName(int sdlKeycode);

}  // namespace platform
