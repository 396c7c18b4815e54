// The stage table: eleven stages of steps whose windows, spawn points, waves and boss slots the
// stage flow relies on, built over a scene's list of enemy templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_kind.h"
#include "stages/stage_table.h"
#include "tests/stages/stage_run.h"
#include "tests/world.h"

using game::Stage;
using game::Step;
using engine::GameObject;
using engine::Ref;

namespace {

// A scene's `enemy` list: 55 templates, each named after its slot ("slot7"), the boss slots
// named after their bosses. Slots resolve back to numbers through the template names.
class StageTable : public ::testing::Test {
protected:
    StageTable() : world_(testing_world::World::Options{.content = false}) {}

    void SetUp() override {
        for (int slot = 0; slot < game::STAGE_ENEMY_SLOTS; ++slot) {
            std::string name = "slot" + std::to_string(slot);
            for (const auto& boss : Bosses())
                if (boss.slot == slot) name = boss.name;
            GameObject* t = world_->CreateTemplate(name);
            slotOf_[t] = slot;
            enemy_.push_back(t);
        }
        stage_ = game::MakeStageTable(enemy_);
    }

    struct Boss {
        int slot;
        std::string name;
    };
    // Boss slot and template name per stage, stage 1 first.
    static const std::vector<Boss>& Bosses() {
        static const std::vector<Boss> bosses{
            {4, "TeacherMan_Boss"}, {11, "SchoolGirl_Boss"},     {18, "MonsterSlug_Boss"},
            {19, "Captain_Boss"},   {24, "ElfBow_Boss"},         {29, "WitchDoctor_Boss"},
            {34, "SkeletonBlade_Boss"}, {39, "Mage_Boss"},       {44, "Soldier_Boss"},
            {49, "Samurai_Boss"},   {54, "RobotBrax_Boss"}};
        return bosses;
    }

    // Slot numbers of a step's entries, −1 for an entry that names no template of the list.
    std::vector<int> Slots(const Step& step) const {
        std::vector<int> out;
        for (const Ref<GameObject>& t : step.enemy) {
            auto it = slotOf_.find(t.get());
            out.push_back(it == slotOf_.end() ? -1 : it->second);
        }
        return out;
    }

    testing_world::World world_;
    std::vector<Ref<GameObject>> enemy_;
    std::map<const GameObject*, int> slotOf_;
    std::vector<Stage> stage_;
};

struct StageCase {
    int slot;
    size_t steps;
    int bossStep;
    std::set<int> waveSlots;  // every slot the stage's waves draw from
    int enemies;              // enemies of all steps after the opening, the boss included
    int entries;              // template entries of those steps
};

const StageCase kStages[] = {
    {0, 12, 8, {0, 1, 2, 3}, 39, 27},
    {1, 15, 11, {1, 3, 5, 6, 7, 8}, 62, 36},
    {2, 15, 11, {8, 12, 13, 14, 15, 16}, 62, 39},
    {3, 15, 11, {1, 3, 6, 8, 12, 13, 14, 15, 16}, 62, 40},
    {4, 15, 11, {1, 3, 6, 8, 16, 20, 22}, 62, 40},
    {5, 15, 11, {25, 27}, 62, 27},
    {6, 15, 11, {25, 27, 28, 30, 32}, 64, 34},
    {7, 15, 11, {28, 32, 35, 37}, 64, 36},
    {8, 15, 11, {40, 42, 43}, 64, 34},
    {9, 15, 11, {45, 46, 47}, 64, 34},
    {10, 15, 11, {50, 52}, 64, 34},
};

}  // namespace

TEST_F(StageTable, FifteenSlotsOfWhichOnlyTheFirstElevenHoldStages) {
    ASSERT_EQ(stage_.size(), 15u);
    for (size_t n = 0; n < stage_.size(); ++n) EXPECT_EQ(stage_[n].stepList.empty(), n >= 11) << n;
    EXPECT_TRUE(game::StageLayout(11).empty());
    EXPECT_TRUE(game::StageLayout(-1).empty());
}

TEST_F(StageTable, EachStageHasItsStepsItsBossFromItsBossSlotAndItsWaveTotals) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE("stage slot " + std::to_string(c.slot));
        const Stage& s = stage_[static_cast<size_t>(c.slot)];
        ASSERT_EQ(s.stepList.size(), c.steps);
        EXPECT_EQ(s.bossStep, c.bossStep);
        EXPECT_EQ(s.goDirection, 1);
        EXPECT_EQ(s.stepPositionLeft, std::vector<float>(c.steps, 0.f));
        EXPECT_EQ(s.stepPositionRight, std::vector<float>(c.steps, 0.f));

        const int bossSlot = Bosses()[static_cast<size_t>(c.slot)].slot;
        int bossEntries = 0;
        std::set<int> waveSlots;
        for (size_t k = 0; k < s.stepList.size(); ++k) {
            for (int slot : Slots(s.stepList[k])) {
                if (slot == bossSlot) ++bossEntries;
                else waveSlots.insert(slot);
            }
        }
        EXPECT_EQ(bossEntries, 1);
        const Step& boss = s.stepList[static_cast<size_t>(c.bossStep)];
        EXPECT_EQ(Slots(boss), std::vector<int>{bossSlot});
        EXPECT_EQ(boss.enemyNum, 1);
        EXPECT_EQ(boss.enemy[0]->name, Bosses()[static_cast<size_t>(c.slot)].name);
        EXPECT_EQ(game::STAGE_BOSS_NAME[static_cast<size_t>(c.slot)], boss.enemy[0]->name);
        EXPECT_EQ(waveSlots, c.waveSlots);

        int enemies = 0, entries = 0;
        for (size_t k = 1; k < s.stepList.size(); ++k) {
            enemies += s.stepList[k].enemyNum;
            entries += static_cast<int>(s.stepList[k].enemy.size());
        }
        EXPECT_EQ(enemies, c.enemies);
        EXPECT_EQ(entries, c.entries);
    }
}

// The camera walks the strip through the windows: the opening spans 0–60, step 1 is 0–5, the waves
// up to the boss follow each other without gaps, and every spawn point up to the boss lies in its
// own window so the camera (clamped to the window) can reach it. Reinforcements never spawn by
// position and stay in the boss's arena.
TEST_F(StageTable, WindowsFollowTheStripAndSpawnPointsLieInsideThem) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE("stage slot " + std::to_string(c.slot));
        const auto& steps = stage_[static_cast<size_t>(c.slot)].stepList;
        for (size_t k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k));
            const Step& s = steps[k];
            EXPECT_EQ(s.leftPosition, s.stepPosition[0]);
            EXPECT_EQ(s.rightPosition, s.stepPosition[1]);
            EXPECT_LT(s.leftPosition, s.rightPosition);
            const int step = static_cast<int>(k);
            if (step == 0) {
                EXPECT_EQ(s.stepPosition, (std::array<float, 2>{0, 60}));
                EXPECT_EQ(s.enemySpawnPosition, 9999);
                EXPECT_TRUE(s.enemy.empty());
                EXPECT_EQ(s.enemyNum, 1);
                continue;
            }
            if (step <= c.bossStep) {
                EXPECT_GE(s.enemySpawnPosition, s.leftPosition);
                EXPECT_LE(s.enemySpawnPosition, s.rightPosition);
            } else {
                EXPECT_EQ(s.enemySpawnPosition, 0);
                EXPECT_EQ(s.rightPosition, steps[static_cast<size_t>(c.bossStep)].rightPosition);
            }
            if (step >= 3 && step < c.bossStep) {
                EXPECT_EQ(s.leftPosition, steps[k - 1].rightPosition);
            }
            if (step > 1 && step <= c.bossStep) {
                EXPECT_GT(s.leftPosition, steps[k - 1].leftPosition);
            }
        }
    }
}

// The wave split gives every entry one enemy before drawing, so a wave never has fewer enemies
// than entries; each wave draws only from the list and no wave is empty.
TEST_F(StageTable, EveryWaveHasAtLeastOneEnemyPerEntry) {
    for (const StageCase& c : kStages) {
        const auto& steps = stage_[static_cast<size_t>(c.slot)].stepList;
        for (size_t k = 1; k < steps.size(); ++k) {
            const Step& s = steps[k];
            EXPECT_FALSE(s.enemy.empty()) << c.slot << "/" << k;
            EXPECT_GE(s.enemyNum, static_cast<int>(s.enemy.size())) << c.slot << "/" << k;
            for (int slot : Slots(s)) EXPECT_GE(slot, 0) << c.slot << "/" << k;
        }
    }
}

TEST_F(StageTable, SpotChecksOfExactSteps) {
    struct Case {
        int stage, step;
        std::vector<int> slots;
        int enemyNum;
        float left, right, spawn;
    };
    const Case cases[] = {
        {0, 1, {0, 2}, 2, 0, 5, 5},
        {0, 3, {0, 3, 0}, 4, 20, 30, 25},
        {0, 7, {0, 2, 0}, 5, 60, 70, 65},
        {0, 8, {4}, 1, 75, 90, 82},
        {0, 11, {1, 3, 0}, 5, 75, 90, 0},
        {1, 2, {5, 7}, 3, 10, 20, 15},
        {1, 10, {1, 3, 6, 8}, 7, 90, 100, 95},
        {1, 11, {11}, 1, 105, 120, 112},
        {1, 12, {5, 7}, 3, 110, 120, 0},
        {3, 8, {3, 1, 8, 16}, 6, 70, 80, 75},
        {6, 6, {32, 32, 27}, 5, 50, 60, 55},
        {9, 13, {47, 45, 45}, 5, 110, 120, 0},
        {10, 14, {50, 50, 52}, 7, 110, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage slot " + std::to_string(c.stage) + " step " + std::to_string(c.step));
        const Step& s = stage_[static_cast<size_t>(c.stage)].stepList[static_cast<size_t>(c.step)];
        EXPECT_EQ(Slots(s), c.slots);
        EXPECT_EQ(s.enemyNum, c.enemyNum);
        EXPECT_EQ(s.leftPosition, c.left);
        EXPECT_EQ(s.rightPosition, c.right);
        EXPECT_EQ(s.enemySpawnPosition, c.spawn);
    }
    // A repeated slot is the same template standing twice, so the split counts it twice.
    const Step& twice = stage_[0].stepList[3];
    EXPECT_EQ(twice.enemy[0].get(), twice.enemy[2].get());
}

// Slots no stage refers to, and together with the used ones they cover the whole list.
TEST_F(StageTable, UnusedSlotsAreExactlyTheOnesNoStageRefersTo) {
    std::set<int> used;
    for (const Stage& s : stage_)
        for (const Step& step : s.stepList)
            for (int slot : Slots(step)) used.insert(slot);
    const std::set<int> unused{9, 10, 17, 21, 23, 26, 31, 33, 36, 38, 41, 48, 51, 53};
    for (int slot = 0; slot < game::STAGE_ENEMY_SLOTS; ++slot)
        EXPECT_NE(used.count(slot), unused.count(slot)) << slot;
    EXPECT_EQ(used.size() + unused.size(), static_cast<size_t>(game::STAGE_ENEMY_SLOTS));
}

// A scene whose list is too short still gets every step; the missing slots read null, the
// present ones resolve, and the wave sizes do not change.
TEST_F(StageTable, AShortListLeavesMissingSlotsNullAndKeepsTheSteps) {
    const std::vector<Ref<GameObject>> shortList(enemy_.begin(), enemy_.begin() + 5);
    const auto table = game::MakeStageTable(shortList);
    ASSERT_EQ(table.size(), 15u);
    const Step& first = table[0].stepList[1];
    EXPECT_EQ(Slots(first), (std::vector<int>{0, 2}));
    EXPECT_EQ(Slots(table[0].stepList[8]), std::vector<int>{4});
    const Step& far = table[10].stepList[14];
    ASSERT_EQ(far.enemy.size(), 3u);
    for (const auto& t : far.enemy) EXPECT_FALSE(t);
    EXPECT_EQ(far.enemyNum, 7);
    EXPECT_EQ(table[10].stepList.size(), 15u);

    EXPECT_TRUE(game::MakeStageTable({}).at(1).stepList.at(11).enemy.at(0) == nullptr);
}

// Every template a wave of any stage can draw, as the stage's own scene fills its list, is a
// kind that fights back: it has moves or it shoots.
TEST(StageWaves, EveryWaveOfEveryStageHoldsKindsThatFight) {
    for (int stage = 1; stage <= 11; ++stage) {
        stage_testing::StageRun s("Stage " + std::to_string(stage));
        const game::Stage& table = s.sm->stage[stage - 1];
        for (size_t step = 1; step < table.stepList.size(); ++step) {
            for (const auto& entry : table.stepList[step].enemy) {
                ASSERT_TRUE(entry) << "Stage " << stage << " step " << step << ": an empty slot";
                const std::string kind = entry->name + "(Clone)";
                EXPECT_TRUE(game::EnemyKind::HasMoves(kind) || game::EnemyKind::Shoots(kind))
                    << "Stage " << stage << " step " << step << ": " << entry->name << " cannot fight";
            }
        }
    }
}
