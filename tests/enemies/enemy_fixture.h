#pragma once
// A small enemy for the combo manager: a body object with its controller ("Idle", "Rush") and
// the model named after a kind (attack box first, controller with the resting states and every
// move of the kind's table, an audio source) carrying a Fighter, a stand-in for the enemy
// component that owns the manager and runs its routines. The attack sounds are registered
// under their resource paths, each clip named after its path.
//
//   EnemyStage s("SchoolGirl_2_2(Clone)");
//   s.Try("punch"); s.Frames(1);     // node 1 "Jab" plays
//   s.combo().preNode                // 1
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/engine.h"
#include "enemies/enemy_combo_manager.h"
#include "enemies/enemy_move_table.h"
#include "tests/world.h"

namespace enemy_test {

using namespace engine;

// Every move's clip: it ends before the usual 2 s reset, so the model stands again by then.
inline constexpr float kMoveLength = 0.6f;

class Fighter : public Behaviour<Fighter> {
public:
    static constexpr const char* kTypeName = "Fighter";
    Fighter() = default;
    Fighter(const Fighter& other) : Behaviour<Fighter>(other) {}
    game::EnemyComboManager combo;
    void Start() override {
        combo.mono = this;
        combo.player = &gameObject();
        combo.Init();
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

// Resting states and every animation of the kind's table; a name in `missing` gets a state
// whose clip is named differently (the move stays silent).
inline std::shared_ptr<const AnimatorController> ModelController(const std::string& kind,
                                                                 const std::set<std::string>& missing) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "test enemy model";
    AnimatorLayer layer;
    layer.defaultState = "WAIT00";
    for (const char* rest : {"WAIT00", "walk", "run", "hold", "damage_1"})
        layer.states.push_back(MakeState(rest, rest, 1.f, true));
    std::set<std::string> moves;
    if (const game::EnemyMoveTable* table = game::FindEnemyMoveTable(kind))
        for (const auto& row : table->rows) moves.insert(row.animation);
    for (const auto& move : moves)
        layer.states.push_back(
            MakeState(move, missing.count(move) ? move + " (other take)" : move, kMoveLength, false, "WAIT00"));
    c->layers.push_back(std::move(layer));
    return c;
}

inline std::shared_ptr<const AnimatorController> BodyController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "test enemy body";
    c->parameters = {{"Direction", ParamType::Float, 1}};
    AnimatorLayer layer;
    layer.defaultState = "Idle";
    layer.states.push_back(MakeState("Idle", "Idle", 1.f, true));
    layer.states.push_back(MakeState("Rush", "Rush", kMoveLength, false, "Idle"));
    c->layers.push_back(std::move(layer));
    return c;
}

inline const std::vector<std::string>& AttackSoundPaths() {
    static const std::vector<std::string> paths{
        "Sound/Effect/Attack1",       "Sound/Effect/AttackKnife1", "Sound/Effect/AttackSword1",
        "Sound/Effect/AttackSword2",  "Sound/Effect/AttackSword3",
    };
    return paths;
}

class EnemyStage {
public:
    explicit EnemyStage(const std::string& kind, const std::set<std::string>& missingClips = {}) {
        for (const auto& path : AttackSoundPaths()) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = path;
            clip->lengthSeconds = 0.1f;
            w->resources().AddClip(path, clip);
        }
        body = w.Create("EnemyBody");
        bodyAnimator = body->AddComponent<Animator>(BodyController());
        model = w.Create(kind, body);
        model->tag = "Enemy";
        box = model->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->enabled = false;
        animator = model->AddComponent<Animator>(ModelController(kind, missingClips));
        source = model->AddComponent<AudioSource>();
        fighter = model->AddComponent<Fighter>();
        probe = w.Create("Probe")->AddComponent<BoxProbe>();
        probe->box = box;
        w->FlushAwake();
        w.Step();  // the fighter's first frame builds the tables
        w->audio().TakeRequests();
        w->audio().ClearHistory();
    }

    game::EnemyComboManager& combo() { return fighter->combo; }
    // One decision of the behaviour, between frames.
    void Try(const std::string& skill) { combo().ProcessCombo(skill); }
    void Frames(int n) { w.Step(n); }
    void Seconds(double s) { w.StepSeconds(s); }
    double Time() { return w->clock().time; }
    // Puts the model in a state now and lets it take effect.
    void Stand(const std::string& state) {
        animator->Play(state, 0, 0.f);
        w.Step();
    }

    testing_world::World w{testing_world::World::Options{.content = false}};
    GameObject* body = nullptr;
    GameObject* model = nullptr;
    Animator* bodyAnimator = nullptr;
    Animator* animator = nullptr;
    BoxCollider* box = nullptr;
    AudioSource* source = nullptr;
    Fighter* fighter = nullptr;
    BoxProbe* probe = nullptr;
};

}  // namespace enemy_test
