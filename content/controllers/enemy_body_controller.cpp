// The enemy body's controller: the whole enemy's charge, launch and throw, carried by motion
// tracks (root motion) from wherever the body is, signed by "Direction".
#include "content/controllers/controller_build.h"
#include "content/controllers/enemy_controllers.h"

namespace content::controllers {

namespace {

constexpr float kThrowLand = 0.96f;  // normalised time at which a thrown enemy hits the floor
constexpr float kRushCarry = 2.4f;    // a charge of about 2.4 units, as long as the charging moves
constexpr float kRushLength = 0.8f;

float EaseOut(float u) { return 1.f - (1.f - u) * (1.f - u); }

// Along x by `carry` (eased out) and up: to `lift` and staying there, or an arc back down.
engine::MotionTrack Carry(float carry, float lift, bool comesDown, float end = 1.f) {
    engine::MotionTrack track;
    track.signParameter = "Direction";
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float u = static_cast<float>(i) / kSteps;
        const float ease = EaseOut(u);
        const float y = comesDown ? 4.f * lift * u * (1.f - u) : lift * ease;
        track.keys.push_back({u * end, {carry * (comesDown ? u : ease), y, 0.f}});
    }
    if (end < 1.f) track.keys.push_back({1.f, {carry, 0.f, 0.f}});
    return track;
}

engine::AnimatorState Moving(const char* name, float length, engine::MotionTrack motion) {
    auto clip = Clip(name, length);
    clip->motion = std::move(motion);
    return State(clip, {AtEnd("New State")});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeEnemyBodyController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Controllers/Enemy/Body";
    controller->parameters.push_back({"Direction", engine::ParamType::Float, 1});

    engine::AnimatorLayer layer;
    layer.defaultState = "New State";
    auto& states = layer.states;
    states.push_back(State(Clip("New State", 1.f, true)));
    states.push_back(State(Clip("Idle", 1.f, true)));
    states.push_back(Moving("Rush", kRushLength, Carry(kRushCarry, 0.f, false)));
    // Launched: up 1 and back 1.2; the enemy's own code lowers it once the clip is done.
    states.push_back(Moving("Float", 0.6f, Carry(1.2f, 1.f, false)));
    // Thrown over the player's shoulder: an arc of 1.6 that lands, then the end events.
    auto throwClip = Clip("Throw", 0.9f);
    throwClip->motion = Carry(1.6f, 1.1f, true, kThrowLand);
    throwClip->events.push_back({kThrowLand, "LeftEndThrow", std::nullopt});
    throwClip->events.push_back({kThrowLand, "RightEndThrow", std::nullopt});
    states.push_back(State(throwClip, {AtEnd("New State")}));

    controller->layers.push_back(std::move(layer));
    return controller;
}

float RushCarriedAfter(float seconds) {
    const float u = seconds <= 0.f ? 0.f : seconds >= kRushLength ? 1.f : seconds / kRushLength;
    return kRushCarry * EaseOut(u);
}

}  // namespace content::controllers
