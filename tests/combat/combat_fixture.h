#pragma once
// A small stage for the combo manager: the save data, a player body with its controller, the
// model (tag "Player": attack box first, controller, a Player holding the clips and flags, an
// audio source) and the "ComboManager" object. A pad component plays the player's part each
// frame: the input-window check, then the queued key press with the facing history.
//
//   CombatStage s;                 // empty save: only the always-present nodes
//   s.Key("j"); s.Frames(12);      // punch, then 0.2 s
//   s.combo->preNode               // 1
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/combo_manager.h"
#include "core/engine.h"
#include "game/save_manager.h"
#include "player/player.h"
#include "tests/world.h"

namespace combat_test {

using namespace engine;

// Clip length of every move in the fixture: long enough for a follow-up at 0.2 s, short enough
// that the model stands in "WAIT00" again before most windows close.
inline constexpr float kMoveLength = 0.4f;

inline const std::vector<std::string>& MoveClips() {
    static const std::vector<std::string> clips{
        "tavi_punch_1",   "ho_hook_left_A",      "bp_upper_left_A", "punch_21",        "kalchi_punch_1",
        "kalchi_kick_1",  "kalchi_kick_2",       "kalchi_kick_3",   "tavi_kick_2",     "Spinkick",
        "bk_rh_right_A",  "hk_side_left_A",      "hp_straight_right_A", "kalchi_kick_4", "kick_21",
        "kyo_punch_3",    "SAMK",                "bp_hook_right_A", "tavi_hold_kick",  "ryu_skill_1",
        "RISING_P",       "tavi_kick_3",         "tavi_throw",
    };
    return clips;
}

inline AnimatorState MakeState(const std::string& name, const std::string& clipName, float length, bool loop,
                               const char* next = nullptr) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = clipName;
    clip->length = length;
    clip->loop = loop;
    AnimatorState s;
    s.name = name;
    s.clip = clip;
    if (next) {
        Transition back;
        back.to = next;
        back.hasExitTime = true;
        back.exitTime = 1.f;
        back.duration = 0.f;
        s.transitions.push_back(back);
    }
    return s;
}

// The model's controller: resting states, and every move returning to "WAIT00" when it ends
// (hold punches to "hold").
// A name in `missing` gets a state whose clip is named differently (the move stays silent).
inline std::shared_ptr<const AnimatorController> ModelController(const std::set<std::string>& missing) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "test model";
    c->parameters = {{"isHold", ParamType::Bool, 0}};
    AnimatorLayer layer;
    layer.defaultState = "WAIT00";
    for (const char* rest : {"WAIT00", "walk", "run", "hold", "damage_1"})
        layer.states.push_back(MakeState(rest, rest, 1.f, true));
    for (const auto& move : MoveClips()) {
        // Hold punches end back in the hold pose.
        const char* after = move == "bp_hook_right_A" || move == "tavi_hold_kick" ? "hold" : "WAIT00";
        layer.states.push_back(
            MakeState(move, missing.count(move) ? move + " (other take)" : move, kMoveLength, false, after));
    }
    c->layers.push_back(std::move(layer));
    return c;
}

inline std::shared_ptr<const AnimatorController> BodyController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "test body";
    c->parameters = {{"Direction", ParamType::Float, 1}};
    AnimatorLayer layer;
    layer.defaultState = "Idle";
    layer.states.push_back(MakeState("Idle", "Idle", 1.f, true));
    for (const char* body : {"RunPunch", "Waryugen", "KickWing"})
        layer.states.push_back(MakeState(body, body, kMoveLength, false, "Idle"));
    c->layers.push_back(std::move(layer));
    return c;
}

// Plays the player's part: the window check every frame, then at most one queued key.
class Pad : public Behaviour<Pad> {
public:
    static constexpr const char* kTypeName = "Pad";
    Ref<game::ComboManager> combo;
    std::array<int, 3> direction{1, 1, 1};
    std::vector<std::string> keys;
    void Update() override {
        game::ComboManager* c = combo.get();
        if (!c) return;
        c->CheckComboInputTime();
        if (keys.empty()) return;
        std::string key = keys.front();
        keys.erase(keys.begin());
        c->ProcessCombo(key, direction);
    }
};

// Counts the physics steps in which the attack box is on, and how many pulses that made.
class BoxProbe : public Behaviour<BoxProbe> {
public:
    static constexpr const char* kTypeName = "BoxProbe";
    Ref<BoxCollider> box;
    int stepsOn = 0, pulses = 0;
    bool wasOn = false;
    void FixedUpdate() override {
        bool on = box && box->enabled;
        if (on) ++stepsOn;
        if (on && !wasOn) ++pulses;
        wasOn = on;
    }
};

// Bought nodes by kind: Purchases().Normal({12, 121}).Hold({3}).
struct Purchases {
    std::vector<int> normal, run, hold;
    Purchases& Normal(std::vector<int> n) { normal = std::move(n); return *this; }
    Purchases& Run(std::vector<int> n) { run = std::move(n); return *this; }
    Purchases& Hold(std::vector<int> n) { hold = std::move(n); return *this; }
};

class CombatStage {
public:
    // `prepareStore` runs on the fresh store before the save data first reads it.
    explicit CombatStage(const Purchases& bought = {}, const std::set<std::string>& missingClips = {},
                         const std::function<void()>& prepareStore = {}) {
        if (prepareStore) prepareStore();
        GameObject* saveObject = w.Create("SaveManager");
        save = saveObject->AddComponent<game::SaveManager>();
        w->FlushAwake();
        w.Step();  // first-run defaults are written
        for (int n : bought.normal) save->SaveCombo(game::SaveManager::NORMAL, n);
        for (int n : bought.run) save->SaveCombo(game::SaveManager::RUN, n);
        for (int n : bought.hold) save->SaveCombo(game::SaveManager::HOLD, n);

        body = w.Create("PlayerParent");
        bodyAnimator = body->AddComponent<Animator>(BodyController());
        model = w.Create("Player Model", body);
        model->tag = "Player";
        box = model->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->enabled = false;
        animator = model->AddComponent<Animator>(ModelController(missingClips));
        player = model->AddComponent<game::Player>();
        player->enabled = false;  // a holder of clips and flags; the pad plays its part
        source = model->AddComponent<AudioSource>();
        player->audioSource = source;
        player->attackSound4 = Sound("Sound/Effect/Attack4");
        player->attackVoice1 = Sound("Sound/Voice/Attack1");
        player->attackVoice2 = Sound("Sound/Voice/Attack2");
        player->attackVoice3 = Sound("Sound/Voice/Attack3");
        model->transform().SetYaw(90.f);

        combo = w.Create("ComboManager")->AddComponent<game::ComboManager>();
        GameObject* padObject = w.Create("Pad");
        pad = padObject->AddComponent<Pad>();
        pad->combo = combo;
        probe = padObject->AddComponent<BoxProbe>();
        probe->box = box;
        w->FlushAwake();
        w.Step();  // the combo manager builds its trees
        w->audio().TakeRequests();
    }

    // Queues a key press for the next frame and runs that frame.
    void Key(const std::string& key) {
        pad->keys.push_back(key);
        w.Step();
    }
    // Keys one frame apart.
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* k : keys) Key(k);
    }
    void Frames(int n) { w.Step(n); }
    void Seconds(double s) { w.StepSeconds(s); }
    // Puts the model in a state now (as a hold start or a stop would) and lets it take effect.
    void Stand(const std::string& state) {
        animator->Play(state, 0, 0.f);
        w.Step();
    }
    void Face(std::array<int, 3> history, float yaw) {
        pad->direction = history;
        model->transform().SetYaw(yaw);
    }
    void Hold() {
        Stand("hold");
        combo->comboState = combo->playerState = game::ComboManager::STATE::HOLD;
    }
    float yaw() const { return model->transform().yaw(); }
    std::vector<std::string> Log() { return w.TakeLog(); }
    // What the diagnostic lines since the last call say: the candidate node of every recognised
    // command ("이전노드a 현재노드b") and the nodes actually performed ("실행노드 n").
    struct Moves {
        std::vector<int> candidates, performed;
        std::vector<std::string> lines;
    };
    Moves Read() {
        Moves m;
        const std::string candidate = " 현재노드", performed = "실행노드 ";
        for (auto& line : w.TakeLog()) {
            if (line.rfind("이전노드", 0) == 0) m.candidates.push_back(std::stoi(line.substr(line.find(candidate) + candidate.size())));
            if (line.rfind(performed, 0) == 0) m.performed.push_back(std::stoi(line.substr(performed.size())));
            m.lines.push_back(std::move(line));
        }
        return m;
    }
    std::vector<int> Performed() { return Read().performed; }
    std::vector<int> Candidates() { return Read().candidates; }

    testing_world::World w{testing_world::World::Options{.content = false}};
    game::SaveManager* save = nullptr;
    GameObject* body = nullptr;
    GameObject* model = nullptr;
    Animator* bodyAnimator = nullptr;
    Animator* animator = nullptr;
    BoxCollider* box = nullptr;
    game::Player* player = nullptr;
    AudioSource* source = nullptr;
    game::ComboManager* combo = nullptr;
    Pad* pad = nullptr;
    BoxProbe* probe = nullptr;

private:
    static std::shared_ptr<const AudioClip> Sound(const std::string& name) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->lengthSeconds = 0.1f;
        return clip;
    }
};

}  // namespace combat_test
