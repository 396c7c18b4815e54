// Performing the enemy's moves: the chain gates, the move itself, and the timed reset that
// ends the chain endCommandTime seconds after its latest move began.
#include <algorithm>

#include "enemies/enemy_combo_manager.h"

namespace game {

bool EnemyComboManager::ModelIn(std::initializer_list<std::string_view> states) const {
    Animator* a = playerAnimator.get();
    if (!a) return false;
    for (auto s : states)
        if (a->IsName(s)) return true;
    return false;
}

void EnemyComboManager::ProcessCombo(std::string_view activeCommand) {
    if (ModelIn({"WAIT00", "walk"})) isCommandInputTime = true;
    if (activeCommand.empty()) return;
    onCanelCommand.Invoke();

    nowNode = CalNodeForSkill(preNode, ConvertToSkillNumber(activeCommand));
    if (nowNode <= 10) {
        // A chain starts only from a resting pose.
        if (!ModelIn({"WAIT00", "walk", "run", "hold"})) return;
    } else if (nowNode <= 100) {
        if (!isHit) return;  // the second move needs the first to have landed
    }

    isComboProcessing = true;
    comboNode = SearchComboNode(nowNode);
    if (!comboNode) {
        // Past the end of the chain: it ends through its reset routine, not here.
        comboState = STATE::NORMAL;
        return;
    }
    preNode = nowNode;
    PlaySound();
    OnCombo(nowNode, onComboPlayerAnimation, onComboCollider);
}

void EnemyComboManager::OnCombo(int node, const ComboEvent& onAnimation, const HitColliderEvent& onHit) {
    onAnimation.Invoke(node);
    if (comboNode) {
        damageType = comboNode->damageType;
        damage = comboNode->damage;
    }
    Component* runner = mono.get();
    if (!runner) return;  // nothing to run the pulses and the reset on

    // Only the matching node's routine pulses; the others end at once. Handles of routines that
    // have already ended are dropped, so the list does not grow with every move of a long fight
    // (stopping an ended routine would do nothing anyway).
    RoutineScheduler& routines = Engine::Current().routines();
    std::erase_if(colliderRoutineList, [&](RoutineHandle h) { return !routines.IsRunning(h); });
    for (const auto& handler : onHit) {
        RoutineHandle h = runner->StartRoutine(handler(node));
        if (routines.IsRunning(h)) colliderRoutineList.push_back(h);
    }

    if (cancelComboRoutine) runner->StopRoutine(cancelComboRoutine);
    const float start = comboNode ? comboNode->startCommandTime : 0.f;
    const float end = comboNode ? comboNode->endCommandTime : 0.f;
    cancelComboRoutine = runner->StartRoutine(SetCancelCombo(playerAnimator, start, end));
}

ComboNode* EnemyComboManager::SearchComboNode(int node) const {
    for (const auto& n : comboNodeList)
        if (n->node == node) return n.get();
    return nullptr;
}

// Runs on mono, which owns this manager: the routine never outlives it.
Routine EnemyComboManager::SetCancelCombo(Ref<Animator> /*anim*/, float startTime, float endTime) {
    isCommandInputTime = false;
    co_await Seconds(startTime);
    isCommandInputTime = true;
    co_await Seconds(endTime - startTime);
    preNode = 0;
    nowNode = 0;
    isComboProcessing = false;
    isHit = false;
    cancelComboRoutine = {};
    comboState = STATE::NORMAL;
    isRunComboProcessing = false;
}

void EnemyComboManager::CancelCombo() {
    preNode = 0;
    nowNode = 0;
    cancelComboRoutine = {};
    isComboProcessing = false;
    isHit = false;
}

void EnemyComboManager::CancelColliderRoutines() {
    Component* runner = mono.get();
    if (!runner) return;
    for (RoutineHandle h : colliderRoutineList)
        if (h) runner->StopRoutine(h);
}

}  // namespace game
