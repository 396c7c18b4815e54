#pragma once
// What an enemy tells the stage flow. Every call does nothing in a scene without a stage manager.
#include "core/engine.h"

namespace game {

// A boss's health band: the next step (unless the stage is on its last) and that step's wave.
void StageCallReinforcements();
// The destroyed model, for the stage's per-kind bookkeeping.
void StageEnemyKindGone(GameObject& model);
// One enemy of the wave is gone.
void StageEnemyGone();
// The boss is dead: the stage's boss-clear event.
void StageBossCleared();

}  // namespace game
