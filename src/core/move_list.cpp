/*
 * Turns node numbers into readable move-list rows. A node is split into its digits, each digit is
 * looked up in the command table to get a skill word, and that word supplies both the displayed
 * name and the key symbols. Because the symbols come from the same table that recognises the
 * inputs, a changed sequence shows up here too.
 */
#include "core/move_list.h"

#include "core/combat_constants.h"
#include "core/skill_number.h"

namespace game {

namespace {

using C = CombatConstants;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The node's skill numbers, first move first.
std::vector<int> Digits(int node) {
    std::vector<int> out;
    // Division peels off the last digit first, so each one is inserted at the front: 1117 gives 1,
    // 1, 1, 7. Zero or less gives an empty list.
    for (; node > 0; node /= 10) out.insert(out.begin(), node % 10);
    return out;
}

}  // namespace

std::string InputSymbol(std::string_view word, int facing) {
    if (word == C::U) return "↑";
    if (word == C::D) return "↓";
    if (word == C::R) return facing >= 0 ? "→" : "←";
    if (word == C::L) return facing >= 0 ? "←" : "→";
    if (word == C::PUNCH) return "P";
    if (word == C::KICK) return "K";
    if (word == C::JUMP) return "J";
    return {};
}

std::string SkillInput(const CommandList& table, std::string_view skill) {
    for (const auto& command : table) {
        // Only the right-facing row of a skill is shown, so forward reads as right; a skill
        // without such a row gives an empty text.
        if (command->commandName != skill || command->startDirection != 1) continue;
        std::string out;
        for (const auto& word : command->inputs) out += InputSymbol(word);
        return out;
    }
    return {};
}

std::string SkillName(std::string_view skill) {
    if (skill == C::PUNCH) return "펀치";
    if (skill == C::KICK) return "킥";
    if (skill == C::WARYUGEN) return "와류권";
    if (skill == C::KWARYUGEN) return "와류각";
    if (skill == C::PHOOK) return "훅 펀치";
    if (skill == C::KHOOK) return "훅 킥";
    if (skill == C::PSMASH) return "스매시 펀치";
    if (skill == C::KSMASH) return "스매시 킥";
    if (skill == C::BADOGEN) return "백 아도겐";
    return {};
}

std::string SkillOfNumber(const CommandList& table, int number) {
    for (const auto& command : table)
        if (SkillNumberOf(command->commandName) == number) return command->commandName;
    return {};
}

MoveEntry DescribeNode(const CommandList& table, std::string_view kind, int node) {
    MoveEntry e{std::string(kind), node, {}, {}};
    if (kind == "run") {
        e.name = "달리며 ";
        e.input = Repeat(InputSymbol(C::R), RUN_TAPS) + " ";
    } else if (kind == "hold") {
        e.name = "잡고 ";
        e.input = "잡기 ";
    }
    // Repeats read as one word with a count: "펀치 ×3 → 스매시 펀치".
    std::string last;
    int count = 0;
    auto flush = [&] {
        if (count == 0) return;
        // The run and hold prefixes end in a space, which suppresses the arrow before the first
        // skill.
        if (e.name.size() && e.name.back() != ' ') e.name += " → ";
        e.name += SkillName(last) + (count > 1 ? " ×" + std::to_string(count) : "");
    };
    bool first = true;
    for (int digit : Digits(node)) {
        const std::string skill = SkillOfNumber(table, digit);
        if (!first) e.input += " ";
        first = false;
        e.input += SkillInput(table, skill);
        // The input text has already been extended for this digit, so repeats collapse only in the
        // name: 1117 has four input groups but two name groups.
        if (skill == last) {
            ++count;
            continue;
        }
        flush();
        last = skill;
        count = 1;
    }
    // The loop flushes a group only when the next skill differs, so the last one is still pending.
    flush();
    return e;
}

std::vector<MoveEntry> MoveList(const std::vector<int>& normal, const std::vector<int>& run, const std::vector<int>& hold) {
    const CommandList table = PlayerCommandTable();
    const std::string forward = InputSymbol(C::R);
    std::vector<MoveEntry> out;
    // These three actions belong to no tree, so their node is 0.
    out.push_back({"", 0, "달리기", Repeat(forward, RUN_TAPS)});
    out.push_back({"", 0, "잡기", "적에게 붙어 " + forward + " 유지"});
    out.push_back({"", 0, "던지기", "잡기 " + forward + "+P"});
    for (int node : normal) out.push_back(DescribeNode(table, "normal", node));
    for (int node : run) out.push_back(DescribeNode(table, "run", node));
    for (int node : hold) out.push_back(DescribeNode(table, "hold", node));
    return out;
}

std::string MoveLine(const MoveEntry& entry) { return entry.name + "   " + entry.input; }

}  // namespace game
