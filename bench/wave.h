#pragma once
// Real fighters for the benchmarks: a stage booted headless and waves of its own enemy templates
// bunched round the heroine, each model wrapped in the stage's enemy body as the stage spawns it.
#include <memory>

#include "engine/engine.h"

namespace bench {

// "Stage n" booted and run until the heroine stands in it; null when that fails.
std::unique_ptr<engine::Engine> BootStage(int n, int screenWidth = 1920, int screenHeight = 1080);
// Adds `count` enemies from the stage's wave templates, a few metres round the heroine.
// Returns how many were made.
int SpawnWave(engine::Engine& e, int count);
// Enemies on the field, not yet dying away.
int LiveEnemies(const engine::Engine& e);
// Keeps the heroine on her feet so a long run stays a fight rather than a game-over screen.
void KeepHeroineAlive(engine::Engine& e);
// The biggest wave the stage's table holds.
int FullWave(engine::Engine& e);

}  // namespace bench
