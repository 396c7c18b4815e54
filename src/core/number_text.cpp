/*
 * Turns numbers into text, ints through std::to_string and floats through one fixed format.
 */
#include "core/number_text.h"

#include <cstdio>

namespace game {

std::string NumberText(int value) { return std::to_string(value); }

std::string NumberText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

}  // namespace game
