/*
 * Answers questions about an enemy from its exact model name, using two fixed tables and a boss
 * list. FindRow is the shared search: AttackSound, HitSound and Portrait run it over kSoundRows,
 * Shot runs it over kShotRows, and HasMoves asks the separate move table instead. The tables are
 * independent, so a kind can have moves but no sounds, or sounds but no shot, and a new kind needs
 * an entry in each one that should apply to it. Nothing here changes after start-up, so returned
 * pointers stay valid while the program runs.
 */
#include "enemies/enemy_kind.h"

#include <string_view>
#include <vector>

#include "enemies/enemy_move_table.h"

namespace game {

namespace {

// Attack and hit sounds.
const KindSound attackSound1{"attackSound1", "Sound/Effect/Attack1", 0.1f};
const KindSound attackKnife1{"attackKnife1", "Sound/Effect/AttackKnife1", 0.1f};
const KindSound attackSword1{"attackSword1", "Sound/Effect/AttackSword1", 0.1f};
// Same clip and path as attackSword1 at three times the volume scale. Kobold, Skeleton and Warrior
// use this one; Samurai_1_1 and the SkeletonBlade kinds use the quieter one.
const KindSound attackSword1Loud{"attackSword1", "Sound/Effect/AttackSword1", 0.3f};
const KindSound attackSword2{"attackSword2", "Sound/Effect/AttackSword2", 0.1f};
const KindSound attackSword3{"attackSword3", "Sound/Effect/AttackSword3", 0.1f};
const KindSound hitSound3{"hitSound3", "Sound/Effect/Hit3", 0.1f};
const KindSound hitKnife1{"hitKnife1", "Sound/Effect/HitKnife1", 0.1f};
// KnifeMan hits play this at 0.5, while Samurai_1_1 plays the same clip at 0.1 through hitKnife1.
const KindSound hitKnife1Loud{"hitKnife1", "Sound/Effect/HitKnife1", 0.5f};
const KindSound hitSword1{"hitSword1", "Sound/Effect/HitSword1", 0.3f};
const KindSound iori1{"iori1", "Sound/Effect/Iori1", 0.1f};

// Shot sounds.
const KindSound attackBow1{"attackBow1", "Sound/Effect/AttackBow1", 0.3f};
const KindSound attackGun1{"attackGun1", "Sound/Effect/AttackGun1", 0.1f};
const KindSound attackSf1{"attackSf1", "Sound/Effect/AttackSf1", 0.1f};
const KindSound attackMagic1{"attackMagic1", "Sound/Effect/AttackMagic1", 0.1f};

// One row covers several variants that share everything. When a variant differs in a single column
// it needs its own row, as Mage_Boss does for its portrait. The attack and hit pointers refer to
// the constants above, so editing one constant's volume changes every kind that points to it.
struct SoundRow {
    std::vector<std::string_view> kinds;
    const KindSound* attack;
    const KindSound* hit;
    const char* portrait;
};

// Kinds without a row ("ryu2", "Robot Brax(Clone)", "testShotman(Clone)", unknown names) have
// no sounds and no portrait.
const SoundRow kSoundRows[] = {
    {{"BarbarianBow_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/BarbarianBow"},
    {{"BikiniBoy_1_1(Clone)", "BikiniBoy_1_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/BikiniBoy"},
    {{"BikiniGirl_1_1(Clone)", "BikiniGirl_1_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/BikiniGirl"},
    {{"Captain_1_1(Clone)", "Captain_Boss(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Captain"},
    {{"Cow_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Cow"},
    {{"ElfBow_1_1(Clone)", "ElfBow_1_2(Clone)", "ElfBow_Boss(Clone)"}, &attackSound1, &hitSound3,
     "Images/Portrait/ElfBow"},
    {{"Killer_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Killer"},
    {{"Killer_2_1(Clone)", "Killer_2_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Killer_2"},
    {{"KnifeMan_1_1(Clone)", "KnifeMan_1_2(Clone)"}, &attackKnife1, &hitKnife1Loud, "Images/Portrait/KnifeMan"},
    {{"Kobold_1_1(Clone)"}, &attackSword1Loud, &hitSword1, "Images/Portrait/Kobold"},
    // The mage shares the kobold's portrait; only the boss has its own.
    {{"Mage_1_1(Clone)"}, &attackSword2, &hitSound3, "Images/Portrait/Kobold"},
    {{"Mage_Boss(Clone)"}, &attackSword2, &hitSound3, "Images/Portrait/Mage"},
    {{"MonsterJuggernaut_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/MonsterJuggernaut"},
    {{"MonsterSlug_1_1(Clone)", "MonsterSlug_Boss(Clone)"}, &attackSound1, &hitSound3,
     "Images/Portrait/MonsterSlug"},
    {{"RobotGun_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/RobotGun"},
    {{"RobotBrax_1_1(Clone)", "RobotBrax_Boss(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/RobotBrax"},
    {{"RobotSoldier_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/RobotSoldier"},
    {{"RushMan_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/RushMan"},
    // The samurai boss has the plain sounds, its soldiers the sword and knife ones.
    {{"Samurai_1_1(Clone)"}, &attackSword1, &hitKnife1, "Images/Portrait/Samurai"},
    {{"Samurai_Boss(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Samurai"},
    {{"SchoolBoy_1_1(Clone)", "SchoolBoy_1_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/SchoolBoy_1"},
    {{"SchoolBoy_2_1(Clone)", "SchoolBoy_2_2(Clone)"}, &attackSword3, &hitSound3, "Images/Portrait/SchoolBoy_2"},
    {{"SchoolBoy_3_1(Clone)", "SchoolBoy_3_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/SchoolBoy_3"},
    {{"SchoolGirl_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/SchoolGirl_1"},
    {{"SchoolGirl_2_1(Clone)", "SchoolGirl_2_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/SchoolGirl_2"},
    {{"SchoolGirl_3_1(Clone)", "SchoolGirl_3_2(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/SchoolGirl_3"},
    {{"SchoolGirl_4_1(Clone)", "SchoolGirl_Boss(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/SchoolGirl_4"},
    {{"Skeleton_1_1(Clone)", "Skeleton_1_2(Clone)"}, &attackSword1Loud, &hitSword1, "Images/Portrait/Skeleton"},
    {{"SkeletonBlade_1_1(Clone)", "SkeletonBlade_Boss(Clone)"}, &attackSword1, &iori1,
     "Images/Portrait/SkeletonBlade"},
    {{"Soldier_1_1(Clone)", "Soldier_Boss(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Soldier"},
    {{"TeacherMan_1_1(Clone)", "TeacherMan_Boss(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/TeacherMan"},
    {{"Warrior_1_1(Clone)"}, &attackSword1Loud, &hitSword1, "Images/Portrait/Warrior"},
    {{"WitchDoctor_1_1(Clone)", "WitchDoctor_Boss(Clone)"}, &attackSound1, &hitSound3,
     "Images/Portrait/WitchDoctor"},
    {{"Zombie_1_1(Clone)"}, &attackSound1, &hitSound3, "Images/Portrait/Zombie"},
};

// Kept apart from SoundRow because variants split differently here: KnifeMan_1_1 and KnifeMan_1_2
// share a sound row, but only KnifeMan_1_1 has a shot.
struct ShotRow {
    std::vector<std::string_view> kinds;
    KindShot shot;
};

// The columns are state, projectile template, delay, speed factor and sound. For ElfBow_Boss the
// factor 2 means 2 × 6 = 12 units/s, against 6 for the other rows. Bullet::SetEffect picks the hit
// effect and sound by the projectile's object name, so a new template here needs a matching branch
// there as well.
const ShotRow kShotRows[] = {
    {{"testShotman(Clone)"}, {"hp_upper_right_A", "Prefabs/Bullet/testBullet", 0.1f, 1, nullptr}},
    {{"BarbarianBow_1_1(Clone)"}, {"attack", "Prefabs/Bullet/Arrow_1", 0.3f, 1, &attackBow1}},
    {{"Killer_1_1(Clone)"}, {"attack", "Prefabs/Bullet/Bullet_1", 0.3f, 1, &attackGun1}},
    {{"RobotGun_1_1(Clone)"}, {"Shoot_single", "Prefabs/Bullet/Bullet_2", 0.3f, 1, &attackSf1}},
    {{"ElfBow_Boss(Clone)"}, {"skill", "Prefabs/Bullet/Arrow_1", 0.3f, 2, &attackBow1}},
    {{"WitchDoctor_Boss(Clone)"}, {"skill", "Prefabs/Bullet/FireBall_1", 0.3f, 1, &attackMagic1}},
    {{"SkeletonBlade_Boss(Clone)", "SkeletonBlade_1_1(Clone)"},
     {"Attack(2)", "Prefabs/Bullet/FireBall_2", 0.3f, 1, &attackMagic1}},
    {{"Mage_1_1(Clone)", "Mage_Boss(Clone)"}, {"ElfMage_Attack2", "Prefabs/Bullet/FireBall_3", 1.f, 1, &attackMagic1}},
    {{"KnifeMan_1_1(Clone)"}, {"Knife_3", "Prefabs/Bullet/Knife_1", 0.1f, 1, &attackKnife1}},
};

// Works for either row type, as it only needs a kinds member, and N is deduced so rows can be
// added without updating a count. The result points into the table itself, not at a copy. Names
// are compared whole: "KnifeMan_1_2(Clone)" matches the second name of its sound row, but
// "KnifeMan_1_2" matches nothing.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], std::string_view kind) {
    for (const Row& row : rows)
        for (std::string_view name : row.kinds)
            if (name == kind) return &row;
    return nullptr;
}

}  // namespace

// Independent of the sound rows: "ryu2" has moves but no sounds, while "ElfBow_1_1(Clone)" has
// sounds but no moves.
bool EnemyKind::HasMoves(std::string_view kind) { return FindEnemyMoveTable(kind) != nullptr; }

// Covers the start of a melee move; the sound of a shot comes from KindShot::sound instead.
// SkeletonBlade_Boss, for one, has attackSword1 here and attackMagic1 for its shot.
const KindSound* EnemyKind::AttackSound(std::string_view kind) {
    const SoundRow* row = FindRow(kSoundRows, kind);
    return row ? row->attack : nullptr;
}

const KindSound* EnemyKind::HitSound(std::string_view kind) {
    const SoundRow* row = FindRow(kSoundRows, kind);
    return row ? row->hit : nullptr;
}

const char* EnemyKind::Portrait(std::string_view kind) {
    const SoundRow* row = FindRow(kSoundRows, kind);
    return row ? row->portrait : nullptr;
}

// A non-null result can still carry a null sound, as testShotman's does, so callers must check the
// two separately.
const KindShot* EnemyKind::Shot(std::string_view kind) {
    const ShotRow* row = FindRow(kShotRows, kind);
    return row ? &row->shot : nullptr;
}

// Built on the first call and shared afterwards, so the returned reference stays valid. Being a
// boss depends on this list alone: a new "_Boss(Clone)" name in the sound, shot or move tables
// does not count until it is added here.
const std::vector<std::string_view>& EnemyKind::BossKinds() {
    static const std::vector<std::string_view> bosses{
        "TeacherMan_Boss(Clone)",    "SchoolGirl_Boss(Clone)", "MonsterSlug_Boss(Clone)", "Captain_Boss(Clone)",
        "ElfBow_Boss(Clone)",        "WitchDoctor_Boss(Clone)", "SkeletonBlade_Boss(Clone)", "Mage_Boss(Clone)",
        "Soldier_Boss(Clone)",       "Samurai_Boss(Clone)",    "RobotBrax_Boss(Clone)",
    };
    return bosses;
}

// Compares full names, so "SchoolGirl_Boss(Clone)" is a boss while "SchoolGirl_4_1(Clone)", which
// shares its sound row, is not.
bool EnemyKind::IsBoss(std::string_view kind) {
    for (std::string_view boss : BossKinds())
        if (boss == kind) return true;
    return false;
}

}  // namespace game
