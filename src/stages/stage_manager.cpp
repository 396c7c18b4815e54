/*
 * Runs one stage as a loop of spawn, clear and advance, driven by the physics step. The camera
 * reaching a step's spawn x releases a wave or the boss. When the count of live wave enemies falls
 * to zero, the step number moves on, which arms the next spawn and lets the camera catch up. The
 * stage table, indexed by stageNumber and stepNumber, supplies the window, the templates and the
 * wave size, and the spawn, camera and step code share a few one-shot flags. The table and the
 * stage number have to be in place before steps are looked up.
 */
#include "stages/stage_manager.h"

#include <algorithm>
#include <string>

#include "enemies/enemy_ai.h"
#include "game/my_scene_manager.h"
#include "game/save_manager.h"
#include "player/boundary.h"
#include "player/player.h"
#include "stages/stage_table.h"

namespace game {

namespace {

constexpr glm::vec3 CAMERA_START{0.f, 5.f, -10.f};

// Writes the position to the transform and to the Rigidbody, if there is one, so the two agree at
// once. A null object is ignored, so callers may pass an empty reference.
void PlaceObject(GameObject* g, const glm::vec3& world) {
    if (!g) return;
    g->transform().SetPosition(world);
    if (auto* body = g->GetComponent<Rigidbody>()) body->SetPosition(world);
}

}  // namespace

Ref<StageManager> StageManager::instance;

// Searches the scene on first use, so it also works before Start has run. The result is null when
// the scene holds no StageManager, and the next call then searches again.
StageManager* StageManager::s_instance() {
    if (!instance) instance = FindObjectOfType<StageManager>();
    return instance.get();
}

void StageManager::Awake() {
    // The stage table is built before anyone can ask for a step (an Npc or an enemy may start
    // before this component does).
    MakeStage();
}

void StageManager::Start() {
    player = FindWithTag("Player");
    entrance = FindObject("Entrance");
    // subEvent is made with this component; making it again here would drop the handlers of
    // any Npc that started first.
    goSign = Resources::LoadTemplate("Prefabs/GoSign");
    if (!mainCamera) mainCamera = FindObject("Main Camera");
    if (!canvas) canvas = FindObject("Canvas");
    MakeStage();
    MoveCamera(0);
    GetStageNumber();
    // Where the first physics step puts her, so the first drawn frame already shows her there.
    PlaceObject(player.get(), stageNumber == 0 ? glm::vec3(0.f, 0.f, 3.f) : glm::vec3(0.f));
}

// Replaces the whole table, so pointers obtained earlier from CurrentStage or CurrentStep must not
// be kept across this call.
void StageManager::MakeStage() { stage = MakeStageTable(enemy, STAGE_NUMBER); }

// Scene names count from 1 and slots from 0, so "Stage 3" gives slot 2. A scene with another name
// leaves stageNumber as it was.
void StageManager::GetStageNumber() {
    const std::string& scene = SceneManager::GetActiveSceneName();
    for (int i = 0; i < STAGE_NUMBER; ++i) {
        // The whole name is compared, so "Stage 1" does not match "Stage 10".
        if (scene == "Stage " + std::to_string(i + 1)) {
            stageNumber = i;
            break;
        }
    }
}

void StageManager::OnSceneLoaded(std::string_view /*sceneName*/) {
    ResetCameraOffset();
    GetStageNumber();
}

void StageManager::OnDestroy() {
    // Another instance may already be the stored one; its reference must survive the destruction
    // of this object.
    if (instance.get() == this) instance.reset();
}

void StageManager::ResetCameraOffset() {
    cameraOffset = {0.f, 5.f, -10.f};
    cameraOffsetY = 5;
    cameraOffsetZ = -10;
}

const Stage* StageManager::CurrentStage() const {
    if (stageNumber < 0 || stageNumber >= static_cast<int>(stage.size())) return nullptr;
    return &stage[stageNumber];
}

// An empty slot has no steps, so it gives null here even though CurrentStage returns a stage.
// Callers have to test the result.
const Step* StageManager::CurrentStep() const {
    const Stage* s = CurrentStage();
    if (!s || stepNumber < 0 || stepNumber >= static_cast<int>(s->stepList.size())) return nullptr;
    return &s->stepList[stepNumber];
}

Transform* StageManager::CameraTransform() const { return mainCamera ? &mainCamera->transform() : nullptr; }

Boundary StageManager::PlayerBoundary() const {
    if (player)
        if (auto* p = player->GetComponent<Player>()) return p->boundary;
    return {};
}

// Physics step ----------------------------------------------------------------------------------

void StageManager::FixedUpdate() {
    // The play screen creates the player; until she exists there is nothing to place or follow.
    if (!player) player = FindWithTag("Player");
    // Leaving before the tracking below keeps nowStage at -1 until the player exists, so her first
    // physics step still counts as a stage change.
    if (!player) return;

    oldStage = nowStage;
    nowStage = stageNumber;
    oldStep = nowStep;
    nowStep = stepNumber;

    if (oldStage != nowStage) {
        ResetCameraOffset();
        // Slots 0 and 1 get start positions here; in other slots a stage change resets just the
        // camera offset.
        if (stageNumber == 0 || stageNumber == 1) {
            PlaceObject(player.get(), stageNumber == 0 ? glm::vec3(0.f, 0.f, 3.f) : glm::vec3(0.f));
            if (Transform* cam = CameraTransform()) cam->SetPosition(CAMERA_START);
        }
    }

    // The spawn check comes before the camera moves, so it sees the camera x left by the previous
    // physics step.
    CheckSpawnEnemyPosition();
    CheckEvent();
    ProcessCamera();
    MoveCameraOnRemoveEnemy();
    CheckPlayerPositionColumn();
}

void StageManager::CheckSpawnEnemyPosition() {
    const Stage* s = CurrentStage();
    const Step* step = CurrentStep();
    Transform* cam = CameraTransform();
    if (!s || !step || !cam) return;
    // Past the boss step the waves come from the boss's health bands only.
    if (s->bossStep < stepNumber) return;
    const float p = step->enemySpawnPosition;
    const float cx = cam->position().x;
    // The window is half a unit to each side, ends excluded: a spawn x of 20 fires between 19.5
    // and 20.5. The flag is cleared before spawning so that a camera resting there does not spawn
    // again; ChangeStep sets it once more.
    if (cx > p - 0.5f && cx < p + 0.5f && isEnemyRespawn) {
        isEnemyRespawn = false;
        if (stepNumber == s->bossStep) RespawnBoss();
        else RespawnEnemy();
    }
}

void StageManager::CheckEvent() {
    if (!player) return;
    subEvent.CheckPositionStep(stageNumber, stepNumber, player->transform().position().x);
}

// Spawning --------------------------------------------------------------------------------------

void StageManager::RespawnEnemy() {
    const Step* step = CurrentStep();
    if (!step || step->enemy.empty()) return;
    const auto& t = step->enemy;
    const int l = static_cast<int>(t.size());
    const int n = step->enemyNum;

    // Every entry gets one; earlier entries draw a share of the rest, the last takes what is left.
    std::vector<int> count(l, 1);
    // Needs enemyNum to be at least the number of templates. With 3 templates and 8 enemies, given
    // starts at 3; draws of 2, 1 and 1 make the counts 3, 2, 2 and given 7, and the line after the
    // loop adds the missing one to the last entry, giving 3, 2, 3.
    int given = l;
    for (int j = 0; j < l; ++j) {
        const int c = Random::Range(0, n - given);
        count[j] += c;
        given += c;
    }
    count[l - 1] += n - given;

    for (int j = 0; j < l; ++j) {
        for (int k = 0; k < count[j]; ++k) {
            if (!enemyParent || !t[j]) {
                Log::Warning("StageManager: no template for a wave enemy of step " + std::to_string(stepNumber));
                continue;
            }
            // Counted only after the template check. Counting a skipped enemy would keep the total
            // above zero, and the step would not advance.
            ++enemyNumber;
            GameObject* body = Instantiate(*enemyParent, glm::vec3(0.f), glm::vec3(0.f));
            GameObject* model = Instantiate(*t[j], glm::vec3(0.f), glm::vec3(0.f));
            // The model has to be attached before SetEnemyPosition, which moves the body's first
            // child and does nothing for a body without children.
            model->transform().SetParent(&body->transform(), true);
            SetEnemyPosition(body);
        }
    }
}

// The player's bounds are relative to the camera. With the camera at x 10 and bounds of -8 and 8,
// the enemy appears at x 1 or 19, one unit beyond the bound, at a random depth. The child is
// moved, while the body stays at the origin.
void StageManager::SetEnemyPosition(GameObject* e) {
    const int side = Random::Range(0, 2);
    const float depth = Random::Range(1.7f, 6.f);
    if (!e || e->children().empty()) return;
    const Boundary b = PlayerBoundary();
    const float cx = CameraTransform() ? CameraTransform()->position().x : 0.f;
    const float x = cx + (side == 1 ? b.xMax + 1 : b.xMin - 1);
    PlaceObject(e->children().front(), {x, 0.f, depth});
}

// Uses just the first template of the step. The boss is not added to enemyNumber, so it does not
// take part in the wave count.
void StageManager::RespawnBoss() {
    const Step* step = CurrentStep();
    if (!step || step->enemy.empty() || !step->enemy[0] || !enemyParent) {
        Log::Warning("StageManager: no boss template for stage slot " + std::to_string(stageNumber));
        return;
    }
    GameObject* body = Instantiate(*enemyParent, glm::vec3(0.f), glm::vec3(0.f));
    GameObject* model = Instantiate(*step->enemy[0], glm::vec3(0.f), glm::vec3(0.f));
    model->transform().SetParent(&body->transform(), true);
    if (auto* ai = model->GetComponent<EnemyAi>()) ai->kind = EnemyAi::BOSS;
    SetBossPosition(body);
    isBoss = true;
    boss = body;
}

// The boss enters one unit beyond the right bound at a fixed depth, whatever the stage's direction
// of progress. Slots outside 0 to 12 are left unplaced.
void StageManager::SetBossPosition(GameObject* b) {
    if (!b || b->children().empty() || stageNumber < 0 || stageNumber > 12) return;
    const float cx = CameraTransform() ? CameraTransform()->position().x : 0.f;
    PlaceObject(b->children().front(), {cx + PlayerBoundary().xMax + 1, 0.f, 4.f});
}

// Enemies gone ----------------------------------------------------------------------------------

void StageManager::CheckClearEnenmy() {
    // Expects one call for each counted wave enemy that goes, to balance the increment in
    // RespawnEnemy.
    --enemyNumber;
    // The clamp keeps the index inside BOSS_STEP for any stageNumber. This limit is held apart
    // from Stage::bossStep, which CheckSpawnEnemyPosition uses. With a limit of 3, a wave cleared
    // at step 3 advances to step 4, but one cleared at step 4 does not advance.
    const int slot = std::clamp(stageNumber, 0, static_cast<int>(subEvent.BOSS_STEP.size()) - 1);
    if (enemyNumber == 0 && stepNumber <= subEvent.BOSS_STEP[slot]) {
        ChangeStep();
        ShowGoSign();
    }
}

void StageManager::CheckEnemyKind(GameObject* g) {
    if (!g || !g->parent()) return;
    GameObject* group = g->parent();
    // A single remaining child means g is the last of its group, so this has to be called while g
    // is still attached to its parent.
    if (group->name != "ClassEnemy" || group->children().size() != 1) return;
    if (!entrance) entrance = FindObject("Entrance");
    if (!entrance) return;
    if (Transform* exit = entrance->transform().Find("ClassExit")) exit->gameObject().SetActive(true);
}

// Steps and stages ------------------------------------------------------------------------------

void StageManager::ChangeStep() {
    // Arms the next spawn, lets the camera go back as far as the previous step's left edge, and
    // starts the catch-up in MoveCameraOnRemoveEnemy.
    isEnemyRespawn = true;
    isRespawnPosition = false;
    ++stepNumber;
    isRemoveAllEnemy = true;
}

void StageManager::ChangeStage() {
    stepNumber = 0;
    ++stageNumber;
    if (stageNumber == MADE_STAGE_COUNT) {
        // The last stage is cleared: back to the main menu, no twelfth stage is stored.
        if (MySceneManager* scenes = MySceneManager::s_instance()) scenes->LoadMainScene();
        else LoadScene("Main");
        return;
    }
    // The saved value is the slot index, while the scene name in the fallback below adds 1:
    // leaving slot 1 stores 2 and loads "Stage 3".
    if (SaveManager* save = SaveManager::s_instance()) save->SaveStage(stageNumber);
    else PlayerPrefs::SetInt("stage", stageNumber);
    if (MySceneManager* scenes = MySceneManager::s_instance()) scenes->LoadStageScene();
    else LoadScene("Stage " + std::to_string(stageNumber + 1));
}

void StageManager::LoadScene(const std::string& scene) { SceneManager::LoadScene(scene); }

// Camera ----------------------------------------------------------------------------------------

void StageManager::MoveCamera(float pos) {
    const Stage* s = CurrentStage();
    const Step* step = CurrentStep();
    Transform* cam = CameraTransform();
    if (!s || !step || !cam) return;
    // Until the spawn x is reached the player may still walk back over the step just cleared.
    float left = step->leftPosition;
    // With left edges of 0 for the previous step and 10 for this one, a request for x 4 gives 4
    // until isRespawnPosition is set, and 10 from then on.
    if (!isRespawnPosition && stepNumber > 0) left = s->stepList[stepNumber - 1].leftPosition;
    const float right = step->rightPosition;
    glm::vec3 c = cam->position();
    // The right edge is applied last, so it wins if the two edges ever cross.
    c.x = std::min(std::max(pos, left), right);
    cam->SetPosition(c);
    if (player) {
        const float px = player->transform().position().x;
        const float p = step->enemySpawnPosition;
        // This tests the player's x, not the camera's, and runs after the clamp, so the narrower
        // window takes effect from the next call.
        if (px > p - 0.5f && px < p + 0.5f) isRespawnPosition = true;
    }
}

void StageManager::ProcessCamera() {
    if (isSubStage || !player) return;
    Transform* cam = CameraTransform();
    if (!cam) return;
    auto* p = player->GetComponent<Player>();
    const int face = p ? static_cast<int>(p->faceDirection) : 0;
    // Any other facing value, or a missing Player component, gives 0, and then the camera does not
    // follow.
    moveDirection = face == -1 ? -1 : face == 1 ? 1 : 0;
    const glm::vec3 pp = player->transform().position();
    prePosition = pp;

    const Boundary b = PlayerBoundary();
    const glm::vec3 cp = cam->position();
    POSITION zone = MIDDEL;
    bool follow = false;
    // The edge zones begin 3 units inside the player's bounds. The camera follows only while she
    // faces the edge she is near, so turning round inside a zone stops it.
    if (pp.x < cp.x + b.xMin + 3) {
        zone = LEFT;
        follow = moveDirection == -1;
    } else if (pp.x > cp.x + b.xMax - 3) {
        zone = RIGHT;
        follow = moveDirection == 1;
    }
    positionForCamera = zone;
    oldPos = nowPos;
    nowPos = zone;
    // Taking the offset on entering a zone prevents a jump. With the camera at 10 and the player
    // entering at 15.2, the x offset is -5.2; when she reaches 15.7 the camera goes to 10.5.
    if (oldPos != nowPos) cameraOffset = cp - pp;
    cameraMoveState = follow;
    if (follow) MoveCamera(pp.x + cameraOffset.x);
}

// After a cleared step, moves the camera 0.1 per physics step until it is within one unit of the
// player's x. From 10 towards a player standing at 15 that takes about 40 steps, and then the flag
// drops.
void StageManager::MoveCameraOnRemoveEnemy() {
    if (!isRemoveAllEnemy || !player) return;
    Transform* cam = CameraTransform();
    const Stage* s = CurrentStage();
    if (!cam || !s) return;
    const float px = player->transform().position().x;
    glm::vec3 c = cam->position();
    int direction = 0;
    float step = 0;
    if (px > c.x + 1) {
        direction = 1;
        step = 0.1f;
    } else if (px < c.x - 1) {
        direction = -1;
        step = -0.1f;
    } else {
        isRemoveAllEnemy = false;
        return;
    }
    // The flag stays set when she is on the side away from progress, so the catch-up begins once
    // she gets ahead of the camera.
    if (direction != s->goDirection) return;
    c.x += step;
    cam->SetPosition(c);
}

void StageManager::CheckPlayerPositionColumn() {
    Transform* cam = CameraTransform();
    if (!cam || !player) return;
    const float pz = player->transform().position().z;
    glm::vec3 c = cam->position();
    // Depths from 4 to 6.5 leave the height alone, so small moves around one limit do not make the
    // camera bob. Outside them it drifts by 0.1 per step towards 5 or 6; an overshoot such as 4.95
    // is set to the exact limit on the next step.
    if (pz < 4) {
        c.y = c.y > 5 ? c.y - 0.1f : 5.f;
    } else if (pz > 6.5f) {
        c.y = c.y < 6 ? c.y + 0.1f : 6.f;
    } else {
        return;
    }
    cam->SetPosition(c);
}

// "Go" sign -------------------------------------------------------------------------------------

void StageManager::ShowGoSign() {
    if (!goSign) goSign = Resources::LoadTemplate("Prefabs/GoSign");
    if (!canvas) canvas = FindObject("Canvas");
    if (!goSign || !canvas) return;
    GameObject* sign = Instantiate(*goSign);
    sign->transform().SetParent(&canvas->transform(), false);
    // The player reference may still be empty, for example when she is created after Start, so the
    // Player instance serves as fallback.
    Player* p = player ? player->GetComponent<Player>() : Player::s_instance();
    if (p && p->audioSource) p->audioSource->PlayOneShot(p->goSound, 0.1f);
    StartRoutine(GoSign(Ref<GameObject>(sign)));
}

// The reference is taken by value so that the routine owns its copy across the waits. A sign that
// starts active is hidden at seconds 1, 3 and 5, shown again with the sound at 2, 4 and 6, and
// destroyed one second later.
Routine StageManager::GoSign(Ref<GameObject> sign) {
    for (int toggle = 1; toggle <= 6; ++toggle) {
        co_await Seconds(1);
        GameObject* g = sign.get();
        // The sign can disappear during a wait, for instance with its scene, so it is looked up
        // again after each one.
        if (!g) co_return;
        const bool show = !g->activeSelf();
        g->SetActive(show);
        if (show) {
            Player* p = player ? player->GetComponent<Player>() : Player::s_instance();
            if (p && p->audioSource) p->audioSource->PlayOneShot(p->goSound, 0.1f);
        }
    }
    Destroy(sign.get(), 1);
}

// Frame: developer keys -------------------------------------------------------------------------

void StageManager::Update() { DeveloperKeys(); }

void StageManager::DeveloperKeys() {
    if (!Input::developerKeys()) return;
    if (Input::GetKeyDown("u")) {
        if (Transform* cam = CameraTransform()) cam->SetPosition(CAMERA_START);
        PlaceObject(player.get(), glm::vec3(0.f));
    }
    if (Input::GetKeyDown("i")) {
        // Spawned models hang under a body object, so the parent is destroyed to remove both.
        for (GameObject* g : FindGameObjectsWithTag("Enemy"))
            if (g->parent()) Destroy(g->parent());
    }
    if (Input::GetKeyDown("o")) ChangeStage();
    if (Input::GetKeyDown("p"))
        if (MySceneManager* scenes = MySceneManager::s_instance()) scenes->LoadLevel(2);
}

// Maps an operation name to its method and returns false for an unknown name. The strings must
// match the caller's exactly, including the spelling of "CheckClearEnenmy".
bool StageManager::Invoke(std::string_view operation) {
    if (operation == "ChangeStep") ChangeStep();
    else if (operation == "ChangeStage") ChangeStage();
    else if (operation == "ShowGoSign") ShowGoSign();
    else if (operation == "RespawnEnemy") RespawnEnemy();
    else if (operation == "CheckClearEnenmy") CheckClearEnenmy();
    else return false;
    return true;
}

void StageManager::Inspect(Inspector& out) const {
    // Indexed by nowPos, so the order has to follow the POSITION enum.
    static constexpr const char* kPosition[] = {"LEFT", "MIDDEL", "RIGHT"};
    out.Field("stageNumber", stageNumber);
    out.Field("stepNumber", stepNumber);
    out.Field("enemyNumber", enemyNumber);
    out.Field("isEnemyRespawn", isEnemyRespawn);
    out.Field("isRespawnPosition", isRespawnPosition);
    out.Field("isRemoveAllEnemy", isRemoveAllEnemy);
    out.Field("isBoss", isBoss);
    out.Field("boss", boss);
    out.Field("isSubStage", isSubStage);
    out.Field("cameraOffset", cameraOffset);
    out.Field("cameraMoveState", cameraMoveState);
    out.Enum("nowPos", kPosition[nowPos]);
    out.Field("moveDirection", moveDirection);
    Inspector sub;
    sub.Field("isBossMeet", subEvent.isBossMeet);
    out.Raw("subEvent", "{" + sub.Json() + "}");
}

}  // namespace game
