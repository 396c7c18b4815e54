/*
 * Starts the combo manager, samples the stick and gives outside code two ways in: operations run
 * by name and a dump of the state. Start builds the trees and commands that later key presses are
 * looked up in. The per-frame work here doesn't advance the input window; CheckComboInputTime does
 * that when it is called.
 */
#include "combat/combo_manager.h"

#include "core/number_text.h"
#include "player/player.h"

namespace game {

void ComboManager::Start() {
    Init();
    MakeComboNode();
    MakeCombo();
    MakeCommand();
    MakeComboNodeRun();
    MakeComboNodeHold();
}

void ComboManager::Update() {
    if (Input::GetMouseButtonDown(0))
        Log::Debug("PreNode:" + NumberText(preNode) + "  NowNode:" + NumberText(nowNode) + "  (콤보 종료 후 0 이어야함)");
    testTimer += Time::deltaTime();
}

// CheckThrowInHold uses only the sign: above 0 throws right, below 0 throws left, and 0 leaves an
// ordinary hold punch.
void ComboManager::FixedUpdate() { inputDirection = Input::GetAxisRaw("MHorizontal"); }

// Null when the model reference is empty, so callers must test it before turning the player.
Transform* ComboManager::playerTransform() const {
    GameObject* model = player.get();
    return model ? &model->transform() : nullptr;
}

// Without an animator the answer is false, which makes PerformNode refuse nodes up to 10.
bool ComboManager::ModelIn(std::initializer_list<std::string_view> states) const {
    Animator* a = playerAnimator.get();
    if (!a) return false;
    for (auto s : states)
        if (a->IsName(s)) return true;
    return false;
}

// True means the name matched, not that anything changed: CancelHitCollider returns early when the
// move has no pulses.
bool ComboManager::Invoke(std::string_view operation) {
    if (operation == "CancelCombo") CancelCombo();
    else if (operation == "CancelHitCollider") CancelHitCollider();
    else if (operation == "CompleteHoldPunch") CompleteHoldPunch();
    else if (operation == "CheckComboInputTime") CheckComboInputTime();
    else return false;
    return true;
}

void ComboManager::Inspect(Inspector& out) const {
    out.Field("player", player);
    out.Field("playerParent", playerParent);
    out.Field("playerAnimator", playerAnimator);
    out.Field("parentAnimator", parentAnimator);
    out.Field("playerHitCollider", playerHitCollider);
    out.Field("playerScript", playerScript);
    // The move being performed shows as its node number.
    if (comboNode) out.Field("comboNode", comboNode->node);
    else out.Null("comboNode");
    // CancelCombo zeroes both numbers but leaves comboNode, so a finished move can still show
    // beside zeros.
    out.Field("preNode", preNode);
    out.Field("nowNode", nowNode);
    out.Enum("comboState", StateName(comboState));
    out.Enum("playerState", StateName(playerState));
    out.Field("isHit", isHit);
    out.Field("isCommandInputTime", isCommandInputTime);
    out.Field("isComboProcessing", isComboProcessing);
    out.Field("isCancelComboStart", isCancelComboStart);
    out.Field("isRunComboProcessing", isRunComboProcessing);
    out.Field("holdPunchCount", holdPunchCount);
    out.Field("isHoldPunching", isHoldPunching);
    out.Field("runReadyL", runReadyL);
    out.Field("runReadyR", runReadyR);
    out.Field("isRightRun", isRightRun);
    out.Field("isSameDirection", isSameDirection);
    out.Field("damage", damage);
    out.Enum("damageType", DamageTypeName(damageType));
    out.Field("comboStartTimer", comboStartTimer);
    out.Field("comboEndTimer", comboEndTimer);
    // Counts the pulses the last move started, including finished or stopped ones, since only
    // OnCombo empties the list.
    out.Field("nowComboCollider", static_cast<int>(nowComboCollider.size()));
    out.Field("inputDirection", inputDirection);
    out.Field("testTimer", testTimer);
    out.Field("testTimer2", testTimer2);
}

}  // namespace game
