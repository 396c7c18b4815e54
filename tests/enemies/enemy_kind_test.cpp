// The kind catalogue: every lookup for every kind, the shots, the bosses, and the shape of the
// move tables.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "enemies/enemy_kind.h"
#include "enemies/enemy_move_table.h"

using game::EnemyKind;
using game::KindShot;
using game::KindSound;

namespace {

// Expected sound for a lookup. Value-initialised as {} it has a null clip, which means the kind
// must have no sound at all rather than a silent one.
struct Sound {
    const char* clip = nullptr;
    // Compared only when clip is set, because ExpectSound returns before reaching it otherwise.
    float volume = 0;
};

// One kind with the answer each EnemyKind lookup must give for it. Rows are filled by position, so
// a new field has to go in at the same place in every row; the two trailing bools would swap
// meaning without a compile error if their order changed.
struct KindRow {
    const char* kind;
    // False for kinds that are known to the sound and portrait lookups but have no moves:
    // Captain_1_1 expects sounds and a portrait yet no moves, while Captain_Boss expects all
    // three.
    bool moves;
    Sound attack, hit;
    // Null means the lookup must return null, as for "Robot Brax(Clone)".
    const char* portrait;
    bool shoots, boss;
};

// Three tests read this table: the per-kind lookups, the boss count and the move table check.
// Adding a boss row therefore also changes the count of 11 expected below, and a move table for a
// new kind needs a row here first. The names are exact keys, so "Robot Brax(Clone)" with its space
// is a different kind from "RobotBrax_1_1(Clone)".
const KindRow kCatalogue[] = {
        {"BarbarianBow_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/BarbarianBow", true, false},
        {"BikiniBoy_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/BikiniBoy", false, false},
        {"BikiniBoy_1_2(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/BikiniBoy", false, false},
        {"BikiniGirl_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/BikiniGirl", false, false},
        {"BikiniGirl_1_2(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/BikiniGirl", false, false},
        {"Captain_1_1(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Captain", false, false},
        {"Captain_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Captain", false, true},
        {"Cow_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Cow", false, false},
        {"ElfBow_1_1(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/ElfBow", false, false},
        {"ElfBow_1_2(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/ElfBow", false, false},
        {"ElfBow_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/ElfBow", true, true},
        {"Killer_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Killer", true, false},
        {"Killer_2_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Killer_2", false, false},
        {"Killer_2_2(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Killer_2", false, false},
        {"KnifeMan_1_1(Clone)", true, {"attackKnife1", 0.1f}, {"hitKnife1", 0.5f}, "Images/Portrait/KnifeMan", true, false},
        {"KnifeMan_1_2(Clone)", true, {"attackKnife1", 0.1f}, {"hitKnife1", 0.5f}, "Images/Portrait/KnifeMan", false, false},
        {"Kobold_1_1(Clone)", true, {"attackSword1", 0.3f}, {"hitSword1", 0.3f}, "Images/Portrait/Kobold", false, false},
        {"Mage_1_1(Clone)", true, {"attackSword2", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Kobold", true, false},
        {"Mage_Boss(Clone)", true, {"attackSword2", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Mage", true, true},
        {"MonsterJuggernaut_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/MonsterJuggernaut", false, false},
        {"MonsterSlug_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/MonsterSlug", false, false},
        {"MonsterSlug_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/MonsterSlug", false, true},
        {"Robot Brax(Clone)", true, {}, {}, nullptr, false, false},
        {"RobotGun_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/RobotGun", true, false},
        {"RobotBrax_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/RobotBrax", false, false},
        {"RobotBrax_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/RobotBrax", false, true},
        {"RobotSoldier_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/RobotSoldier", false, false},
        {"RushMan_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/RushMan", false, false},
        {"ryu2", true, {}, {}, nullptr, false, false},
        {"ryu2(Clone)", true, {}, {}, nullptr, false, false},
        {"Samurai_1_1(Clone)", true, {"attackSword1", 0.1f}, {"hitKnife1", 0.1f}, "Images/Portrait/Samurai", false, false},
        {"Samurai_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Samurai", false, true},
        {"SchoolBoy_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolBoy_1", false, false},
        {"SchoolBoy_1_2(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolBoy_1", false, false},
        {"SchoolBoy_2_1(Clone)", true, {"attackSword3", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolBoy_2", false, false},
        {"SchoolBoy_2_2(Clone)", true, {"attackSword3", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolBoy_2", false, false},
        {"SchoolBoy_3_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolBoy_3", false, false},
        {"SchoolBoy_3_2(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolBoy_3", false, false},
        {"SchoolGirl_1_1(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_1", false, false},
        {"SchoolGirl_2_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_2", false, false},
        {"SchoolGirl_2_2(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_2", false, false},
        {"SchoolGirl_3_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_3", false, false},
        {"SchoolGirl_3_2(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_3", false, false},
        {"SchoolGirl_4_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_4", false, false},
        {"SchoolGirl_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/SchoolGirl_4", false, true},
        {"Skeleton_1_1(Clone)", true, {"attackSword1", 0.3f}, {"hitSword1", 0.3f}, "Images/Portrait/Skeleton", false, false},
        {"Skeleton_1_2(Clone)", true, {"attackSword1", 0.3f}, {"hitSword1", 0.3f}, "Images/Portrait/Skeleton", false, false},
        {"SkeletonBlade_1_1(Clone)", true, {"attackSword1", 0.1f}, {"iori1", 0.1f}, "Images/Portrait/SkeletonBlade", true, false},
        {"SkeletonBlade_Boss(Clone)", true, {"attackSword1", 0.1f}, {"iori1", 0.1f}, "Images/Portrait/SkeletonBlade", true, true},
        {"Soldier_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Soldier", false, false},
        {"Soldier_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Soldier", false, true},
        {"TeacherMan_1_1(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/TeacherMan", false, false},
        {"TeacherMan_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/TeacherMan", false, true},
        {"testShotman(Clone)", true, {}, {}, nullptr, true, false},
        {"Warrior_1_1(Clone)", true, {"attackSword1", 0.3f}, {"hitSword1", 0.3f}, "Images/Portrait/Warrior", false, false},
        {"WitchDoctor_1_1(Clone)", false, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/WitchDoctor", false, false},
        {"WitchDoctor_Boss(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/WitchDoctor", true, true},
        {"Zombie_1_1(Clone)", true, {"attackSound1", 0.1f}, {"hitSound3", 0.1f}, "Images/Portrait/Zombie", false, false},
};

// Checks a looked-up sound against its expectation, null included. The ASSERT below leaves only
// this helper, not the calling test, so callers that go on to read the sound have to test the
// pointer again themselves.
void ExpectSound(const KindSound* actual, Sound expected, const std::string& what) {
    // The absent case has to return here, since the checks further down would dereference a
    // pointer that is expected to be null.
    if (!expected.clip) {
        EXPECT_EQ(actual, nullptr) << what;
        return;
    }
    // Fatal on purpose: the next two lines dereference the pointer.
    ASSERT_NE(actual, nullptr) << what;
    // Compares the characters, not the addresses, so the two names may live in different string
    // literals.
    EXPECT_STREQ(actual->clip, expected.clip) << what;
    EXPECT_FLOAT_EQ(actual->volume, expected.volume) << what;
}

// Each clip field loads from its own path: "attackSword1" from "Sound/Effect/AttackSword1".
std::string PathOfClip(std::string clip) {
    // Maps the stem of a clip name to the stem of its file. Most entries just capitalise the first
    // letter, but "attackSound" and "hitSound" also drop the word "Sound", so the path can't be
    // derived by one rule and each family needs an entry.
    const std::string fields[][2] = {{"attackSound", "Attack"}, {"hitSound", "Hit"}, {"attackKnife", "AttackKnife"},
                                     {"attackSword", "AttackSword"}, {"hitKnife", "HitKnife"},
                                     {"hitSword", "HitSword"}, {"iori", "Iori"}, {"attackBow", "AttackBow"},
                                     {"attackGun", "AttackGun"}, {"attackSf", "AttackSf"},
                                     {"attackMagic", "AttackMagic"}};
    // Takes exactly one trailing character as the number, so the name must not be empty and must
    // end in a single digit. "hitKnife1" splits into "hitKnife" and "1"; a name ending in "12"
    // would leave "1" on the stem and match no entry.
    const std::string digit = clip.substr(clip.size() - 1);
    const std::string stem = clip.substr(0, clip.size() - 1);
    // Stems are compared whole, not as prefixes, so the order of the entries doesn't matter.
    // "hitKnife" finds "HitKnife" and gives "Sound/Effect/HitKnife1".
    for (const auto& f : fields)
        if (f[0] == stem) return "Sound/Effect/" + f[1] + digit;
    // An unlisted stem gives a result without the "Sound/Effect/" prefix, so the caller's
    // comparison fails for a path under that folder instead of passing unnoticed. A new sound
    // family needs its entry in the list above.
    return "?";
}

}  // namespace

// Walks the catalogue and asks each lookup about each row. It sees only kinds listed there, so a
// kind added to the lookups alone is not covered by this test.
TEST(EnemyKind, EveryKindHasItsMovesSoundsPortraitShotAndBossFlag) {
    for (const KindRow& row : kCatalogue) {
        // A std::string rather than the raw pointer, so that the labels below can be built with +.
        const std::string kind = row.kind;
        EXPECT_EQ(EnemyKind::HasMoves(kind), row.moves) << kind;
        ExpectSound(EnemyKind::AttackSound(kind), row.attack, kind + " attack");
        ExpectSound(EnemyKind::HitSound(kind), row.hit, kind + " hit");
        // Null entries are skipped because kinds such as "ryu2" have no sounds; whether null was
        // right has already been decided by ExpectSound.
        for (const KindSound* s : {EnemyKind::AttackSound(kind), EnemyKind::HitSound(kind)})
            if (s) {
                // The rows hold no path: the expected one is derived from the clip name, which
                // ties the two fields of a sound together.
                EXPECT_EQ(s->path, PathOfClip(s->clip)) << kind;
            }
        if (row.portrait) {
            EXPECT_STREQ(EnemyKind::Portrait(kind), row.portrait) << kind;
        } else {
            EXPECT_EQ(EnemyKind::Portrait(kind), nullptr) << kind;
        }
        EXPECT_EQ(EnemyKind::Shoots(kind), row.shoots) << kind;
        EXPECT_EQ(EnemyKind::IsBoss(kind), row.boss) << kind;
    }
}

// Apart from the empty name, the strangers are near misses of catalogued names: suffix left off,
// wrong case, a trailing space, the suffix doubled. Each must get false or null from every lookup,
// which rules out trimming, case folding and prefix matching.
TEST(EnemyKind, NamesAreMatchedExactly) {
    for (const char* stranger : {"SchoolBoy_1_1", "schoolboy_1_1(Clone)", "SchoolBoy_1_1(Clone) ", "ryu2(Clone)(Clone)",
                                 "TeacherMan_Boss", ""}) {
        EXPECT_FALSE(EnemyKind::HasMoves(stranger)) << stranger;
        EXPECT_EQ(EnemyKind::AttackSound(stranger), nullptr) << stranger;
        EXPECT_EQ(EnemyKind::HitSound(stranger), nullptr) << stranger;
        EXPECT_EQ(EnemyKind::Portrait(stranger), nullptr) << stranger;
        EXPECT_FALSE(EnemyKind::Shoots(stranger)) << stranger;
        EXPECT_FALSE(EnemyKind::IsBoss(stranger)) << stranger;
    }
    // The one kind known without the suffix shares its table with the suffixed one.
    EXPECT_EQ(game::FindEnemyMoveTable("ryu2"), game::FindEnemyMoveTable("ryu2(Clone)"));
}

TEST(EnemyKind, TheElevenBossesAreExactlyTheBossKinds) {
    const auto& bosses = EnemyKind::BossKinds();
    EXPECT_EQ(bosses.size(), 11u);
    // The set collapses repeats, so 11 here together with 11 above means that no boss is listed
    // twice.
    EXPECT_EQ(std::set<std::string_view>(bosses.begin(), bosses.end()).size(), 11u);
    size_t flagged = 0;
    // Each flag adds 0 or 1, which makes the sum the number of boss rows.
    for (const KindRow& row : kCatalogue) flagged += row.boss;
    EXPECT_EQ(flagged, 11u);
    // Because names match exactly, this also catches a boss listed without its "(Clone)" suffix:
    // "TeacherMan_Boss" alone has no moves.
    for (auto boss : bosses) EXPECT_TRUE(EnemyKind::HasMoves(boss)) << boss;
}

// The cases name the same eleven kinds that the catalogue marks as shooting. The two lists are not
// compared in code, so a new shooting kind needs both a flag there and a case here.
TEST(EnemyKind, ShootingKindsHaveTheirShot) {
    struct ShotCase {
        const char* kind;
        const char* state;
        const char* bullet;
        float delay, speed;
        Sound sound;
    };
    // "testShotman(Clone)" is the one case with an empty sound: its shot must exist, but the sound
    // pointer inside it must be null.
    const ShotCase cases[] = {
        {"testShotman(Clone)", "hp_upper_right_A", "Prefabs/Bullet/testBullet", 0.1f, 1, {}},
        {"BarbarianBow_1_1(Clone)", "attack", "Prefabs/Bullet/Arrow_1", 0.3f, 1, {"attackBow1", 0.3f}},
        {"Killer_1_1(Clone)", "attack", "Prefabs/Bullet/Bullet_1", 0.3f, 1, {"attackGun1", 0.1f}},
        {"RobotGun_1_1(Clone)", "Shoot_single", "Prefabs/Bullet/Bullet_2", 0.3f, 1, {"attackSf1", 0.1f}},
        {"ElfBow_Boss(Clone)", "skill", "Prefabs/Bullet/Arrow_1", 0.3f, 2, {"attackBow1", 0.3f}},
        {"WitchDoctor_Boss(Clone)", "skill", "Prefabs/Bullet/FireBall_1", 0.3f, 1, {"attackMagic1", 0.1f}},
        {"SkeletonBlade_Boss(Clone)", "Attack(2)", "Prefabs/Bullet/FireBall_2", 0.3f, 1, {"attackMagic1", 0.1f}},
        {"SkeletonBlade_1_1(Clone)", "Attack(2)", "Prefabs/Bullet/FireBall_2", 0.3f, 1, {"attackMagic1", 0.1f}},
        {"Mage_1_1(Clone)", "ElfMage_Attack2", "Prefabs/Bullet/FireBall_3", 1, 1, {"attackMagic1", 0.1f}},
        {"Mage_Boss(Clone)", "ElfMage_Attack2", "Prefabs/Bullet/FireBall_3", 1, 1, {"attackMagic1", 0.1f}},
        {"KnifeMan_1_1(Clone)", "Knife_3", "Prefabs/Bullet/Knife_1", 0.1f, 1, {"attackKnife1", 0.1f}},
    };
    for (const auto& c : cases) {
        const KindShot* shot = EnemyKind::Shot(c.kind);
        // Here the ASSERT sits in the test body itself, so the first kind without a shot ends the
        // whole test and the later cases are not checked.
        ASSERT_NE(shot, nullptr) << c.kind;
        EXPECT_STREQ(shot->state, c.state) << c.kind;
        EXPECT_STREQ(shot->bullet, c.bullet) << c.kind;
        EXPECT_FLOAT_EQ(shot->delay, c.delay) << c.kind;
        EXPECT_FLOAT_EQ(shot->speed, c.speed) << c.kind;
        ExpectSound(shot->sound, c.sound, std::string(c.kind) + " shot");
        // Needed for the silent shot, and also when ExpectSound has just failed on a null sound,
        // since that failure returns to this point and the next line would dereference it.
        if (shot->sound) {
            EXPECT_EQ(shot->sound->path, PathOfClip(shot->sound->clip)) << c.kind;
        }
    }
    // Checked once outside the loop because the height is a single constant, not a field of each
    // shot.
    EXPECT_FLOAT_EQ(game::SHOT_HEIGHT, 1.1f);
}

// Enemies only punch (1) and kick (2): a row off those chains, a kind outside the catalogue or a
// kind listed twice would be a table that can never play as written.
TEST(EnemyMoveTable, EveryRowIsOnAPunchOrKickChainOfACataloguedKind) {
    std::set<std::string> catalogued;
    for (const KindRow& row : kCatalogue) catalogued.insert(row.kind);
    // Lives across all tables, so a kind is caught whether it is repeated inside one table or
    // claimed by two.
    std::set<std::string_view> seen;
    for (const auto& table : game::EnemyMoveTables()) {
        for (auto kind : table.kinds) {
            EXPECT_TRUE(catalogued.count(std::string(kind))) << kind;
            // insert reports false in second when the name was already present, so one call both
            // records the kind and checks it.
            EXPECT_TRUE(seen.insert(kind).second) << kind << " has two tables";
        }
        // Starts empty for each table, since different tables may use the same node numbers; only
        // a repeat within one table is an error.
        std::set<int> nodes;
        for (const auto& row : table.rows) {
            EXPECT_FALSE(std::string(row.animation).empty());
            EXPECT_FALSE(row.pulses.empty()) << row.animation;
            EXPECT_TRUE(row.damageType == 1 || row.damageType == 2) << row.animation;
            // One row can serve several nodes, so the same animation may appear at more than one
            // place in the chains.
            for (int node : row.nodes) {
                const std::string digits = std::to_string(node);
                // A node number spells its chain in decimal digits: 1, 11, 111 for punches and 2,
                // 22, 222 for kicks. npos means no other digit was found, so 11 passes on the
                // first test and 22 on the second, while 12 fails both, as do 0 and negative
                // numbers.
                EXPECT_TRUE(digits.find_first_not_of('1') == std::string::npos ||
                            digits.find_first_not_of('2') == std::string::npos)
                    << table.kinds.front() << " node " << node;
                // Two rows on one node would leave it unclear which move plays there.
                EXPECT_TRUE(nodes.insert(node).second) << table.kinds.front() << " node " << node << " twice";
            }
        }
        // Every later move follows an earlier one of its chain.
        for (int node : nodes)
            if (node > 10) {
                // Integer division drops the last digit, giving the move before: 111 needs 11, and
                // 11 needs 1. The openers 1 and 2 are skipped because they have no predecessor.
                // Running after all rows are collected lets a table list its rows in any order.
                EXPECT_TRUE(nodes.count(node / 10)) << table.kinds.front() << " node " << node;
            }
    }
}
