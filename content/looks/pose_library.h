#pragma once
// The pose library's families, each filling the table from its own file.
#include <map>
#include <string>

#include "content/looks/pose_kit.h"

namespace content::looks {

using PoseTable = std::map<std::string, engine::PoseTrack, std::less<>>;

void AddIdlePoses(PoseTable& table);      // stances, idles, walk, run, jumps, pick-up
void AddPunchPoses(PoseTable& table);     // jabs, hooks, uppercuts, straights, chops
void AddKickPoses(PoseTable& table);      // front, round, side, axe, spin and flying kicks
void AddHoldPoses(PoseTable& table);      // grab, hold strikes, throw, rising specials
void AddReactionPoses(PoseTable& table);  // flinches, launches, lying, getting up
void AddParentPoses(PoseTable& table);    // states of the parent object (it has no rig)

// The move shape every strike shares: stance, wind-up, a sharp strike, follow-through, recovery.
engine::PoseTrack Strike(const kit::Pose& windUp, const kit::Pose& hit, const kit::Pose& follow,
                         float hitTime = 0.38f);

// Adds a knee bend of `degrees` to both legs, lowering the root so the feet stay down.
kit::Pose Squat(const kit::Pose& p, float degrees);

}  // namespace content::looks
