/*
 * Turns skill words, one at a time, into moves of a combo tree. Init builds three trees and
 * subscribes each node to its tree's animation and attack-box events. ProcessCombo appends the
 * word's number to the path so far, looks the result up in the tree chosen by comboState and fires
 * those events. CheckCommandInputTime has to run every frame ahead of ProcessCombo: it shuts the
 * input window after a move, reopens it and drops a chain left waiting too long. playerState is
 * separate from comboState and governs the throw, the hold count and the run substitution.
 */
#include "shops/combo_manager_shop.h"

#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "core/skill_number.h"

namespace game {

namespace {

// A pulse schedule: `first`, then `count` more entries of `each`.
std::vector<float> Pulses(float first, int count, float each) {
    // Braces make a list holding this one value; parentheses would take it as a size. Pulses(0, 7,
    // 0.01f) thus gives eight entries: 0, then seven of 0.01.
    std::vector<float> schedule{first};
    schedule.insert(schedule.end(), count, each);
    return schedule;
}

}  // namespace

Transform* ComboManagerShop::playerTransform() const {
    GameObject* model = player.get();
    return model ? &model->transform() : nullptr;
}

// With no animator the answer is false, which in ProcessCombo also keeps a new chain from
// starting.
bool ComboManagerShop::ModelIn(std::initializer_list<std::string_view> states) const {
    Animator* a = playerAnimator.get();
    if (!a) return false;
    for (auto s : states)
        if (a->IsName(s)) return true;
    return false;
}

// The animation and collider events hold raw pointers into the node lists, so lists and events
// must be emptied together: a subscriber left over would call a freed node. comboState keeps its
// value, so the choice of tree survives a rebuild.
void ComboManagerShop::Init() {
    // A page may rebuild the manager: everything starts afresh.
    comboNodeList.clear();
    comboNodeListRun.clear();
    comboNodeListHold.clear();
    onComboPlayerAnimation.Clear();
    onComboPlayerAnimationRun.Clear();
    onComboPlayerAnimationHold.Clear();
    onComboCollider.clear();
    onComboColliderRun.clear();
    onComboColliderHold.clear();
    commandList.clear();
    onInputKey.Clear();
    onCanelCommand.Clear();
    preNode = 0;
    nowNode = 0;
    inputIntervalTime = 0.2f;
    isPossibleInput = true;
    isCommandInputTime = true;
    isSameDirection = true;
    isInputCommand = false;
    isProcessCombo = false;
    isComboProcessing = false;
    isCancelComboStart = false;
    isRunComboProcessing = false;
    damageType = DAMAGE1;
    // It pointed into a list that has just been cleared.
    comboNode = nullptr;

    MakeComboNode();
    MakeCombo();
    MakeCommand();
    MakeComboNodeRun();
    MakeComboRun();
    MakeComboNodeHold();
    MakeComboHold();
}

// Creates a node, gives `list` its ownership and subscribes it to both events of that tree. The
// animators and the collider are handed over at this moment, so they must be set before Init.
void ComboManagerShop::AddTo(std::vector<std::unique_ptr<ComboNode>>& list, ComboEvent& onAnimation,
                             HitColliderEvent& onHit, int node, std::string animation, float startTime,
                             float endTime, bool withParent, std::string parentAnimation,
                             std::vector<float> colliderActiveTime, int type, float damage) {
    // When withParent is false the node gets an empty reference in place of the parent's animator.
    auto added = std::make_unique<ComboNode>(node, playerAnimator, std::move(animation), startTime, endTime,
                                             withParent ? parentAnimator : Ref<Animator>(),
                                             std::move(parentAnimation), Ref<Collider>(playerHitCollider.get()),
                                             std::move(colliderActiveTime), type, damage);
    // Taken before the move below empties `added`. It stays valid while the vector grows, because
    // only the owning pointers are relocated, not the nodes.
    ComboNode* n = added.get();
    list.push_back(std::move(added));
    onAnimation.Add([n](int number) { n->OnComboPlayAnimation(number); });
    onHit.push_back([n](int number) { return n->OnComboCollider(number); });
}

void ComboManagerShop::AddNode(int node, std::string animation, float startTime, float endTime, bool withParent,
                               std::string parentAnimation, std::vector<float> colliderActiveTime, int type) {
    // The last argument, damage, is 0 in all three trees: a shop move shows a reaction and costs
    // no health.
    AddTo(comboNodeList, onComboPlayerAnimation, onComboCollider, node, std::move(animation), startTime, endTime,
          withParent, std::move(parentAnimation), std::move(colliderActiveTime), type, 0);
}

void ComboManagerShop::AddNodeRun(int node, std::string animation, float startTime, float endTime,
                                  bool withParent, std::string parentAnimation,
                                  std::vector<float> colliderActiveTime, int type) {
    AddTo(comboNodeListRun, onComboPlayerAnimationRun, onComboColliderRun, node, std::move(animation), startTime,
          endTime, withParent, std::move(parentAnimation), std::move(colliderActiveTime), type, 0);
}

void ComboManagerShop::AddNodeHold(int node, std::string animation, float startTime, float endTime,
                                   bool withParent, std::string parentAnimation,
                                   std::vector<float> colliderActiveTime, int type) {
    AddTo(comboNodeListHold, onComboPlayerAnimationHold, onComboColliderHold, node, std::move(animation),
          startTime, endTime, withParent, std::move(parentAnimation), std::move(colliderActiveTime), type, 0);
}

// The arena's trees: every node is present, some windows open later so the moves read clearly.
void ComboManagerShop::MakeComboNode() {
    const std::vector<float> smash{0.1f, 0.05f, 0.05f, 0.05f};
    // A node's number spells the path to it, one digit a step: 1, 11, 111, 1117, 11171. Removing a
    // node therefore cuts off everything that continues its number.
    AddNode(1, "tavi_punch_1", 0.2f, 0.5f, false, "", {0}, 1);
    AddNode(11, "ho_hook_left_A", 0.2f, 0.5f, false, "", {0.1f}, 1);
    AddNode(111, "bp_upper_left_A", 0.2f, 0.5f, false, "", {0.1f}, 1);
    AddNode(1111, "punch_21", 0.2f, 0.5f, false, "", {0.1f}, 3);
    AddNode(1117, "kalchi_punch_1", 0.7f, 0.8f, false, "", smash, 3);
    AddNode(1118, "kalchi_kick_4", 0.7f, 0.5f, true, "RunPunch", smash, 3);
    AddNode(11182, "SAMK", 0.2f, 0.2f, true, "RunPunch", {0}, 1);
    AddNode(11172, "SAMK", 0.2f, 0.2f, true, "RunPunch", {0}, 1);
    AddNode(11171, "kyo_punch_3", 1.0f, 5.5f, false, "", {0, 0.01f, 0.01f}, 3);
    AddNode(2, "kalchi_kick_1", 0.2f, 0.5f, false, "", {0}, 1);
    AddNode(22, "kalchi_kick_2", 0.2f, 0.5f, false, "", {0}, 1);
    AddNode(222, "kalchi_kick_3", 0.2f, 0.5f, false, "", {0}, 1);
    AddNode(2222, "tavi_kick_2", 0.2f, 0.5f, false, "", {0}, 3);
    AddNode(2224, "kick_21", 0.2f, 0.5f, false, "", {0.1f, 0.02f, 0.02f}, 3);
    // Nodes 3 to 6 are opening moves with no continuation in this tree.
    AddNode(3, "RISING_P", 1.0f, 5.5f, true, "Waryugen", Pulses(0, 7, 0.01f), 3);
    AddNode(4, "bp_upper_left_A", 1.0f, 1.5f, false, "", {0}, 1);
    AddNode(5, "Spinkick", 1.0f, 3.5f, false, "", {0}, 1);
    AddNode(6, "bk_rh_right_A", 1.0f, 1.5f, false, "", {0}, 1);
}

void ComboManagerShop::MakeComboNodeRun() {
    // Numbers need to be unique only within a tree: 1, 2 and 22 here are other moves than in the
    // normal tree, and comboState decides which is found.
    AddNodeRun(1, "hp_straight_right_A", 0.5f, 0.7f, true, "RunPunch", {0, 0.1f, 0.1f}, 3);
    AddNodeRun(12, "SAMK", 0.8f, 0.5f, true, "", {0}, 3);
    AddNodeRun(2, "kalchi_kick_4", 0.5f, 0.7f, true, "RunPunch", {0, 0.1f, 0.1f}, 3);
    AddNodeRun(22, "SAMK", 0.8f, 0.5f, true, "", {0}, 3);
}

void ComboManagerShop::MakeComboNodeHold() {
    AddNodeHold(1, "bp_hook_right_A", 0.5f, 0.5f, false, "", {0.1f}, 1);
    AddNodeHold(2, "tavi_hold_kick", 0.5f, 0.5f, false, "", {0.1f}, 1);
    AddNodeHold(3, "ryu_skill_1", 2.5f, 4.0f, false, "", Pulses(0.01f, 27, 0.05f), 1);
    AddNodeHold(31, "RISING_P", 1.0f, 3.0f, true, "Waryugen", Pulses(0, 7, 0.01f), 3);
    AddNodeHold(312, "SAMK", 0.2f, 0.2f, false, "", {0}, 1);
    // Type 4 has no reaction in PlayerShop::ProcessHit, so this move's touches give only the
    // effect and the sound.
    AddNodeHold(32, "tavi_kick_3", 1.0f, 3.0f, true, "KickWing", Pulses(0, 8, 0.05f), 4);
    AddNodeHold(322, "SAMK", 0.2f, 0.2f, true, "RunPunch", {0}, 1);
}

// The player's chain self-checks have nothing to report here: every node is present.
void ComboManagerShop::MakeCombo() {}
void ComboManagerShop::MakeComboRun() {}
void ComboManagerShop::MakeComboHold() {}

void ComboManagerShop::MakeCommand() {
    // Emptied first because ProcessCombo may call this again; without it the commands would be
    // subscribed on top of the earlier ones.
    commandList.clear();
    onInputKey.Clear();
    onCanelCommand.Clear();
    commandList = PlayerCommandTable();
    SubscribeCommands(commandList, onInputKey, onCanelCommand);
}

// Only a PHOOK while playerState is RUN is replaced; other words, the empty one included, pass
// unchanged.
std::string ComboManagerShop::ExceptRunCommand(const std::string& command) const {
    if (playerState == STATE::RUN && command == PHOOK) return PUNCH;
    return command;
}

void ComboManagerShop::ProcessCombo(const std::string& activeCommand) {
    // Words arriving before the window opens are dropped, not queued; the demonstrator offers the
    // same word again next frame.
    if (!isCommandInputTime) return;
    if (onInputKey.Empty()) MakeCommand();
    std::string command = ExceptRunCommand(activeCommand);
    if (CheckThrowInHold(command)) return;
    if (command.empty()) return;

    onCanelCommand.Invoke();
    // With preNode 111 and skill number 7 this gives 1117. At the start of a chain preNode is 0,
    // so the result is the skill number itself.
    nowNode = preNode * 10 + SkillNumberOf(command);
    Log::Debug("이전노드" + NumberText(preNode) + " 현재노드" + NumberText(nowNode));

    // A new chain cannot start in the middle of another animation.
    if (nowNode <= 10 && !ModelIn({"WAIT00", "walk", "run", "hold"})) return;
    isComboProcessing = true;
    ComboNode* found = SearchComboNode(nowNode);
    // preNode has not moved yet, so an unknown number leaves the chain where it was.
    if (!found) return;
    comboNode = found;
    preNode = nowNode;
    // comboState stays RUN, so the next word is still looked up in the run tree, as 12 is after 1.
    if (playerState == STATE::RUN) playerState = STATE::NORMAL;
    ProcessAnimation(nowNode);
    // Must follow ProcessAnimation: the blow that ends the hold sets comboState to NORMAL, and the
    // animation would then be sent to the wrong tree.
    PunchInHold(command);
    // Reached only by a performed move, so PlayerShop::CheckNode does not advance on a refused
    // word.
    isProcessCombo = true;
}

// The tree keeps ownership; the pointer is good until Init rebuilds the lists. Null means the path
// does not exist in the current tree.
ComboNode* ComboManagerShop::SearchComboNode(int node) const {
    const auto& tree = comboState == STATE::HOLD  ? comboNodeListHold
                       : comboState == STATE::RUN ? comboNodeListRun
                                                  : comboNodeList;
    for (const auto& n : tree)
        if (n->node == node) return n.get();
    return nullptr;
}

void ComboManagerShop::ProcessAnimation(int node) {
    if (comboState == STATE::HOLD) {
        OnCombo(node, onComboPlayerAnimationHold, onComboColliderHold);
    } else if (comboState == STATE::RUN) {
        OnCombo(node, onComboPlayerAnimationRun, onComboColliderRun);
        isRunComboProcessing = true;
    } else {
        OnCombo(node, onComboPlayerAnimation, onComboCollider);
    }
    Log::Debug("실행노드 " + NumberText(node));
}

// Reads comboNode for the damage type, so ProcessCombo has to set it before coming here.
void ComboManagerShop::OnCombo(int node, const ComboEvent& onAnimation, const HitColliderEvent& onHit) {
    onAnimation.Invoke(node);
    if (comboNode) damageType = static_cast<DAMAGE_TYPE>(comboNode->damageType);
    // Every node's handler is started as its own routine with the same number. Without a runner
    // the animation still plays, but no attack-box routine starts.
    if (Component* runner = mono.get())
        for (const auto& handler : onHit) runner->StartRoutine(handler(node));
    // Arms the timing in CheckCommandInputTime, with both timers counting from the start of this
    // move.
    isCancelComboStart = true;
    comboStartTimer = 0;
    comboEndTimer = 0;
}

void ComboManagerShop::CheckCommandInputTime() {
    // Once a chain is cancelled the window is no longer updated and stays as last computed.
    if (!comboNode || !isCancelComboStart) return;
    float dt = Time::deltaTime();
    comboStartTimer += dt;
    comboEndTimer += dt;
    isCommandInputTime = comboStartTimer >= comboNode->startCommandTime;
    // With 0.2 and 0.5 the next word is accepted from 0.2 seconds and the chain is dropped after
    // 0.7. The window was just computed as open, so it remains open for the next chain.
    if (comboEndTimer > comboNode->startCommandTime + comboNode->endCommandTime) CancelCombo();
}

// comboNode and damageType are kept, so a touch after the chain has ended is still judged by the
// last move.
void ComboManagerShop::CancelCombo() {
    preNode = 0;
    nowNode = 0;
    isHit = false;
    isComboProcessing = false;
    isCancelComboStart = false;
    isRunComboProcessing = false;
}

void ComboManagerShop::PunchInHold(const std::string& command) {
    if (playerState != STATE::HOLD || (command != PUNCH && command != KICK)) return;
    // The count runs across chains, as CancelCombo does not clear it: three blows keep the hold,
    // the fourth ends it.
    if (++holdPunchCount > 3) {
        holdPunchCount = 0;
        comboState = STATE::NORMAL;
        playerState = STATE::NORMAL;
        if (Animator* a = playerAnimator.get()) a->SetBool("isHold", false);
    }
}

bool ComboManagerShop::CheckThrowInHold(const std::string& command) {
    // preNode must be 0: a punch later in a chain is a blow, not a throw.
    if (playerState != STATE::HOLD || command != PUNCH || preNode != 0) return false;
    // An exact comparison: 0.5, for instance, leaves the punch an ordinary blow.
    if (inputDirection != 1.f && inputDirection != -1.f) return false;
    if (Animator* a = playerAnimator.get()) a->Play("WAIT00");
    playerState = STATE::NORMAL;
    comboState = STATE::NORMAL;
    onThrow.Invoke(inputDirection, true);
    // Clears the path so the next word opens a new chain; returning true makes ProcessCombo drop
    // the punch.
    CancelCombo();
    onCanelCommand.Invoke();
    return true;
}

void ComboManagerShop::Inspect(Inspector& out) const {
    out.Field("comboState", StateName(comboState));
    out.Field("playerState", StateName(playerState));
    out.Field("damageType", DamageTypeName(damageType));
    out.Field("preNode", preNode);
    out.Field("nowNode", nowNode);
    out.Field("isCommandInputTime", isCommandInputTime);
    out.Field("isProcessCombo", isProcessCombo);
}

}  // namespace game
