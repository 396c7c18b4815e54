#pragma once
// The move list: every move the heroine owns with the input that performs it, spelt from the
// command table the combo manager reads (PlayerCommandTable), so the list and the game agree.
// Inputs are written for a heroine facing right: → is forward, ← back; P punch, K kick.
#include <string>
#include <string_view>
#include <vector>

#include "core/command.h"

namespace game {

struct MoveEntry {
    std::string kind;   // "normal", "run" or "hold" (the tree); "" for running, holding, throwing
    int node = 0;       // node number in its tree; 0 for the entries without one
    std::string name;   // Korean
    std::string input;  // "P P P ←→P", "→→", ...
};

// The input of one skill, from the first command facing right that produces it ("" when none).
std::string SkillInput(const CommandList& table, std::string_view skill);
// The Korean name of a skill word ("" when none).
std::string SkillName(std::string_view skill);
// The skill word of a skill number, found in the table ("" when no command produces it).
std::string SkillOfNumber(const CommandList& table, int number);

// One move: its chain of skills spelt out; a run move starts with the run, a hold move with the hold.
MoveEntry DescribeNode(const CommandList& table, std::string_view kind, int node);

// The whole list for these owned nodes of the three trees, in tree order, after the ways into a
// run and a hold (and the throw from a hold).
std::vector<MoveEntry> MoveList(const std::vector<int>& normal, const std::vector<int>& run, const std::vector<int>& hold);

// One line of the list as the panel shows it: "name   input".
std::string MoveLine(const MoveEntry& entry);

// An input word as an arrow or letter for a heroine facing `facing` (+1 right): "→", "P", ...
std::string InputSymbol(std::string_view inputWord, int facing = 1);

}  // namespace game
