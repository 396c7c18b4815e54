#pragma once
// What the bot does in one frame: only what a player's hands can do. The stick, the virtual
// buttons pressed this frame, one click on a button by its object name, and the back key.
#include <string>
#include <vector>

namespace bot {

struct Action {
    float h = 0, v = 0;                  // the virtual stick, -1 .. 1
    std::vector<std::string> buttons;    // "Punch", "Kick", "Jump", "Special", "Confirm"
    std::string click;                   // an on-screen button's object name, or empty
    bool back = false;
};

enum class Skill { Novice, Skilled };

const char* SkillName(Skill skill);
bool ParseSkill(const std::string& text, Skill& skill);

}  // namespace bot
