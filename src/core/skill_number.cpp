#include "core/skill_number.h"

#include <map>
#include <string>

#include "core/combat_constants.h"

namespace game {

int SkillNumberOf(std::string_view skill) {
    using C = CombatConstants;
    // Built once, on first use, and shared by every manager.
    static const std::map<std::string, int, std::less<>> table{
        {C::PUNCH, 1},  {C::KICK, 2},   {C::WARYUGEN, 3}, {C::KWARYUGEN, 4}, {C::PHOOK, 5},
        {C::KHOOK, 6},  {C::PSMASH, 7}, {C::KSMASH, 8},   {C::BADOGEN, 9},
    };
    auto it = table.find(skill);
    return it == table.end() ? 0 : it->second;
}

}  // namespace game
