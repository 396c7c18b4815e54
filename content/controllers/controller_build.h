#pragma once
// Small helpers for building animation controllers in code.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/looks/looks.h"
#include "engine/animator.h"

namespace content::controllers {

// A clip whose pose track comes from the looks library under the same name.
inline std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->pose = looks::PoseFor(name);
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
}

inline engine::Condition Greater(std::string parameter, float threshold) {
    return {std::move(parameter), engine::ConditionMode::Greater, threshold};
}
inline engine::Condition Less(std::string parameter, float threshold) {
    return {std::move(parameter), engine::ConditionMode::Less, threshold};
}
inline engine::Condition If(std::string parameter) { return {std::move(parameter), engine::ConditionMode::If, 0}; }
inline engine::Condition IfNot(std::string parameter) { return {std::move(parameter), engine::ConditionMode::IfNot, 0}; }

// A transition taken when the clip has played to its end (exit time 1), with optional conditions.
inline engine::Transition AtEnd(std::string to, std::vector<engine::Condition> conditions = {}, float duration = 0.1f) {
    engine::Transition t;
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.hasExitTime = true;
    t.exitTime = 1.f;
    t.duration = duration;
    return t;
}

inline engine::Transition When(std::string to, std::vector<engine::Condition> conditions, float duration = 0.1f) {
    engine::Transition t;
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// Transitions to `to` when |parameter| > threshold for any of the parameters (one transition each way).
inline void AddWhenAnyMoves(std::vector<engine::Transition>& out, const std::string& to,
                            std::initializer_list<const char*> parameters, float threshold = 0.01f) {
    for (const char* p : parameters) {
        out.push_back(When(to, {Greater(p, threshold)}));
        out.push_back(When(to, {Less(p, -threshold)}));
    }
}

// The transition to `to` when every parameter is within ±threshold.
inline engine::Transition WhenAllStill(const std::string& to, std::initializer_list<const char*> parameters,
                                       float threshold = 0.01f) {
    std::vector<engine::Condition> conditions;
    for (const char* p : parameters) {
        conditions.push_back(Less(p, threshold));
        conditions.push_back(Greater(p, -threshold));
    }
    return When(to, std::move(conditions));
}

inline engine::AnimatorState State(std::shared_ptr<const engine::AnimationClip> clip, std::vector<engine::Transition> transitions = {}) {
    engine::AnimatorState s;
    s.name = clip->name;
    s.clip = std::move(clip);
    s.transitions = std::move(transitions);
    return s;
}

}  // namespace content::controllers
