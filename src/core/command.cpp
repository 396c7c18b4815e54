/*
 * Recognises input sequences by letting every command follow the same stream of words on its own.
 * Once subscribed, each one advances on a match, starts over on a mismatch and raises isActive at
 * its last input; the reset event clears them all. Several can be active at once, for instance
 * both punch rows after one punch, so the caller chooses by facing.
 */
#include "core/command.h"

#include <utility>

#include "core/combat_constants.h"
#include "core/engine.h"

namespace game {

Command::Command(std::vector<std::string> inputs, std::string commandName, int startDirection, int startDirectionStep)
    : inputs(std::move(inputs)),
      commandName(std::move(commandName)),
      startDirection(startDirection),
      startDirectionStep(startDirectionStep) {}

void Command::CheckCommand(std::string_view input) {
    // After completion order equals inputs.size(), so the bound fails and the next word, whatever
    // it is, takes the reset branch. A finished command therefore stays active for one word at
    // most.
    if (order >= 0 && order < static_cast<int>(inputs.size()) && inputs[order] == input) {
        ++order;
    } else {
        isActive = false;
        order = 0;
    }
    if (order == static_cast<int>(inputs.size())) isActive = true;
}

void Command::CancelCommand() {
    isActive = false;
    order = 0;
}

CommandList PlayerCommandTable() {
    using C = CombatConstants;
    constexpr auto PUNCH = C::PUNCH, KICK = C::KICK, D = C::D, L = C::L, R = C::R;
    constexpr auto WARYUGEN = C::WARYUGEN, KWARYUGEN = C::KWARYUGEN, PHOOK = C::PHOOK, KHOOK = C::KHOOK;
    constexpr auto PSMASH = C::PSMASH, KSMASH = C::KSMASH, BADOGEN = C::BADOGEN;
    CommandList table;
    auto add = [&table](std::vector<std::string> inputs, const char* skill, int facing, int step) {
        table.push_back(std::make_unique<Command>(std::move(inputs), skill, facing, step));
    };
    add({PUNCH}, PUNCH, 1, 0);
    add({PUNCH}, PUNCH, -1, 0);
    add({KICK}, KICK, 1, 0);
    add({KICK}, KICK, -1, 0);
    add({D, R, PUNCH}, WARYUGEN, 1, 1);
    add({D, L, PUNCH}, WARYUGEN, -1, 1);
    add({D, R, KICK}, KWARYUGEN, 1, 1);
    add({D, L, KICK}, KWARYUGEN, -1, 1);
    add({R, R, PUNCH}, PHOOK, 1, 2);
    add({L, L, PUNCH}, PHOOK, -1, 2);
    add({R, R, KICK}, KHOOK, 1, 2);
    add({L, L, KICK}, KHOOK, -1, 2);
    add({L, R, PUNCH}, PSMASH, 1, 2);
    add({R, L, PUNCH}, PSMASH, -1, 2);
    add({L, R, KICK}, KSMASH, 1, 2);
    add({R, L, KICK}, KSMASH, -1, 2);
    // Same inputs as the WARYUGEN rows with the opposite facing, so the facing recorded at step 1
    // decides between the two skills.
    add({D, L, PUNCH}, BADOGEN, 1, 1);
    add({D, R, PUNCH}, BADOGEN, -1, 1);
    return table;
}

void ReportDuplicateCommands(const CommandList& commands) {
    for (size_t i = 0; i < commands.size(); ++i)
        for (size_t j = i + 1; j < commands.size(); ++j)
            if (commands[i]->inputs == commands[j]->inputs && commands[i]->startDirection == commands[j]->startDirection)
                Log::Debug("같은 커맨드가 존재하므로 확인해 볼 것");
}

void SubscribeCommands(const CommandList& commands, CommandEvent& onInputKey, CancelCommandEvent& onCancel) {
    for (auto& command : commands) {
        // The handlers hold the command's own address, which stays put if the list's storage
        // moves.
        Command* c = command.get();
        onInputKey.Add([c](const std::string& input) { c->CheckCommand(input); });
        onCancel.Add([c] { c->CancelCommand(); });
    }
}

}  // namespace game
