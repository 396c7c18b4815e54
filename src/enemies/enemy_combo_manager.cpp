// Start-up of the enemy's combo manager: the move table of its kind, the two reference combos,
// the command list, and the attack sound of a move.
#include "enemies/enemy_combo_manager.h"

#include <algorithm>
#include <utility>

#include "core/number_text.h"
#include "enemies/enemy_kind.h"
#include "enemies/enemy_move_table.h"

namespace game {

// The order matters. Init2 empties everything, then the references are looked up, because AddNode
// copies the animators and the attack box into each node. MakeCombo checks the nodes, so it
// follows MakeComboNode. With no player set, the lookups give nothing and the move table stays
// empty.
void EnemyComboManager::Init() {
    Init2();
    GameObject* model = player.get();
    playerAnimator = model ? model->GetComponent<Animator>() : nullptr;
    playerParent = model ? model->parent() : nullptr;
    if (GameObject* body = playerParent.get()) parentAnimator = body->GetComponent<Animator>();
    playerHitCollider = model ? model->GetComponent<BoxCollider>() : nullptr;
    MakeComboNode();
    MakeCombo();
    MakeCommand();
}

void EnemyComboManager::Init2() {
    // Subscriptions go with the lists they point into.
    onComboPlayerAnimation.Clear();
    onComboCollider.clear();
    onInputKey.Clear();
    onCanelCommand.Clear();
    // Points into comboNodeList, so it is dropped before the list destroys its nodes.
    comboNode = nullptr;
    comboNodeList.clear();
    enemyComboNodeList.clear();
    bossComboNodeList.clear();
    comboList.clear();
    commandList.clear();
    colliderRoutineList.clear();
    preNode = nowNode = 0;
    cancelComboRoutine = {};
    commandOverTimeRoutine = {};
    inputIntervalTime = 0.2f;
    isActiveCommand = isComboProcessing = isHit = isInputCommand = false;
    isPossibleInput = isCommandInputTime = isSameDirection = true;
    runReadyL = runReadyR = 0;
    oldInput.clear();
    nowInput.clear();
    comboState = playerState = STATE::NORMAL;
    isRunComboProcessing = isPossibleThrow = false;
    damageType = DAMAGE1;
}

Transform* EnemyComboManager::playerTransform() const {
    GameObject* model = player.get();
    return model ? &model->transform() : nullptr;
}

// Keeps one ComboNode per node number, so SearchComboNode has a single answer and each move has
// one pair of subscriptions. A repeated number updates the node in place, which keeps the pointer
// held by its subscriptions valid.
void EnemyComboManager::AddNode(int node, Ref<Animator> animator, std::string animation, float startTime,
                                float endTime, Ref<Animator> parentAnimator, std::string parentAnimation,
                                Ref<Collider> hitCollider, std::vector<float> colliderActiveTime, int damageType,
                                float damage) {
    auto same = std::find_if(comboNodeList.begin(), comboNodeList.end(),
                             [node](const auto& n) { return n->node == node; });
    if (same != comboNodeList.end()) {
        // A node added twice keeps its attack box, schedule, type and damage.
        ComboNode& n = **same;
        n.animator = animator;
        n.animation = std::move(animation);
        n.startCommandTime = startTime;
        n.endCommandTime = endTime;
        n.parentAnimator = parentAnimator;
        n.parentAnimation = std::move(parentAnimation);
        return;
    }
    auto added = std::make_unique<ComboNode>(node, animator, std::move(animation), startTime, endTime, parentAnimator,
                                             std::move(parentAnimation), hitCollider, std::move(colliderActiveTime),
                                             damageType, damage);
    // The raw pointer survives growth of the list: the vector moves the unique_ptr, not the node
    // it owns.
    ComboNode* n = added.get();  // lives in comboNodeList as long as the subscriptions
    comboNodeList.push_back(std::move(added));
    onComboPlayerAnimation.Add([n](int number) { n->OnComboPlayAnimation(number); });
    // OnCombo calls every one of these handlers with the number of the move, and each node decides
    // for itself whether it is meant.
    onComboCollider.push_back([n](int number) { return n->OnComboCollider(number); });
}

// Expands the table chosen by the model's name. One row can serve several nodes, which then share
// its animation, timing and damage; the pulses are copied for each. A row without a body move gets
// no parent animator and an empty name. Without a table there are no nodes, so ProcessCombo finds
// no move to play.
void EnemyComboManager::MakeComboNode() {
    GameObject* model = player.get();
    const EnemyMoveTable* table = model ? FindEnemyMoveTable(model->name) : nullptr;
    if (!table) return;
    for (const EnemyMoveRow& row : table->rows) {
        const bool hasBody = row.body != nullptr;
        for (int node : row.nodes)
            AddNode(node, playerAnimator, row.animation, row.start, row.end, hasBody ? parentAnimator : nullptr,
                    hasBody ? row.body : "", playerHitCollider, row.pulses, row.damageType, row.damage);
    }
}

// Changes no move: the combos are only turned into nodes and checked in the log. Three punches
// give 1, 11, 111 and three kicks 2, 22, 222.
void EnemyComboManager::MakeCombo() {
    comboList = {{PUNCH, PUNCH, PUNCH}, {KICK, KICK, KICK}};
    for (const auto& combo : comboList) {
        std::vector<int> nodes = CalNodesForCombo(combo);
        CheckNodeExist(nodes);
    }
}

// With 1 and 11 in the table, {1, 11, 111} is logged in full, 111 is logged as missing, and nodes
// becomes {111}. Both lines are logged even when nothing is missing.
void EnemyComboManager::CheckNodeExist(std::vector<int>& nodes) {
    std::string all = "*전체 노드 : ";
    std::string missing = "   없는 노드 : ";
    std::vector<int> left;
    for (int node : nodes) {
        all += ", " + NumberText(node);
        if (SearchComboNode(node)) continue;
        missing += ", " + NumberText(node);
        left.push_back(node);
    }
    Log::Debug(all);
    Log::Debug(missing);
    nodes = std::move(left);
}

// Clears its own list and events first, so a repeated call does not subscribe a command twice.
void EnemyComboManager::MakeCommand() {
    commandList.clear();
    onInputKey.Clear();
    onCanelCommand.Clear();
    auto add = [this](std::vector<std::string> in, const char* skill, int facing, int step) {
        commandList.push_back(std::make_unique<Command>(std::move(in), skill, facing, step));
    };
    // Each command is listed once for facing 1 and once for facing -1, with left and right swapped
    // where the keys use them.
    add({PUNCH}, PUNCH, 1, 0);
    add({PUNCH}, PUNCH, -1, 0);
    add({KICK}, KICK, 1, 0);
    add({KICK}, KICK, -1, 0);
    add({D, R, PUNCH}, WARYUGEN, 1, 1);
    add({D, L, PUNCH}, WARYUGEN, -1, 1);
    add({L, R, PUNCH}, PSMASH, 1, 2);
    add({R, L, PUNCH}, PSMASH, -1, 2);
    add({R, R, PUNCH}, PHOOK, 1, 2);
    add({L, L, PUNCH}, PHOOK, -1, 2);
    // Shares its keys with WARYUGEN and differs by facing: down, right, punch is WARYUGEN at
    // facing 1 and BADOGEN at facing -1.
    add({D, L, PUNCH}, BADOGEN, 1, 1);
    add({D, R, PUNCH}, BADOGEN, -1, 1);

    ReportDuplicateCommands(commandList);
    // Runs after the whole list is built, so every command is subscribed. ProcessCombo fires
    // onCanelCommand for each non-empty skill word.
    SubscribeCommands(commandList, onInputKey, onCanelCommand);
}

// The sound is chosen by the enemy's name, not by the move, so each step of a chain uses the same
// one. A missing sound or audio source leaves the move silent but does not stop it.
void EnemyComboManager::PlaySound() {
    GameObject* model = player.get();
    if (!model) return;
    const KindSound* sound = EnemyKind::AttackSound(model->name);
    if (!sound) return;
    AudioSource* source = model->GetComponent<AudioSource>();
    if (!source) return;
    // The same clip the owner loads into its field from this path.
    if (auto clip = Resources::LoadClip(sound->path)) source->PlayOneShot(clip, sound->volume);
}

// The numbers serve as decimal digits in CalNodeForSkill, so they must stay below 10: a skill 10
// after node 1 would give 20, the same as skill 0 after node 2. A word without a number, such as
// "jump", gives 0.
int EnemyComboManager::ConvertToSkillNumber(std::string_view skill) {
    if (skill == PUNCH) return 1;
    if (skill == KICK) return 2;
    if (skill == WARYUGEN) return 3;
    if (skill == PSMASH) return 4;
    if (skill == BADOGEN) return 5;
    if (skill == PHOOK) return 6;
    return 0;
}

// The inverse of ConvertToSkillNumber; the two must be changed together.
const char* EnemyComboManager::ConvertToSkillName(int skill) {
    switch (skill) {
        case 1: return PUNCH;
        case 2: return KICK;
        case 3: return WARYUGEN;
        case 4: return PSMASH;
        case 5: return BADOGEN;
        case 6: return PHOOK;
    }
    return nullptr;
}

std::vector<int> EnemyComboManager::ConvertComboToNumbers(const std::vector<std::string>& combo) {
    std::vector<int> numbers;
    numbers.reserve(combo.size());
    for (const auto& word : combo) numbers.push_back(ConvertToSkillNumber(word));
    return numbers;
}

// Each node is built on the one before, so punch, kick, punch gives 1, 12, 121. The number of
// digits is the depth in the chain, which the gates at 10 and 100 in ProcessCombo rely on. Nine
// steps still fit a 32-bit int.
std::vector<int> EnemyComboManager::CalNodesForCombo(const std::vector<std::string>& combo) {
    std::vector<int> nodes;
    nodes.reserve(combo.size());
    int node = 0;
    for (const auto& word : combo) {
        node = CalNodeForSkill(node, ConvertToSkillNumber(word));
        nodes.push_back(node);
    }
    return nodes;
}

const char* EnemyComboManager::StateName(STATE s) {
    switch (s) {
        case STATE::NORMAL: return "NORMAL";
        case STATE::RUN: return "RUN";
        case STATE::HOLD: return "HOLD";
    }
    // Reached only by a value outside the enum, which reads as NORMAL.
    return "NORMAL";
}

// The reset routine leaves comboNode set, so after a chain has ended the trace can still show its
// last move while preNode is 0.
void EnemyComboManager::Inspect(Inspector& out) const {
    out.Field("player", player);
    out.Field("playerParent", playerParent);
    out.Field("mono", mono);
    out.Field("playerAnimator", playerAnimator);
    out.Field("parentAnimator", parentAnimator);
    out.Field("playerHitCollider", playerHitCollider);
    out.Field("comboNodeList", static_cast<int>(comboNodeList.size()));
    out.Field("preNode", preNode);
    out.Field("nowNode", nowNode);
    out.Field("isCommandInputTime", isCommandInputTime);
    out.Field("isComboProcessing", isComboProcessing);
    out.Field("isHit", isHit);
    out.Enum("comboState", StateName(comboState));
    out.Enum("playerState", StateName(playerState));
    out.Field("isRunComboProcessing", isRunComboProcessing);
    out.Enum("damageType", CombatConstants::DamageTypeName(damageType));
    out.Field("damage", damage);
    out.Field("colliderRoutineList", static_cast<int>(colliderRoutineList.size()));
    // The move in progress shows as its node number.
    if (comboNode) out.Field("comboNode", comboNode->node);
    else out.Null("comboNode");
}

}  // namespace game
