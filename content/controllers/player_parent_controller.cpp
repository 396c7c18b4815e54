// The player parent's controller: the whole body's jumps, launch and rushes, carried by motion
// tracks (root motion) from wherever the body is.
#include <cmath>

#include "content/controllers/controller_build.h"
#include "content/controllers/player_controllers.h"

namespace content::controllers {

namespace {

constexpr float kLand = 0.95f;  // normalised time at which a jump touches down

// An arc that rises to `height` and is back on the ground at kLand, carrying `carry` along x.
engine::MotionTrack Arc(float height, float carry, bool signed_) {
    engine::MotionTrack track;
    if (signed_) track.signParameter = "Direction";
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        float u = static_cast<float>(i) / kSteps;
        track.keys.push_back({u * kLand, {carry * u, 4.f * height * u * (1.f - u), 0.f}});
    }
    track.keys.push_back({1.f, {carry, 0.f, 0.f}});
    return track;
}

// A move along x (and up) that eases out: fast at first, settling at the end.
engine::MotionTrack Rush(float carry, float lift, bool comesDown) {
    engine::MotionTrack track;
    track.signParameter = "Direction";
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        float u = static_cast<float>(i) / kSteps;
        float ease = 1.f - (1.f - u) * (1.f - u);
        float y = comesDown ? 4.f * lift * u * (1.f - u) : lift * ease;
        track.keys.push_back({u, {carry * ease, y, 0.f}});
    }
    return track;
}

engine::AnimatorState Jump(const char* name, float height, float carry, bool signed_) {
    auto clip = Clip(name, 0.8f);
    clip->motion = Arc(height, carry, signed_);
    clip->events.push_back({kLand, "EndRightJump", std::nullopt});
    clip->events.push_back({kLand, "EndLeftJump", std::nullopt});
    return State(clip, {AtEnd("New State")});
}

engine::AnimatorState Moving(const char* name, float length, engine::MotionTrack motion) {
    auto clip = Clip(name, length);
    clip->motion = std::move(motion);
    return State(clip, {AtEnd("New State")});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakePlayerParentController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Controllers/Player/Parent";
    controller->parameters.push_back({"Direction", engine::ParamType::Float, 1});

    engine::AnimatorLayer layer;
    layer.defaultState = "New State";
    auto& states = layer.states;
    states.push_back(State(Clip("New State", 1.f, true)));
    states.push_back(Jump("JumpStand", 1.3f, 0.f, false));
    states.push_back(Jump("JumpWalk", 1.3f, 1.6f, true));
    states.push_back(Jump("JumpRun", 1.2f, 3.6f, true));
    states.push_back(Jump("Jump", 1.3f, 0.f, false));
    // A launch rises and stays up; the player then sinks back to the ground by code.
    states.push_back(Moving("Float", 0.6f, Rush(1.2f, 1.f, false)));
    states.push_back(Moving("RunPunch", 0.45f, Rush(1.2f, 0.f, false)));
    states.push_back(Moving("Waryugen", 1.1f, Rush(0.5f, 1.4f, true)));
    states.push_back(Moving("KickWing", 1.1f, Rush(1.5f, 0.35f, true)));
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace content::controllers
