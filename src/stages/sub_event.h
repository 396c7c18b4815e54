#pragma once
// SubEvent: the boss-event object the stage manager makes. It notices when the player meets
// the stage's boss and announces meetings and clears to whoever listens (the last Npc to start).
#include <array>

#include "stages/boss_event.h"
#include "stages/stage_table.h"

namespace game {

class SubEvent {
public:
    const std::array<int, 13> BOSS_STEP = STAGE_BOSS_STEP;
    const std::array<float, 13> BOSS_POSITION = STAGE_BOSS_POSITION;

    BossEvent onMeetBoss;   // assigned, not added: the last Npc to start receives it
    BossEvent onClearBoss;
    bool isBossMeet = false;  // from a meeting until that boss is cleared

    // Called every physics step with the stage slot, step and player x.
    void CheckPositionStep(int stage, int step, float position);
    void OnMeetBoss(BOSS boss);
    void OnClearBoss(BOSS boss);
};

}  // namespace game
