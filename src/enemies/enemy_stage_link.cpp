/*
 * Passes enemy events on to the StageManager, which is looked up anew on each call.
 */
#include "enemies/enemy_stage_link.h"

#include "stages/stage_manager.h"

namespace game {

void StageCallReinforcements() {
    StageManager* sm = StageManager::s_instance();
    if (!sm) return;
    const Stage* stage = sm->CurrentStage();
    int steps = stage ? static_cast<int>(stage->stepList.size()) : 0;
    // With three steps, stepNumber goes 0, 1, 2 and then stays, but the wave still respawns.
    if (sm->stepNumber < steps - 1) ++sm->stepNumber;
    sm->RespawnEnemy();
}

void StageEnemyKindGone(GameObject& model) {
    if (StageManager* sm = StageManager::s_instance()) sm->CheckEnemyKind(&model);
}

void StageEnemyGone() {
    if (StageManager* sm = StageManager::s_instance()) sm->CheckClearEnenmy();
}

void StageBossCleared() {
    // BOSS values must line up with stage numbers for this cast.
    if (StageManager* sm = StageManager::s_instance()) sm->subEvent.OnClearBoss(static_cast<BOSS>(sm->stageNumber));
}

}  // namespace game
