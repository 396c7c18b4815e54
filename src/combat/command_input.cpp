// Key presses → input words → commands → the candidate node; running by double tap.
#include <utility>

#include "combat/combo_manager.h"
#include "core/number_text.h"
#include "core/skill_number.h"

namespace game {

void ComboManager::MakeCommand() {
    // Built afresh each time, so a late second build never doubles the table.
    commandList.clear();
    onInputKey.Clear();
    onCanelCommand.Clear();

    commandList = PlayerCommandTable();

    ReportDuplicateCommands(commandList);
    SubscribeCommands(commandList, onInputKey, onCanelCommand);
}

void ComboManager::ProcessCombo(std::string_view key, Direction& direction) {
    Log::Debug(NumberText(testTimer - testTimer2));
    testTimer2 = testTimer;

    // The inputs of one command must follow each other within 0.3 s.
    if (commandOverTime) StopRoutine(commandOverTime);
    commandOverTime = StartRoutine(CommandOverTime(0.3f));

    std::string input = SetKey(key, direction);
    if (!input.empty()) onInputWord.Invoke(input);
    ProcessRun(input, direction);
    SetParentAnimationDirection(direction[0]);

    if (ModelIn({"WAIT00", "walk"}) && !isHit) {
        CancelCombo();
        isCommandInputTime = true;
    }

    // A punch or kick before the current move's window opens is dropped entirely.
    if (!isCommandInputTime && (input == PUNCH || input == KICK)) return;

    if (onInputKey.Empty()) MakeCommand();
    else onInputKey.Invoke(input);

    // During a move, forward and back are judged against the way the player now faces.
    if (!ModelIn({"WAIT00", "walk"})) {
        direction[1] = direction[0];
        direction[2] = direction[0];
    }

    std::string command = ExceptRunCommand(SelectCommand(direction));
    if (CheckThrowInHold(command)) return;
    if (command.empty()) return;

    onCanelCommand.Invoke();
    nowNode = preNode * 10 + ConvertToSkillNumber(command);
    Log::Debug("이전노드" + NumberText(preNode) + " 현재노드" + NumberText(nowNode));
    onCommandRecognised.Invoke(command, nowNode);
    PerformNode(command);
}

std::string ComboManager::SetKey(std::string_view inputKey, const Direction& /*direction*/) {
    if (inputKey == "up" || inputKey == "w") return U;
    if (inputKey == "down" || inputKey == "s") return D;
    if (inputKey == "left" || inputKey == "a") return L;
    if (inputKey == "right" || inputKey == "d") return R;
    if (inputKey == "j" || inputKey == "joystick button 0") return PUNCH;
    if (inputKey == "k") return KICK;
    if (inputKey == "l") return JUMP;
    return {};
}

std::string ComboManager::SelectCommand(const Direction& direction) {
    std::vector<const Command*> active;
    for (const auto& c : commandList)
        if (c->isActive) active.push_back(c.get());
    if (active.empty()) return {};

    // Among passing one-input commands the last wins; a longer passing command beats a shorter
    // one; between equally long longer ones the first stays. The first active one is the fallback.
    const Command* best = active.front();
    size_t length = best->inputs.size();
    for (const Command* c : active) {
        int step = c->startDirectionStep;
        if (step < 0 || step >= static_cast<int>(direction.size())) continue;
        if (direction[step] != c->startDirection) continue;
        if (length == 1 || c->inputs.size() > length) {
            best = c;
            length = c->inputs.size();
        }
    }
    isSameDirection = best->startDirection == direction[0];
    return best->commandName;
}

std::string ComboManager::ExceptRunCommand(const std::string& command) const {
    // Running starts with forward, forward: with a punch that also completes the hook.
    if (playerState == STATE::RUN && command == PHOOK) return PUNCH;
    return command;
}

void ComboManager::ProcessRun(std::string_view input, const Direction& direction) {
    if (!ModelIn({"WAIT00", "walk"})) return;
    if (input == D || input == U) {
        runReadyL = 0;
        runReadyR = 0;
    }
    if (direction[1] == -1 && input == L) {
        ++runReadyL;
        StartRoutine(InputRunTime());
    }
    if (runReadyL == RUN_TAPS) {
        runReadyL = 0;
        comboState = STATE::RUN;
        playerState = STATE::RUN;
        isRightRun = false;
    }
    if (direction[1] == 1 && input == R) {
        ++runReadyR;
        StartRoutine(InputRunTime());
    }
    if (runReadyR == RUN_TAPS) {
        runReadyR = 0;
        comboState = STATE::RUN;
        playerState = STATE::RUN;
        isRightRun = true;
    }
}

Routine ComboManager::InputRunTime() {
    if (playerState != STATE::NORMAL) co_return;
    co_await Seconds(0.2);
    runReadyL = 0;
    runReadyR = 0;
}

void ComboManager::StopRunCondition(float input) {
    if (comboState != STATE::RUN || playerState != STATE::RUN) return;
    bool against = isRightRun ? input < 0 : input > 0;
    if (input == 0 || against) {
        comboState = STATE::NORMAL;
        playerState = STATE::NORMAL;
    }
}

Routine ComboManager::CommandOverTime(float time) {
    co_await Seconds(time);
    onCanelCommand.Invoke();
}

void ComboManager::SetParentAnimationDirection(int direction) {
    if (Animator* p = parentAnimator.get()) p->SetFloat("Direction", direction == 1 ? 1.f : -1.f);
}

}  // namespace game
