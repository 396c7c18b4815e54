#pragma once
// ComboManager: the player's combo manager, on the scene object "ComboManager".
//
// It holds the three combo trees (normal, run, hold), turns key presses into commands and
// skills, and performs the chosen node: animation, attack-box pulses, damage, input window,
// hold punches and the throw. Files by job:
//   combo_manager.cpp    lifecycle, per-frame and per-step work, inspection
//   combo_tree.cpp       building the trees, the start-up self-check, skill-number conversions
//   command_input.cpp    key text → input word → command → candidate node; running by double tap
//   combo_execution.cpp  performing a node, the input window, cancels, hold punches, throw
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat_constants.h"
#include "core/combo_events.h"
#include "core/combo_node.h"
#include "core/command.h"
#include "core/engine.h"

namespace game {

class Player;

class ComboManager : public Behaviour<ComboManager>, public CombatConstants {
public:
    static constexpr const char* kTypeName = "ComboManager";
    using Direction = std::array<int, 3>;  // facing history: [0] now, [1] before the last turn, [2] before that

    ComboManager() = default;
    // A copy starts empty: its trees are built on its own first frame.
    ComboManager(const ComboManager& other) : Behaviour<ComboManager>(other), CombatConstants(other) {}

    // The player, found on the first frame -------------------------------------------------------
    Ref<GameObject> player;        // the model (tag "Player")
    Ref<GameObject> playerParent;  // the body that carries the model
    Ref<Animator> playerAnimator;
    Ref<Animator> parentAnimator;
    Transform* playerTransform() const;
    Ref<BoxCollider> playerHitCollider;  // the attack box of every node
    Ref<Player> playerScript;

    // Trees and their events ----------------------------------------------------------------------
    std::vector<std::unique_ptr<ComboNode>> comboNodeList, comboNodeListRun, comboNodeListHold;
    ComboEvent onComboPlayerAnimation, onComboPlayerAnimationRun, onComboPlayerAnimationHold;
    HitColliderEvent onComboCollider, onComboColliderRun, onComboColliderHold;

    // Commands ---------------------------------------------------------------------------------
    std::vector<std::unique_ptr<Command>> commandList;
    CommandEvent onInputKey;
    CancelCommandEvent onCanelCommand;
    ThrowEvent onThrow;
    // For watchers (the training room's input display): every input word of a key press, every
    // recognised skill with its candidate node, and every node performed with the tree it came from.
    Event<const std::string&> onInputWord;
    Event<const std::string&, int> onCommandRecognised;
    Event<int, STATE> onNodePerformed;

    // Combo state ------------------------------------------------------------------------------
    ComboNode* comboNode = nullptr;  // the move being (or last) performed; owned by a tree above
    int preNode = 0, nowNode = 0;
    STATE comboState = STATE::NORMAL;   // which tree the next move is looked up in
    STATE playerState = STATE::NORMAL;  // what the body is doing
    DAMAGE_TYPE damageType = DAMAGE1;
    float damage = 0;
    bool isHit = false;
    bool isCommandInputTime = true;
    bool isComboProcessing = false;
    bool isCancelComboStart = false;
    bool isRunComboProcessing = false;
    bool isSameDirection = true;
    float comboStartTimer = 0, comboEndTimer = 0;
    std::vector<RoutineHandle> nowComboCollider;  // pulses of the current move
    int holdPunchCount = 0;
    bool isHoldPunching = false;
    int runReadyL = 0, runReadyR = 0;
    bool isRightRun = false;
    float inputDirection = 0;  // the stick's horizontal value, read every physics step
    float testTimer = 0, testTimer2 = 0;

    // Lifecycle ----------------------------------------------------------------------------------
    void Start() override;  // Init, MakeComboNode, MakeCombo, MakeCommand, MakeComboNodeRun, MakeComboNodeHold
    void Update() override;
    void FixedUpdate() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    // Trees ----------------------------------------------------------------------------------------
    void Init();
    void AddNode(int node, Ref<Animator> animator, std::string animation, float startTime, float endTime,
                 Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
                 std::vector<float> colliderActiveTime, int damageType, float damage);
    void AddNodeRun(int node, Ref<Animator> animator, std::string animation, float startTime, float endTime,
                    Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
                    std::vector<float> colliderActiveTime, int damageType, float damage);
    void AddNodeHold(int node, Ref<Animator> animator, std::string animation, float startTime, float endTime,
                     Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
                     std::vector<float> colliderActiveTime, int damageType, float damage);
    void MakeComboNode();
    void MakeComboNodeRun();
    void MakeComboNodeHold();
    void MakeCombo();
    void CheckNodeExist(const std::vector<int>& nodes);

    // Skill-number conversions.
    int ConvertToSkillNumber(std::string_view skill) const;
    std::vector<int> ConvertComboToNumbers(const std::vector<std::string>& combo) const;
    std::vector<int> CalNodesForCombo(const std::vector<std::string>& combo) const;

    // Command input ------------------------------------------------------------------------------
    void MakeCommand();
    // One key press with the player's facing history (flattened here during a move).
    void ProcessCombo(std::string_view key, Direction& direction);
    std::string SetKey(std::string_view inputKey, const Direction& direction = {});  // "" = none
    std::string SelectCommand(const Direction& direction);                          // "" = none
    std::string ExceptRunCommand(const std::string& command) const;
    void ProcessRun(std::string_view input, const Direction& direction);
    Routine InputRunTime();
    void StopRunCondition(float input);
    Routine CommandOverTime(float time);
    void SetParentAnimationDirection(int direction);

    // Combo execution ----------------------------------------------------------------------------
    ComboNode* SearchComboNode(int node) const;
    void ChangeDirection();
    void ProcessAnimation(int node);
    void OnCombo(int node, const ComboEvent& onAnimation, const HitColliderEvent& onHit);
    void PlaySoundNormal(int node);
    void PlaySoundHold(int node);
    void CheckComboInputTime();  // every frame, from the player's input reading
    void CancelCombo();
    void CancelHitCollider();
    void PunchInHold(const std::string& command);
    void CompleteHoldPunch();
    bool CheckThrowInHold(const std::string& command);
    Routine SetCancelCombo(Ref<Animator> anim, float startTime, float endTime);

private:
    void AddTo(std::vector<std::unique_ptr<ComboNode>>& list, ComboEvent& onAnimation, HitColliderEvent& onHit,
               int node, Ref<Animator> animator, std::string animation, float startTime, float endTime,
               Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
               std::vector<float> colliderActiveTime, int damageType, float damage);
    // Steps 14-19 of a key press: gate, look up and perform the candidate node.
    void PerformNode(const std::string& command);
    bool ModelIn(std::initializer_list<std::string_view> states) const;

    RoutineHandle commandOverTime;
    // Pulse routines of every move still in flight (a long schedule can outlast its move).
    std::vector<RoutineHandle> pulseRoutines;
};

}  // namespace game
