// Enemy clips: most enemy moves are the fighters' own moves under other names; a few are mirrors.
#include <utility>

#include "content/looks/pose_library.h"

namespace content::looks {

// Gives enemy clips their own table entries, so PoseFor finds them before it guesses a family.
// "Hikick" gets kalchi_kick_4 here, while the guess from "kick" would have been kalchi_kick_2.
void AddEnemyPoses(PoseTable& t) {
    // Enemy clip -> the library move it looks like. Added after the other families, which it reads.
    static constexpr std::pair<const char*, const char*> kSame[] = {
        {"hk_rh_right_A", "kalchi_kick_2"},   {"lk_rh_right_A", "kalchi_kick_1"},
        {"kyo_punch_1", "tavi_punch_1"},       {"kyo_punch_2", "hp_straight_right_A"},
        {"kyo_kick_1", "kalchi_kick_1"},       {"kyo_kick_2", "kalchi_kick_2"},
        {"kyo_kick_3", "tavi_kick_2"},         {"kyo_skill_1", "kyo_punch_3"},
        {"punch_20", "punch_21"},              {"punch_22", "hp_straight_right_A"},
        {"kick_20", "kalchi_kick_2"},                {"kick_22", "kalchi_kick_3"},
        {"Hikick", "kalchi_kick_4"},           {"Kick_11", "kalchi_kick_2"},
        {"Jab", "tavi_punch_1"},               {"Attack1", "punch_21"},
        {"Attack2", "kalchi_kick_1"},          {"Attack", "attack_slash"},
        {"Attack01", "attack_slash"},          {"Attack(3)", "attack_slash"},
        {"Attack(6)", "attack_slash"},
        {"Knife_3", "attack_shot"},            {"kobold_soldier_skill_attack01_006", "attack_slash"},
        {"kobold_soldier_skill_attack03_007", "hp_straight_right_A"},
        {"Run", "run"},                        {"Run_1", "run"},
        {"bk_push_left_A", "hp_straight_right_A"},
    };
    // A missing source is skipped, and emplace leaves a name that is already in the table
    // untouched. No source is itself a name from this list, so the order is free; an alias of an
    // alias would have to come after its source.
    for (const auto& [name, like] : kSame)
        if (auto it = t.find(like); it != t.end()) t.emplace(name, it->second);
    // The left straight is the right one with its sides swapped.
    if (auto it = t.find("hp_straight_right_A"); it != t.end()) t.emplace("hp_straight_left_Tiramis", kit::MirrorTrack(it->second));
    // Made from the left uppercut only when no family has supplied a right one.
    if (auto it = t.find("hp_upper_right_A"); it == t.end())
        if (auto up = t.find("bp_upper_left_A"); up != t.end()) t.emplace("hp_upper_right_A", kit::MirrorTrack(up->second));
}

}  // namespace content::looks
