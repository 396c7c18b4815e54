#pragma once
// The stages' layout: the eleven stages' steps, built in code when a stage scene starts.
//
// The table names no templates. It refers to entries ("slots") of the stage manager's `enemy`
// list, which the scene fills; MakeStageTable turns slots into that list's templates. The list
// keeps owning them (scene or resource templates): a Step only holds Refs, so a template that
// goes away reads null instead of dangling.
#include <array>
#include <string_view>
#include <vector>

#include "stages/stage.h"

namespace game {

// Stages the table describes (slots 0..10: "Stage 1" .. "Stage 11").
inline constexpr int MADE_STAGE_COUNT = 11;
// Template slots the table reads (0..54).
inline constexpr int STAGE_ENEMY_SLOTS = 55;

// Boss step per stage slot, and the boss's spawn x from stage 2 on. The boss events keep the
// same 13 values as their BOSS_STEP and BOSS_POSITION.
inline constexpr std::array<int, 13> STAGE_BOSS_STEP{8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11};
inline constexpr std::array<float, 13> STAGE_BOSS_POSITION{112, 112, 112, 112, 112, 112, 112,
                                                           112, 112, 112, 112, 112, 112};

// Template name of each stage's boss (its copy adds "(Clone)"); the boss step's slot holds it.
inline constexpr std::array<std::string_view, MADE_STAGE_COUNT> STAGE_BOSS_NAME{
    "TeacherMan_Boss", "SchoolGirl_Boss", "MonsterSlug_Boss", "Captain_Boss",
    "ElfBow_Boss",     "WitchDoctor_Boss", "SkeletonBlade_Boss", "Mage_Boss",
    "Soldier_Boss",    "Samurai_Boss",     "RobotBrax_Boss"};

// One step as slot numbers: what the scene-independent table holds.
struct StepLayout {
    std::vector<int> slot;  // entries of the wave in split order (a slot may repeat)
    int enemyNum = 0;
    float left = 0, right = 0;  // camera window
    float spawn = 0;            // camera x at which the wave spawns (9999: never; 0: reinforcement)
};

// The steps of stage slot `stageSlot` (0..10); empty for any other slot.
const std::vector<StepLayout>& StageLayout(int stageSlot);

// The stage table with `slotCount` slots: slots 0..10 hold the eleven stages with their templates
// taken from `enemy`, the rest stay empty Stages. A slot missing from `enemy` gives a null entry
// (the wave then has nothing to copy for it), never a crash.
std::vector<Stage> MakeStageTable(const std::vector<Ref<GameObject>>& enemy, int slotCount = 15);

}  // namespace game
