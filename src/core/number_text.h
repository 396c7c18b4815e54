#pragma once
// Numbers in diagnostic lines, printed the way the original game's log printed them:
// ints plainly, floats with up to 7 significant digits and no trailing zeros (0.3 → "0.3").
#include <string>

namespace game {

std::string NumberText(int value);
std::string NumberText(float value);

}  // namespace game
