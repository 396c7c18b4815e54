#include "core/command.h"

#include <utility>

#include "core/engine.h"

namespace game {

Command::Command(std::vector<std::string> inputs, std::string commandName, int startDirection, int startDirectionStep)
    : inputs(std::move(inputs)),
      commandName(std::move(commandName)),
      startDirection(startDirection),
      startDirectionStep(startDirectionStep) {}

void Command::CheckCommand(std::string_view input) {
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

void ReportDuplicateCommands(const CommandList& commands) {
    for (size_t i = 0; i < commands.size(); ++i)
        for (size_t j = i + 1; j < commands.size(); ++j)
            if (commands[i]->inputs == commands[j]->inputs && commands[i]->startDirection == commands[j]->startDirection)
                Log::Debug("같은 커맨드가 존재하므로 확인해 볼 것");
}

void SubscribeCommands(const CommandList& commands, CommandEvent& onInputKey, CancelCommandEvent& onCancel) {
    for (auto& command : commands) {
        Command* c = command.get();
        onInputKey.Add([c](const std::string& input) { c->CheckCommand(input); });
        onCancel.Add([c] { c->CancelCommand(); });
    }
}

}  // namespace game
