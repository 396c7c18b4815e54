// The enemy model's controller. One controller serves every kind: it holds the union of the
// kinds' move and shot states, so any kind's combo rows find their state and clip by name.
#include "content/controllers/controller_build.h"
#include "content/controllers/enemy_controllers.h"

namespace content::controllers {

namespace {

using engine::AnimatorState;

struct Move {
    const char* name;
    float length;  // seconds; every move ends well inside its row's two-second reset
};

// Move-row states of every kind, then the shot states; each returns to "WAIT00" when done.
constexpr Move kMoves[] = {
    // strikes
    {"Jab", 0.4f},                  {"Spinkick", 1.1f},           {"kyo_punch_1", 0.45f},
    {"kyo_punch_2", 0.5f},          {"kyo_punch_3", 1.0f},        {"kyo_kick_1", 0.5f},
    {"kyo_kick_2", 0.55f},          {"kyo_kick_3", 0.7f},         {"kyo_skill_1", 1.0f},
    {"kick_20", 0.7f},              {"kick_22", 0.6f},            {"punch_20", 0.55f},
    {"punch_22", 0.65f},            {"special_20", 1.0f},         {"special_21", 1.0f},
    {"ScrewKick", 1.0f},            {"Hikick", 0.65f},            {"Kick_11", 0.6f},
    {"hp_straight_left_Tiramis", 0.5f}, {"hp_straight_right_A", 0.5f}, {"hp_upper_right_A", 0.55f},
    {"bp_upper_left_A", 0.55f},     {"ho_hook_left_A", 0.5f},     {"bk_push_left_A", 0.55f},
    {"hk_rh_right_A", 0.6f},        {"lk_rh_right_A", 0.55f},
    // weapons and creatures
    {"Attack", 0.8f},               {"Attack01", 0.75f},          {"Attack02", 0.8f},
    {"Attack1", 0.6f},              {"Attack2", 0.6f},            {"Attack(1)", 0.8f},
    {"Attack(3)", 0.8f},            {"Attack(4)", 0.8f},          {"Attack(6)", 0.9f},
    {"2HAttack", 0.9f},             {"atack01", 0.8f},            {"Atk3_wing", 0.7f},
    {"attackWitch", 0.9f},          {"Knife_1", 0.5f},            {"Knife_2", 0.45f},
    {"kobold_soldier_skill_attack01_006", 0.7f}, {"kobold_soldier_skill_attack03_007", 0.7f},
    {"ElfMage_Attack1", 0.8f},      {"ElfMage_Attack4", 0.9f},
    // charges: the body's "Rush" carries the enemy while these play
    {"Run", 0.8f},                  {"Run_1", 0.8f},
    // shots: the projectile leaves at the shot routine's delay, the pose follows through
    {"attack", 0.9f},               {"skill", 1.0f},              {"Knife_3", 0.7f},
    {"ElfMage_Attack2", 1.0f},      {"Shoot_single", 0.8f},       {"Attack(2)", 0.8f},
};

}  // namespace

std::shared_ptr<const engine::AnimatorController> MakeEnemyModelController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Controllers/Enemy/Model";
    for (const char* p : {"horizontal", "vertical"}) controller->parameters.push_back({p, engine::ParamType::Float, 0});
    for (const char* p : {"isRight", "isHold"}) controller->parameters.push_back({p, engine::ParamType::Bool, 0});

    engine::AnimatorLayer layer;
    layer.defaultState = "WAIT00";
    auto& states = layer.states;

    AnimatorState wait = State(Clip("WAIT00", 1.6f, true));
    AddWhenAnyMoves(wait.transitions, "walk", {"horizontal", "vertical"});
    states.push_back(wait);
    AnimatorState walk = State(Clip("walk", 0.9f, true));
    walk.transitions.push_back(WhenAllStill("WAIT00", {"horizontal", "vertical"}));
    states.push_back(walk);
    // Nothing drives "run" from the parameters: it exists for the first-move gate and for code.
    states.push_back(State(Clip("run", 0.6f, true), {WhenAllStill("WAIT00", {"horizontal", "vertical"})}));

    // Held by the player: a flinch while held comes back to the hold, not to standing.
    states.push_back(State(Clip("hold", 1.0f, true), {When("WAIT00", {IfNot("isHold")})}));
    for (const char* flinch : {"damage_1", "damage_2"})
        states.push_back(State(Clip(flinch, 0.4f), {AtEnd("hold", {If("isHold")}), AtEnd("WAIT00")}));

    // Knock-down: fly, land lying, lie, get up.
    states.push_back(State(Clip("damage_3", 1.0f), {AtEnd("damage_4")}));
    states.push_back(State(Clip("damage_4", 0.6f), {AtEnd("damage_41")}));
    states.push_back(State(Clip("damage_41", 0.8f), {AtEnd("Headspring")}));
    states.push_back(State(Clip("Headspring", 0.7f), {AtEnd("WAIT00")}));

    for (const Move& m : kMoves) states.push_back(State(Clip(m.name, m.length), {AtEnd("WAIT00")}));

    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace content::controllers
