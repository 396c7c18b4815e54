/*
 * Turns stick axes, key presses and on-screen buttons into walking, facing, jumps and combo keys
 * for the player's model, and sets up the references, clips and health record this needs. Start
 * finds the scene objects first, because GetResources and Init build on that state. Physics steps
 * settle facing and mirroring before Walk moves the body, while frames reduce the on-screen
 * controls to one letter that Jump and UpdateInput both read. The two paths meet in the facing
 * history: Walk updates it, and UpdateInput hands it to the combo manager together with the key.
 */
#include "player/player.h"

#include <algorithm>

#include "combat/combo_manager.h"
#include "fight/food.h"
#include "game/save_manager.h"
#include "player/input_manager.h"

namespace game {

namespace {

// Filled by the search in s_instance; while it is empty, a lookup with a running engine searches
// again.
Ref<Player> s_player;

std::string_view DirectionName(Player::DIRECTION d) { return d == Player::LEFT ? "LEFT" : "RIGHT"; }

std::string_view JumpAttackName(Player::JUMP_ATTACK j) {
    switch (j) {
        case Player::STAND: return "STAND";
        case Player::WALK: return "WALK";
        case Player::RUN: return "RUN";
        default: return "NONE";
    }
}

glm::vec3 Vec(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

}  // namespace

// Without an engine nothing is searched and the stored reference is returned as it is, which can
// be null, so callers must test the result.
Player* Player::s_instance() {
    if (!s_player && Engine::CurrentOrNull()) s_player = FindObjectOfType<Player>();
    return s_player.get();
}

Transform* Player::parentTransform() const { return parentObject ? &parentObject->transform() : nullptr; }

// True when the model's animator is in one of the named states. Without an animator it is false,
// so a true result also tells callers such as Jump that animator can be used.
bool Player::ModelIn(std::initializer_list<std::string_view> states) const {
    if (!animator) return false;
    for (auto s : states)
        if (animator->IsName(s)) return true;
    return false;
}

// Lifecycle -------------------------------------------------------------------------------------

void Player::Start() {
    parentObject = gameObject().parent();
    animator = GetComponent<Animator>();
    rbody = GetComponent<Rigidbody>();
    hittedCollider = GetComponent<CapsuleCollider>();
    hitCollider = GetComponent<BoxCollider>();
    // The parent has an animator of its own: jumps and the death fall play there as well as on the
    // model. Without a parent the reference stays empty, so the code here tests parentAnimator
    // before using it.
    if (parentObject) {
        parentAnimator = parentObject->GetComponent<Animator>();
        parentRigidbody = parentObject->GetComponent<Rigidbody>();
    }
    if (GameObject* bar = FindObject("HorizontalBox")) progressHealthBar = bar->GetComponent<RectTransform>();
    mainCamera = FindObject("Main Camera");
    canvas = FindObject("Canvas");
    comboManager = FindObject("ComboManager");
    wallLeft = FindObject("BlockWallLeft");
    wallRight = FindObject("BlockWallRight");
    if (GameObject* im = FindObject("InputManager")) inputManager = im->GetComponent<InputManager>();
    audioSource = gameObject().AddComponent<AudioSource>();
    // With the camera at x = 10 the side limits lie at x = 5 and x = 15; the depth limits stay at
    // 1.6 and 8 wherever the camera is.
    boundary = Boundary{-5.f, 5.f, 1.6f, 8.f};
    if (comboManager) combo = comboManager->GetComponent<ComboManager>();
    // Must follow the lookups above: Init passes progressHealthBar and animator to the health
    // record and sizes hitCollider.
    GetResources();
    Init();
}

void Player::GetResources() {
    hitEffect = Resources::LoadTemplate("Prefabs/hit-red-3");
    superEffect = Resources::LoadTemplate("Prefabs/Special Effect");
    if (GameObject* punch = Resources::LoadTemplate("Prefabs/Sound/PunchSound"))
        hitSound = punch->GetComponent<AudioSource>();
    damagePopup = Resources::LoadTemplate("Prefabs/UI/DamagePopup");
    hitPopup = Resources::LoadTemplate("Prefabs/UI/HitPopup");
    attackVoice1 = Resources::LoadClip("Sound/Voice/Attack1");
    attackVoice2 = Resources::LoadClip("Sound/Voice/Attack2");
    attackVoice3 = Resources::LoadClip("Sound/Voice/Attack3");
    dieVoice1 = Resources::LoadClip("Sound/Voice/Die1");
    hitVoice1 = Resources::LoadClip("Sound/Voice/Hit1");
    hitVoice2 = Resources::LoadClip("Sound/Voice/Hit2");
    // The pointer tables let one loop fill the numbered members: i = 0 loads
    // "Sound/Effect/Attack1" into attackSound1, i = 3 loads "Sound/Effect/Attack4" into
    // attackSound4. Table order and file numbers must stay in step.
    Clip* attacks[] = {&attackSound1, &attackSound2, &attackSound3, &attackSound4};
    for (int i = 0; i < 4; ++i) *attacks[i] = Resources::LoadClip("Sound/Effect/Attack" + std::to_string(i + 1));
    Clip* hits[] = {&hitSound1, &hitSound2, &hitSound3, &hitSound4,  &hitSound5,  &hitSound6,
                    &hitSound7, &hitSound8, &hitSound9, &hitSound10, &hitSound11, &hitSound12};
    for (int i = 0; i < 12; ++i) *hits[i] = Resources::LoadClip("Sound/Effect/Hit" + std::to_string(i + 1));
    goSound = Resources::LoadClip("Sound/Effect/Go");
}

// Builds a new record from the current health bar and animator references. The callback tests its
// reference to the player before calling PlayerDieEvent, so a death reported once she is gone does
// nothing.
Health Player::MakeHealth() {
    Ref<Player> self(this);
    return Health(100, 1, progressHealthBar.get(), animator.get(), "damage_3", this, [self] {
        if (self) self->PlayerDieEvent();
    });
}

// The gem count is loaded before the label is written, because the text shows myGem. A missing
// save manager, label or collider just skips its own part.
void Player::Init() {
    health = MakeHealth();
    if (SaveManager* save = SaveManager::s_instance()) {
        save->LoadGem();
        if (GameObject* gemText = FindObject("GemText"))
            if (auto* text = gemText->GetComponent<Text>()) text->text = std::to_string(save->myGem);
    }
    if (hitCollider) {
        hitCollider->size = Vec(BOX_COLLIDER_SIZE);
        hitCollider->center = Vec(BOX_COLLIDER_CENTER);
    }
}

// Replaces the old record together with the state it held; the health bar and animator references
// are the ones Start found.
void Player::OnSceneLoaded(std::string_view) { health = MakeHealth(); }

// CheckFaceDirection must run before SetMirror, which reads its result. Walk comes last, so a turn
// made there reaches faceDirection and the mirror flag in the next step.
void Player::FixedUpdate() {
    CheckAnimatin();
    CheckFaceDirection();
    SetMirror();
    ForceCondition();
    Walk();
}

// MobileInput must come before Jump and UpdateInput, which test the letter it sets. CheckTalking
// comes first, so during a talk none of the steps below run.
void Player::Update() {
    if (CheckTalking()) return;
    MobileInput();
    SpecialSkill();
    Jump();
    OnFloat();
    ForceClearHold();
    // During a jump attack no key reaches the combo manager.
    if (isJumpAttack || CheckJumpAttack()) return;
    OnHitted();
    RumbleWhenStruck();
    UpdateInput();
    DeveloperKeys();
}

// Input -----------------------------------------------------------------------------------------

void Player::EndTalk() {
    isTalking = false;
    // Clearing the flag alone would let the closing press act in this same frame; the stored
    // number keeps CheckTalking true until the frame counter moves on.
    talkEndFrame = Time::frameCount();
}

// talkEndFrame starts at UINT64_MAX, so no real frame matches it before the first talk. A talk
// ended in frame 500 still gives true in frame 500 and false in 501. Velocity and blend values are
// cleared because Walk may have left them set.
bool Player::CheckTalking() {
    if (!isTalking && talkEndFrame != Time::frameCount()) return false;
    if (rbody) rbody->velocity = glm::vec3(0.f);
    if (animator) {
        animator->SetFloat("runVertical", 0);
        animator->SetFloat("runHorizontal", 0);
        animator->SetFloat("vertical", 0);
        animator->SetFloat("horizontal", 0);
        animator->Play("WAIT00");
    }
    return true;
}

// The diagonals split the stick into four sectors: h = 0.3, v = 0.9 gives "w", and h = -1, v = 0
// gives "a". An exact diagonal or a centred stick passes none of the strict tests and leaves the
// letter empty.
void Player::MobileInput() {
    oldMobileInput = nowMobileInput;
    float h = Input::GetAxisRaw("MHorizontal");
    float v = Input::GetAxisRaw("MVertical");
    std::string letter;
    if (v > h && v > -h) letter = "w";
    else if (h < v && v < -h) letter = "a";
    else if (v < h && h < -v) letter = "s";
    else if (h > v && h > -v) letter = "d";
    // Buttons override the stick; the later ones win.
    if (Input::GetButtonDown("Punch")) letter = "j";
    if (Input::GetButtonDown("Kick")) letter = "k";
    if (Input::GetButtonDown("Jump")) letter = "l";
    if (Input::GetButtonDown("Special")) letter = "h";
    // Keeps the letter from before the repeat filter. If the filtered one were kept, a held "d"
    // would be reported again every second frame.
    nowMobileInput = letter;
    // A held direction gives its letter once; after a button the held letter differs again.
    mobileInputString = letter != oldMobileInput ? letter : std::string();
}

void Player::UpdateInput() {
    if (ModelIn({"damage_1", "damage_2", "damage_3", "damage_4", "damage_41"})) return;
    if (!combo && comboManager) combo = comboManager->GetComponent<ComboManager>();
    // Stands before the key test, so it also runs in frames without a press; the damage states
    // above skip it.
    if (combo) combo->CheckComboInputTime();

    static constexpr std::string_view kKeys[] = {"up", "down", "left", "right", "w", "a", "s",
                                                 "d",  "j",    "k",    "l",     "joystick button 0",
                                                 "joystick button 1"};
    bool anyKey = std::any_of(std::begin(kKeys), std::end(kKeys), [](std::string_view k) { return Input::GetKeyDown(k); });
    if (!anyKey && mobileInputString.empty()) return;

    if (Input::GetKeyDown("joystick button 0")) Log::Debug("joy 0");
    if (Input::GetKeyDown("joystick button 1")) Log::Debug("joy 1");
    Log::Debug(Input::inputString());
    Log::Debug("모바일 " + mobileInputString);

    // Comes before the isEatFood test, so that a pickup made by this very press can swallow it.
    // The flag is cleared at once, and the next press goes to the combo manager again.
    if (Input::GetKeyDown("j") || Input::GetButtonDown("Punch")) Food::EatWithinReach(gameObject());
    if (isEatFood) {
        isEatFood = false;  // the press that picked up food does not attack
        return;
    }
    // An on-screen letter wins over text typed in the same frame.
    std::string key = mobileInputString.empty() ? Input::inputString() : mobileInputString;
    if (combo) combo->ProcessCombo(key, direction);
}

// Does nothing unless developer keys are switched on. These keys play animator states directly,
// without going through the combo manager.
void Player::DeveloperKeys() {
    if (!animator || !Input::developerKeys()) return;
    if (Input::GetKeyDown("1")) {
        Log::Debug("I Pressed 1");
        animator->Play("WAIT01", 0, 0.f);
    }
    if (Input::GetKeyDown("2")) animator->Play("WAIT02", 0, 0.f);
    if (Input::GetKeyDown("3")) animator->Play("WAIT03", 0, 0.f);
    if (Input::GetKeyDown("4")) animator->Play("WAIT04", 0, 0.f);
    if (Input::GetKeyDown("c")) {
        animator->applyRootMotion = true;
        animator->Play("ScrewKick", 0, 0.f);
    }
    if (Input::GetKeyDown("space")) {
        animator->Play("JUMP00", 0, 0.f);
        if (parentAnimator) parentAnimator->Play("Jump", 0, 0.f);
    }
}

// Movement and facing ---------------------------------------------------------------------------

void Player::Walk() {
    // Both stay 0 outside the three listed states, so during attacks and damage the stick neither
    // moves nor turns her, while the depth clamp and the walls are still updated below.
    float h = 0, v = 0;
    // A dialogue freezes her: the stick must not walk her off while the talk plays "WAIT00".
    if (!isTalking && ModelIn({"WAIT00", "walk", "run"})) {
        h = Input::GetAxisRaw("MHorizontal");
        v = Input::GetAxisRaw("MVertical");
        if (!combo && comboManager) combo = comboManager->GetComponent<ComboManager>();
        // Called before playerState is read, so that a change it makes counts in this step.
        if (combo) combo->StopRunCondition(h);
        bool running = combo && combo->playerState == ComboManager::STATE::RUN;
        if (animator) {
            // One pair of blend values is fed at a time and the other is zeroed, so a change
            // between walking and running leaves no stale value behind.
            if (running && !combo->isRunComboProcessing) {
                animator->SetFloat("vertical", 0);
                animator->SetFloat("horizontal", 0);
                animator->SetFloat("runVertical", v);
                animator->SetFloat("runHorizontal", h);
            } else {
                animator->SetFloat("runVertical", 0);
                animator->SetFloat("runHorizontal", 0);
                animator->SetFloat("vertical", v);
                animator->SetFloat("horizontal", h);
            }
        }
        // Letting go of both axes ends the run. combo cannot be null here, because running is true
        // only with a combo manager.
        if (h == 0 && v == 0 && running) combo->playerState = ComboManager::STATE::NORMAL;
    }
    CheckDirection(h);

    // With a step of 0.02 a full stick gives 100 * 0.02 = 2 units per second sideways and 6 in
    // depth, or 6 and 18 in the "run" state. The step is a factor of the velocity, so changing the
    // physics rate changes her speed.
    float step = Time::fixedDeltaTime();
    glm::vec3 velocity(h * WALK_SPEED * step, 0.f, v * WALK_SPEED * step * 3.f);
    if (ModelIn({"run"})) velocity *= 3.f;
    if (rbody) {
        glm::vec3 p = rbody->position();
        // Clamping the position first keeps zero velocity within the limits worked out below. At z
        // = 7.95 with zMax = 8 and a step of 0.02, depth velocity is capped at 0.05 / 0.02 = 2.5,
        // which ends the step on the bound.
        p.z = std::clamp(p.z, boundary.zMin, boundary.zMax);
        rbody->SetPosition(p);
        // Stop at the depth bounds rather than crossing them for one step after the clamp.
        if (step > 0) velocity.z = std::clamp(velocity.z, (boundary.zMin - p.z) / step, (boundary.zMax - p.z) / step);
        rbody->velocity = velocity;
    }
    // The walls follow the camera, half a unit outside the limits: a camera at x = 10 puts them at
    // 4.5 and 15.5. Without a camera they are centred on x = 0.
    float cx = mainCamera ? mainCamera->transform().position().x : 0.f;
    if (wallLeft) wallLeft->transform().SetPosition({cx + boundary.xMin - 0.5f, 2.f, 4.f});
    if (wallRight) wallRight->transform().SetPosition({cx + boundary.xMax + 0.5f, 2.f, 4.f});
}

namespace {
// Moves the history back one place and leaves d[0] for the caller to overwrite: {1, 0, 0} becomes
// {1, 1, 0}.
void Shift(std::array<int, 3>& d) {
    d[2] = d[1];
    d[1] = d[0];
}
}  // namespace

// A new nonzero value is recorded even when it points the same way, so pressing right again turns
// {1, 0, 0} into {1, 1, 0}, while pressing left gives {-1, 1, 0}. Holding the same value adds
// nothing.
void Player::CheckDirection(float input) {
    oldDirectionInput = nowDirectionInput;
    nowDirectionInput = input;
    if (input != 0) {
        int sign = input < 0 ? -1 : 1;
        transform().SetYaw(sign < 0 ? 270.f : 90.f);
        if (input != oldDirectionInput) {
            Shift(direction);
            direction[0] = sign;
            oldDirection = nowDirection;
            // Taking the new yaw here makes the comparison below find no change, so a turn by the
            // stick is not entered twice.
            nowDirection = transform().yaw();
        }
    }
    // A turn made by other code since the last step (moves, hits, holds) enters the history too.
    oldDirection = nowDirection;
    nowDirection = transform().yaw();
    if (oldDirection != nowDirection) {
        Shift(direction);
        if (nowDirection == 90.f) direction[0] = 1;
        else if (nowDirection == 270.f) direction[0] = -1;
    }
}

// Only yaws of exactly 90 and 270 count; at any other angle the last facing is kept.
void Player::CheckFaceDirection() {
    float yaw = transform().yaw();
    if (yaw == 90.f) faceDirection = RIGHT;
    else if (yaw == 270.f) faceDirection = LEFT;
}

void Player::SetMirror() {
    if (animator) animator->SetBool("isRight", faceDirection != RIGHT);  // true while facing left
}

// Zeroes the count in these states, so punches from an earlier hold do not carry over into the
// next.
void Player::CheckAnimatin() {
    if (combo && ModelIn({"WAIT00", "walk", "run", "damage_1"})) combo->holdPunchCount = 0;
}

// Acts only when she is more than 2 units past a bound, and puts her 1 unit inside it: with the
// camera at x = 0, x = 7.5 becomes 4, and z = 10.5 becomes 7. One rule applies per step, so a
// breach on the other axis waits for the next.
void Player::ForceCondition() {
    if (!mainCamera) return;
    glm::vec3 c = mainCamera->transform().position();
    glm::vec3 p = transform().position();
    // Depth bounds are absolute, so the depth rules put her back inside them, not relative to the camera.
    if (p.x > c.x + boundary.xMax + 2) p.x = c.x + boundary.xMax - 1;
    else if (p.x < c.x + boundary.xMin - 2) p.x = c.x + boundary.xMin + 1;
    else if (p.z > boundary.zMax + 2) p.z = boundary.zMax - 1;
    else if (p.z < boundary.zMin - 2) p.z = boundary.zMin + 1;
    else return;
    transform().SetPosition(p);
}

// Works only from the three listed states, so a second press during the jump does nothing. Being
// back in one of them also clears isJumpAttack, which lets Update pass keys on again.
void Player::Jump() {
    if (!ModelIn({"WAIT00", "walk", "run"})) return;
    isJumpAttack = false;
    if (!Input::GetKeyDown("l") && mobileInputString != "l") return;
    std::string_view state;
    if (animator->IsName("WAIT00")) {
        state = "JumpStand";
    } else if (animator->IsName("walk")) {
        state = "JumpWalk";
        if (parentAnimator) parentAnimator->SetFloat("Direction", static_cast<float>(faceDirection));
    } else {
        // A jump out of a run resets both combo states, so the run does not carry on through the
        // jump.
        if (combo) {
            combo->playerState = ComboManager::STATE::NORMAL;
            combo->comboState = ComboManager::STATE::NORMAL;
        }
        state = "JumpRun";
        if (parentAnimator) parentAnimator->SetFloat("Direction", static_cast<float>(faceDirection));
    }
    // The parent plays the variant that fits the starting state, with Direction already set to 1
    // or -1 for walking and running jumps, while the model plays the same "Jump" for all three.
    if (parentAnimator) parentAnimator->Play(state, 0, 0.f);
    animator->Play("Jump", 0, 0.f);
}

// Damage reactions ------------------------------------------------------------------------------

void Player::PlayerDieEvent() {
    // Reached through the callback that MakeHealth gives to the health record. Direction is set
    // before "Float" starts, so the fall begins with her current facing.
    if (animator) animator->Play("damage_3", 0, 0.f);
    if (parentAnimator) {
        parentAnimator->SetFloat("Direction", static_cast<float>(faceDirection));
        parentAnimator->Play("Float", 0, 0.f);
    }
}

// Offence is in player_offence.cpp and player_skills.cpp, the other reactions in
// player_reactions.cpp.

// Trace -----------------------------------------------------------------------------------------

void Player::Inspect(Inspector& out) const {
    // Nested records are collected in an Inspector of their own and added as one raw JSON object.
    Inspector bounds;
    bounds.Field("xMin", boundary.xMin);
    bounds.Field("xMax", boundary.xMax);
    bounds.Field("zMin", boundary.zMin);
    bounds.Field("zMax", boundary.zMax);
    out.Raw("boundary", "{" + bounds.Json() + "}");
    out.Field("combo", combo);
    out.Field("comboManager", comboManager);
    out.Field("direction", std::vector<int>(direction.begin(), direction.end()));
    out.Enum("faceDirection", DirectionName(faceDirection));
    out.Field("oldDirectionInput", oldDirectionInput);
    out.Field("nowDirectionInput", nowDirectionInput);
    out.Field("oldDirection", oldDirection);
    out.Field("nowDirection", nowDirection);
    out.Enum("jumpAttack", JumpAttackName(jumpAttack));
    out.Field("isJumpAttack", isJumpAttack);
    out.Field("isTalking", isTalking);
    out.Field("isEatFood", isEatFood);
    // Writes an empty letter as null, which keeps "no input" distinct from text in the trace.
    auto letter = [&out](std::string_view name, const std::string& v) {
        if (v.empty()) out.Null(name);
        else out.Field(name, v);
    };
    letter("mobileInputString", mobileInputString);
    letter("oldMobileInput", oldMobileInput);
    letter("nowMobileInput", nowMobileInput);
    Inspector record;
    health.Inspect(record);
    out.Raw("health", "{" + record.Json() + "}");
    out.Field("progressHealthBar", progressHealthBar);
    out.Field("holdTime", holdTime);
    out.Field("isFloat", isFloat);
    out.Field("isSpecial", isSpecial);
    out.Field("isHoldPunchComplete", isHoldPunchComplete);
    out.Field("isSolveHold", isSolveHold);
    out.Field("colliderSize", colliderSize);
    out.Field("hitCount", hitCount);
    out.Field("hitPopupTemp", hitPopupTemp);
    out.Field("animator", animator);
    out.Field("rbody", rbody);
    out.Field("hittedCollider", hittedCollider);
    out.Field("hitCollider", hitCollider);
    out.Field("parentObject", parentObject);
    out.Field("parentAnimator", parentAnimator);
    out.Field("parentRigidbody", parentRigidbody);
    out.Field("mainCamera", mainCamera);
    out.Field("canvas", canvas);
    out.Field("wallLeft", wallLeft);
    out.Field("wallRight", wallRight);
    out.Field("inputManager", inputManager);
}

}  // namespace game
