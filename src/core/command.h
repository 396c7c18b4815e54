#pragma once
// Command: one input sequence that produces a skill, with its progress.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Command {
public:
    Command(std::vector<std::string> inputs, std::string commandName, int startDirection, int startDirectionStep);

    std::vector<std::string> inputs;  // input words in order
    std::string commandName;          // the skill word produced
    int startDirection = 1;           // required facing (+1 right, −1 left)
    int startDirectionStep = 0;       // which facing-history entry must equal startDirection
    int order = 0;                    // inputs matched so far
    bool isActive = false;            // all inputs matched

    // A mismatch starts over; the mismatching input is not tried again as a first input.
    void CheckCommand(std::string_view input);
    void CancelCommand();
};

}  // namespace game
