// Each stage's enemy list, its friend and bystanders, and the stage manager that runs it.
#include "content/scenes/stage_flow.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/looks/looks.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/look.h"
#include "engine/physics.h"
#include "stages/npc.h"
#include "stages/stage_manager.h"
#include "stages/stage_table.h"

namespace content::scenes {

namespace {

using engine::GameObject;

// What every slot holds unless the stage says otherwise: the kinds of the stretch of the game
// that uses the slot, so any slot a wave reads is a real enemy, and one that fights: every kind
// a wave can draw has moves or shoots (the kinds with neither only walk up and stand there).
constexpr std::array<const char*, game::STAGE_ENEMY_SLOTS> kBaseSlots{
    // 0-11: the school
    "SchoolBoy_1_1", "SchoolGirl_2_2", "SchoolBoy_1_2", "SchoolGirl_2_1", "TeacherMan_Boss", "SchoolBoy_2_1",
    "SchoolBoy_3_1", "SchoolGirl_2_2", "SchoolGirl_3_1", "SchoolBoy_2_2", "SchoolGirl_3_2", "SchoolGirl_Boss",
    // 12-19: the coast and the boat
    "BikiniBoy_1_1", "BikiniGirl_1_1", "KnifeMan_1_2", "RushMan_1_1", "RushMan_1_1", "Cow_1_1",
    "MonsterSlug_Boss", "Captain_Boss",
    // 20-24: the mountain: the elves' warriors and archers before their leader
    "Warrior_1_1", "BarbarianBow_1_1", "BarbarianBow_1_1", "Warrior_1_1", "ElfBow_Boss",
    // 25-29: the graveyard
    "Zombie_1_1", "Skeleton_1_1", "Skeleton_1_1", "Skeleton_1_2", "WitchDoctor_Boss",
    // 30-34: the mine
    "SkeletonBlade_1_1", "Kobold_1_1", "Kobold_1_1", "Skeleton_1_1", "SkeletonBlade_Boss",
    // 35-39: the cave
    "Mage_1_1", "MonsterSlug_1_1", "MonsterJuggernaut_1_1", "Mage_1_1", "Mage_Boss",
    // 40-44: the wasteland
    "Soldier_1_1", "Killer_2_1", "Killer_1_1", "Killer_2_2", "Soldier_Boss",
    // 45-49: the military zone
    "Samurai_1_1", "RobotSoldier_1_1", "Killer_2_1", "Samurai_1_1", "Samurai_Boss",
    // 50-54: the factory
    "RobotBrax_1_1", "Robot Brax", "RobotGun_1_1", "RobotSoldier_1_1", "RobotBrax_Boss",
};

// Slots a stage fills differently from the base list: stages reuse earlier slot numbers for
// their own crowd (the boat's waves read the coast's slots, the mountain's the school's).
std::vector<std::pair<int, const char*>> StageSlots(int stageNumber) {
    switch (stageNumber) {
        case 2:  // the schoolyard: the older pupils
            return {{1, "SchoolGirl_4_1"}, {3, "SchoolBoy_2_2"}, {5, "SchoolBoy_2_1"}, {6, "SchoolBoy_3_2"},
                    {7, "SchoolGirl_2_2"}, {8, "SchoolGirl_3_1"}};
        case 3:  // the coast
            return {{8, "RushMan_1_1"}, {16, "MonsterSlug_1_1"}};
        case 4:  // the boat: sailors, knife men and their captain's crew
            return {{1, "Killer_2_2"}, {3, "KnifeMan_1_2"}, {6, "KnifeMan_1_1"}, {8, "Warrior_1_1"},
                    {12, "Killer_2_2"}, {13, "KnifeMan_1_2"}, {14, "Warrior_1_1"}, {15, "KnifeMan_1_1"},
                    {16, "RushMan_1_1"}};
        case 5:  // the mountain: elves and barbarians
            return {{1, "BarbarianBow_1_1"}, {3, "Warrior_1_1"}, {6, "Cow_1_1"}, {8, "MonsterJuggernaut_1_1"},
                    {16, "BarbarianBow_1_1"}};
        case 6:  // the graveyard: the dead rise, zombies and skeletons
            return {{25, "Zombie_1_1"}, {27, "Skeleton_1_1"}};
        case 7:  // the mine
            return {{25, "Skeleton_1_1"}, {27, "Kobold_1_1"}, {28, "Skeleton_1_2"}, {32, "Kobold_1_1"}};
        case 8:  // the cave
            return {{28, "MonsterSlug_1_1"}, {32, "Kobold_1_1"}};
        default:
            return {};
    }
}

std::vector<engine::Ref<GameObject>> EnemyList(engine::Engine& engine, int stageNumber) {
    std::array<const char*, game::STAGE_ENEMY_SLOTS> names = kBaseSlots;
    for (auto [slot, name] : StageSlots(stageNumber)) names[slot] = name;
    std::vector<engine::Ref<GameObject>> list;
    list.reserve(names.size());
    for (const char* name : names) list.emplace_back(engine.resources().LoadTemplate(std::string("Prefabs/Enemy/Model/") + name));
    return list;
}

// A talking character: the visible figure "parentName" with its talk box child carrying Npc.
GameObject* AddTalker(engine::Engine& engine, std::string parentName, glm::vec3 position, std::string_view skin,
                      glm::vec3 boxSize, float depthOffset = 0.f) {
    GameObject* figure = engine.CreateObject(std::move(parentName));
    figure->transform().localPosition = position;
    figure->transform().SetLocalYaw(270.f);  // faces the heroine coming from the left
    figure->AddComponent<engine::Animator>(engine.resources().LoadController("Controllers/Player/Model"));
    figure->AddComponent<engine::Look>()->model = looks::HeroineModel(skin);

    // The figure turned to yaw 270 takes its local x to world +z (depth) and its local z to -x
    // (along the stage): box sizes and offsets are in those local axes.
    GameObject* box = engine.CreateObject("TalkBox", figure);
    box->transform().localPosition = {depthOffset, 1.f, 0.f};
    auto* trigger = box->AddComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = boxSize;
    box->AddComponent<game::Npc>();
    return figure;
}

// Food where a player is glad of it: a dish at the front of the lane, where the heroine walks
// past it (its box reaches the lane's edge at 1.6), before the stage's heaviest waves and again
// before its boss. Both lie where the camera windows of the steps before and after let her walk.
void PlaceFood(engine::Engine& engine, int stageNumber) {
    GameObject* dish = engine.resources().LoadTemplate("Prefabs/Item/Food");
    if (!dish) return;
    // Stage 1: before steps 6 and 7 (five each) and before the boss met at 86. Stages 2-11:
    // before steps 8-10 (six and seven) and before the boss met at 116.
    const std::array<float, 2> xs = stageNumber == 1 ? std::array<float, 2>{52.f, 72.f} : std::array<float, 2>{72.f, 103.f};
    for (float x : xs) engine.Instantiate(*dish, {x, 0.f, 2.2f}, {0.f, 0.f, 0.f});
}

}  // namespace

void BuildStageFlow(engine::Engine& engine, int stageNumber, GameObject* canvas) {
    GameObject* managerObject = engine.CreateObject("StageManager");
    auto* manager = managerObject->AddComponent<game::StageManager>();
    manager->enemyParent = engine.resources().LoadTemplate("Prefabs/Enemy/EnemyParent");
    manager->enemy = EnemyList(engine, stageNumber);
    manager->canvas = canvas;
    manager->mainCamera = engine.Find("Main Camera");
    manager->isSubStage = false;

    // The friend waits a few steps ahead; her talk ends the opening of every stage. Her box
    // spans the whole depth of the lane (1.6 to 8, centred 1.3 behind her at 4.8) so she is
    // reached from any lane, and 2 along the stage, so the heroine must be within about 1.35
    // of her (half the box and the hurt capsule's 0.35): a punch from further away stays a punch.
    AddTalker(engine, "Friend1", {3.f, 0.f, 3.5f}, "heroine 3", {7.4f, 2.f, 2.f}, 1.3f);

    PlaceFood(engine, stageNumber);

    if (stageNumber == 1) {
        // Two bystanders at the back of the school, out of the fighting lane.
        AddTalker(engine, "Npc4", {-3.f, 0.f, 7.6f}, "heroine 2", {1.6f, 2.f, 1.2f});
        AddTalker(engine, "Npc1", {9.f, 0.f, 7.6f}, "heroine 4", {1.6f, 2.f, 1.2f});
    }
}

}  // namespace content::scenes
