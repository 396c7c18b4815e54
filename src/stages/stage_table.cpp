/*
 * Turns hand-written wave lists into per-stage step layouts, and those into Stage objects that
 * hold enemy templates. Waves gives the slot numbers and enemy counts; the two Layout functions
 * add an opening step in front and work out the camera windows and spawn points. Layouts caches
 * the result once for the whole run, and StageLayout hands out references into that cache.
 * MakeStageTable is the only part that depends on a scene: it swaps each slot number for the
 * template at that index in the caller's list, so it builds new Stages on every call.
 */
#include "stages/stage_table.h"

#include <algorithm>

namespace game {

namespace {

// One wave as written in the table: the template slots it draws from and its number of enemies.
// The two need not match: {{0, 3, 0}, 4} has three entries for four enemies.
struct Wave {
    std::vector<int> slot;
    int enemyNum;
};

// Waves of steps 1 onwards per stage (stage 1: steps 1..11, boss at step 8; stages 2..11:
// steps 1..14, boss at step 11). Step 0, the opening, has no wave.
const std::vector<std::vector<Wave>>& Waves() {
    // The outer index is the stage slot and the inner index is the step minus one, because step 0
    // is added later. So waves[0][7], {{4}, 1}, is the boss at step 8 of stage 1, and
    // waves[1][10], {{11}, 1}, is the boss at step 11 of stage 2. Inserting a wave before a boss
    // shifts the boss off the step named in STAGE_BOSS_STEP.
    static const std::vector<std::vector<Wave>> waves{
        {{{0, 2}, 2}, {{0, 2}, 3}, {{0, 3, 0}, 4}, {{1, 3, 1}, 3}, {{0, 3, 1}, 4}, {{0, 2, 2}, 5},
         {{0, 2, 0}, 5}, {{4}, 1}, {{1, 3}, 3}, {{1, 3}, 4}, {{1, 3, 0}, 5}},
        {{{5, 7}, 3}, {{5, 7}, 3}, {{6, 8}, 3}, {{6, 8}, 5}, {{1, 3, 5}, 5}, {{6, 8, 1}, 3},
         {{6, 8, 3}, 5}, {{1, 3, 8}, 6}, {{3, 8, 1}, 6}, {{1, 3, 6, 8}, 7}, {{11}, 1},
         {{5, 7}, 3}, {{6, 8}, 5}, {{1, 3, 6, 8}, 7}},
        {{{12, 14}, 3}, {{12, 14}, 3}, {{13, 15}, 3}, {{13, 15}, 5}, {{12, 14, 16}, 5},
         {{12, 15, 16}, 3}, {{13, 15, 16}, 5}, {{13, 15, 8, 16}, 6}, {{13, 15, 8, 16}, 6},
         {{13, 15, 8, 16}, 7}, {{18}, 1}, {{12, 14}, 3}, {{12, 14, 16}, 5}, {{13, 15, 8, 16}, 7}},
        {{{1, 14}, 3}, {{12, 3}, 3}, {{3, 15}, 3}, {{6, 15}, 5}, {{6, 8, 16}, 5}, {{6, 15, 16}, 3},
         {{1, 3, 6, 16}, 5}, {{3, 1, 8, 16}, 6}, {{13, 15, 8, 16}, 6}, {{13, 15, 8, 16}, 7},
         {{19}, 1}, {{12, 14}, 3}, {{12, 14, 16}, 5}, {{13, 15, 8, 16}, 7}},
        {{{20, 22}, 3}, {{20, 22}, 3}, {{20, 22}, 3}, {{20, 22}, 5}, {{20, 22, 1}, 5},
         {{20, 22, 3}, 3}, {{20, 22, 6, 3}, 5}, {{20, 22, 6, 16}, 6}, {{20, 22, 8, 16}, 6},
         {{20, 22, 8, 16}, 7}, {{24}, 1}, {{20, 22}, 3}, {{20, 22, 16}, 5}, {{20, 22, 8, 16}, 7}},
        {{{25, 25}, 3}, {{25, 25}, 3}, {{27, 27}, 3}, {{27, 27}, 5}, {{25, 27}, 5}, {{25, 27}, 3},
         {{25, 27}, 5}, {{25, 27}, 6}, {{25, 27}, 6}, {{25, 27}, 7}, {{29}, 1}, {{25, 27}, 3},
         {{25, 27}, 5}, {{25, 27}, 7}},
        {{{28, 28}, 3}, {{28, 28}, 3}, {{28, 32}, 3}, {{28, 32}, 5}, {{28, 32}, 5},
         {{32, 32, 27}, 5}, {{25, 32, 27}, 5}, {{25, 32, 30}, 6}, {{25, 32, 30}, 6},
         {{25, 32, 30}, 7}, {{34}, 1}, {{28, 32}, 3}, {{28, 32, 27}, 5}, {{28, 32, 30}, 7}},
        {{{35, 35}, 3}, {{35, 35}, 3}, {{37, 37}, 3}, {{35, 37}, 5}, {{35, 37}, 5},
         {{28, 32, 35}, 5}, {{32, 35, 37}, 5}, {{28, 35, 37}, 6}, {{32, 35, 37}, 6},
         {{28, 32, 35, 37}, 7}, {{39}, 1}, {{35, 37}, 3}, {{32, 35, 37}, 5}, {{28, 32, 35, 37}, 7}},
        {{{40, 42}, 3}, {{40, 43}, 3}, {{42, 43}, 3}, {{40, 42}, 5}, {{40, 43}, 5},
         {{40, 42, 43}, 5}, {{40, 42, 43}, 5}, {{40, 42, 43}, 6}, {{40, 42, 43}, 6},
         {{40, 42, 43}, 7}, {{44}, 1}, {{40, 42}, 3}, {{40, 42, 43}, 5}, {{40, 42, 43}, 7}},
        {{{45, 45}, 3}, {{46, 45}, 3}, {{45, 47}, 3}, {{46, 46}, 5}, {{45, 46}, 5},
         {{45, 46, 47}, 5}, {{45, 46, 47}, 5}, {{45, 46, 47}, 6}, {{45, 46, 47}, 6},
         {{45, 46, 47}, 7}, {{49}, 1}, {{45, 46}, 3}, {{47, 45, 45}, 5}, {{45, 46, 47}, 7}},
        {{{50, 52}, 3}, {{52, 52}, 3}, {{50, 52}, 3}, {{50, 52}, 5}, {{50, 50}, 5},
         {{50, 52, 52}, 5}, {{50, 52, 50}, 5}, {{50, 52, 50}, 6}, {{50, 52, 52}, 6},
         {{50, 52, 50}, 7}, {{54}, 1}, {{50, 50}, 3}, {{50, 52, 52}, 5}, {{50, 50, 52}, 7}},
    };
    return waves;
}

// Opening step: walked through until the friend's talk ends it; its spawn x is never reached.
constexpr float OPENING_RIGHT = 60;
constexpr float NEVER_SPAWN = 9999;

// Pairs wave i with windows[i] by position. The index is not checked, so each wave added to stage
// 1 needs its own window here; both lists now have 11 entries.
std::vector<StepLayout> LayoutStage1(const std::vector<Wave>& w) {
    // Step windows of stage 1: the school is shorter and its boss waits at 75..90.
    struct Window { float left, right, spawn; };
    // The last three windows repeat the boss's 75..90, so the camera stays put while the
    // reinforcement steps run. Their spawn of 0 marks a reinforcement.
    static constexpr Window windows[] = {{0, 5, 5},    {10, 20, 15}, {20, 30, 25}, {30, 40, 35},
                                         {40, 50, 45}, {50, 60, 55}, {60, 70, 65}, {75, 90, 82},
                                         {75, 90, 0},  {75, 90, 0},  {75, 90, 0}};
    // The opening step has an empty slot list, so it ends up with no templates although its
    // enemyNum is 1.
    std::vector<StepLayout> steps{{{}, 1, 0, OPENING_RIGHT, NEVER_SPAWN}};
    for (size_t i = 0; i < w.size(); ++i)
        steps.push_back({w[i].slot, w[i].enemyNum, windows[i].left, windows[i].right, windows[i].spawn});
    return steps;
}

// Computes the windows from the step number instead of listing them, so all stages after the first
// share one geometry and differ only in their waves.
std::vector<StepLayout> LayoutLongStage(const std::vector<Wave>& w) {
    const int boss = STAGE_BOSS_STEP[1];
    std::vector<StepLayout> steps{{{}, 1, 0, OPENING_RIGHT, NEVER_SPAWN}};
    for (size_t i = 0; i < w.size(); ++i) {
        // Wave 0 belongs to step 1, since the opening step already sits at index 0.
        const int k = static_cast<int>(i) + 1;
        StepLayout s{w[i].slot, w[i].enemyNum, 0, 0, 0};
        if (k == 1) {
            s.left = 0, s.right = 5, s.spawn = 5;
        } else if (k < boss) {
            // Each step covers the next 10 units and spawns in the middle: step 2 gets 10..20 with
            // spawn 15, step 10 gets 90..100 with spawn 95.
            s.left = 10.f * (k - 1), s.right = 10.f * k, s.spawn = 10.f * k - 5;
        } else if (k == boss) {
            // Entry 0 serves every long stage here because all entries hold 112. Giving one stage
            // its own boss position would need the stage slot passed in.
            s.left = 105, s.right = 120, s.spawn = STAGE_BOSS_POSITION[0];
        } else {
            s.left = 110, s.right = 120, s.spawn = 0;  // reinforcements come from the boss's health
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

// Built on the first call and kept until the program ends, so references returned by StageLayout
// stay valid.
const std::vector<std::vector<StepLayout>>& Layouts() {
    static const std::vector<std::vector<StepLayout>> layouts = [] {
        std::vector<std::vector<StepLayout>> all;
        const auto& waves = Waves();
        for (size_t stage = 0; stage < waves.size(); ++stage)
            all.push_back(stage == 0 ? LayoutStage1(waves[stage]) : LayoutLongStage(waves[stage]));
        return all;
    }();
    return layouts;
}

}  // namespace

const std::vector<StepLayout>& StageLayout(int stageSlot) {
    // A static empty list, so that an out-of-range slot still returns a reference to something
    // that outlives the call.
    static const std::vector<StepLayout> none;
    const auto& layouts = Layouts();
    if (stageSlot < 0 || stageSlot >= static_cast<int>(layouts.size())) return none;
    return layouts[static_cast<size_t>(stageSlot)];
}

std::vector<Stage> MakeStageTable(const std::vector<Ref<GameObject>>& enemy, int slotCount) {
    // A negative slotCount is raised to 0 first; cast directly to size_t it would ask for an
    // enormous vector.
    std::vector<Stage> stage(static_cast<size_t>(std::max(slotCount, 0)));
    // Both limits matter: slotCount 5 fills slots 0..4 only, while 15 fills 0..10 and leaves
    // 11..14 as default Stages.
    for (int n = 0; n < MADE_STAGE_COUNT && n < slotCount; ++n) {
        std::vector<Step> steps;
        for (const StepLayout& layout : StageLayout(n)) {
            std::vector<Ref<GameObject>> templates;
            // A slot past the end of the list becomes a null Ref rather than being skipped, so the
            // other entries keep their places in the split order.
            for (int slot : layout.slot)
                templates.push_back(slot < static_cast<int>(enemy.size()) ? enemy[static_cast<size_t>(slot)]
                                                                          : Ref<GameObject>{});
            steps.emplace_back(std::move(templates), layout.enemyNum,
                               std::array<float, 2>{layout.left, layout.right}, layout.spawn);
        }
        const int bossStep = n == 0 ? STAGE_BOSS_STEP[0] : STAGE_BOSS_STEP[1];
        stage[static_cast<size_t>(n)] = Stage(std::move(steps), 1, bossStep);
    }
    return stage;
}

}  // namespace game
