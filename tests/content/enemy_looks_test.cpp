// The enemies' looks and controllers: every kind has its own model standing on the floor,
// bosses stand taller, and the two controllers hold every state the enemy code plays by name,
// with the body's motions carrying the enemy the right way.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <gtest/gtest.h>

#include "content/looks/enemy_looks.h"
#include "content/looks/looks.h"
#include "engine/animator.h"
#include "tests/world.h"

namespace {

using namespace engine;
using content::looks::EnemyModel;

// Every enemy template name the game asks for.
const std::vector<std::string> kKinds = {
    "BarbarianBow_1_1", "BikiniBoy_1_1", "BikiniBoy_1_2", "BikiniGirl_1_1", "BikiniGirl_1_2", "Captain_1_1",
    "Captain_Boss", "Cow_1_1", "ElfBow_1_1", "ElfBow_1_2", "ElfBow_Boss", "Killer_1_1", "Killer_2_1", "Killer_2_2",
    "KnifeMan_1_1", "KnifeMan_1_2", "Kobold_1_1", "Mage_1_1", "Mage_Boss", "MonsterJuggernaut_1_1",
    "MonsterSlug_1_1", "MonsterSlug_Boss", "Robot Brax", "RobotGun_1_1", "RobotBrax_1_1", "RobotBrax_Boss",
    "RobotSoldier_1_1", "RushMan_1_1", "ryu2", "Samurai_1_1", "Samurai_Boss", "SchoolBoy_1_1", "SchoolBoy_1_2",
    "SchoolBoy_2_1", "SchoolBoy_2_2", "SchoolBoy_3_1", "SchoolBoy_3_2", "SchoolGirl_1_1", "SchoolGirl_2_1",
    "SchoolGirl_2_2", "SchoolGirl_3_1", "SchoolGirl_3_2", "SchoolGirl_4_1", "SchoolGirl_Boss", "Skeleton_1_1",
    "Skeleton_1_2", "SkeletonBlade_1_1", "SkeletonBlade_Boss", "Soldier_1_1", "Soldier_Boss", "TeacherMan_1_1",
    "TeacherMan_Boss", "testShotman", "Warrior_1_1", "WitchDoctor_1_1", "WitchDoctor_Boss", "Zombie_1_1",
};

// Lowest and highest point of a model in a pose (the bind pose by default), posed the way
// the renderer poses the rig, part rotations included.
struct Extent {
    // The limits start at opposite extremes, so the first part measured replaces both.
    float bottom = 1e9f, top = -1e9f;
    std::array<float, kJointCount> jointHeight{};
};
// Takes degrees and turns about z first, then x, then y. The same order must be used for joints
// and parts, or the measured pose would differ from the drawn one.
glm::mat4 Rotation(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::eulerAngleYXZ(r.y, r.x, r.z);
}
// Chains the joint matrices from the root outward, then takes the vertical span of the parts hung
// on them. The result is in model units, so callers multiply by the look's scale themselves.
Extent Measure(const Model& m, const PoseKey& pose = PoseKey{}) {
    std::array<glm::mat4, kJointCount> joint;
    for (int j = 0; j < kJointCount; ++j) {
        // The parent's matrix is read from the array being filled, so a parent must have a lower
        // index than its children. A parent of kJointCount marks the root, which starts from the
        // identity.
        const Joint parent = JointParent(static_cast<Joint>(j));
        // Only the pelvis takes the pose's root offset; the joints below it inherit the shift
        // through their parent's matrix.
        const glm::vec3 offset = m.rig.offset[j] + (j == kPelvis ? pose.rootOffset : glm::vec3(0.f));
        joint[j] = (parent == kJointCount ? glm::mat4(1.f) : joint[parent]) * glm::translate(glm::mat4(1.f), offset) *
                   Rotation(pose.rotation[j]);
    }
    Extent e;
    for (int j = 0; j < kJointCount; ++j) e.jointHeight[j] = joint[j][3].y;
    for (const Part& p : m.parts) {
        // Columns 0 to 2 of this matrix are the part's turned axes and column 3 is its centre. The
        // shape is not looked at, so each part counts as its full box. A box turned 90 degrees
        // about z, for example, reaches up by half its x size instead of half its y size.
        const glm::mat4 world = joint[p.joint] * glm::translate(glm::mat4(1.f), p.offset) * Rotation(p.rotation);
        // Half height of the rotated box around the part's centre.
        const float half = 0.5f * (std::abs(world[0].y) * p.size.x + std::abs(world[1].y) * p.size.y +
                                   std::abs(world[2].y) * p.size.z);
        const float y = world[3].y;
        e.bottom = std::min(e.bottom, y - half);
        e.top = std::max(e.top, y + half);
    }
    return e;
}

// Models are compared by pointer here: one kind must return the same object each time, and two
// kinds must not share one.
TEST(EnemyLooks, EveryKindHasItsOwnRiggedModelByTemplateOrCopyName) {
    const auto& names = content::looks::EnemyKindNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), std::set<std::string>(kKinds.begin(), kKinds.end()));
    // The sets above hide repeated names; comparing the plain sizes catches a kind that is listed
    // twice.
    EXPECT_EQ(names.size(), kKinds.size());
    const auto thug = EnemyModel("nobody at all");
    ASSERT_TRUE(thug);
    std::set<const Model*> seen;
    for (const std::string& kind : kKinds) {
        SCOPED_TRACE(kind);
        const auto model = EnemyModel(kind);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->name, kind);
        EXPECT_TRUE(model->rigged);
        EXPECT_NE(model, thug);
        EXPECT_EQ(EnemyModel(kind + "(Clone)"), model);
        // The insert reports false when an earlier kind already returned this very model.
        EXPECT_TRUE(seen.insert(model.get()).second);
    }
    // Only a trailing "(Clone)" is a copy's suffix.
    EXPECT_EQ(EnemyModel("(Clone)ryu2"), thug);
    // Only one suffix is taken off: what remains is "ryu2(Clone)", which is no kind's name, so the
    // thug is returned.
    EXPECT_EQ(EnemyModel("ryu2(Clone)(Clone)"), thug);
    EXPECT_EQ(EnemyModel(""), thug);
}

TEST(EnemyLooks, KindsDifferInPaletteOrShape) {
    // Two kinds drawn alike could not be told apart on screen.
    std::set<std::vector<float>> looks;
    for (const std::string& kind : kKinds) {
        // The signature lists colour, size, height and shape for each part in order. Sideways and
        // depth offsets and part rotations are left out, so two kinds that differ only in those
        // count as alike.
        std::vector<float> signature;
        for (const Part& p : EnemyModel(kind)->parts)
            signature.insert(signature.end(), {p.color.r, p.color.g, p.color.b, p.size.x, p.size.y, p.size.z,
                                               p.offset.y, static_cast<float>(p.shape)});
        EXPECT_TRUE(looks.insert(signature).second) << kind << " looks like another kind";
    }
}

TEST(EnemyLooks, EveryKindStandsOnTheFloorAtAHumanSize) {
    for (const std::string& kind : kKinds) {
        SCOPED_TRACE(kind);
        const Extent e = Measure(*EnemyModel(kind));
        const float scale = content::looks::EnemyLookScale(kind);
        // The floor check is made before scaling, while the height checks below use the size as
        // drawn.
        EXPECT_NEAR(e.bottom, 0.f, 0.04f);
        // The small limit covers the kobold and the ordinary slugs. The prefix "MonsterSlug_1"
        // does not match "MonsterSlug_Boss", so that boss must pass the human limit of 1.55.
        EXPECT_GT(e.top * scale, kind == "Kobold_1_1" || kind.starts_with("MonsterSlug_1") ? 1.1f : 1.55f);
        EXPECT_LT(e.top * scale, 3.2f);
    }
}

TEST(EnemyLooks, KnockedDownEnemiesLieOnTheFloorWhateverTheirSize) {
    // Lying lowers the hips by a fixed amount: drawn at the look's scale, a big enemy's back
    // still rests on the floor, and a small one's does not sink into it.
    const PoseKey lying = content::looks::PoseFor("damage_41").keys.back();
    for (const std::string& kind : kKinds) {
        SCOPED_TRACE(kind);
        const float scale = content::looks::EnemyLookScale(kind);
        // The pose's root offset is added inside Measure, so it is scaled together with the body,
        // just as the drawn figure is.
        const float hips = Measure(*EnemyModel(kind), lying).jointHeight[kPelvis] * scale;
        // The limits grow with the scale as the hips do: a look drawn at 1.3 must have its hips
        // between 0.078 and 0.325 above the floor.
        EXPECT_GT(hips, 0.06f * scale);
        EXPECT_LT(hips, 0.25f * scale);
    }
}

TEST(EnemyLooks, BossesAreDrawnAboutAThirdTallerThanTheirSmallKind) {
    const std::pair<const char*, const char*> kPairs[] = {
        {"TeacherMan_Boss", "TeacherMan_1_1"},   {"SchoolGirl_Boss", "SchoolGirl_2_1"},
        {"MonsterSlug_Boss", "MonsterSlug_1_1"}, {"Captain_Boss", "Captain_1_1"},
        {"ElfBow_Boss", "ElfBow_1_1"},           {"WitchDoctor_Boss", "WitchDoctor_1_1"},
        {"SkeletonBlade_Boss", "SkeletonBlade_1_1"}, {"Mage_Boss", "Mage_1_1"},
        {"Soldier_Boss", "Soldier_1_1"},         {"Samurai_Boss", "Samurai_1_1"},
        {"RobotBrax_Boss", "RobotBrax_1_1"},
    };
    testing_world::World w;
    for (const auto& [boss, small] : kPairs) {
        SCOPED_TRACE(boss);
        // The boss carries the suffix of a spawned copy and the small kind its plain name, so both
        // forms of name go through AddEnemyLook.
        GameObject* b = w.Create(std::string(boss) + "(Clone)");
        GameObject* s = w.Create(small);
        const Look* bl = content::looks::AddEnemyLook(*b, b->name);
        const Look* sl = content::looks::AddEnemyLook(*s, s->name);
        ASSERT_EQ(bl->model, EnemyModel(boss));
        // Drawn heights are compared, model top times scale, so a boss may gain its height from
        // its model, its scale or both. With equal models, scales of 1.3 and 1 give a ratio of
        // 1.3.
        const float ratio = Measure(*bl->model).top * bl->scale.y / (Measure(*sl->model).top * sl->scale.y);
        EXPECT_GT(ratio, 1.2f);
        EXPECT_LT(ratio, 1.5f);
        EXPECT_EQ(bl->scale.x, bl->scale.y);  // a uniform scale: poses keep their shape
        EXPECT_EQ(bl->scale.z, bl->scale.y);
    }
    // A name without a look of its own is drawn at its model's size.
    EXPECT_EQ(content::looks::EnemyLookScale("nobody"), 1.f);
}

// ---- controllers ----------------------------------------------------------------------------

// Counts the throw-end events the body's clip raises.
class EndThrowCounter : public Behaviour<EndThrowCounter> {
public:
    static constexpr const char* kTypeName = "EndThrowCounter";
    int left = 0, right = 0;
    // Counts the two throw-end operations and returns true for them; for other names it returns
    // false and changes nothing.
    bool Invoke(std::string_view op) override {
        if (op == "LeftEndThrow") ++left;
        else if (op == "RightEndThrow") ++right;
        else return false;
        return true;
    }
};

// Each test gets a fresh world from the fixture, so objects and animator states do not carry over
// from one test to the next.
class EnemyControllers : public ::testing::Test {
protected:
    testing_world::World w;
    // Creates a named object and attaches an animator running the given controller. The object
    // owns the animator, so the pointer is of no use once the object is destroyed.
    Animator* Animated(const char* name, const char* controller) {
        GameObject* o = w.Create(name);
        return o->AddComponent<Animator>(w->resources().LoadController(controller));
    }
};

TEST_F(EnemyControllers, ModelHoldsEveryStateTheEnemyCodePlaysAsAClipOfTheSameName) {
    const auto c = w->resources().LoadController("Controllers/Enemy/Model");
    ASSERT_TRUE(c);
    const char* kStates[] = {
        "WAIT00", "walk", "run", "hold", "damage_1", "damage_2", "damage_3", "damage_4", "damage_41", "Headspring",
        // move rows
        "Attack02", "bk_push_left_A", "hk_rh_right_A", "Atk3_wing", "Attack(3)", "Attack(4)", "special_20", "Run_1",
        "Kick_11", "kick_20", "Jab", "hp_straight_right_A", "Hikick", "Knife_1", "Knife_2",
        "kobold_soldier_skill_attack01_006", "kobold_soldier_skill_attack03_007", "ElfMage_Attack1", "ElfMage_Attack4",
        "Attack(1)", "Attack(6)", "Attack(2)", "kyo_punch_1", "kyo_punch_2", "kyo_punch_3", "kyo_kick_1", "kyo_kick_2",
        "kyo_kick_3", "kyo_skill_1", "punch_20", "punch_22", "ScrewKick", "hp_straight_left_Tiramis", "Run",
        "Spinkick", "Attack", "kick_22", "Attack1", "Attack2", "hp_upper_right_A", "bp_upper_left_A",
        "ho_hook_left_A", "Attack01", "special_21", "lk_rh_right_A", "2HAttack", "attackWitch", "atack01",
        // shots
        "attack", "skill", "Knife_3", "ElfMage_Attack2", "Shoot_single",
    };
    const AnimatorLayer& layer = c->layers.at(0);
    EXPECT_EQ(layer.defaultState, "WAIT00");
    for (const char* s : kStates) {
        const AnimatorState* state = layer.FindState(s);
        // These two checks stop the test at the first missing state or clip, because the lines
        // after them read through both pointers.
        ASSERT_NE(state, nullptr) << s;
        ASSERT_TRUE(state->clip) << s;
        // State and clip must share their name, and the clip must carry a pose, or the state would
        // play without moving the model.
        EXPECT_EQ(state->clip->name, s);
        EXPECT_FALSE(state->clip->pose.Empty()) << s;
    }
    std::set<std::string> params;
    for (const auto& p : c->parameters) params.insert(p.name);
    // The whole set is compared, so an extra parameter fails the test just as a missing one does.
    EXPECT_EQ(params, (std::set<std::string>{"horizontal", "vertical", "isRight", "isHold"}));
}

TEST_F(EnemyControllers, ModelWalksFlinchesBackIntoTheHoldAndGetsUpAfterAKnockDown) {
    Animator* a = Animated("enemy", "Controllers/Enemy/Model");
    w.Step();
    a->SetFloat("horizontal", -1);
    // Two steps leave the controller time to see the changed parameter and take the transition
    // before the state is read.
    w.Step(2);
    EXPECT_TRUE(a->IsName("walk"));
    a->SetFloat("horizontal", 0);
    w.Step(2);
    EXPECT_TRUE(a->IsName("WAIT00"));

    // A move plays and ends standing.
    a->Play("Attack01");
    w.Step();
    EXPECT_TRUE(a->IsName("Attack01"));
    w.StepSeconds(1.2);
    EXPECT_TRUE(a->IsName("WAIT00"));

    // Held, struck, still held.
    a->SetBool("isHold", true);
    a->Play("hold");
    w.Step();
    a->Play("damage_1");
    w.StepSeconds(0.6);
    EXPECT_TRUE(a->IsName("hold"));
    a->SetBool("isHold", false);
    w.Step(2);
    EXPECT_TRUE(a->IsName("WAIT00"));

    // Knocked down: flies, lies, gets up, in that order.
    a->Play("damage_3", 0, 0);
    // Each change of state is noted once over 300 steps. Comparing the whole list catches a
    // skipped or repeated state, which a look at the final state alone would miss.
    std::vector<std::string> order;
    for (int f = 0; f < 60 * 5; ++f) {
        w.Step();
        // The empty test comes first because back() must not be called on an empty vector.
        if (order.empty() || order.back() != a->CurrentStateName()) order.push_back(a->CurrentStateName());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"damage_3", "damage_4", "damage_41", "Headspring", "WAIT00"}));
}

TEST_F(EnemyControllers, BodyRushesAndFliesTheWayDirectionSaysAndIsThrownOntoTheFloor) {
    const auto c = w->resources().LoadController("Controllers/Enemy/Body");
    ASSERT_TRUE(c);
    for (const char* s : {"New State", "Idle", "Rush", "Float", "Throw"}) EXPECT_NE(c->layers.at(0).FindState(s), nullptr) << s;

    for (float direction : {1.f, -1.f}) {
        SCOPED_TRACE(direction);
        Animator* a = Animated("body", "Controllers/Enemy/Body");
        GameObject& body = a->gameObject();
        // The body starts away from the origin, so a motion that set absolute positions instead of
        // moving from the start would show up in the x or z checks.
        body.transform().localPosition = {3, 0, 2};
        w.Step();
        // The direction is in place before Play, so it holds from the first step of the rush.
        a->SetFloat("Direction", direction);
        a->Play("Rush", 0, 0);
        w.StepSeconds(1.0);
        EXPECT_TRUE(a->IsName("New State"));
        // Multiplying by the direction lets one limit serve both ways: a body that rushes left
        // from 3 to 1 gives (1 - 3) * -1 = 2, which passes.
        EXPECT_GT((body.transform().localPosition.x - 3) * direction, 1.5f);  // a charge toward the player
        EXPECT_NEAR(body.transform().localPosition.y, 0.f, 1e-4f);
        EXPECT_NEAR(body.transform().localPosition.z, 2.f, 1e-4f);

        // The flight is measured from where the rush ended, not from the starting point.
        const float x = body.transform().localPosition.x;
        a->Play("Float", 0, 0);
        w.StepSeconds(0.8);
        EXPECT_GT(body.transform().localPosition.y, 0.8f);  // stays up: the enemy's code lowers it
        EXPECT_GT((body.transform().localPosition.x - x) * direction, 0.5f);

        // The counter joins just before the throw, so its counts belong to this throw alone.
        auto* counter = body.AddComponent<EndThrowCounter>();
        body.transform().localPosition = {0, 0, 0};
        a->Play("Throw", 0, 0);
        // At 0.45 seconds the body must still be in the air with no end event raised. At 1.25
        // seconds it must be back on the floor with both events raised once, whichever way it was
        // thrown.
        w.StepSeconds(0.45);
        EXPECT_GT(body.transform().localPosition.y, 0.5f);
        EXPECT_EQ(counter->left + counter->right, 0);
        w.StepSeconds(0.8);
        EXPECT_EQ(counter->left, 1);
        EXPECT_EQ(counter->right, 1);
        EXPECT_NEAR(body.transform().localPosition.y, 0.f, 1e-3f);
        // The position was reset to zero before the throw, so x itself is the distance travelled.
        EXPECT_GT(body.transform().localPosition.x * direction, 1.f);
        // The body is removed before the next direction creates its own under the same name.
        w->Destroy(&body);
        w.Step();
    }
}

}  // namespace
