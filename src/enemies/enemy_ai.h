#pragma once
// EnemyAi: the component on every enemy model. At its first frame it sets the enemy up
// (resources, information panel, health, portrait, combo manager, range boxes); then every
// frame it turns to the player and wanders toward it in straight stretches, takes a melee
// decision while the player's hurt box stays in its melee-range box and, for shooting kinds,
// fires while the player is at range. It also answers being hit, held, thrown and killed, and
// carries the bosses' rules: reinforcements at health bands and a cleared field at death.
//
// It must be the model's first script component: the combo manager's routines run on it.
#include <memory>
#include <string>
#include <string_view>

#include "core/engine.h"
#include "enemies/enemy_combo_manager.h"
#include "fight/health.h"
#include "player/boundary.h"

namespace game {

class ComboManager;
class Player;
class PlayerParent;

class EnemyAi : public Behaviour<EnemyAi> {
public:
    static constexpr const char* kTypeName = "EnemyAi";

    enum STATE { NORMAL = 0, HOLD = 1 };
    enum DIRECTION { LEFT = -1, RIGHT = 1 };
    enum KIND { SMALL = 0, BOSS = 1 };

    using Clip = std::shared_ptr<const AudioClip>;

    EnemyAi();
    // A template's copy starts from the creation defaults with its own combo manager.
    EnemyAi(const EnemyAi& other);

    // Scene parts and resources -------------------------------------------------------------
    Ref<RectTransform> progressHealthBar;
    Ref<RectTransform> portrait;        // not read
    Ref<RectTransform> enemyInfoPanel;  // the template, then its copy under the canvas
    Ref<RectTransform> canvas;
    Ref<GameObject> mainCamera;         // its transform is the camera's
    Ref<GameObject> hitEffect;          // template
    Ref<AudioSource> hitSound;          // loaded; not read
    Ref<GameObject> player;             // the player model
    Ref<GameObject> playerParent;
    Ref<Animator> animator;
    Ref<BoxCollider> hitCollider;       // the attack box
    Ref<GameObject> parentObject;       // the enemy body; parentTransform() is its transform
    Transform* parentTransform() const;
    Ref<GameObject> gem;                // template dropped at destruction
    Ref<RectTransform> portraitPanel, healthPanel;  // not read

    // Movement and decisions -------------------------------------------------------------------
    float moveTimer = 0;
    float attackTimer = 0;
    float attackShotTimer = 0;
    bool isUpDown = false;
    bool isMove = false;
    bool isLeft = false;
    bool isDown = false;
    unsigned char comboStep = 0;    // not read
    unsigned char randomCombo = 1;  // 1 punch, 2 kick
    int direction = 0;              // not read

    Clip attackSound1, attackSound2, attackSound3, attackSound4;
    Clip hitSound1, hitSound2, hitSound3, hitSound4, hitSound5, hitSound6;
    Clip hitSound7, hitSound8, hitSound9, hitSound10, hitSound11, hitSound12;
    Clip attackKnife1, attackSf1;
    Clip attackSword1, attackSword2, attackSword3;
    Clip attackBow1, attackGun1;
    Clip hitGun1, hitKnife1, hitSword1;
    Clip attackMagic1, iori1;
    Clip attackVoice1, attackVoice2, attackVoice3;
    Clip hitVoice1, hitVoice2;
    Clip dieVoice1;
    Clip throwSound1;

    float horizontal = 0, vertical = 0;  // walk blend: ±1 toward the player, 0 standing
    Health health;
    bool isHitted = false;  // not read
    STATE enemyState = NORMAL;
    bool isFloat = false;
    bool isJumpHitted = false;
    KIND kind = SMALL;
    int holdPunchHittedCount = 0;  // not read
    int playerFloatHitted = 0;
    DIRECTION faceDirection = RIGHT;
    bool damage1 = true;
    Ref<GameObject> shotBox;
    Boundary boundary;
    bool nowColliderEnabled = false, oldColliderEnabled = false;
    float hitTime = 0;
    int enemyMoveNumber = 100;
    float enemyAttackTime = 0.4f;
    float enemyAttackShotTime = 3.f;
    std::unique_ptr<EnemyComboManager> combo;

    // Lifecycle ----------------------------------------------------------------------------------
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // The attack box's contacts, every physics step of a contact.
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void OnTriggerStay(Collider& other, Collider& mine) override;
    void OnDestroy() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    // First frame --------------------------------------------------------------------------------
    void GetResources();
    void InstantiateHealthBar();
    void InitHealth();
    void InitBossSpawnEnemy();
    void SelectEnemyPortrait();
    void SetDifficulty();
    void Init();   // nothing calls it
    void Init2();  // nothing calls it

    // Behaviour ------------------------------------------------------------------------------------
    void CheckDirection();
    void MoveApproach();
    void CheckOutOfBoundary();
    void PlayWalkAnimation();
    void MoveExcessive();  // nothing calls it
    void Attack(Collider& other);
    void SetParentDirection();
    void SelectCombo();
    void AttackShot(Collider& other);
    void SelectShotAnimation();
    Routine ShotBulletTime(Ref<GameObject> bullet, float time, float height, float speed);
    void AttackShotTimer();  // nothing calls it
    void Shot() {}
    void Wait() {}
    bool Probability(int numerator, int denominator);

    // Hits, holds, throws, death -------------------------------------------------------------------
    void OnHitted();
    void OnFloat();
    void ForceCondition();
    void PlayPlayerHittedAnimation(Collider& other);
    void FloatPlayer(Collider& other);
    void OnHit(Collider& other);
    void PlayHitEffect(Collider& other);
    void PlayHitSound();
    void OnHitRush();
    Routine DelayAnimation(std::string ani, float time);
    void SelectDamageAnimation(Collider& other);  // nothing calls it
    void CancelCombo();
    void CancelColliderRoutines();
    void OnJumpEnd();
    void ForceSolveHold();
    void OnThrow(float direction, bool isMove);
    void EnemyDieEvent();
    void BossClear();
    Routine RemoveAllEnemy(Ref<GameObject> enemy);
    // The boss's health-band handler: the next reinforcement wave.
    void BossSpawnEnemy();

    bool IsBossKind() const;

private:
    bool ModelIn(std::initializer_list<std::string_view> states) const;
    bool BodyIn(std::string_view state) const;
    // Launched, thrown or falling back down, counting a launch asked for in this very step
    // (its Play takes effect at the next animation step): no move may start then.
    bool IsAirborne() const;
    Animator* BodyAnimator() const;
    AudioSource* Audio() const;
    void PlayOnce(const Clip& clip, float volume);
    Player* PlayerComponent() const;

    Ref<AudioSource> audioSource_;
    EventToken throwToken_ = 0, jumpEndToken_ = 0;
    Ref<ComboManager> throwSource_;
    Ref<PlayerParent> jumpEndSource_;
};

}  // namespace game
