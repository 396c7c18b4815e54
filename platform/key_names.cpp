/*
 * Maps SDL keycodes to the engine's key names; keypad digits and Enter share the names of the main
 * keys, so the game cannot tell them apart.
 */
#include "platform/key_names.h"

#include <SDL.h>

namespace platform {

std::string KeyName(int key) {
    // SDL's codes for letters and digits are their ASCII characters, so the cast yields the name.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    switch (key) {
        case SDLK_KP_0: return "0";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_SPACE: return "space";
        case SDLK_ESCAPE: return "escape";
        case SDLK_AC_BACK: return "escape";  // Android's back key
        case SDLK_RETURN: return "return";
        case SDLK_KP_ENTER: return "return";
        case SDLK_F11: return "f11";
        default: return "";
    }
}

}  // namespace platform
