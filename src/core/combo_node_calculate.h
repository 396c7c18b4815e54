#pragma once
// ComboNodeCalculate: the player's skill-number arithmetic as a small stand-alone object
// (the combo practice arena owns one).
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ComboNodeCalculate {
public:
    int ConvertToSkillNumber(std::string_view skill) const;
    // preNode × 10 + the skill number of skill.
    int CalculateNode(int preNode, std::string_view skill) const;
    // The chain's node numbers: entry i = entry i−1 × 10 + skill number of word i.
    std::vector<int> ConvertToComboNode(const std::vector<std::string>& skills) const;
};

}  // namespace game
