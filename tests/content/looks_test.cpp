// The looks library: pose tracks that read as the moves they name, heroine skins on the rig,
// stage sets with their own light and sky, and the UI images.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/looks/looks.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "tests/world.h"

namespace {

using namespace engine;
using content::looks::PoseFor;

// Joint positions of one key, composed the way the renderer poses the rig.
struct Solved {
    // One matrix per joint in model space; the fourth column holds the joint's position, which is
    // what At returns.
    std::array<glm::mat4, kJointCount> world;
    glm::vec3 At(Joint j) const { return glm::vec3(world[j][3]); }
    // The ankles sit 0.06 above the soles.
    float Sole() const { return std::min(At(kFootL).y, At(kFootR).y) - 0.06f; }
};

// Composes a key on the shared humanoid rig, without any skin, so the pose tests judge the motion
// alone. Each joint multiplies its local matrix onto its parent's, which must already be solved;
// this relies on parents coming before children in the joint order.
Solved Solve(const PoseKey& k) {
    const Rig& rig = content::looks::HumanoidRig();
    Solved s;
    for (int i = 0; i < kJointCount; ++i) {
        // The root offset goes to the pelvis alone, and the joints below it follow through their
        // parent's matrix.
        const glm::vec3 offset = rig.offset[i] + (i == kPelvis ? k.rootOffset : glm::vec3(0.f));
        const glm::vec3 r = glm::radians(k.rotation[i]);
        const glm::mat4 local = glm::translate(glm::mat4(1.f), offset) * glm::eulerAngleYXZ(r.y, r.x, r.z);
        // JointParent gives kJointCount for a joint without a parent, whose local matrix is then
        // already its final one.
        const Joint parent = JointParent(static_cast<Joint>(i));
        s.world[i] = parent == kJointCount ? local : s.world[parent] * local;
    }
    return s;
}

const std::vector<std::string> kPlayerStates = {
    "WAIT00", "walk", "run", "hold", "Jump", "tavi_jump_kick", "JumpKick", "Spinkick", "tavi_throw", "pick_1",
    "damage_1", "damage_2", "damage_3", "damage_4", "damage_41", "Headspring", "RISING_P", "WAIT01", "WAIT02",
    "WAIT03", "WAIT04", "ScrewKick", "JUMP00", "tavi_punch_1", "ho_hook_left_A", "bp_upper_left_A", "punch_21",
    "kalchi_punch_1", "kalchi_kick_1", "kalchi_kick_2", "kalchi_kick_3", "kalchi_kick_4", "tavi_kick_2",
    "bk_rh_right_A", "hk_side_left_A", "hp_straight_right_A", "kick_21", "kyo_punch_3", "SAMK", "bp_hook_right_A",
    "tavi_hold_kick", "ryu_skill_1", "tavi_kick_3", "lying", "standup"};

TEST(PoseLibrary, EveryPlayerStateHasKeysInOrderWithinTheClip) {
    for (const auto& name : kPlayerStates) {
        SCOPED_TRACE(name);
        const PoseTrack t = PoseFor(name);
        // Two keys are the least that can span a clip, and stopping here keeps front() and back()
        // off an empty list.
        ASSERT_GE(t.keys.size(), 2u);
        // Key times are fractions of the clip, from exactly 0 to exactly 1, whatever its length in
        // seconds.
        EXPECT_EQ(t.keys.front().time, 0.f);
        EXPECT_EQ(t.keys.back().time, 1.f);
        // The order is strict: two keys at the same time would leave no span between them to blend
        // over.
        for (size_t i = 1; i < t.keys.size(); ++i) EXPECT_LT(t.keys[i - 1].time, t.keys[i].time);
    }
}

TEST(PoseLibrary, LoopingStatesEndWhereTheyStart) {
    for (const char* name : {"WAIT00", "walk", "run", "hold", "damage_41", "lying", "WAIT01", "WAIT02", "WAIT03", "WAIT04"}) {
        SCOPED_TRACE(name);
        const PoseTrack t = PoseFor(name);
        // First and last key must match exactly in all joints and in the root offset, or the
        // figure would jump each time the clip wraps round.
        EXPECT_EQ(t.keys.front().rotation, t.keys.back().rotation);
        EXPECT_EQ(t.keys.front().rootOffset, t.keys.back().rootOffset);
    }
}

TEST(PoseLibrary, ParentStatesPoseNothingAndUnknownNamesStandNeutral) {
    for (const char* name : {"JumpStand", "JumpWalk", "JumpRun", "Float", "RunPunch", "Waryugen", "KickWing"})
        EXPECT_TRUE(PoseFor(name).Empty()) << name;
    // "Jump" is both a parent state and a model state: the model needs its pose.
    EXPECT_FALSE(PoseFor("Jump").Empty());

    // An unknown name must still give keys, unlike the parent states above, so a model that plays
    // such a clip stands instead of having no pose.
    const PoseTrack unknown = PoseFor("no such clip");
    ASSERT_FALSE(unknown.Empty());
    const Solved s = Solve(unknown.keys.front());
    EXPECT_NEAR(s.Sole(), 0.f, 0.03f);
    EXPECT_LT(s.At(kHandR).y, 1.f);  // arms down, not a guard
}

TEST(PoseLibrary, EnemyClipNamesTakeThePoseOfTheirFamily) {
    // The raised foot of any kick; the extended fist of any attack.
    auto highestFoot = [](const PoseTrack& t) {
        // The best height over all keys is taken, so the test does not depend on which key holds
        // the kick. An ankle on the floor is at about 0.06, so a result above 0.5 means a foot
        // that is clearly raised.
        float best = 0;
        for (const auto& k : t.keys) best = std::max({best, Solve(k).At(kFootL).y, Solve(k).At(kFootR).y});
        return best;
    };
    auto farthestFist = [](const PoseTrack& t) {
        // Forward is positive z, so the largest z of either hand is the reach. Starting at 0
        // ignores hands that stay behind the body.
        float best = 0;
        for (const auto& k : t.keys) best = std::max({best, Solve(k).At(kHandL).z, Solve(k).At(kHandR).z});
        return best;
    };
    // The names differ in case and in where the word stands, yet each has to be given a kicking
    // pose.
    for (const char* kick : {"Hikick", "kyo_kick_2", "kick_20", "Kick_11"}) EXPECT_GT(highestFoot(PoseFor(kick)), 0.5f) << kick;
    for (const char* attack : {"Attack02", "atack01", "Jab", "punch_22"}) EXPECT_GT(farthestFist(PoseFor(attack)), 0.5f) << attack;
    // A soldier's clip is not a death because "die" hides in the word.
    EXPECT_NE(PoseFor("soldier_idle").keys.size(), PoseFor("damage_3").keys.size());
}

// Standing clips keep a foot on the floor at every key: no floating, no sinking.
TEST(PoseLibrary, StandingKeysKeepAFootOnTheFloor) {
    for (const char* name : {"WAIT00", "walk", "hold", "WAIT01", "WAIT03", "damage_1", "damage_2"}) {
        // Sole takes the lower of the two ankles, so one foot may be lifted, as in a step, while
        // the other carries the body.
        for (const auto& k : PoseFor(name).keys) EXPECT_NEAR(Solve(k).Sole(), 0.f, 0.05f) << name << " at " << k.time;
    }
    for (const auto& name : kPlayerStates) {
        const PoseTrack t = PoseFor(name);
        // Only the first and last keys are checked, and only against sinking: a jump or a fall may
        // rightly end above the floor.
        for (const PoseKey* k : {&t.keys.front(), &t.keys.back()}) {
            const float sole = Solve(*k).Sole();
            EXPECT_GT(sole, -0.05f) << name << " at " << k->time;  // never through the floor
        }
    }
}

// A strike reads when its fist or foot travels out from the wind-up to peak at the strike key,
// then the body comes back to the fighting stance.
TEST(PoseLibrary, StrikesPeakAfterTheWindUpAndRecover) {
    // The clip to test, the joint that delivers the blow, and the axis along which its travel is
    // measured. Rising blows such as bp_upper_left_A are judged by height, straight ones by reach.
    struct Case { const char* clip; Joint end; int axis; };  // axis 1 = height, 2 = reach forward
    const Case cases[] = {
        {"tavi_punch_1", kHandL, 2},    {"ho_hook_left_A", kHandL, 2},  {"bp_upper_left_A", kHandL, 1},
        {"bp_hook_right_A", kHandR, 2}, {"punch_21", kHandR, 2},        {"hp_straight_right_A", kHandR, 2},
        {"kalchi_punch_1", kHandR, 2},  {"kyo_punch_3", kHandR, 2},     {"kalchi_kick_1", kFootR, 2},
        {"kalchi_kick_2", kFootR, 2},   {"kalchi_kick_3", kFootL, 1},   {"bk_rh_right_A", kFootR, 1},
        {"hk_side_left_A", kFootL, 2},  {"kick_21", kFootR, 2},         {"Spinkick", kFootR, 2},
        {"tavi_kick_2", kFootR, 2},     {"kalchi_kick_4", kFootR, 2},   {"ryu_skill_1", kHandR, 1},
        {"RISING_P", kHandL, 1},        {"tavi_hold_kick", kShinR, 1},  {"ScrewKick", kFootR, 2},
    };
    const Solved stance = Solve(PoseFor("WAIT00").keys.front());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        const PoseTrack t = PoseFor(c.clip);
        // Finds the key where the striking joint is farthest along its axis. A later key must beat
        // the current best by more than 0.001, so a blow held over several equal keys counts from
        // the first of them.
        size_t peak = 0;
        for (size_t i = 0; i < t.keys.size(); ++i)
            if (Solve(t.keys[i]).At(c.end)[c.axis] > Solve(t.keys[peak]).At(c.end)[c.axis] + 1e-3f) peak = i;
        // The peak must fall between 28 and 56 percent of the clip, which leaves time for a
        // wind-up before it and a recovery after it.
        EXPECT_GE(t.keys[peak].time, 0.28f);
        EXPECT_LE(t.keys[peak].time, 0.56f);
        // The lowest value before the peak is the wind-up. If the peak were the first key, the
        // loop would not run and the huge starting value would make the travel check fail too.
        float windUp = 1e9f;
        for (size_t i = 0; i < peak; ++i) windUp = std::min(windUp, Solve(t.keys[i]).At(c.end)[c.axis]);
        EXPECT_GT(Solve(t.keys[peak]).At(c.end)[c.axis] - windUp, 0.15f);
        // The end is compared by joint positions, not angles, because 360 degrees and 0 place the
        // limbs alike although the numbers differ.
        const Solved end = Solve(t.keys.back());
        for (Joint j : {kHandL, kHandR, kFootL, kFootR, kHead})
            EXPECT_LT(glm::distance(end.At(j), stance.At(j)), 1e-3f) << JointName(j);  // a spin ends a full turn round
    }
}

TEST(PoseLibrary, DownedStatesLieOnTheFloor) {
    for (const char* name : {"damage_41", "lying"}) {
        // The first key is enough here, because the looping test above requires both states to end
        // as they start.
        const Solved s = Solve(PoseFor(name).keys.front());
        EXPECT_LT(s.At(kPelvis).y, 0.3f) << name;
        EXPECT_LT(s.At(kHead).y, 0.3f) << name;
    }
    // Knocked flying and launched both come down on the floor where the lying state starts.
    for (const char* name : {"damage_3", "damage_4"})
        EXPECT_EQ(PoseFor(name).keys.back().rotation, PoseFor("damage_41").keys.front().rotation) << name;
    // Getting up ends standing.
    for (const char* name : {"Headspring", "standup"}) EXPECT_NEAR(Solve(PoseFor(name).keys.back()).Sole(), 0.f, 0.05f) << name;
}

// Builds all four skins and checks each one for a complete body, then compares them with one
// another by the colours of their parts.
TEST(Heroines, FourDistinctSkinsOnTheSharedRig) {
    std::set<std::string> names;
    std::set<std::vector<float>> palettes;
    for (const char* skin : {"heroine 1", "heroine 2", "heroine 3", "heroine 4"}) {
        SCOPED_TRACE(skin);
        const auto m = content::looks::HeroineModel(skin);
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->rigged);
        EXPECT_EQ(m->name, skin);
        names.insert(m->name);
        std::vector<float> palette;
        std::set<int> joints;
        for (const Part& p : m->parts) {
            // The joint index must be valid before it is used below to look up the joint's
            // position.
            ASSERT_LT(p.joint, kJointCount);
            // The product is zero as soon as one side is zero, so a flat part fails as well as a
            // missing one.
            EXPECT_GT(p.size.x * p.size.y * p.size.z, 0.f);
            joints.insert(p.joint);
            // Colours are gathered in part order, so two skins count as the same palette only if
            // all their parts agree in turn.
            palette.insert(palette.end(), {p.color.r, p.color.g, p.color.b});
        }
        EXPECT_EQ(joints.size(), static_cast<size_t>(kJointCount));  // every joint dressed
        palettes.insert(palette);
        // About 1.7 units tall in the bind pose, feet on the floor.
        const Solved bind = Solve(PoseKey{});
        EXPECT_NEAR(bind.Sole(), 0.f, 0.01f);
        // The starting values lie on the wrong side of any expected result, 0 for the top and 9
        // for the bottom, so the first part replaces them.
        float top = 0, bottom = 9;
        for (const Part& p : m->parts) {
            // The bind pose turns no joint, so heights simply add up: a joint at 1.5 with a part
            // offset of 0.1 and a part height of 0.2 reaches 1.7. A part's own rotation is not
            // counted here.
            top = std::max(top, bind.At(p.joint).y + p.offset.y + p.size.y / 2);
            bottom = std::min(bottom, bind.At(p.joint).y + p.offset.y - p.size.y / 2);
        }
        EXPECT_NEAR(top, 1.72f, 0.1f);
        EXPECT_NEAR(bottom, 0.f, 0.02f);
    }
    EXPECT_EQ(palettes.size(), 4u);
    // An unknown skin gives the very model of heroine 1, not a copy; both sides are compared as
    // pointers.
    EXPECT_EQ(content::looks::HeroineModel("heroine 9"), content::looks::HeroineModel("heroine 1"));
    EXPECT_EQ(content::looks::HeroineModel("heroine 2"), content::looks::HeroineModel("heroine 2"));  // built once
}

TEST(Props, EveryPropHasShapesAndUnknownNamesGetABlock) {
    const auto names = content::looks::PropNames();
    EXPECT_GE(names.size(), 30u);
    for (const auto& n : names) {
        const auto m = content::looks::PropModel(n);
        // The test stops here if no model comes back, since the next lines read through the
        // pointer.
        ASSERT_TRUE(m) << n;
        EXPECT_FALSE(m->rigged) << n;
        EXPECT_FALSE(m->parts.empty()) << n;
    }
    ASSERT_TRUE(content::looks::PropModel("no such prop"));
    EXPECT_FALSE(content::looks::PropModel("no such prop")->parts.empty());
}

struct SetSummary {
    int lights = 0, environments = 0, looks = 0;
    // Both flags start true, and a single object or component that breaks the rule clears them for
    // good.
    bool onlyLooks = true, allNamed = true;
    Color sky{};
    std::vector<std::pair<std::string, glm::vec3>> placed;
};

// Runs any callable that takes an engine in a world without the game's content, then sorts what it
// built by component type. The world is gone on return, so the summary keeps copies only.
template <class Build>
SetSummary Summarise(Build build) {
    testing_world::World w(testing_world::World::Options{.content = false});
    build(w.engine());
    SetSummary s;
    for (GameObject* g : w.engine().objects()) {
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        s.allNamed &= g->name.rfind("Set/", 0) == 0;
        s.placed.emplace_back(g->name, g->transform().position());
        // Each component is counted under the first type it matches. Particle emitters and
        // animators are allowed but not counted, and anything else clears onlyLooks. If a set had
        // several environments, the last one's sky would be kept.
        for (auto& c : g->components()) {
            if (auto* l = dynamic_cast<Light*>(c.get())) ++s.lights, (void)l;
            else if (auto* e = dynamic_cast<Environment*>(c.get())) ++s.environments, s.sky = e->skyTop;
            else if (dynamic_cast<Look*>(c.get())) ++s.looks;
            else if (!dynamic_cast<ParticleEmitter*>(c.get()) && !dynamic_cast<Animator*>(c.get())) s.onlyLooks = false;
        }
    }
    return s;
}

TEST(StageSets, EachPlaceBringsItsOwnLightSkyAndProps) {
    std::set<std::vector<float>> skies;
    for (int stage = 1; stage <= 11; ++stage) {
        SCOPED_TRACE(stage);
        const SetSummary s = Summarise([&](Engine& e) { content::looks::BuildStageSet(e, stage); });
        // Exactly one light and one environment are required: a second would compete with the
        // first, and none would leave the place without its own light or sky.
        EXPECT_EQ(s.lights, 1);
        EXPECT_EQ(s.environments, 1);
        EXPECT_GE(s.looks, 10);
        EXPECT_TRUE(s.onlyLooks);  // no colliders or game components in a set
        EXPECT_TRUE(s.allNamed);
        // Only the top colour of the sky is compared, so two stages must differ there and not
        // merely near the horizon.
        skies.insert({s.sky.r, s.sky.g, s.sky.b});
    }
    EXPECT_EQ(skies.size(), 11u);  // every place has its own sky
}

TEST(StageSets, MenusHaveSetsAndEverySetIsTheSameEachTime) {
    using BuildFn = void (*)(Engine&);
    // The three menu sets are built through plain function pointers, so they go through the same
    // summary as the stages.
    for (BuildFn build : {&content::looks::BuildMainSet, &content::looks::BuildShopComboSet, &content::looks::BuildShopSkinSet}) {
        const SetSummary s = Summarise(build);
        EXPECT_EQ(s.lights, 1);
        EXPECT_EQ(s.environments, 1);
        EXPECT_TRUE(s.onlyLooks);
        EXPECT_TRUE(s.allNamed);
    }
    // Placement never draws on the engine's random generator: a different seed, the same set.
    auto build = [](uint64_t seed) {
        testing_world::World w(testing_world::World::Options{.content = false, .seed = seed});
        content::looks::BuildStageSet(w.engine(), 5);
        std::vector<glm::vec3> at;
        // Positions are collected in the engine's object order and compared exactly, so a set that
        // built the same things in another order would fail as well.
        for (GameObject* g : w.engine().objects()) at.push_back(g->transform().position());
        return at;
    };
    EXPECT_EQ(build(1), build(99));
}

TEST(StageSets, TheTitleHeroineStandsInViewBesideTheMenuButtons) {
    testing_world::World w;
    // The size is set before the scene loads, so the camera projects onto the 1280 by 720 screen
    // that the limits below are written for.
    w.engine().SetScreenSize(1280, 720);
    ASSERT_TRUE(w.LoadNow("Main"));
    w.Step();
    GameObject* heroine = w.engine().Find("Set/Heroine");
    Camera* camera = Camera::main();
    ASSERT_NE(heroine, nullptr);
    ASSERT_NE(camera, nullptr);
    // The outline points are added to the feet along the world axes; the heroine's own rotation
    // and current pose play no part.
    const glm::vec3 feet = heroine->transform().position();
    // Her outline (feet, shoulders either side, raised fist) against the screen: the buttons
    // take the middle 35 % .. 65 % of its width.
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    for (glm::vec3 d : {glm::vec3(0, 0, 0), glm::vec3(-0.35f, 1.4f, 0), glm::vec3(0.35f, 1.4f, 0), glm::vec3(0, 1.65f, 0)}) {
        const glm::vec3 p = camera->WorldToScreenPoint(feet + d);
        // The z of a screen point is its depth before the camera. With a depth of zero or less, x
        // and y would mean nothing, so the test stops here.
        ASSERT_GT(p.z, 0.f) << "behind the camera";
        left = std::min(left, p.x), right = std::max(right, p.x), low = std::min(low, p.y), high = std::max(high, p.y);
    }
    // In pixels she must stay between 38.4 and 422.4, which leaves a gap before the buttons begin
    // at 448.
    EXPECT_GT(left, 0.03f * 1280);
    EXPECT_LT(right, 0.33f * 1280) << "she would stand behind the buttons";
    // Screen y grows upward from the bottom edge, so the lowest point must be above 0 and the
    // highest below 720.
    EXPECT_GT(low, 0.f) << "her feet are cut off";
    EXPECT_LT(high, 720.f);
    // From feet to raised fist she must cover more than 288 pixels.
    EXPECT_GT(high - low, 0.4f * 720) << "too small to read on a phone";
}

TEST(Sprites, TheImagesTheScreensLoadAreRegisteredAndPainted) {
    // The world starts without content, so the images found below come from the single
    // RegisterSprites call.
    testing_world::World w(testing_world::World::Options{.content = false});
    content::RegisterSprites(w.engine());
    std::vector<std::string> paths = {"Images/UI/Heart", "Images/UI/Gem", "Images/f024"};
    for (const char* word : {"punch", "kick", "waryugen", "kick_waryugen", "punch_smash", "kick_smash"})
        paths.push_back(std::string("Images/Skill/") + word);
    for (const char* kind : {"BarbarianBow", "BikiniBoy", "BikiniGirl", "Captain", "Cow", "ElfBow", "Killer", "Killer_2",
                             "KnifeMan", "Kobold", "Mage", "MonsterJuggernaut", "MonsterSlug", "RobotBrax", "RobotGun",
                             "RobotSoldier", "RushMan", "Samurai", "SchoolBoy_1", "SchoolBoy_2", "SchoolBoy_3",
                             "SchoolGirl_1", "SchoolGirl_2", "SchoolGirl_3", "SchoolGirl_4", "Skeleton", "SkeletonBlade",
                             "Soldier", "TeacherMan", "Warrior", "WitchDoctor", "Zombie"})
        paths.push_back(std::string("Images/Portrait/") + kind);
    for (const char* boss : {"TeacherMan", "SchoolGirl", "MonsterSlug", "Captain", "ElfBow", "WitchDoctor", "SkeletonBlade",
                             "Mage", "Soldier", "Samurai", "RobotBrax"})
        paths.push_back(std::string("Images/Portrait/Boss/") + boss);
    std::set<std::vector<uint8_t>> distinct;
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const auto sprite = w->resources().LoadSprite(path);
        ASSERT_TRUE(sprite);
        // Each pixel takes four bytes: a sprite of 64 by 64 must hold exactly 16384. The loop
        // below steps by four and relies on this.
        ASSERT_EQ(sprite->rgba.size(), static_cast<size_t>(sprite->width * sprite->height * 4));
        // Collects the different colours of the visible pixels, packed with red in the low byte.
        // Fully transparent pixels are skipped because their colour cannot be seen, and alpha is
        // not part of the value.
        std::set<uint32_t> colours;
        for (size_t i = 0; i < sprite->rgba.size(); i += 4)
            if (sprite->rgba[i + 3] > 0)
                colours.insert(sprite->rgba[i] | sprite->rgba[i + 1] << 8 | sprite->rgba[i + 2] << 16);
        EXPECT_GT(colours.size(), 8u);  // a picture, not a blank or a flat square
        distinct.insert(sprite->rgba);
    }
    // The sets hold whole pixel buffers, so this fails when two paths share the same picture, such
    // as one portrait used for two kinds.
    EXPECT_EQ(distinct.size(), paths.size());
    // The skill sprite's name is the skill word (the shop compares it).
    EXPECT_EQ(w->resources().LoadSprite("Images/Skill/kick_smash")->name, "kick_smash");
}

}  // namespace
