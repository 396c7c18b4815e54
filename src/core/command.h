#pragma once
// Command: one input sequence that produces a skill, with its progress.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/combo_events.h"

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

using CommandList = std::vector<std::unique_ptr<Command>>;

// Taps of forward that start a run.
inline constexpr int RUN_TAPS = 2;

// The player's 18 commands in table order (the shop's demonstrator uses the same table).
CommandList PlayerCommandTable();

// The start-up check of a command table: one diagnostic line for each pair with the same inputs
// and the same facing (a table like that could never tell them apart).
void ReportDuplicateCommands(const CommandList& commands);
// Every command hears each input word and each reset. The list owns the commands and outlives
// the subscriptions.
void SubscribeCommands(const CommandList& commands, CommandEvent& onInputKey, CancelCommandEvent& onCancel);

}  // namespace game
