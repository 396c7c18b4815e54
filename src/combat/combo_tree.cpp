// The three combo trees, built on the manager's first frame from the saved purchases.
#include <algorithm>
#include <utility>

#include "combat/combo_manager.h"
#include "core/number_text.h"
#include "core/skill_number.h"
#include "game/save_manager.h"
#include "player/player.h"

namespace game {

namespace {

// A pulse schedule: `first`, then `count` more entries of `each`.
std::vector<float> Pulses(float first, int count, float each) {
    // The result has count + 1 entries, and each becomes one pulse of the attack box: Pulses(0, 5,
    // 0.1f) gives 0 and five times 0.1, so six pulses. A count of 0 leaves just `first`.
    std::vector<float> schedule{first};
    schedule.insert(schedule.end(), count, each);
    return schedule;
}

}  // namespace

// Runs before the trees are built, since every node copies these references and looks up its clip
// as it is constructed; a node made with a null animator is marked as having no clip and ignores
// its events. With no object tagged Player the other members stay as they were.
void ComboManager::Init() {
    player = FindWithTag("Player");
    GameObject* model = player.get();
    if (!model) return;
    playerParent = model->parent();
    playerAnimator = model->GetComponent<Animator>();
    if (GameObject* body = playerParent.get()) parentAnimator = body->GetComponent<Animator>();
    playerHitCollider = model->GetComponent<BoxCollider>();
    playerScript = model->GetComponent<Player>();
}

// Shared by the three trees, which differ only in the list and the two events passed in. Node
// numbers are unique within one list, so the number 1 can stand for a different move in each tree.
void ComboManager::AddTo(std::vector<std::unique_ptr<ComboNode>>& list, ComboEvent& onAnimation,
                         HitColliderEvent& onHit, int node, Ref<Animator> animator, std::string animation,
                         float startTime, float endTime, Ref<Animator> parentAnimator,
                         std::string parentAnimation, Ref<Collider> hitCollider,
                         std::vector<float> colliderActiveTime, int damageType, float damage) {
    auto same = std::find_if(list.begin(), list.end(), [&](const auto& n) { return n->node == node; });
    if (same != list.end()) {
        // A node added twice keeps its attack box, schedule and damage, and its subscriptions.
        ComboNode& n = **same;
        n.animator = animator;
        n.animation = std::move(animation);
        n.startCommandTime = startTime;
        n.endCommandTime = endTime;
        n.parentAnimator = parentAnimator;
        n.parentAnimation = std::move(parentAnimation);
        // Returning here keeps one subscription per node; a second would start two pulse routines
        // for one hit event. It also keeps the moved-from strings from being used below.
        return;
    }
    auto added = std::make_unique<ComboNode>(node, animator, std::move(animation), startTime, endTime, parentAnimator,
                                             std::move(parentAnimation), hitCollider,
                                             std::move(colliderActiveTime), damageType, damage);
    // The node lives in this manager's list as long as the events that call it.
    ComboNode* n = added.get();
    // Moving the unique_ptr, now or when the vector grows, leaves the node at the same address, so
    // the pointer captured below stays valid.
    list.push_back(std::move(added));
    onAnimation.Add([n](int number) { n->OnComboPlayAnimation(number); });
    // The hit handler hands a routine back even when the number belongs to another node; that
    // routine has an empty schedule and finishes without touching the box.
    onHit.push_back([n](int number) { return n->OnComboCollider(number); });
}

void ComboManager::AddNode(int node, Ref<Animator> animator, std::string animation, float startTime, float endTime,
                           Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
                           std::vector<float> colliderActiveTime, int damageType, float damage) {
    AddTo(comboNodeList, onComboPlayerAnimation, onComboCollider, node, animator, std::move(animation), startTime,
          endTime, parentAnimator, std::move(parentAnimation), hitCollider, std::move(colliderActiveTime), damageType,
          damage);
}

void ComboManager::AddNodeRun(int node, Ref<Animator> animator, std::string animation, float startTime,
                              float endTime, Ref<Animator> parentAnimator, std::string parentAnimation,
                              Ref<Collider> hitCollider, std::vector<float> colliderActiveTime, int damageType,
                              float damage) {
    AddTo(comboNodeListRun, onComboPlayerAnimationRun, onComboColliderRun, node, animator, std::move(animation),
          startTime, endTime, parentAnimator, std::move(parentAnimation), hitCollider,
          std::move(colliderActiveTime), damageType, damage);
}

void ComboManager::AddNodeHold(int node, Ref<Animator> animator, std::string animation, float startTime,
                               float endTime, Ref<Animator> parentAnimator, std::string parentAnimation,
                               Ref<Collider> hitCollider, std::vector<float> colliderActiveTime, int damageType,
                               float damage) {
    AddTo(comboNodeListHold, onComboPlayerAnimationHold, onComboColliderHold, node, animator, std::move(animation),
          startTime, endTime, parentAnimator, std::move(parentAnimation), hitCollider,
          std::move(colliderActiveTime), damageType, damage);
}

// Of the three builders only this one calls LoadCombo; the run and hold builders read the saved
// lists as they find them, which makes the order of the builders matter.
void ComboManager::MakeComboNode() {
    SaveManager* save = SaveManager::s_instance();
    if (save) save->LoadCombo();

    const Ref<Animator> a = playerAnimator, p = parentAnimator, none;
    const Ref<Collider> box = playerHitCollider;
    const float N = DAMAGE_NORMAL_1, C1 = DAMAGE_CONTINUE_1;
    const std::vector<float> smash{0.1f, 0.05f, 0.05f, 0.05f};

    // The digits of a node spell the chain that leads to it, one skill number per move: 1117 is
    // 111 × 10 + 7, so it follows 111, which follows 11 and 1. These nine nodes exist without any
    // purchase.
    AddNode(1, a, "tavi_punch_1", 0.1f, 0.5f, none, "", box, {0}, 1, N);
    AddNode(11, a, "ho_hook_left_A", 0.1f, 0.5f, none, "", box, {0.1f}, 1, N);
    AddNode(111, a, "bp_upper_left_A", 0.1f, 0.5f, none, "", box, {0.1f}, 1, N);
    AddNode(1111, a, "punch_21", 0.1f, 0.5f, none, "", box, {0.1f}, 3, N);
    AddNode(1117, a, "kalchi_punch_1", 0.1f, 0.8f, none, "", box, smash, 3, C1);
    AddNode(2, a, "kalchi_kick_1", 0.2f, 0.5f, none, "", box, {0}, 1, N);
    AddNode(22, a, "kalchi_kick_2", 0.2f, 0.5f, none, "", box, {0}, 1, N);
    AddNode(222, a, "kalchi_kick_3", 0.2f, 0.5f, none, "", box, {0}, 1, N);
    AddNode(2222, a, "tavi_kick_2", 0.2f, 0.5f, none, "", box, {0}, 3, N);

    if (!save) return;
    // Order and duplicates in the saved list do not matter: each number adds its own node, and
    // AddTo merely updates one that is already there. The earlier moves of a chain are not looked
    // up, so 11182 is added whether or not 1118 was bought.
    for (int bought : save->savedComboList) {
        switch (bought) {
            case 4: AddNode(4, a, "bp_upper_left_A", 1.0f, 1.5f, none, "", box, {0}, 1, N); break;
            case 5: AddNode(5, a, "Spinkick", 1.0f, 3.5f, none, "", box, {0}, 1, N); break;
            case 6: AddNode(6, a, "bk_rh_right_A", 1.0f, 1.5f, none, "", box, {0}, 1, N); break;
            case 12: AddNode(12, a, "hk_side_left_A", 0.f, 1.22f, none, "", box, {0}, 1, N); break;
            case 121: AddNode(121, a, "hp_straight_right_A", 0.2f, 0.521f, none, "", box, {0}, 1, N); break;
            case 1118: AddNode(1118, a, "kalchi_kick_4", 0.1f, 0.5f, p, "RunPunch", box, smash, 3, C1); break;
            case 2224: AddNode(2224, a, "kick_21", 0.2f, 0.5f, none, "", box, {0.1f, 0.02f, 0.02f}, 3, C1); break;
            case 11171: AddNode(11171, a, "kyo_punch_3", 1.0f, 5.5f, none, "", box, {0, 0.01f, 0.01f}, 3, C1); break;
            case 11172: AddNode(11172, a, "SAMK", 0.2f, 0.2f, p, "RunPunch", box, {0}, 1, N); break;
            case 11182: AddNode(11182, a, "SAMK", 0.2f, 0.2f, p, "RunPunch", box, {0}, 1, N); break;
            default: break;  // always-present nodes and numbers of no bought node
        }
    }
}

// Run nodes are numbered from 1 again but live in their own list with their own events, so they
// neither replace nor answer for the normal nodes 1 and 2. Both base moves pulse three times: at
// once, then after two waits of 0.1 s.
void ComboManager::MakeComboNodeRun() {
    const Ref<Animator> a = playerAnimator, p = parentAnimator;
    const Ref<Collider> box = playerHitCollider;
    const float N = DAMAGE_NORMAL_1;

    AddNodeRun(1, a, "hp_straight_right_A", 0.2f, 0.7f, p, "RunPunch", box, {0, 0.1f, 0.1f}, 3, N);
    AddNodeRun(2, a, "kalchi_kick_4", 0.2f, 0.7f, p, "RunPunch", box, {0, 0.1f, 0.1f}, 3, N);

    SaveManager* save = SaveManager::s_instance();
    if (!save) return;
    for (int bought : save->savedComboListRun) {
        switch (bought) {
            case 12: AddNodeRun(12, a, "SAMK", 0.f, 0.f, p, "", box, {0}, 1, N); break;
            case 22: AddNodeRun(22, a, "SAMK", 0.2f, 0.7f, p, "", box, {0}, 3, N); break;
            default: break;
        }
    }
}

void ComboManager::MakeComboNodeHold() {
    const Ref<Animator> a = playerAnimator, p = parentAnimator, none;
    const Ref<Collider> box = playerHitCollider;
    const float N = DAMAGE_NORMAL_1, C1 = DAMAGE_CONTINUE_1, C2 = DAMAGE_CONTINUE_2;

    AddNodeHold(1, a, "bp_hook_right_A", 0.5f, 0.5f, none, "", box, {0.1f}, 1, N);
    AddNodeHold(2, a, "tavi_hold_kick", 0.5f, 0.5f, none, "", box, {0.1f}, 1, N);

    SaveManager* save = SaveManager::s_instance();
    if (!save) return;
    for (int bought : save->savedComboListHold) {
        switch (bought) {
            // Forty pulses: one at once and 39 after waits of 0.05 s, which is 1.95 s of waiting
            // plus a physics step for each. The damage per pulse is 0.01, so even if all forty
            // counted they would add up to 0.4 of a health bar.
            case 3: AddNodeHold(3, a, "ryu_skill_1", 2.5f, 4.0f, none, "", box, Pulses(0, 39, 0.05f), 1, C2); break;
            case 31: AddNodeHold(31, a, "RISING_P", 1.0f, 3.0f, p, "Waryugen", box, Pulses(0, 5, 0.1f), 3, C1); break;
            case 32: AddNodeHold(32, a, "tavi_kick_3", 1.0f, 3.0f, p, "KickWing", box, Pulses(0, 8, 0.05f), 4, C2); break;
            case 312: AddNodeHold(312, a, "SAMK", 0.2f, 0.2f, none, "", box, {0}, 1, N); break;
            case 322: AddNodeHold(322, a, "SAMK", 0.2f, 0.2f, p, "RunPunch", box, {0}, 1, N); break;
            default: break;
        }
    }
}

// Start-up self-check: which designed chains do the current purchases leave incomplete?
void ComboManager::MakeCombo() {
    // Needs the normal tree in place, or every node would be listed as missing. It only logs; no
    // node is added or removed.
    const std::vector<std::vector<std::string>> combos{
        {PUNCH, KICK, PUNCH}, {PUNCH, KICK, KICK}, {PUNCH, KICK, WARYUGEN}, {KICK, KICK, KICK}, {WARYUGEN, KICK, KICK},
    };
    for (const auto& combo : combos) CheckNodeExist(CalNodesForCombo(combo));
}

void ComboManager::CheckNodeExist(const std::vector<int>& nodes) {
    std::string all = "*전체 노드 : ";
    std::string missing = "   없는 노드 : ";
    for (int node : nodes) {
        all += ", " + NumberText(node);
        // Only the normal tree is searched, and both lines are logged even when nothing is
        // missing.
        bool exists = std::any_of(comboNodeList.begin(), comboNodeList.end(),
                                  [node](const auto& n) { return n->node == node; });
        if (!exists) missing += ", " + NumberText(node);
    }
    Log::Debug(all);
    Log::Debug(missing);
}

int ComboManager::ConvertToSkillNumber(std::string_view skill) const { return SkillNumberOf(skill); }

std::vector<int> ComboManager::ConvertComboToNumbers(const std::vector<std::string>& combo) const {
    std::vector<int> numbers;
    numbers.reserve(combo.size());
    for (const auto& word : combo) numbers.push_back(ConvertToSkillNumber(word));
    return numbers;
}

// Each prefix of the chain yields a node: skill numbers 1, 2, 2 give 1, 12 and 122, and an empty
// chain gives an empty list. With one digit per skill, chains of up to nine moves fit an int; a
// tenth digit can overflow it.
std::vector<int> ComboManager::CalNodesForCombo(const std::vector<std::string>& combo) const {
    std::vector<int> nodes;
    nodes.reserve(combo.size());
    int node = 0;
    for (int skill : ConvertComboToNumbers(combo)) {
        node = node * 10 + skill;
        nodes.push_back(node);
    }
    return nodes;
}

}  // namespace game
