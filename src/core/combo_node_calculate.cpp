/*
 * Folds skill words into node numbers by appending one decimal digit per move, so a chain with
 * skill numbers 1, 2, 2 gives the nodes 1, 12 and 122.
 */
#include "core/combo_node_calculate.h"

#include "core/skill_number.h"

namespace game {

int ComboNodeCalculate::ConvertToSkillNumber(std::string_view skill) const { return SkillNumberOf(skill); }

int ComboNodeCalculate::CalculateNode(int preNode, std::string_view skill) const {
    return preNode * 10 + ConvertToSkillNumber(skill);
}

std::vector<int> ComboNodeCalculate::ConvertToComboNode(const std::vector<std::string>& skills) const {
    std::vector<int> nodes;
    nodes.reserve(skills.size());
    int node = 0;
    for (const auto& skill : skills) {
        node = CalculateNode(node, skill);
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace game
