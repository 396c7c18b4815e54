/*
 * Watches the player's step and x for the moment the stage's boss is met, announces it once, and
 * holds isBossMeet until OnClearBoss releases it.
 */
#include "stages/sub_event.h"

namespace game {

void SubEvent::CheckPositionStep(int stage, int step, float position) {
    if (isBossMeet) return;
    bool meet = false;
    if (stage == 0) {
        // The school's boss waits further left than the others.
        meet = position > 86 && step == BOSS_STEP[0];
    } else if (stage >= 1 && stage <= 12) {
        // With the shared tables, slot 1 needs step 11 and x above 116.
        meet = step == BOSS_STEP[stage] && position > BOSS_POSITION[stage] + 4;
    }
    if (meet) OnMeetBoss(static_cast<BOSS>(stage));
}

void SubEvent::OnMeetBoss(BOSS boss) {
    // Set before the callback, so a check made from inside it returns at once.
    isBossMeet = true;
    if (onMeetBoss) onMeetBoss(boss);
}

void SubEvent::OnClearBoss(BOSS boss) {
    isBossMeet = false;
    if (onClearBoss) onClearBoss(boss);
}

}  // namespace game
