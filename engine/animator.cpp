/*
 * Runs an animator controller's state machines, one current state per layer. Setters and Play only
 * record parameters and requests; Advance then steps each layer in turn: it enters a requested
 * state, moves the clip's time on, applies the clip's displacement to the object, sends its events
 * and takes at most one transition. Layer states hold raw pointers into the active controller, so
 * that controller must outlive a step. Behaviours and event handlers may destroy the animator, so
 * the stepping methods return false once it is gone and their callers must then leave without
 * touching a member.
 */
#include "engine/animator.h"

#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/log.h"
#include "engine/physics.h"

namespace engine {

namespace {

// Clips of zero length would divide by zero; they behave as a very short clip.
float LengthOf(const AnimationClip* clip) { return clip ? std::max(clip->length, 1e-4f) : 1.f; }

// Accumulated displacement at a normalised time; looping clips add one full track per loop.
glm::vec3 MotionAt(const AnimationClip& clip, float normalized) {
    if (clip.motion.Empty()) return glm::vec3(0.f);
    // A finished clip holds its last offset, so it adds no more movement however far its time runs
    // on.
    if (!clip.loop) return clip.motion.Sample(std::clamp(normalized, 0.f, 1.f));
    const float loops = std::floor(std::max(normalized, 0.f));
    // With a full track of 2 units, time 2.25 gives 2 * 2 plus the sample at 0.25, so displacement
    // keeps growing across the loop seam.
    return clip.motion.Sample(1.f) * loops + clip.motion.Sample(std::max(normalized, 0.f) - loops);
}

// Times are in clip lengths and not wrapped: 2.3 is the third pass of a loop. This only opens the
// gate; the conditions are tested separately.
bool ExitTimeReached(const Transition& t, const AnimationClip* clip, float prev, float now) {
    if (!t.hasExitTime) return true;
    const bool loop = clip && clip->loop;
    // Compared with the total time, so an exit time of 1.5 on a looping clip waits for one and a
    // half passes.
    if (!loop || t.exitTime >= 1.f) return now >= t.exitTime;
    // Looping: once per loop, when the fractional part passes the exit time.
    const float whole = std::floor(now);
    // Stays true for the rest of the loop, so a condition that comes true after the exit time can
    // still be met in this pass.
    if (now - whole >= t.exitTime) return true;
    // Catches an exit time skipped by a step over the loop's end. With exit 0.8, a step from 0.75
    // to 1.1 passes since 0.8 > 0.75; from 0.85 it does not, as that point was already behind.
    return whole >= 1.f && whole - 1.f + t.exitTime > prev;
}

void WarnUnknownState(std::string_view state) {
    // Shared by all animators, so a wrong name asked for every frame is logged once per run.
    static std::set<std::string, std::less<>> warned;
    if (warned.count(state)) return;
    warned.emplace(state);
    Log::Warning("Animator: no state \"" + std::string(state) + "\"");
}

// Lets the name queries return a reference that stays valid when there is no state.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

}  // namespace

// Controller asset -------------------------------------------------------------

glm::vec3 MotionTrack::Sample(float t) const {
    if (keys.empty()) return glm::vec3(0.f);
    // Before the first key the track starts from no displacement at time 0.
    if (t <= keys.front().time) {
        const MotionKey& k = keys.front();
        if (k.time <= 0.f) return k.offset;
        // A first key at 0.5 with offset 2 gives 1 at time 0.25.
        return k.offset * (std::max(t, 0.f) / k.time);
    }
    // Keys must be sorted by time: the first key at or after t closes the segment. Two keys at the
    // same time make a jump, with the earlier offset at that instant and the later one just past
    // it.
    for (size_t i = 1; i < keys.size(); ++i) {
        const MotionKey& a = keys[i - 1];
        const MotionKey& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float f = span > 0 ? (t - a.time) / span : 1.f;
            return a.offset + (b.offset - a.offset) * f;
        }
    }
    return keys.back().offset;
}

// The first state of that name wins. The pointer is into the states vector, so it lasts only as
// long as the controller is kept alive and unchanged.
const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
    for (const auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    // Clips count as the same by name, not by pointer: of two different clips with one name only
    // the first met is listed.
    std::set<std::string, std::less<>> seen;
    for (const auto& layer : layers)
        for (const auto& s : layer.states)
            if (s.clip && seen.insert(s.clip->name).second) out.push_back(s.clip);
    return out;
}

// Animator ---------------------------------------------------------------------

// A copy starts fresh from the controller: only the editor-set fields come along.
Animator::Animator(const Animator& o)
    : Behaviour<Animator>(o), controller(o.controller), applyRootMotion(o.applyRootMotion), speed(o.speed) {}

void Animator::Awake() {
    // Does nothing if a setter or Play already initialised this animator, so values given before
    // Awake survive.
    EnsureInit();
    if (auto* e = Engine::CurrentOrNull()) e->RegisterAnimator(*this);
}

void Animator::Inspect(Inspector& /*out*/) const {}

// Builds the run-time state on first use and again whenever the controller differs from the active
// one. A rebuild drops all parameter values and layer progress, so parameters must be set after a
// swap, not before it.
void Animator::EnsureInit() {
    if (initialised_ && active_ == controller) return;
    if (advancing_) return;  // a swap during a step takes effect at the next one
    initialised_ = true;
    active_ = controller;
    params_.clear();
    layers_.clear();
    if (!active_) return;
    for (const auto& p : active_->parameters)
        params_[p.name] = p.type == ParamType::Trigger ? 0.f : p.defaultValue;
    for (const auto& layer : active_->layers) {
        LayerState ls;
        ls.state = layer.FindState(layer.defaultState);
        // An unknown default state name falls back to the layer's first state.
        if (!ls.state && !layer.states.empty()) ls.state = &layer.states.front();
        if (ls.state) {
            // The enter callbacks wait for the first step, so a mere setter or query never runs
            // behaviours.
            ls.enterPending = true;
            ls.inclusiveStart = true;
            if (ls.state->clip) ls.lastMotion = MotionAt(*ls.state->clip, 0.f);
        }
        // Pushed even when the layer has no state, to keep indexes equal to those of the
        // controller's layers.
        layers_.push_back(ls);
    }
}

// Before Awake (or right after the controller was swapped) queries report the default state.
const AnimatorState* Animator::StateOf(int layer) const {
    if (layer < 0) return nullptr;
    // Being const, this cannot initialise; otherwise it works out the same default that EnsureInit
    // would pick.
    if (initialised_ && active_ == controller)
        return static_cast<size_t>(layer) < layers_.size() ? layers_[layer].state : nullptr;
    if (!controller || static_cast<size_t>(layer) >= controller->layers.size()) return nullptr;
    const AnimatorLayer& l = controller->layers[layer];
    if (const AnimatorState* s = l.FindState(l.defaultState)) return s;
    return l.states.empty() ? nullptr : &l.states.front();
}

// Null until the layers match the current controller; the time and fade queries then report 0 and
// full weight.
const Animator::LayerState* Animator::LayerOf(int layer) const {
    if (!initialised_ || active_ != controller || layer < 0 || static_cast<size_t>(layer) >= layers_.size())
        return nullptr;
    return &layers_[layer];
}

// Parameters -------------------------------------------------------------------

void Animator::SetParam(std::string_view name, float v) {
    // Must come first: a later initialisation would put the default back over the new value.
    EnsureInit();
    auto it = params_.find(name);
    // Names the controller does not declare are ignored, and Param reads them as 0.
    if (it != params_.end()) it->second = v;
}

// Does not initialise, so before first use even a parameter with a default reads 0.
float Animator::Param(std::string_view name) const {
    auto it = params_.find(name);
    return it != params_.end() ? it->second : 0.f;
}

void Animator::SetFloat(std::string_view name, float v) { SetParam(name, v); }
void Animator::SetInteger(std::string_view name, int v) { SetParam(name, static_cast<float>(v)); }
void Animator::SetBool(std::string_view name, bool v) { SetParam(name, v ? 1.f : 0.f); }
// Stays set until a transition that names it is taken or it is reset; setting it twice before that
// counts once.
void Animator::SetTrigger(std::string_view name) { SetParam(name, 1.f); }
void Animator::ResetTrigger(std::string_view name) { SetParam(name, 0.f); }
float Animator::GetFloat(std::string_view name) const { return Param(name); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(Param(name))); }
bool Animator::GetBool(std::string_view name) const { return Param(name) != 0.f; }

float Animator::SignOf(const std::string& param) const {
    const float v = Param(param);
    return v > 0 ? 1.f : v < 0 ? -1.f : 0.f;
}

// All conditions must hold. An empty list holds, so a transition with neither conditions nor exit
// time is taken on the first step that reaches it.
bool Animator::ConditionsHold(const std::vector<Condition>& cs) const {
    for (const auto& c : cs) {
        const float v = Param(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0.f; break;
            case ConditionMode::IfNot: ok = v == 0.f; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            case ConditionMode::Equals: ok = v == c.threshold; break;
            case ConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only triggers named by the taken transition; bools and numbers used in its conditions
// keep their values.
void Animator::ConsumeTriggers(const std::vector<Condition>& cs) {
    if (!active_) return;
    for (const auto& c : cs)
        for (const auto& p : active_->parameters)
            if (p.type == ParamType::Trigger && p.name == c.parameter) params_[p.name] = 0.f;
}

// Play -------------------------------------------------------------------------

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0.f, layer, normalizedTime);
}

// Only records the request; the switch happens at the layer's next step, so a handler can call
// this while the layer is being stepped. A second call before then replaces the first.
void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    EnsureInit();
    if (!active_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return;
    const AnimatorState* s = active_->layers[layer].FindState(state);
    if (!s) {
        WarnUnknownState(state);
        return;
    }
    LayerState& ls = layers_[layer];
    ls.pending = s;
    ls.pendingTime = normalizedTime;
    ls.pendingFade = std::max(duration, 0.f);
}

// Switches the layer to a state and runs the exit, then the enter callbacks. Returns false if one
// of them destroyed the animator.
bool Animator::Enter(LayerState& ls, const AnimatorState* s, float normalized, float fade, const Ref<Animator>& self) {
    if (normalized < 0) {
        if (s == ls.state) return true;  // already playing: it goes on
        normalized = 0;
    }
    const AnimatorState* old = ls.state;
    if (old && fade > 0) {
        // One fade at a time: a fade still running is dropped and the new one starts from the
        // state being left.
        ls.fadeFrom = old;
        ls.fadeFromTime = ls.time / LengthOf(old->clip.get());
        ls.fadeElapsed = 0;
        ls.fadeDuration = fade;
    } else {
        ls.fadeFrom = nullptr;
        ls.fadeElapsed = ls.fadeDuration = 0;
    }
    ls.state = s;
    ls.time = normalized * LengthOf(s->clip.get());
    ls.prevNormalized = normalized;
    // Lets an event placed exactly at the start time fire on the next forward step.
    ls.inclusiveStart = true;
    ls.enterPending = false;
    // Measures motion from the new clip's own offset here, so the switch itself does not move the
    // object.
    ls.lastMotion = s->clip ? MotionAt(*s->clip, normalized) : glm::vec3(0.f);
    // The layer already points to the new state, so queries made in OnStateExit report that one,
    // not the state being left.
    if (old)
        for (const auto& b : old->behaviours) {
            if (b) b->OnStateExit(*this);
            if (!self) return false;
        }
    for (const auto& b : s->behaviours) {
        if (b) b->OnStateEnter(*this);
        if (!self) return false;
    }
    return true;
}

// Advance ----------------------------------------------------------------------

void Animator::Advance(float dt) {
    EnsureInit();
    if (!active_) return;
    const Ref<Animator> self(this);
    const auto keep = active_;  // layer states point into it even if `controller` is swapped meanwhile
    // Holds back a rebuild in EnsureInit, which would clear the layers that StepLayer holds
    // references to.
    advancing_ = true;
    for (size_t i = 0; i < layers_.size(); ++i)
        if (!StepLayer(i, dt, self)) return;  // destroyed by a callback: touch nothing
    advancing_ = false;
}

bool Animator::StepLayer(size_t index, float dt, const Ref<Animator>& self) {
    const AnimatorLayer& layer = active_->layers[index];
    LayerState& ls = layers_[index];

    // Runs before a request is taken, so the default state gets its enter callback before any exit
    // callback.
    if (ls.enterPending && ls.state) {
        ls.enterPending = false;
        for (const auto& b : ls.state->behaviours) {
            if (b) b->OnStateEnter(*this);
            if (!self) return false;
        }
    }
    if (ls.pending) {
        const AnimatorState* target = ls.pending;
        // Cleared before Enter so that a Play made in a callback is kept for the next step.
        ls.pending = nullptr;
        if (!Enter(ls, target, ls.pendingTime, ls.pendingFade, self)) return false;
    }
    const AnimatorState* s = ls.state;
    if (!s) return true;
    const AnimationClip* clip = s->clip.get();
    const float length = LengthOf(clip);

    // A negative speed runs time backwards. With dt 0.02 and a clip of 0.5, normal speed moves the
    // normalised time by 0.04.
    const float step = dt * s->speed * speed;
    const float prev = ls.time / length;
    ls.time += step;
    const float now = ls.time / length;
    ls.prevNormalized = prev;

    // Before the events, so handlers see the object where this step has moved it.
    if (clip) ApplyMotion(*clip, ls, now);

    if (ls.fadeFrom) {
        ls.fadeElapsed += std::abs(dt * speed);
        // The state being left plays on at its own speed during the fade, but moves nothing and
        // fires no events.
        ls.fadeFromTime += dt * speed * ls.fadeFrom->speed / LengthOf(ls.fadeFrom->clip.get());
        if (ls.fadeElapsed >= ls.fadeDuration) ls.fadeFrom = nullptr;
    }

    // A paused or backward step fires nothing and leaves the inclusive start for the first forward
    // step.
    if (clip && step > 0) {
        const bool inclusive = ls.inclusiveStart;
        ls.inclusiveStart = false;
        if (!FireEvents(*clip, prev, now, inclusive, self)) return false;
    }

    // At most one transition a step: any-state ones first, then the state's own in order.
    const AnimatorState* target = nullptr;
    const Transition* taken = nullptr;
    for (const auto& t : layer.anyState) {
        const AnimatorState* to = layer.FindState(t.to);
        // Without the flag, an any-state transition cannot restart the state it leads to while its
        // condition stays true. A state's own transition back to itself needs no flag.
        if (!to || (to == s && !t.canTransitionToSelf)) continue;
        if (ExitTimeReached(t, clip, prev, now) && ConditionsHold(t.conditions)) {
            target = to;
            taken = &t;
            break;
        }
    }
    if (!taken)
        for (const auto& t : s->transitions) {
            const AnimatorState* to = layer.FindState(t.to);
            if (!to) continue;
            if (ExitTimeReached(t, clip, prev, now) && ConditionsHold(t.conditions)) {
                target = to;
                taken = &t;
                break;
            }
        }
    if (taken) {
        // Before Enter, so a trigger set by an exit or enter callback is not wiped.
        ConsumeTriggers(taken->conditions);
        if (!Enter(ls, target, 0.f, taken->duration, self)) return false;
    }
    return true;
}

void Animator::ApplyMotion(const AnimationClip& clip, LayerState& ls, float normalized) {
    if (clip.motion.Empty()) return;
    const glm::vec3 at = MotionAt(clip, normalized);
    glm::vec3 delta = at - ls.lastMotion;
    ls.lastMotion = at;
    // Switched off, the track still moves on so switching back on does not jump.
    if (!applyRootMotion) return;
    // Mirrors only x by the parameter's sign; at 0 there is no x movement at all.
    if (!clip.motion.signParameter.empty()) delta.x *= SignOf(clip.motion.signParameter);
    if (delta == glm::vec3(0.f)) return;
    GameObject& g = gameObject();
    // The displacement is added as it stands, not turned by the object's rotation.
    if (auto* body = g.GetComponent<Rigidbody>())
        body->SetPosition(body->position() + delta);
    else
        g.transform().SetPosition(g.transform().position() + delta);
}

// Covers the span after `from` up to and including `to`, so neighbouring steps never send an event
// twice. For a looping clip with an event at 0.1, a step from 0.95 to 1.15 sends it once, at 1.1.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusive, const Ref<Animator>& self) {
    if (clip.events.empty()) return true;
    struct Due {
        float at;
        size_t index;
    };
    std::vector<Due> due;
    const float first = std::floor(std::max(from, 0.f));
    // A non-looping clip passes each event once; a looping one once per loop (bounded for huge steps).
    const float last = clip.loop ? std::min(std::floor(to), first + 1000.f) : 0.f;
    for (float k = clip.loop ? first : 0.f; k <= last; k += 1.f)
        for (size_t i = 0; i < clip.events.size(); ++i) {
            const float at = k + clip.events[i].time;
            if ((at > from || (inclusive && at == from)) && at <= to) due.push_back({at, i});
        }
    // Needed since events may be listed in any order; those at the same time keep the clip's
    // order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    for (const Due& d : due) {
        const ClipEvent& e = clip.events[d.index];
        if (e.argument)
            gameObject().SendMessage(e.operation, *e.argument);
        else
            gameObject().SendMessage(e.operation);
        // The clip is still alive here because Advance holds the controller, but the animator may
        // not be.
        if (!self) return false;
    }
    return true;
}

// Queries ----------------------------------------------------------------------

bool Animator::IsName(std::string_view state, int layer) const {
    // Tests the state in force: after Play it is still the old one until the next step.
    const AnimatorState* s = StateOf(layer);
    return s && s->name == state;
}

const std::string& Animator::CurrentStateName(int layer) const {
    const AnimatorState* s = StateOf(layer);
    return s ? s->name : EmptyName();
}

const std::string& Animator::NextStateName(int layer) const {
    const LayerState* ls = LayerOf(layer);
    if (ls && ls->pending) return ls->pending->name;
    return CurrentStateName(layer);
}

float Animator::NormalizedTime(int layer) const {
    const LayerState* ls = LayerOf(layer);
    // Keeps counting past 1, for finished clips as well as looping ones.
    return ls && ls->state ? ls->time / LengthOf(ls->state->clip.get()) : 0.f;
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    const AnimatorState* s = StateOf(layer);
    return s ? s->clip.get() : nullptr;
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> out;
    // Reads the assigned controller directly, so it works before Awake.
    if (!controller) return out;
    for (const auto& c : controller->Clips()) out.push_back(c->name);
    return out;
}

const AnimationClip* Animator::FadeFromClip(int layer) const {
    const LayerState* ls = LayerOf(layer);
    return ls && ls->fadeFrom ? ls->fadeFrom->clip.get() : nullptr;
}

float Animator::FadeFromTime(int layer) const {
    const LayerState* ls = LayerOf(layer);
    return ls && ls->fadeFrom ? ls->fadeFromTime : 0.f;
}

// The share of the current state: 0.05 into a fade of 0.2 gives 0.25, and 1 means no fade is
// running.
float Animator::FadeWeight(int layer) const {
    const LayerState* ls = LayerOf(layer);
    if (!ls || !ls->fadeFrom || ls->fadeDuration <= 0) return 1.f;
    return std::clamp(ls->fadeElapsed / ls->fadeDuration, 0.f, 1.f);
}

}  // namespace engine
