/*
 * Turns a clip name into a pose track. PoseFor looks in a table that the family functions fill on
 * first use, then tries a family guessed from words in the name, and finally settles for a still
 * neutral pose. Strike and Squat are the shared building blocks for the families' own tracks.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "content/looks/looks.h"
#include "content/looks/pose_library.h"

namespace content::looks {

using namespace kit;
using namespace engine;

// With the default hitTime of 0.38 the keys fall at 0, 0.228, 0.38, 0.52, 0.8 and 1. Keep hitTime
// below 0.66, or the follow-through key lands past the one at 0.8.
PoseTrack Strike(const Pose& windUp, const Pose& hit, const Pose& follow, float hitTime) {
    const Pose& s = Stance();
    return Track()
        .Key(0.f, s)
        .Key(hitTime * 0.6f, windUp)
        .Key(hitTime, hit)
        .Key(hitTime + 0.14f, follow)
        .Key(0.8f, Lerp(follow, s, 0.65f))
        .Key(1.f, s)
        .Done();
}

// Vertical reach of a leg from hip to ankle, from its pitch and roll (the pelvis taken upright).
static float LegHeight(const Pose& p, Joint thigh, Joint shin) {
    // The shin's pitch is relative to the thigh, so the two add up. A straight leg gives 0.41 +
    // 0.40 = 0.81.
    constexpr float kRad = 3.14159265f / 180.f;
    const float tx = p.r[thigh].x * kRad, tz = p.r[thigh].z * kRad, sx = p.r[shin].x * kRad;
    return (0.41f * std::cos(tx) + 0.40f * std::cos(tx + sx)) * std::cos(tz);
}

// The added pitches (-d, 2d, -d) sum to zero, so the soles keep their tilt. Squat(Neutral(), 35)
// lowers the root by about 0.15. Setting the root afterwards throws that drop away.
Pose Squat(const Pose& p, float degrees) {
    Pose q = p.Plus({
        {kThighL, {-degrees, 0, 0}}, {kShinL, {2 * degrees, 0, 0}}, {kFootL, {-degrees, 0, 0}},
        {kThighR, {-degrees, 0, 0}}, {kShinR, {2 * degrees, 0, 0}}, {kFootR, {-degrees, 0, 0}},
    });
    // Lower the hips by what the longer leg lost, so the planted foot stays on the floor.
    const float before = std::max(LegHeight(p, kThighL, kShinL), LegHeight(p, kThighR, kShinR));
    const float after = std::max(LegHeight(q, kThighL, kShinL), LegHeight(q, kThighR, kShinR));
    q.root.y += after - before;
    return q;
}

void AddEnemyPoses(PoseTable& table);  // poses_enemies.cpp: enemy clips, read from the families above

// Built once, on the first call. AddEnemyPoses must stay last because it copies tracks the others
// put in.
static const PoseTable& Table() {
    static const PoseTable table = [] {
        PoseTable t;
        AddIdlePoses(t);
        AddPunchPoses(t);
        AddKickPoses(t);
        AddHoldPoses(t);
        AddReactionPoses(t);
        AddParentPoses(t);
        AddEnemyPoses(t);
        return t;
    }();
    return table;
}

// Only the name is lowered, so the word must already be lower case.
static bool Contains(std::string_view name, std::string_view word) {
    if (word.size() > name.size()) return false;
    for (size_t i = 0; i + word.size() <= name.size(); ++i) {
        bool same = true;
        for (size_t k = 0; k < word.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[i + k])) == word[k];
        if (same) return true;
    }
    return false;
}

// Enemy clips carry many names of their own; the family a name belongs to is usually in it.
static const char* FamilyOf(std::string_view name) {
    struct Rule { const char* word; const char* pose; };
    // The first match wins, so order matters: "damage" contains "mage" and has to come before it.
    static constexpr Rule kRules[] = {
        {"damage", "damage_1"}, {"death", "damage_3"},     {"shoot", "attack_shot"},
        {"shot", "attack_shot"}, {"skill", "attack_cast"}, {"mage", "attack_cast"},
        {"witch", "attack_cast"}, {"knife", "attack_slash"}, {"2h", "attack_slash"},
        {"special", "kyo_punch_3"},
        {"kick", "kalchi_kick_2"}, {"hook", "ho_hook_left_A"}, {"upper", "bp_upper_left_A"},
        {"rush", "run"},         {"run", "run"},           {"walk", "walk"},
        {"idle", "WAIT00"},      {"wait", "WAIT00"},       {"jab", "tavi_punch_1"},
        {"punch", "hp_straight_right_A"}, {"push", "hp_straight_right_A"},
        {"atk", "attack"},       {"atack", "attack"},      {"attack", "attack"},
    };
    for (const auto& r : kRules)
        if (Contains(name, r.word)) return r.pose;
    return nullptr;
}

// The exact lookup is case-sensitive, the family lookup is not. "Goblin_Walk" misses the table,
// matches "walk" and gets that track. A family missing from the table also ends in the neutral
// pose.
PoseTrack PoseFor(std::string_view clipName) {
    const PoseTable& t = Table();
    if (auto it = t.find(clipName); it != t.end()) return it->second;
    if (const char* family = FamilyOf(clipName))
        if (auto it = t.find(family); it != t.end()) return it->second;
    return Track().Key(0.f, Neutral()).Key(1.f, Neutral()).Done();
}

}  // namespace content::looks
