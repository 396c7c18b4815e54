// Performing a node: gates, lookup, turning, animation, pulses, sounds, the input window,
// cancels, punches in a hold and the throw.
#include "combat/combo_manager.h"
#include "core/number_text.h"
#include "player/player.h"

namespace game {

void ComboManager::PerformNode(const std::string& command) {
    if (nowNode <= 10) {
        // A new chain cannot start in the middle of another animation.
        if (!ModelIn({"WAIT00", "walk", "run", "hold"})) return;
        if (playerState == STATE::NORMAL) comboState = STATE::NORMAL;
    } else if (nowNode <= 100) {
        if (!isHit) return;  // the second move needs the first to have landed
    }

    isComboProcessing = true;
    // A failed search keeps the move last performed (and its window), so preNode stays and
    // the next press tries again from there.
    ComboNode* found = SearchComboNode(nowNode);
    if (!found) return;
    comboNode = found;

    ChangeDirection();
    preNode = nowNode;
    // The body stops running; the follow-up is still looked up in the run tree.
    if (playerState == STATE::RUN) playerState = STATE::NORMAL;
    ProcessAnimation(nowNode);
    PunchInHold(command);
}

ComboNode* ComboManager::SearchComboNode(int node) const {
    const auto& tree = comboState == STATE::HOLD  ? comboNodeListHold
                       : comboState == STATE::RUN ? comboNodeListRun
                                                  : comboNodeList;
    for (const auto& n : tree)
        if (n->node == node) return n.get();
    return nullptr;
}

void ComboManager::ChangeDirection() {
    if (isSameDirection) return;
    Transform* t = playerTransform();
    if (!t) return;
    float yaw = t->yaw();
    if (yaw == 90.f) t->SetYaw(yaw + 180.f);
    else if (yaw == 270.f) t->SetYaw(yaw - 180.f);
}

void ComboManager::ProcessAnimation(int node) {
    onNodePerformed.Invoke(node, comboState);
    if (comboState == STATE::HOLD) {
        OnCombo(node, onComboPlayerAnimationHold, onComboColliderHold);
        PlaySoundHold(node);
    } else if (comboState == STATE::RUN) {
        OnCombo(node, onComboPlayerAnimationRun, onComboColliderRun);
        isRunComboProcessing = true;
    } else {
        OnCombo(node, onComboPlayerAnimation, onComboCollider);
        PlaySoundNormal(node);
    }
    Log::Debug("실행노드 " + NumberText(node));
}

void ComboManager::OnCombo(int node, const ComboEvent& onAnimation, const HitColliderEvent& onHit) {
    onAnimation.Invoke(node);
    if (comboNode) {
        damageType = static_cast<DAMAGE_TYPE>(comboNode->damageType);
        damage = comboNode->damage;
    }
    // Only the matching node's routine pulses; the others end at once.
    std::erase_if(pulseRoutines, [](RoutineHandle h) { return !Engine::Current().routines().IsRunning(h); });
    nowComboCollider.clear();
    for (const auto& handler : onHit) {
        RoutineHandle h = StartRoutine(handler(node));
        if (!h) continue;
        nowComboCollider.push_back(h);
        if (Engine::Current().routines().IsRunning(h)) pulseRoutines.push_back(h);
    }
    isCancelComboStart = true;
    comboStartTimer = 0;
    comboEndTimer = 0;
}

namespace {

void PlayOnModel(Player* p, GameObject* model, const std::shared_ptr<const AudioClip>& clip, float volume) {
    if (!clip) return;
    AudioSource* source = p ? p->audioSource.get() : nullptr;
    if (!source && model) source = model->GetComponent<AudioSource>();
    if (source) source->PlayOneShot(clip, volume);
}

}  // namespace

void ComboManager::PlaySoundNormal(int node) {
    Player* p = playerScript.get();
    if (!p) return;
    if (node == 1 || node == 2) PlayOnModel(p, player.get(), p->attackSound4, 0.1f);
    else if (node == 1111 || node == 2222) PlayOnModel(p, player.get(), p->attackVoice1, 0.05f);
}

void ComboManager::PlaySoundHold(int node) {
    Player* p = playerScript.get();
    if (!p) return;
    if (node == 31 || node == 32) PlayOnModel(p, player.get(), p->attackVoice2, 0.05f);
    else if (node == 3) PlayOnModel(p, player.get(), p->attackVoice3, 0.05f);
}

void ComboManager::CheckComboInputTime() {
    if (!comboNode) {
        CancelCombo();
        isCommandInputTime = true;
        return;
    }
    if (!isCancelComboStart) return;
    float dt = Time::deltaTime();
    comboStartTimer += dt;
    comboEndTimer += dt;
    isCommandInputTime = comboStartTimer >= comboNode->startCommandTime;
    if (comboEndTimer > comboNode->startCommandTime + comboNode->endCommandTime) {
        Log::Debug("콤보 종료");
        CancelCombo();
        if (!isHoldPunching) {
            comboState = STATE::NORMAL;
            playerState = STATE::NORMAL;
        }
    }
}

void ComboManager::CancelCombo() {
    preNode = 0;
    nowNode = 0;
    isHit = false;
    isComboProcessing = false;
    isCancelComboStart = false;
    isRunComboProcessing = false;
}

// Stops the attack-box pulses still in flight, this move's and any earlier move's whose long
// schedule outlasts it. The command time-out and the run-tap reset go on: stopping them too
// would let a command prepared before the hit finish later, or a lone tap start a run.
void ComboManager::CancelHitCollider() {
    if (nowComboCollider.empty()) return;
    for (RoutineHandle h : pulseRoutines) StopRoutine(h);
    pulseRoutines.clear();
}

void ComboManager::PunchInHold(const std::string& command) {
    if (playerState != STATE::HOLD) return;
    Player* p = playerScript.get();
    if (command == PUNCH || command == KICK) {
        isHoldPunching = true;
        ++holdPunchCount;
        if (holdPunchCount > 3 && p) p->isHoldPunchComplete = true;
    } else {
        // The special move leaves the hold; its follow-ups are still looked up in the hold tree.
        if (p) p->isSolveHold = true;
        playerState = STATE::NORMAL;
    }
}

void ComboManager::CompleteHoldPunch() {
    holdPunchCount = 0;
    comboState = STATE::NORMAL;
    playerState = STATE::NORMAL;
    if (Animator* a = playerAnimator.get()) a->SetBool("isHold", false);
    isHoldPunching = false;
}

bool ComboManager::CheckThrowInHold(const std::string& command) {
    if (playerState != STATE::HOLD || command != PUNCH || preNode != 0) return false;
    Transform* t = playerTransform();
    bool facesRight = t && t->yaw() == 90.f;
    float targetYaw;
    if (inputDirection > 0) {
        onThrow.Invoke(1.f, facesRight);
        targetYaw = 90.f;
    } else if (inputDirection < 0) {
        onThrow.Invoke(-1.f, !facesRight);
        targetYaw = 270.f;
    } else {
        return false;  // stick neutral: an ordinary hold punch
    }
    if (t) t->SetYaw(targetYaw);
    if (Animator* a = playerAnimator.get()) a->Play("tavi_throw");
    playerState = STATE::NORMAL;
    comboState = STATE::NORMAL;
    CancelCombo();
    onCanelCommand.Invoke();
    return true;
}

Routine ComboManager::SetCancelCombo(Ref<Animator> /*anim*/, float startTime, float endTime) {
    isCommandInputTime = false;
    Log::Debug("입력 가능 시작:" + NumberText(startTime) + " 입력 종료:" + NumberText(endTime));
    co_await Seconds(startTime);
    isCommandInputTime = true;
    co_await Seconds(endTime - startTime);
    Log::Debug("캔슬" + NumberText(endTime));
    CancelCombo();
    comboState = STATE::NORMAL;
}

}  // namespace game
