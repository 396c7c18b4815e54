#pragma once
// Player: the component of the player's character model. Reads the keyboard and the on-screen
// controls, walks and runs the model within the stage's bounds, keeps it facing left or right
// with the facing history that commands need, starts jumps, freezes during dialogue and feeds
// key presses to the combo manager.
//
// Physics step: CheckAnimatin, CheckFaceDirection, SetMirror, ForceCondition, Walk.
// Frame: CheckTalking, MobileInput, SpecialSkill, Jump, OnFloat, ForceClearHold,
//        (jump attack stops here), OnHitted, UpdateInput, developer keys.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "combat/combo_manager.h"
#include "core/engine.h"
#include "fight/health.h"
#include "player/boundary.h"
#include "player/input_manager.h"

namespace game {

class Player : public Behaviour<Player> {
public:
    static constexpr const char* kTypeName = "Player";

    enum DIRECTION { LEFT = -1, RIGHT = 1 };
    enum JUMP_ATTACK { NONE = 0, STAND = 1, WALK = 2, RUN = 3 };

    static constexpr std::array<float, 3> BOX_COLLIDER_SIZE{0.5f, 1.59f, 0.76f};
    static constexpr std::array<float, 3> BOX_COLLIDER_CENTER{0.f, 0.81f, 0.26f};
    static constexpr float WALK_SPEED = 100.f;

    // The stored instance, else the first Player among the loaded scene objects (then stored).
    static Player* s_instance();

    // Movement and facing ------------------------------------------------------------------
    Boundary boundary;
    Ref<ComboManager> combo;
    Ref<GameObject> comboManager;
    std::array<int, 3> direction{0, 0, 0};  // facing history: [0] now, [1] before the last turn, [2] before that
    DIRECTION faceDirection = RIGHT;
    float oldDirectionInput = 0, nowDirectionInput = 0;
    float oldDirection = 0, nowDirection = 0;  // model yaw at the previous / current physics step
    JUMP_ATTACK jumpAttack = NONE;
    bool isJumpAttack = false;
    bool isTalking = false;
    // Ends a talk: the press that closed it belongs to the talk, so this frame reads no keys.
    void EndTalk();
    bool isEatFood = false;  // the next key press is swallowed (food pickup)
    // On-screen key letters; empty means none.
    std::string mobileInputString;
    std::string oldMobileInput, nowMobileInput;

    // Offence and damage reactions ----------------------------------------------------------
    Health health;
    Ref<RectTransform> progressHealthBar;
    float holdTime = 10.f;
    bool isFloat = false;
    bool isSpecial = false;
    bool isHoldPunchComplete = false;
    bool isSolveHold = false;
    glm::vec3 colliderSize{0.f};
    int hitCount = 0;
    Ref<GameObject> hitPopupTemp;
    // Every landed hit of hers: its damage, its reaction kind, and whether it knocked the enemy
    // down or into the air (the training room's readout listens).
    Event<float, int, bool> onHitLanded;

    // Parts of the model and its parent ------------------------------------------------------
    Ref<Animator> animator;
    Ref<Rigidbody> rbody;
    Ref<CapsuleCollider> hittedCollider;
    Ref<BoxCollider> hitCollider;  // the attack box
    Ref<AudioSource> audioSource;  // added at start-up
    Ref<GameObject> parentObject;
    Transform* parentTransform() const;
    Ref<Animator> parentAnimator;
    Ref<Rigidbody> parentRigidbody;

    // Scene objects found by name -------------------------------------------------------------
    Ref<GameObject> mainCamera;
    Ref<GameObject> canvas;
    Ref<GameObject> wallLeft, wallRight;
    Ref<InputManager> inputManager;

    // Resources --------------------------------------------------------------------------------
    Ref<GameObject> hitEffect, superEffect, damagePopup, hitPopup;  // templates
    Ref<AudioSource> hitSound;  // the audio source of "Prefabs/Sound/PunchSound"
    using Clip = std::shared_ptr<const AudioClip>;
    Clip attackVoice1, attackVoice2, attackVoice3;
    Clip dieVoice1;
    Clip hitVoice1, hitVoice2;
    Clip attackSound1, attackSound2, attackSound3, attackSound4;
    Clip hitSound1, hitSound2, hitSound3, hitSound4, hitSound5, hitSound6;
    Clip hitSound7, hitSound8, hitSound9, hitSound10, hitSound11, hitSound12;
    Clip goSound;

    // Lifecycle ----------------------------------------------------------------------------------
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnSceneLoaded(std::string_view sceneName) override;
    void Inspect(Inspector& out) const override;

    // Operations ---------------------------------------------------------------------------------
    void GetResources();
    void Init();
    bool CheckTalking();  // also true in the frame a talk ended
    uint64_t talkEndFrame = UINT64_MAX;
    void MobileInput();
    void UpdateInput();
    void Walk();
    void CheckDirection(float input);
    void CheckFaceDirection();
    void SetMirror();
    void CheckAnimatin();
    void ForceCondition();
    void Jump();
    void PlayerDieEvent();

    // Offence (player_offence.cpp): the attack box touching an enemy's hurt box.
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void ProcessHit(Collider& other);
    void ProcessJumpHit(Collider& other);
    void OnHit(Collider& other);
    void FloatEnemy(Collider& other);
    void SelectDamageAnimation(Collider& other);
    void HitSpecial(Collider& other);
    void FloatDamage(Collider& other, float damage);
    void PlayHitEffect(Collider& other);
    void PlayHitSound();
    void EnableEnemyHealth(Collider& other);
    void HitPopup();
    Routine HitPoupTime();
    // The special skill and the jump attack (player_skills.cpp).
    void SpecialSkill();
    Routine Special();
    bool CheckJumpAttack();
    // Damage reactions (player_reactions.cpp).
    void OnFloat();
    void ForceClearHold();
    void OnHitted();
    // A short rumble when she is struck, a longer one when she is knocked down.
    void RumbleWhenStruck();

private:
    void DeveloperKeys();
    bool ModelIn(std::initializer_list<std::string_view> states) const;
    Health MakeHealth();
    RoutineHandle hitPoupTime;  // the running hit-counter reset
    bool knockDownHit_ = false;  // the hit being dealt knocks its enemy down
    int struckState_ = 0;        // 0 standing, 1 flinching, 2 knocked down (last frame)
    float struckTime_ = 0;       // the flinch's normalised time last frame
};

}  // namespace game
