#pragma once
// The player's mapping from skill words to skill numbers (the digits of node numbers).
#include <string_view>

namespace game {

// "punch" 1 … "back_adogen" 9; 0 for no word and for any other word.
int SkillNumberOf(std::string_view skill);

}  // namespace game
