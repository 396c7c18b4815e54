#pragma once
// ComboManagerShop: the combo shop demonstrator's combo manager. A plain object owned by
// PlayerShop, a reduced twin of ComboManager: the trees are always complete (no save data),
// moves are offered as skill words, and its routines run on the demonstrator (`mono`).
#include <memory>
#include <string>
#include <vector>

#include "core/combat_constants.h"
#include "core/combo_events.h"
#include "core/combo_node.h"
#include "core/command.h"
#include "core/engine.h"

namespace game {

class PlayerShop;

class ComboManagerShop : public CombatConstants {
public:
    // Set by the demonstrator before Init.
    Ref<GameObject> player;
    Ref<GameObject> playerParent;
    Ref<Animator> playerAnimator;
    Ref<Animator> parentAnimator;
    Transform* playerTransform() const;
    Ref<BoxCollider> playerHitCollider;
    Ref<PlayerShop> playerScript;
    Ref<Component> mono;  // runs the attack-box pulses

    std::vector<std::unique_ptr<ComboNode>> comboNodeList, comboNodeListRun, comboNodeListHold;
    ComboEvent onComboPlayerAnimation, onComboPlayerAnimationRun, onComboPlayerAnimationHold;
    HitColliderEvent onComboCollider, onComboColliderRun, onComboColliderHold;

    std::vector<std::unique_ptr<Command>> commandList;
    CommandEvent onInputKey;
    CancelCommandEvent onCanelCommand;
    ThrowEvent onThrow;

    ComboNode* comboNode = nullptr;
    int preNode = 0, nowNode = 0;
    STATE comboState = STATE::NORMAL;
    STATE playerState = STATE::NORMAL;
    DAMAGE_TYPE damageType = DAMAGE1;
    bool isHit = false;
    bool isCommandInputTime = true;
    bool isPossibleInput = true;
    bool isInputCommand = false;
    bool isComboProcessing = false;
    bool isCancelComboStart = false;
    bool isRunComboProcessing = false;
    bool isSameDirection = true;
    bool isProcessCombo = false;  // a move was performed and the demonstrator has not noted it yet
    float inputIntervalTime = 0.2f;
    float comboStartTimer = 0, comboEndTimer = 0;
    int holdPunchCount = 0;
    float inputDirection = 0;  // never read from a stick here: stays 0

    void Init();
    void AddNode(int node, std::string animation, float startTime, float endTime, bool withParent,
                 std::string parentAnimation, std::vector<float> colliderActiveTime, int damageType);
    void AddNodeRun(int node, std::string animation, float startTime, float endTime, bool withParent,
                    std::string parentAnimation, std::vector<float> colliderActiveTime, int damageType);
    void AddNodeHold(int node, std::string animation, float startTime, float endTime, bool withParent,
                     std::string parentAnimation, std::vector<float> colliderActiveTime, int damageType);
    void MakeComboNode();
    void MakeCombo();
    void MakeCommand();
    void MakeComboNodeRun();
    void MakeComboRun();
    void MakeComboNodeHold();
    void MakeComboHold();

    void ProcessCombo(const std::string& activeCommand);
    void CheckCommandInputTime();
    ComboNode* SearchComboNode(int node) const;
    void ProcessAnimation(int node);
    void OnCombo(int node, const ComboEvent& onAnimation, const HitColliderEvent& onHit);
    void CancelCombo();
    std::string ExceptRunCommand(const std::string& command) const;
    void PunchInHold(const std::string& command);
    bool CheckThrowInHold(const std::string& command);

    void Inspect(Inspector& out) const;

private:
    void AddTo(std::vector<std::unique_ptr<ComboNode>>& list, ComboEvent& onAnimation, HitColliderEvent& onHit,
               int node, std::string animation, float startTime, float endTime, bool withParent,
               std::string parentAnimation, std::vector<float> colliderActiveTime, int damageType, float damage);
    bool ModelIn(std::initializer_list<std::string_view> states) const;
};

}  // namespace game
