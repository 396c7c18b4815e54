/*
 * Runs the training room around one practice enemy. Watch waits for the player to appear, then
 * subscribes to her hits and to the combo manager's events, which fill the input log and the hit
 * figures. KeepHealth runs each frame to refill health, replace a dead or missing target and hold
 * back its attacks in the passive modes. The buttons change the kind, mode or health setting;
 * SelectKind and SetMode apply their change to the target at once, and ShowTexts redraws every
 * label from the fields.
 */
#include "training/training_manager.h"

#include <algorithm>
#include <cstdio>

#include "core/move_list.h"
#include "enemies/enemy_ai.h"
#include "game/my_scene_manager.h"
#include "game/play_manager.h"
#include "player/player.h"
#include "stages/npc.h"

namespace game {

namespace {

// Types 3 and 4 share one word; HitText also prints the number, so they can still be told apart.
const char* DamageTypeWord(int type) {
    switch (type) {
        case 1: return "경직";
        case 2: return "다운";
        case 3:
        case 4: return "띄우기";
        default: return "-";
    }
}

const char* TreeWord(const std::string& tree) {
    if (tree == "run") return "달리기 ";
    if (tree == "hold") return "잡기 ";
    return "";
}

// The target dead this long is taken away before its own removal would pay gems: practice
// earns nothing.
constexpr float kRemoveDeadAfter = 1.2f;

}  // namespace

const char* TrainingManager::ModeName(MODE m) {
    switch (m) {
        case MODE::STAND: return "서 있기";
        case MODE::WALK: return "걷기";
        case MODE::GUARD: return "제자리 반격";
        case MODE::ATTACK: return "공격";
    }
    // Reached only for a value outside the four modes, which reads as standing.
    return "서 있기";
}

const std::string& TrainingManager::kindName() const {
    static const std::string none;
    // The modulo keeps the lookup in range even if kindIndex was set beyond the list.
    return kinds.empty() ? none : kinds[static_cast<size_t>(kindIndex) % kinds.size()];
}

void TrainingManager::Start() {
    // A template set beforehand is kept; the resource is only the fallback.
    if (!enemyParentTemplate) enemyParentTemplate = Resources::LoadTemplate("Prefabs/Enemy/EnemyParent");
    SpawnTarget();
    ShowTexts();
}

void TrainingManager::Watch() {
    // Returns early once a player is held, so the handlers below are added once per player and not
    // once per frame.
    if (player_) return;
    GameObject* model = FindWithTag("Player");
    Player* p = model ? model->GetComponent<Player>() : nullptr;
    if (!p) return;
    player_ = p;
    PlaceHeroine();
    // The handlers capture a Ref, not this. If the manager goes away before the player or combo
    // manager does, self.get() gives null and they do nothing.
    Ref<TrainingManager> self(this);
    p->onHitLanded.Add([self](float damage, int type, bool) {
        TrainingManager* t = self.get();
        if (!t) return;
        EnemyAi* ai = t->target_ && !t->target_->children().empty() ? t->target_->children().front()->GetComponent<EnemyAi>() : nullptr;
        // A missing enemy or a defence of 0 or less counts as 1, which avoids dividing by zero.
        const float defence = ai && ai->health.defence > 0 ? ai->health.defence : 1.f;
        const PlayManager* pm = PlayManager::s_instance();
        // With power 1, damage 0.2 and defence 2 this gives 0.1, shown as 10.0%.
        t->hitDamage = (pm ? pm->playerPower : 1.f) * damage / defence;
        t->hitType = type;
        if (Player* her = t->player_.get()) t->hitChain = her->hitCount;
        t->ShowTexts();
    });
    // Looked up only at the moment a player is found, so the ComboManager object has to exist by
    // then for inputs to be logged.
    if (GameObject* o = FindObject("ComboManager")) combo_ = o->GetComponent<ComboManager>();
    if (ComboManager* c = combo_.get()) {
        c->onInputWord.Add([self](const std::string& word) {
            if (TrainingManager* t = self.get()) t->Record(word == CombatConstants::JUMP ? "점프" : InputSymbol(word));
        });
        // Adds the skill to the newest log line, so it relies on onInputWord having recorded the
        // input first. With an empty log, as after a reset, the event is dropped.
        c->onCommandRecognised.Add([self](const std::string& skill, int) {
            TrainingManager* t = self.get();
            if (!t || t->inputs_.empty()) return;
            t->inputs_.back().command = skill;
            t->ShowTexts();
        });
        c->onNodePerformed.Add([self](int node, ComboManager::STATE tree) {
            TrainingManager* t = self.get();
            if (!t || t->inputs_.empty()) return;
            t->inputs_.back().node = node;
            // Stored as text because TreeWord later picks its prefix by these names.
            t->inputs_.back().tree = tree == ComboManager::STATE::RUN ? "run" : tree == ComboManager::STATE::HOLD ? "hold" : "normal";
            t->ShowTexts();
        });
    }
}

void TrainingManager::PlaceHeroine() {
    Player* p = player_.get();
    if (!p) return;
    p->transform().SetPosition(HEROINE_AT);
    // The physics body is moved along with the transform, so the two do not disagree about where
    // she stands.
    if (auto* rb = p->GetComponent<Rigidbody>()) rb->SetPosition(HEROINE_AT);
}

void TrainingManager::Record(std::string symbol) {
    if (symbol.empty()) return;
    // Command, node and tree start empty; the combo events fill them in later if the input leads
    // to a move.
    inputs_.push_back({Time::frameCount(), std::move(symbol), {}, 0, {}});
    while (inputs_.size() > INPUT_LINES) inputs_.pop_front();
    ShowTexts();
}

void TrainingManager::Update() {
    // Comes first so that a player found in this frame is already usable below.
    Watch();
    // The special skill never reaches the command table; it is an input all the same.
    Player* p = player_.get();
    if (p && !p->isTalking) {
        if (Input::GetKeyDown("h") || p->mobileInputString == "h") Record("필살");
    }
    // The back key leaves; the persistent scene manager does it when it is there.
    if (Input::GetKeyDown("escape") && !MySceneManager::s_instance()) SceneManager::LoadScene("Main");
    KeepHealth();
}

void TrainingManager::KeepHealth() {
    // She practises without dying.
    if (Player* p = player_.get(); p && !p->health.isDie && p->health.remainHealth < 1.f)
        p->health.RecoverHealth(1.f - p->health.remainHealth);

    GameObject* body = target_.get();
    // Covers both a target removed below and one whose spawning failed, so a failed spawn is tried
    // again on the next update.
    if (!body) {
        SpawnTarget();
        return;
    }
    GameObject* model = body->children().empty() ? nullptr : body->children().front();
    EnemyAi* ai = model ? model->GetComponent<EnemyAi>() : nullptr;
    if (!ai) return;
    if (ai->health.isDie) {
        // A negative deadFor_ means the target has not been seen dead yet; the first dead frame
        // starts the count from 0.
        if (deadFor_ < 0) deadFor_ = 0;
        deadFor_ += Time::deltaTime();
        if (deadFor_ >= kRemoveDeadAfter) {
            Destroy(body);
            // Cleared at once so that the next KeepHealth spawns a replacement without depending
            // on when Destroy takes effect.
            target_ = nullptr;
        }
        // A dead target must not reach the refill below.
        return;
    }
    // Health is a fraction with 1 as full: at 0.35 it asks for the missing 0.65. With
    // endlessHealth off, the target can be beaten.
    if (endlessHealth && ai->health.remainHealth < 1.f) ai->health.RecoverHealth(1.f - ai->health.remainHealth);
    // Standing and walking, it never gets its turn to strike or shoot.
    if (mode == MODE::STAND || mode == MODE::WALK) {
        // Reset every frame while passive. Switching to GUARD or ATTACK simply stops the reset and
        // lets the enemy's own timers run.
        ai->attackTimer = 1.f;
        ai->attackShotTimer = 1.f;
    }
}

// Builds the target from two templates, an outer body and the chosen model inside it. target_
// refers to the body, and the other methods reach the enemy through the body's first child.
void TrainingManager::SpawnTarget() {
    GameObject* parentTemplate = enemyParentTemplate.get();
    GameObject* modelTemplate = Resources::LoadTemplate("Prefabs/Enemy/Model/" + kindName());
    if (!parentTemplate || !modelTemplate) {
        Log::Warning("training: no template for the target \"" + kindName() + "\"");
        return;
    }
    GameObject* body = Instantiate(*parentTemplate, glm::vec3(0.f), glm::vec3(0.f));
    GameObject* model = Instantiate(*modelTemplate, glm::vec3(0.f), glm::vec3(0.f, 270.f, 0.f));
    model->transform().SetParent(&body->transform(), true);
    // Set after parenting, and on the rigidbody too, so that the model starts exactly at
    // TARGET_AT.
    model->transform().SetPosition(TARGET_AT);
    if (auto* rb = model->GetComponent<Rigidbody>()) rb->SetPosition(TARGET_AT);
    if (auto* ai = model->GetComponent<EnemyAi>()) {
        // A boss fights here from the start, with no meeting talk.
        ai->enabled = true;
        if (ai->IsBossKind()) ai->kind = EnemyAi::BOSS;
        // No gem template, so a defeat here has none to give.
        ai->gem = nullptr;
    }
    if (auto* npc = model->GetComponent<Npc>()) Destroy(npc);
    target_ = body;
    deadFor_ = -1;
    // A new model comes with its template's movement settings, so the current mode has to be
    // applied again.
    ApplyMode();
}

void TrainingManager::ApplyMode() {
    // Striking is held back in KeepHealth, every frame.
    GameObject* body = target_.get();
    GameObject* model = body && !body->children().empty() ? body->children().front() : nullptr;
    if (!model) return;
    auto* ai = model->GetComponent<EnemyAi>();
    // Movement and attack are controlled separately. STAND and GUARD both stay in place and WALK
    // and ATTACK both move; KeepHealth then holds back attacks for STAND and WALK only.
    const bool moves = mode == MODE::WALK || mode == MODE::ATTACK;
    if (ai) {
        // One in enemyMoveNumber stretches stands still: 1 makes every stretch a stand.
        ai->enemyMoveNumber = moves ? 100 : 1;
        // Drops the stretch in progress, so the new setting does not have to wait for it to end.
        ai->moveTimer = 0;
        ai->isMove = false;
    }
}

void TrainingManager::SelectKind(int index) {
    const int n = static_cast<int>(kinds.size());
    if (n == 0) return;
    // In C++ the remainder of a negative number is negative, so n is added before the second
    // modulo: with 5 kinds, -1 becomes 4 and 5 becomes 0.
    kindIndex = ((index % n) + n) % n;
    if (GameObject* body = target_.get()) Destroy(body);
    // Cleared before spawning, so a missing template leaves no reference to the destroyed target.
    target_ = nullptr;
    SpawnTarget();
    ShowTexts();
}

void TrainingManager::SetMode(MODE m) {
    mode = m;
    ApplyMode();
    ShowTexts();
}

void TrainingManager::ButtonKindLeft() { SelectKind(kindIndex - 1); }
void TrainingManager::ButtonKindRight() { SelectKind(kindIndex + 1); }
// Steps through the modes and wraps around; the 4 must change if MODE gains or loses a value.
void TrainingManager::ButtonMode() { SetMode(static_cast<MODE>((static_cast<int>(mode) + 1) % 4)); }

void TrainingManager::ButtonHealth() {
    endlessHealth = !endlessHealth;
    ShowTexts();
}

void TrainingManager::ButtonReset() {
    SelectKind(kindIndex);  // a fresh target with a full bar, where it started
    inputs_.clear();
    hitDamage = 0;
    hitType = 0;
    hitChain = 0;
    if (ComboManager* c = combo_.get()) {
        // Ends any running combo and returns both states to NORMAL, so a run or hold does not
        // carry over into the next attempt.
        c->CancelCombo();
        c->comboState = ComboManager::STATE::NORMAL;
        c->playerState = ComboManager::STATE::NORMAL;
    }
    if (Player* p = player_.get()) {
        PlaceHeroine();
        // Yaw 90 is the opposite of the 270 the target is spawned with.
        p->transform().SetYaw(90.f);
        if (p->animator) p->animator->Play("WAIT00", 0, 0.f);
        if (p->health.remainHealth < 1.f) p->health.RecoverHealth(1.f - p->health.remainHealth);
    }
    // SelectKind already redrew the texts, but before the log and hit figures were cleared, so
    // they are drawn again.
    ShowTexts();
}

void TrainingManager::ButtonBack() { SceneManager::LoadScene("Main"); }

std::string TrainingManager::InputText() const {
    std::string out;
    for (const auto& e : inputs_) {
        char frame[32];
        // Pads the frame number to five digits, so 42 reads #00042; longer numbers are not cut.
        std::snprintf(frame, sizeof frame, "#%05llu  ", static_cast<unsigned long long>(e.frame));
        out += frame + e.symbol;
        if (!e.command.empty()) out += "  ⇒ " + SkillName(e.command);
        // Node 0 means no move was performed. A line with a command but no node is marked as
        // recognised but not carried out, and a line with neither shows only the input.
        if (e.node) out += " · " + std::string(TreeWord(e.tree)) + "노드 " + std::to_string(e.node);
        else if (!e.command.empty()) out += " · 실행 안 됨";
        out += "\n";
    }
    // Removes the newline after the last entry.
    if (!out.empty()) out.pop_back();
    return out;
}

std::string TrainingManager::HitText() const {
    // Type 0 stands for no hit yet, the state at a reset.
    if (hitType == 0) return "피해 -   유형 -   연속 0 히트";
    char damage[32];
    // hitDamage is a fraction of full health: 0.125 prints as 12.5%.
    std::snprintf(damage, sizeof damage, "%.1f%%", hitDamage * 100.f);
    return std::string("피해 ") + damage + "   유형 " + std::to_string(hitType) + " " + DamageTypeWord(hitType) + "   연속 " +
           std::to_string(hitChain) + " 히트";
}

// Redraws everything from the current fields, so callers change state first and call this last. A
// label that is not set is skipped.
void TrainingManager::ShowTexts() {
    const int n = static_cast<int>(kinds.size());
    if (Text* t = textKind.get()) t->text = kindName() + "  (" + std::to_string(kindIndex + 1) + "/" + std::to_string(n) + ")";
    if (Text* t = textMode.get()) t->text = std::string("행동: ") + ModeName(mode);
    if (Text* t = textHealth.get()) t->text = endlessHealth ? "체력: 무한" : "체력: 실전";
    if (Text* t = textInput.get()) t->text = inputs_.empty() ? "입력 기록 (최근 12개)" : InputText();
    if (Text* t = textHit.get()) t->text = HitText();
}

// Maps a button's operation name to its method and returns false for an unknown name, so the
// caller can tell that nothing ran.
bool TrainingManager::Invoke(std::string_view operation) {
    if (operation == "ButtonKindLeft") ButtonKindLeft();
    else if (operation == "ButtonKindRight") ButtonKindRight();
    else if (operation == "ButtonMode") ButtonMode();
    else if (operation == "ButtonHealth") ButtonHealth();
    else if (operation == "ButtonReset") ButtonReset();
    else if (operation == "ButtonBack") ButtonBack();
    else return false;
    return true;
}

void TrainingManager::Inspect(Inspector& out) const {
    out.Field("kindIndex", kindIndex);
    out.Field("kind", kindName());
    out.Field("mode", static_cast<int>(mode));
    out.Field("endlessHealth", endlessHealth);
    out.Field("hitDamage", hitDamage);
    out.Field("hitType", hitType);
    out.Field("hitChain", hitChain);
    out.Field("target", target_);
    out.Field("inputs", static_cast<int>(inputs_.size()));
}

}  // namespace game
