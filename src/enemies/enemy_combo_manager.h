#pragma once
// EnemyComboManager: an enemy's combo manager, a plain object owned by the enemy's EnemyAi.
//
// It keeps the player's manager's shape and field names ("player" is the enemy model). The
// owner sets two things before Init(), at the enemy's first frame:
//   mono    the component the manager's routines run on; it must be the owner itself, so the
//           routines end with the enemy and the owner can stop the pulses it started
//   player  the enemy model (animator, box collider as attack box, audio source for sounds;
//           its parent is the enemy body with the controller that plays "Rush")
// Init() finds the rest on the model and builds the move table from the model's name.
//
// The behaviour hands ProcessCombo a skill word ("punch" or "kick"); the manager gates it by
// chain level, plays the move and resets the chain endCommandTime seconds after the move began.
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

// <linux/limits.h> (reached through the standard headers) defines MAX_INPUT, which would
// swallow the class constant of that name.
#ifdef MAX_INPUT
#undef MAX_INPUT
#endif

namespace game {

class EnemyComboManager {
public:
    // Input and skill words.
    static constexpr const char* WARYUGEN = "waryugen";
    static constexpr const char* ADOGEN = "adogen";
    static constexpr const char* RUN = "run";
    static constexpr const char* PSMASH = "punch_smash";
    static constexpr const char* KSMASH = "kick_smash";
    static constexpr const char* BADOGEN = "back_adogen";
    static constexpr const char* PHOOK = "punch_hook";
    static constexpr const char* U = "up";
    static constexpr const char* D = "down";
    static constexpr const char* L = "left";
    static constexpr const char* R = "right";
    static constexpr const char* PUNCH = "punch";
    static constexpr const char* KICK = "kick";
    static constexpr const char* JUMP = "jump";

    static constexpr int NUMBER_OF_SKILL = CombatConstants::NUMBER_OF_SKILL;
    static constexpr int MAX_COMBO = CombatConstants::MAX_COMBO;
    static constexpr int MAX_INPUT = 10;

    // Scoped: RUN is also the word above.
    enum class STATE { NORMAL = 0, RUN = 1, HOLD = 2 };
    enum DAMAGE_TYPE { DAMAGE1 = 1, DAMAGE2 = 2, DAMAGE3 = 3 };

    EnemyComboManager() = default;
    // The nodes' event subscriptions point into this manager's own lists.
    EnemyComboManager(const EnemyComboManager&) = delete;
    EnemyComboManager& operator=(const EnemyComboManager&) = delete;

    // Set by the owner, then found by Init() -----------------------------------------------------
    Ref<GameObject> player;        // the enemy model
    Ref<GameObject> playerParent;  // the enemy body, parent of the model
    Ref<Collider> leftPunch, rightPunch;  // not used by enemies
    Ref<Component> mono;           // runs the manager's routines: the owning EnemyAi
    Ref<Animator> playerAnimator;
    Ref<Animator> parentAnimator;
    Transform* playerTransform() const;
    Ref<BoxCollider> playerHitCollider;  // the model's attack box

    // Tables -------------------------------------------------------------------------------------
    std::vector<std::unique_ptr<ComboNode>> comboNodeList;
    std::vector<std::unique_ptr<ComboNode>> enemyComboNodeList, bossComboNodeList;  // kept empty
    std::vector<std::vector<std::string>> comboList;
    std::vector<std::unique_ptr<Command>> commandList;

    // Chain state --------------------------------------------------------------------------------
    int preNode = 0;  // last move of the running chain; 0: none
    int nowNode = 0;  // node being tried; keeps its value after a refused try
    float animationEndTime = 0, comboInputTime = 0;  // not used by enemies
    std::vector<std::string> inputs;                  // not used by enemies
    int inputIndex = 0;
    float inputTime = 0;
    float inputIntervalTime = 0.2f;

    ComboEvent onComboPlayerAnimation;
    HitColliderEvent onComboCollider;
    CommandEvent onInputKey;
    CancelCommandEvent onCanelCommand;

    RoutineHandle cancelComboRoutine;      // the running reset routine
    RoutineHandle commandOverTimeRoutine;  // never started

    bool isActiveCommand = false, isPossibleInput = true, isInputCommand = false, isSameDirection = true;
    bool isCommandInputTime = true;  // false during a move's first startCommandTime seconds
    bool isComboProcessing = false;
    bool isHit = false;  // a pulse of this chain has landed on the player (set by the owner)
    int runReadyL = 0, runReadyR = 0;
    std::string oldInput, nowInput;
    STATE comboState = STATE::NORMAL;
    STATE playerState = STATE::NORMAL;
    bool isRunComboProcessing = false, isPossibleThrow = false;
    int damageType = DAMAGE1;  // reaction kind of the move in progress
    float inputHorizontal = 0, inputVertical = 0;
    float damage = 0;  // of each landing pulse of the move in progress
    // Hit-box routines started for this enemy, in start order.
    std::vector<RoutineHandle> colliderRoutineList;
    ComboNode* comboNode = nullptr;  // the move in progress; owned by comboNodeList

    // Start-up -----------------------------------------------------------------------------------
    void Init();
    void Init2();
    void AddNode(int node, Ref<Animator> animator, std::string animation, float startTime, float endTime,
                 Ref<Animator> parentAnimator, std::string parentAnimation, Ref<Collider> hitCollider,
                 std::vector<float> colliderActiveTime, int damageType, float damage);
    void MakeComboNode();
    void MakeCombo();
    // Diagnostic: logs the combo's nodes and the missing ones; removes the found ones from `nodes`.
    void CheckNodeExist(std::vector<int>& nodes);
    void MakeCommand();
    void PlaySound();

    // Execution ----------------------------------------------------------------------------------
    // One try of the next move with a skill word ("" = none).
    void ProcessCombo(std::string_view activeCommand);
    void OnCombo(int node, const ComboEvent& onAnimation, const HitColliderEvent& onHit);
    ComboNode* SearchComboNode(int node) const;
    // The reset routine; the animator is not used.
    Routine SetCancelCombo(Ref<Animator> anim, float startTime, float endTime);
    // Ends the chain now; a pending reset routine still runs out.
    void CancelCombo();
    // Stops every hit-box routine started for this enemy (the owner's CancelColliderRoutines).
    void CancelColliderRoutines();

    // Skill numbers on the enemy's own scale.
    static int ConvertToSkillNumber(std::string_view skill);
    static const char* ConvertToSkillName(int skill);  // null outside 1 to 6
    static int CalNodeForSkill(int preNode, int skill) { return preNode * 10 + skill; }
    static int CalSkillForNode(int preNode, int nowNode) { return nowNode - preNode * 10; }
    static std::vector<int> ConvertComboToNumbers(const std::vector<std::string>& combo);
    static std::vector<int> CalNodesForCombo(const std::vector<std::string>& combo);

    static const char* StateName(STATE s);
    // The owner's trace shows its manager through this.
    void Inspect(Inspector& out) const;

private:
    bool ModelIn(std::initializer_list<std::string_view> states) const;
};

}  // namespace game
