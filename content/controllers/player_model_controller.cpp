// The player model's controller: idle, walk, run and hold loops, the jump, every combo move,
// the flinches and the knock-down chain (fall, lie, get up).
#include "content/controllers/player_controllers.h"

#include "content/controllers/controller_build.h"

namespace content::controllers {

namespace {

using engine::AnimatorState;

struct Move {
    const char* name;
    float length;  // seconds; long enough for the move's input window to open before it ends
};

// Combo moves and one-off actions that return to "WAIT00" when done.
constexpr Move kMoves[] = {
    {"tavi_punch_1", 0.35f},       {"ho_hook_left_A", 0.5f},   {"bp_upper_left_A", 0.55f},
    {"punch_21", 0.6f},            {"kalchi_punch_1", 0.65f},  {"kalchi_kick_1", 0.45f},
    {"kalchi_kick_2", 0.5f},       {"kalchi_kick_3", 0.55f},   {"kalchi_kick_4", 0.7f},
    {"tavi_kick_2", 0.7f},         {"Spinkick", 1.2f},         {"bk_rh_right_A", 1.1f},
    {"hk_side_left_A", 0.6f},      {"hp_straight_right_A", 0.5f}, {"kick_21", 0.65f},
    {"kyo_punch_3", 1.2f},         {"SAMK", 0.9f},             {"ryu_skill_1", 2.6f},
    {"RISING_P", 1.1f},            {"tavi_kick_3", 1.1f},      {"tavi_throw", 1.0f},
    {"pick_1", 0.6f},              {"damage_1", 0.4f},         {"damage_2", 0.4f},
    {"WAIT01", 2.0f},              {"WAIT02", 2.0f},           {"WAIT03", 2.0f},
    {"WAIT04", 2.0f},              {"ScrewKick", 1.0f},        {"JUMP00", 0.8f},
    // The jump and the jump kicks last as long as the parent's jump; the landing ends them.
    {"Jump", 0.8f},                {"tavi_jump_kick", 0.8f},   {"JumpKick", 0.9f},
};

// Hold moves go back to holding while the hold lasts.
constexpr Move kHoldMoves[] = {{"bp_hook_right_A", 0.45f}, {"tavi_hold_kick", 0.5f}};

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakePlayerModelController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Controllers/Player/Model";
    for (const char* p : {"horizontal", "vertical", "runHorizontal", "runVertical"})
        controller->parameters.push_back({p, engine::ParamType::Float, 0});
    for (const char* p : {"isRight", "isHold", "isDie"}) controller->parameters.push_back({p, engine::ParamType::Bool, 0});

    engine::AnimatorLayer layer;
    layer.defaultState = "WAIT00";
    auto& states = layer.states;

    // Locomotion: a run wins over a walk; both fall back to standing when the stick rests.
    AnimatorState wait = State(Clip("WAIT00", 1.6f, true));
    AddWhenAnyMoves(wait.transitions, "run", {"runHorizontal", "runVertical"});
    AddWhenAnyMoves(wait.transitions, "walk", {"horizontal", "vertical"});
    states.push_back(wait);

    AnimatorState walk = State(Clip("walk", 0.9f, true));
    AddWhenAnyMoves(walk.transitions, "run", {"runHorizontal", "runVertical"});
    walk.transitions.push_back(WhenAllStill("WAIT00", {"horizontal", "vertical"}));
    states.push_back(walk);

    AnimatorState run = State(Clip("run", 0.6f, true));
    run.transitions.push_back(WhenAllStill("WAIT00", {"runHorizontal", "runVertical", "horizontal", "vertical"}));
    std::vector<engine::Transition> runToWalk;
    AddWhenAnyMoves(runToWalk, "walk", {"horizontal", "vertical"});
    for (auto& t : runToWalk) {
        // Only once the run blend is at rest: running writes the run pair and zeroes the walk pair.
        t.conditions.push_back(Less("runHorizontal", 0.01f));
        t.conditions.push_back(Greater("runHorizontal", -0.01f));
        t.conditions.push_back(Less("runVertical", 0.01f));
        t.conditions.push_back(Greater("runVertical", -0.01f));
        run.transitions.push_back(t);
    }
    states.push_back(run);

    AnimatorState hold = State(Clip("hold", 1.0f, true), {When("WAIT00", {IfNot("isHold")})});
    states.push_back(hold);

    for (const Move& m : kMoves) states.push_back(State(Clip(m.name, m.length), {AtEnd("WAIT00")}));
    for (const Move& m : kHoldMoves)
        states.push_back(State(Clip(m.name, m.length), {AtEnd("hold", {If("isHold")}), AtEnd("WAIT00")}));

    // Knock-down: fall, lie, stay down while dead, get up.
    states.push_back(State(Clip("damage_3", 1.0f), {AtEnd("damage_4")}));
    states.push_back(State(Clip("damage_4", 0.6f), {AtEnd("damage_41")}));
    states.push_back(State(Clip("damage_41", 0.8f), {AtEnd("Headspring", {IfNot("isDie")})}));
    states.push_back(State(Clip("Headspring", 0.7f), {AtEnd("WAIT00")}));

    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace content::controllers
