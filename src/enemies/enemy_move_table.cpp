// Every kind's moves. Enemies only choose punch (1) and kick (2), so only the chains 1, 11, 111,
// 1111 and 2, 22, 222, 2222 are ever reached.
#include "enemies/enemy_move_table.h"

#include "core/combat_constants.h"

namespace game {

namespace {

// Short names for the damage column, the seventh value of a row. They read the shared combat
// constants, so a change in CombatConstants reaches every row using that name; to retune a single
// move, change its row instead. The number of pulses does not decide which one a row uses:
// Samurai's three-pulse "Attack" rows use N1.
constexpr float N1 = CombatConstants::DAMAGE_NORMAL_1;
// Appears on moves with several pulses, such as "special_20", but also on single-pulse ones such
// as the Captain boss's "Attack(4)". It can also be all that separates two rows: Soldier_Boss uses
// C1 for node 11 and N1 for node 22, with the same animation, timing and pulse, which is why those
// nodes cannot share a row.
constexpr float C1 = CombatConstants::DAMAGE_CONTINUE_1;
// Used only by the table that Mage_1_1 and Mage_Boss share, in both of its rows, so changing the
// constant affects both of those kinds together.
constexpr float C2 = CombatConstants::DAMAGE_CONTINUE_2;
// Goes in the last column, body, and must match a state name on the body object's controller. Rows
// that leave the column out get the null default and play nothing on the body. Here "Run",
// "Run_1", "ScrewKick" and "kick_20" carry it wherever they appear, while "special_20" never does,
// so a new row reusing one of those animations should be checked for it.
constexpr const char* RUSH = "Rush";  // carries the whole enemy forward

// Columns follow EnemyMoveRow's field order, so reordering that struct would silently shift or
// break every row. A node number spells its chain: 11 is the second punch, 222 the third kick. The
// Warrior row {1, 11, 2} therefore makes three nodes with equal settings, while 111 and 22 get
// their own rows for a different start and damage type. A pulse list of {0} is one pulse with
// value 0, not an empty list, and pulse values need not rise, as in {0.2f, 0.1f, 0.1f}.
std::vector<EnemyMoveTable> BuildTables() {
    return {
        {{"ryu2(Clone)", "ryu2"},
         {
             {{1, 2}, "Jab", 0, 2, {0}, 1, N1},
             {{11, 22}, "Spinkick", 0, 2, {0}, 2, N1},
         }},
        {{"Robot Brax(Clone)"},
         {
             {{1}, "kyo_punch_1", 0, 2, {0, 0.1f, 0.1f}, 1, N1},
             {{11}, "kyo_punch_2", 0, 2, {0, 0.1f, 0.1f}, 1, N1},
             {{111}, "kyo_punch_3", 0, 2, {0, 0.1f, 0.1f}, 2, N1},
             {{2}, "kyo_kick_1", 0, 2, {0}, 1, N1},
             {{22}, "kyo_kick_2", 0, 2, {0}, 1, N1},
             {{222}, "kyo_kick_3", 0, 2, {0}, 2, N1},
         }},
        {{"SchoolGirl_2_1(Clone)"},
         {
             {{1, 2}, "Jab", 0.3f, 2, {0}, 1, N1},
         }},
        {{"SchoolGirl_2_2(Clone)"},
         {
             {{1, 2}, "Jab", 0.3f, 2, {0}, 1, N1},
             {{11, 22}, "Hikick", 0.3f, 2, {0.05f}, 2, N1},
         }},
        {{"SchoolBoy_1_1(Clone)"},
         {
             {{1, 2}, "kick_22", 0.3f, 2, {0.1f}, 1, N1},
         }},
        {{"SchoolBoy_1_2(Clone)"},
         {
             {{1, 2}, "kick_22", 0.3f, 2, {0.1f}, 1, N1},
             {{11, 22}, "bk_push_left_A", 0.3f, 2, {0.05f}, 2, N1},
         }},
        {{"SchoolBoy_2_1(Clone)"},
         {
             {{1, 2}, "Attack1", 0.3f, 2, {0.2f}, 2, N1},
         }},
        {{"SchoolBoy_2_2(Clone)"},
         {
             {{1, 2}, "Attack2", 0.3f, 2, {0.2f, 0.4f}, 1, N1},
         }},
        {{"SchoolBoy_3_1(Clone)"},
         {
             {{1, 2}, "hp_straight_left_Tiramis", 0.3f, 2, {0, 0.1f}, 1, N1},
         }},
        {{"SchoolBoy_3_2(Clone)", "testShotman(Clone)"},
         {
             {{1, 2}, "hp_straight_left_Tiramis", 0.3f, 2, {0, 0.1f}, 1, N1},
             {{11, 22}, "hp_straight_right_A", 0.3f, 2, {0.05f}, 2, N1},
         }},
        {{"SchoolGirl_3_1(Clone)"},
         {
             {{1, 2}, "hp_upper_right_A", 0.3f, 2, {0}, 1, N1},
             {{11, 22}, "bp_upper_left_A", 0.3f, 2, {0}, 2, N1},
         }},
        {{"MonsterJuggernaut_1_1(Clone)"},
         {
             {{1, 2}, "Attack(1)", 0.5f, 2, {0.5f}, 1, N1},
             {{11, 22}, "Attack(6)", 0.3f, 2, {0.2f}, 2, N1},
         }},
        {{"TeacherMan_Boss(Clone)"},
         {
             {{1, 2}, "lk_rh_right_A", 0.2f, 2, {0.03f}, 1, N1},
             {{11, 22}, "ho_hook_left_A", 0.3f, 2, {0.05f}, 1, N1},
             {{111, 222}, "hp_straight_right_A", 0.3f, 2, {0.01f, 0.1f, 0.1f}, 2, N1},
         }},
        {{"SchoolGirl_4_1(Clone)"},
         {
             {{1, 2}, "ScrewKick", 1, 2, {0, 0.1f, 0.1f}, 1, C1, RUSH},
         }},
        {{"MonsterSlug_1_1(Clone)", "MonsterSlug_Boss(Clone)"},
         {
             {{1}, "Attack(1)", 1, 2, {0.3f}, 2, N1},
             {{2}, "Attack(2)", 1, 2, {0.3f}, 1, N1},
         }},
        {{"BarbarianBow_1_1(Clone)", "Killer_1_1(Clone)"},
         {
             {{1, 2}, "Attack02", 1, 2, {0.1f}, 2, N1},
         }},
        {{"KnifeMan_1_1(Clone)"},
         {
             {{1, 2}, "Knife_1", 1, 2, {0.1f}, 2, N1},
         }},
        {{"KnifeMan_1_2(Clone)"},
         {
             {{1, 11, 111, 2, 22, 222}, "Knife_2", 0.5f, 2, {0.1f}, 1, N1},
             {{1111, 2222}, "Knife_1", 0.5f, 2, {0.1f}, 2, N1},
         }},
        {{"BikiniGirl_1_1(Clone)"},
         {
             {{1, 2}, "Atk3_wing", 1, 2, {0.1f, 0.1f}, 2, N1},
         }},
        {{"BikiniBoy_1_1(Clone)"},
         {
             {{1, 2}, "bk_push_left_A", 1, 2, {0.1f}, 1, N1},
             {{11, 22}, "hk_rh_right_A", 0.3f, 2, {0.05f}, 2, N1},
         }},
        {{"RobotGun_1_1(Clone)"},
         {
             {{1, 2}, "bk_push_left_A", 1.5f, 2, {0.1f}, 2, N1},
         }},
        {{"RushMan_1_1(Clone)"},
         {
             {{1, 2}, "Run", 0, 0, {0.1f}, 2, N1, RUSH},
         }},
        {{"Cow_1_1(Clone)"},
         {
             {{1, 2}, "Run_1", 0, 0, {0.1f}, 2, N1, RUSH},
         }},
        {{"Zombie_1_1(Clone)"},
         {
             {{1, 2}, "atack01", 0, 0, {1}, 2, N1},
         }},
        {{"Skeleton_1_1(Clone)"},
         {
             {{1, 2}, "Attack", 0, 0, {0.5f}, 2, N1},
         }},
        {{"Skeleton_1_2(Clone)"},
         {
             {{1, 11, 2, 22}, "Attack", 0.5f, 1, {0.1f}, 1, N1},
             {{111, 222}, "Attack", 0.5f, 1, {0.1f}, 2, N1},
         }},
        {{"SchoolGirl_Boss(Clone)"},
         {
             {{1, 2}, "ho_hook_left_A", 0.3f, 2, {0.05f}, 1, N1},
             {{11, 22}, "ScrewKick", 1, 2, {0, 0.1f, 0.1f}, 2, C1, RUSH},
         }},
        {{"Captain_Boss(Clone)"},
         {
             {{1, 2}, "Attack(3)", 0.3f, 2, {0.05f}, 1, N1},
             {{11, 22}, "Attack(4)", 1.5f, 2, {0.1f}, 1, C1},
             {{111, 222}, "special_20", 1, 2, {0, 0.1f, 0.1f}, 2, C1},
         }},
        {{"Warrior_1_1(Clone)"},
         {
             {{1, 11, 2}, "2HAttack", 0.5f, 2, {0.5f}, 1, N1},
             {{111}, "2HAttack", 1, 2, {0.5f}, 2, N1},
             {{22}, "2HAttack", 1.5f, 2, {0.5f}, 2, N1},
         }},
        {{"ElfBow_Boss(Clone)"},
         {
             {{1, 2}, "Kick_11", 0.5f, 2, {0.5f, 0.1f, 0.1f}, 2, N1},
         }},
        {{"WitchDoctor_Boss(Clone)"},
         {
             {{1, 2}, "attackWitch", 0.5f, 2, {0.1f, 0.1f, 0.1f}, 2, N1},
         }},
        {{"SkeletonBlade_Boss(Clone)", "SkeletonBlade_1_1(Clone)"},
         {
             {{1, 11, 2, 22}, "Attack01", 0.5f, 2, {0.1f}, 1, N1},
             {{222}, "Attack01", 0.5f, 2, {0.1f}, 2, N1},
         }},
        {{"Mage_1_1(Clone)", "Mage_Boss(Clone)"},
         {
             {{1, 2}, "ElfMage_Attack1", 1.5f, 2, {0.1f, 0.05f, 0.05f, 0.05f, 0.05f}, 1, C2},
             {{11, 22}, "ElfMage_Attack4", 0.5f, 2, {0.1f, 0.05f, 0.05f}, 2, C2},
         }},
        {{"Kobold_1_1(Clone)"},
         {
             {{1, 2}, "kobold_soldier_skill_attack01_006", 1, 2, {0.2f}, 1, N1},
             {{11, 22}, "kobold_soldier_skill_attack03_007", 0.5f, 2, {0.2f}, 2, N1},
         }},
        {{"Killer_2_1(Clone)"},
         {
             {{1, 2}, "kick_20", 1, 2, {0.2f, 0.1f, 0.1f}, 2, C1, RUSH},
         }},
        {{"Killer_2_2(Clone)"},
         {
             {{1, 2}, "Jab", 1, 2, {0.2f}, 1, N1},
             {{11, 22}, "hp_straight_right_A", 1, 2, {0.2f}, 1, N1},
             {{111, 222}, "Hikick", 1, 2, {0.2f}, 2, N1},
         }},
        {{"Soldier_1_1(Clone)"},
         {
             {{1, 2}, "kyo_skill_1", 1, 2, {0.2f}, 1, N1},
             {{11, 22}, "special_21", 1, 2, {0.2f}, 1, N1},
             {{111, 222}, "special_20", 1, 2, {0.2f, 0.1f, 0.1f, 0.1f}, 2, C1},
         }},
        {{"Soldier_Boss(Clone)"},
         {
             {{1, 2}, "kyo_skill_1", 1, 2, {0.2f}, 1, N1},
             {{11}, "special_21", 1, 2, {0.2f}, 1, C1},
             {{111, 222}, "special_20", 1, 2, {0.2f, 0.1f, 0.1f, 0.1f}, 2, C1},
             {{22}, "special_21", 1, 2, {0.2f}, 1, N1},
         }},
        {{"Samurai_1_1(Clone)", "Samurai_Boss(Clone)"},
         {
             {{1, 2}, "Attack", 1.5f, 2, {0.2f, 0.2f, 0.2f}, 1, N1},
             {{11, 22}, "Attack", 0.5f, 2, {0.2f, 0.2f, 0.2f}, 2, N1},
         }},
        {{"RobotSoldier_1_1(Clone)"},
         {
             {{1, 2}, "hp_straight_left_Tiramis", 1.5f, 2, {0.1f, 0.1f, 0.1f}, 1, N1},
             {{11, 22}, "hp_straight_right_A", 0.5f, 2, {0.1f, 0.02f, 0.02f}, 2, C1},
         }},
        {{"RobotBrax_1_1(Clone)", "RobotBrax_Boss(Clone)"},
         {
             {{1}, "kyo_skill_1", 0.5f, 2, {0.1f}, 1, N1},
             {{11}, "kick_20", 1, 2, {0.1f, 0.02f, 0.02f}, 2, C1, RUSH},
             {{111}, "special_20", 0.5f, 2, {0.1f, 0.02f, 0.02f}, 2, C1},
             {{2}, "punch_20", 0.1f, 2, {0.1f}, 1, N1},
             {{22}, "punch_22", 0.5f, 2, {0.1f, 0.1f}, 1, C1},
             {{222}, "ScrewKick", 0.5f, 2, {0.1f, 0.02f, 0.02f}, 2, C1, RUSH},
         }},
    };
}

}  // namespace

// Every reader shares this one list. Building it on first use, not as a global, means it is ready
// even if another file's static initializer asks for it. It is const because FindEnemyMoveTable
// hands out pointers into it, which growing or rebuilding the vector would leave dangling.
const std::vector<EnemyMoveTable>& EnemyMoveTables() {
    // BuildTables runs once, on the first call; the language guarantees this even when several
    // threads arrive together. Its braced lists are copied into the vectors, a cost that should
    // not be repeated for each lookup.
    static const std::vector<EnemyMoveTable> tables = BuildTables();
    return tables;
}

// Kinds listed together get the same table, so "Killer_1_1(Clone)" returns the one it shares with
// BarbarianBow, and editing that table changes both. The "(Clone)" suffix counts: "Killer_1_1"
// finds nothing, and "ryu2" is found without it only because that table lists both spellings.
const EnemyMoveTable* FindEnemyMoveTable(std::string_view kind) {
    // No kind is named in two tables at present, so their order does not affect the result. If a
    // name were repeated, the later table would never be reached for it.
    for (const EnemyMoveTable& table : EnemyMoveTables())
        for (std::string_view name : table.kinds)
            if (name == kind) return &table;
    // Reached after comparing every listed name, for example for "ElfBow_1_1(Clone)", since only
    // the boss variant has a table. EnemyKind::HasMoves turns this null into false.
    return nullptr;
}

}  // namespace game
