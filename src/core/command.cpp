#include "core/command.h"

#include <utility>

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

}  // namespace game
