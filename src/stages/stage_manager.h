#pragma once
// StageManager: runs one stage scene. Finds which stage the scene is, keeps the camera inside
// the current step's window and drags it with the player, spawns each step's wave (and the
// boss) just outside the view, counts the live enemies, advances the step when a wave is wiped
// out with the blinking "Go" sign, and at the end of the stage saves and loads the next one.
//
// Physics step: change tracking, start positions on a stage change, CheckSpawnEnemyPosition,
// CheckEvent, ProcessCamera, MoveCameraOnRemoveEnemy, CheckPlayerPositionColumn.
// Frame: developer keys ("u", "i", "o", "p").
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "stages/stage.h"
#include "stages/sub_event.h"

namespace game {

struct Boundary;

class StageManager : public Behaviour<StageManager> {
public:
    static constexpr const char* kTypeName = "StageManager";

    enum POSITION { LEFT = 0, MIDDEL = 1, RIGHT = 2 };

    // Set in the scene.
    Ref<GameObject> enemyParent;         // enemy body template: every spawned model is wrapped in a copy
    Ref<GameObject> canvas;              // holds the "Go" sign
    std::vector<Ref<GameObject>> enemy;  // enemy templates by slot (at least 55)
    Ref<GameObject> mainCamera;
    bool isSubStage = false;             // true: the camera does not follow the player

    const int STAGE_NUMBER = 15;
    std::vector<Stage> stage;  // STAGE_NUMBER slots; 0..10 filled by MakeStage
    int stageNumber = 0;
    int stepNumber = 0;
    SubEvent subEvent;

    Ref<GameObject> player;    // tagged "Player"
    Ref<GameObject> entrance;  // "Entrance" (holds "ClassExit")
    Ref<GameObject> goSign;    // template "Prefabs/GoSign"
    int enemyNumber = 0;       // wave enemies spawned and not yet destroyed
    bool isEnemyRespawn = true;
    bool isRespawnPosition = false;
    bool isRemoveAllEnemy = false;
    bool isBoss = false;
    Ref<GameObject> boss;      // the boss's body object
    glm::vec3 cameraOffset{0.f, 5.f, -10.f};
    float cameraOffsetY = 5, cameraOffsetZ = -10;
    bool cameraMoveState = false;
    POSITION positionForCamera = MIDDEL, oldPos = MIDDEL, nowPos = MIDDEL;
    int moveDirection = 0;
    glm::vec3 prePosition{0.f};
    int oldStage = -1, nowStage = -1, oldStep = 0, nowStep = 0;

    // The stored instance, else the first StageManager among the loaded scene objects (then stored).
    static StageManager* s_instance();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnSceneLoaded(std::string_view sceneName) override;
    void OnDestroy() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void MakeStage();
    void GetStageNumber();
    void ChangeStep();
    void ChangeStage();
    void CheckSpawnEnemyPosition();
    void CheckEvent();
    void RespawnEnemy();
    void RespawnBoss();
    void SetEnemyPosition(GameObject* e);
    void SetBossPosition(GameObject* b);
    void CheckClearEnenmy();
    void CheckEnemyKind(GameObject* g);
    void MoveCamera(float pos);
    void ProcessCamera();
    void MoveCameraOnRemoveEnemy();
    void CheckPlayerPositionColumn();
    void ShowGoSign();
    Routine GoSign(Ref<GameObject> sign);
    void LoadScene(const std::string& scene);

    // The current stage and step of the table, or null outside it.
    const Stage* CurrentStage() const;
    const Step* CurrentStep() const;

private:
    void DeveloperKeys();
    void ResetCameraOffset();
    // The player's movement bounds (zero when there is no player).
    Boundary PlayerBoundary() const;
    Transform* CameraTransform() const;
    static Ref<StageManager> instance;
};

}  // namespace game
