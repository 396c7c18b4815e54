#pragma once
// Animation controllers.
//
//   AnimationClip        name, length, loop, events at normalised times, pose track, motion track
//   AnimatorController   the asset: parameters, layers, states, transitions (shared by copies)
//   Animator             the component: current state per layer, parameters, Play/CrossFade
//
// As in the host engine the game was designed for, Play takes effect at the next animation
// step: until then queries report the state before it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/look.h"
#include "engine/object.h"

namespace engine {

class Animator;

struct ClipEvent {
    float time = 0;             // normalised 0..1
    std::string operation;      // named operation called on the animator's object
    std::optional<float> argument;
};

// Root motion: displacement of the object over the clip, sampled at normalised times.
struct MotionKey {
    float time = 0;
    glm::vec3 offset{0.f};  // accumulated displacement from the clip start (x world-signed by signParameter)
};
struct MotionTrack {
    std::vector<MotionKey> keys;
    std::string signParameter;  // float parameter whose sign flips x ("Direction"); empty = none
    bool Empty() const { return keys.empty(); }
    glm::vec3 Sample(float normalizedTime) const;
};

struct AnimationClip {
    std::string name;
    float length = 1.f;  // seconds
    bool loop = false;
    std::vector<ClipEvent> events;
    PoseTrack pose;
    MotionTrack motion;
};

enum class ParamType { Float, Int, Bool, Trigger };
struct ParameterDef {
    std::string name;
    ParamType type = ParamType::Float;
    float defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct Transition {
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.f;               // normalised time at which it may be taken
    float duration = 0.1f;              // cross-fade seconds (visual blend only)
    bool canTransitionToSelf = false;   // any-state transitions only
};

// Enter/exit callbacks of a state (e.g. switching root motion off while it plays).
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.f;
    std::vector<Transition> transitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<Transition> anyState;
    const AnimatorState* FindState(std::string_view name) const;
};

struct AnimatorController {
    std::string name;
    std::vector<ParameterDef> parameters;
    std::vector<AnimatorLayer> layers;
    // Every clip of every state, each name once.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
};

class Animator : public Behaviour<Animator> {
public:
    static constexpr const char* kTypeName = "Animator";
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}
    Animator(const Animator& o);

    std::shared_ptr<const AnimatorController> controller;
    bool applyRootMotion = true;
    float speed = 1.f;

    // Plays a state. normalizedTime < 0: start it from its beginning unless it is already
    // the current state (which then goes on); >= 0: jump to that time (0 always restarts).
    void Play(std::string_view state, int layer = 0, float normalizedTime = -1.f);
    void CrossFade(std::string_view state, float duration, int layer = 0, float normalizedTime = -1.f);

    void SetFloat(std::string_view name, float v);
    void SetInteger(std::string_view name, int v);
    void SetBool(std::string_view name, bool v);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Current state of a layer (the state before a pending Play).
    bool IsName(std::string_view state, int layer = 0) const;
    const std::string& CurrentStateName(int layer = 0) const;
    // The state a Play made since the last animation step will enter; the current one if none.
    const std::string& NextStateName(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;  // grows past 1 for looping clips (1.5 = halfway, 2nd loop)
    const AnimationClip* CurrentClip(int layer = 0) const;
    std::vector<std::string> ClipNames() const;

    // For the renderer: the state faded from and the blend weight of the current state (1 = done).
    const AnimationClip* FadeFromClip(int layer = 0) const;
    float FadeFromTime(int layer = 0) const;
    float FadeWeight(int layer = 0) const;

    // Advances one animation step (frame order step 5). Called by the world.
    void Advance(float dt);

    void Awake() override;
    void Inspect(Inspector& out) const override;

private:
    struct LayerState {
        const AnimatorState* state = nullptr;
        float time = 0;        // seconds into the state (scaled by state speed)
        float prevNormalized = 0;
        const AnimatorState* fadeFrom = nullptr;
        float fadeFromTime = 0;
        float fadeElapsed = 0, fadeDuration = 0;
        glm::vec3 lastMotion{0.f};
        // A Play waiting for the next animation step.
        const AnimatorState* pending = nullptr;
        float pendingTime = -1.f;
        float pendingFade = 0;
        bool enterPending = false;    // the default state's enter behaviours run at the first step
        bool inclusiveStart = false;  // events exactly at the entry time fire on the next step
    };
    void EnsureInit();
    bool StepLayer(size_t index, float dt, const Ref<Animator>& self);
    // Returns false when the animator went away during a callback.
    bool Enter(LayerState& ls, const AnimatorState* s, float normalized, float fade, const Ref<Animator>& self);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool inclusive, const Ref<Animator>& self);
    void ApplyMotion(const AnimationClip& clip, LayerState& ls, float normalized);
    bool ConditionsHold(const std::vector<Condition>& cs) const;
    void ConsumeTriggers(const std::vector<Condition>& cs);
    float SignOf(const std::string& param) const;
    const AnimatorState* StateOf(int layer) const;
    const LayerState* LayerOf(int layer) const;
    void SetParam(std::string_view name, float v);
    float Param(std::string_view name) const;

    std::map<std::string, float, std::less<>> params_;
    std::vector<LayerState> layers_;
    bool initialised_ = false;
    // The controller the layer states point into (kept alive while they do).
    std::shared_ptr<const AnimatorController> active_;
    bool advancing_ = false;
};

}  // namespace engine
