// The player's smaller parts: direction buttons, the root-motion switch, templates and a fresh
// health record after a scene load.
#include <gtest/gtest.h>

#include "player/input_manager.h"
#include "player/root_motion_off.h"
#include "tests/player/player_stage.h"

namespace {

using namespace engine;
using player_testing::PlayerStage;

// SendMessage reports whether a component took the message, so the return value shows that the
// handler exists under that name, while the four flags show what it did.
TEST(InputManagerButtons, PressAndReleaseByName) {
    testing_world::World w;
    GameObject* g = w.Create("InputManager");
    auto* im = g->AddComponent<game::InputManager>();
    // The flags are independent: opposite directions can be held at the same time, and all four
    // stay set together.
    for (const char* press : {"TouchUp", "TouchDown", "TouchRight", "TouchLeft"}) EXPECT_TRUE(g->SendMessage(press));
    EXPECT_TRUE(im->up && im->down && im->right && im->left);
    // Letting go of one button clears its own flag and leaves the other three held.
    EXPECT_TRUE(g->SendMessage("TouchRightExit"));
    EXPECT_TRUE(im->up && im->down && !im->right && im->left);
    for (const char* release : {"TouchUpExit", "TouchDownExit", "TouchLeftExit"}) g->SendMessage(release);
    EXPECT_FALSE(im->up || im->down || im->right || im->left);
    // A name without a handler returns false, which gives the EXPECT_TRUE checks on the real names
    // their meaning.
    EXPECT_FALSE(g->SendMessage("TouchMiddle"));
}

// Builds a two-state controller by hand, so that the switch is tested apart from the player's own
// animations.
TEST(RootMotionOffState, SwitchesRootMotionOffWhileItPlays) {
    testing_world::World w;
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.defaultState = "Idle";
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Still";
    clip->length = 0.2f;
    AnimatorState idle{"Idle", clip, 1.f, {}, {}};
    // RootMotionOff hangs on this state and not on Idle, so a change of applyRootMotion comes from
    // entering or leaving "Still". The test sets no parameter to leave it; time alone brings Idle
    // back.
    AnimatorState still{"Still", clip, 1.f, {Transition{"Idle", {}, true, 1.f, 0.f, false}}, {std::make_shared<game::RootMotionOff>()}};
    layer.states = {idle, still};
    controller->layers.push_back(layer);
    auto* animator = w.Create("Mover")->AddComponent<Animator>(controller);

    w.Step();
    animator->Play("Still");
    w.Step();
    EXPECT_FALSE(animator->applyRootMotion);
    // 0.4 s is twice the clip's 0.2 s, so "Still" has run out by now and leaving it must have
    // given root motion back.
    w.StepSeconds(0.4);
    EXPECT_TRUE(animator->IsName("Idle"));
    EXPECT_TRUE(animator->applyRootMotion);
}

// Inspects the templates themselves, without making copies, for all four heroine models.
TEST(PlayerTemplates, HeroineModelsCarryTheirPartsInOrder) {
    testing_world::World w;
    for (int i = 1; i <= 4; ++i) {
        GameObject* t = w->resources().LoadTemplate("Prefabs/Player/Model/heroine " + std::to_string(i));
        // ASSERT rather than EXPECT, because the lines below dereference the pointer.
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->tag, "Player");
        ASSERT_TRUE(t->GetComponent<Collider>());
        // Asking for the base type yields the first collider on the object, whatever its shape. If
        // the capsule came before the box, the cast would give null, so the order of components in
        // the template matters.
        auto* first = dynamic_cast<BoxCollider*>(t->GetComponent<Collider>());
        ASSERT_NE(first, nullptr) << "the attack box must be the first collider";
        EXPECT_TRUE(first->isTrigger);
        // At rest the attack box is switched off; a strike enables it for a pulse.
        EXPECT_FALSE(first->enabled);
        EXPECT_NE(t->GetComponent<CapsuleCollider>(), nullptr);
        EXPECT_NE(t->GetComponent<game::Player>(), nullptr);
        EXPECT_NE(t->GetComponent<Rigidbody>(), nullptr);
        ASSERT_NE(t->GetComponent<Look>(), nullptr);
        EXPECT_NE(t->GetComponent<Look>()->model, nullptr);
    }
    GameObject* hurt = w->resources().LoadTemplate("Prefabs/Player/Parts/HittedBox");
    ASSERT_NE(hurt, nullptr);
    // The hurt box carries its own tag, distinct from the model's "Player".
    EXPECT_EQ(hurt->tag, "PlayerHittedBox");
    ASSERT_NE(hurt->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_TRUE(hurt->GetComponent<CapsuleCollider>()->isTrigger);
    EXPECT_NE(w->resources().LoadTemplate("Prefabs/Player/Parts/Block"), nullptr);
    GameObject* body = w->resources().LoadTemplate("Prefabs/Player/PlayerParent");
    ASSERT_NE(body, nullptr);
    // The body comes empty: the model is put under it after both are instantiated, as PlayerStage
    // does.
    EXPECT_EQ(body->transform().childCount(), 0u);
}

// PlayerStage has already stepped twice in its constructor, so Start has run and the test just
// reads what it left behind.
TEST(PlayerSetUp, FirstFrameFindsTheSceneAndSizesTheAttackBox) {
    PlayerStage s;
    game::Player& p = *s.player;
    EXPECT_EQ(p.combo.get(), s.combo);
    EXPECT_EQ(p.parentObject.get(), s.parent);
    EXPECT_TRUE(p.progressHealthBar && p.mainCamera && p.canvas && p.wallLeft && p.wallRight && p.inputManager);
    EXPECT_TRUE(p.audioSource);
    // These are exact comparisons, without tolerance, for the "heroine 1" model that the stage
    // builds.
    EXPECT_EQ(p.hitCollider->size, glm::vec3(0.5f, 1.59f, 0.76f));
    EXPECT_EQ(p.hitCollider->center, glm::vec3(0.f, 0.81f, 0.26f));
    EXPECT_FLOAT_EQ(p.boundary.xMin, -5.f);
    EXPECT_FLOAT_EQ(p.boundary.zMin, 1.6f);
    EXPECT_FLOAT_EQ(p.health.remainHealth, 1.f);
    EXPECT_TRUE(p.hitEffect && p.damagePopup && p.hitPopup);
    EXPECT_EQ(s.playerParent->player.get(), s.model);
    // The stage creates the walls without a position, so setup moved this one. Being 1 unit wide,
    // its near face lies at 5.5 - 0.5 = 5, mirroring xMin = -5.
    EXPECT_FLOAT_EQ(s.w.Find("BlockWallRight")->transform().position().x, 5.5f);
}

// Compares addresses, not contents: each field must hold the very object the resource loader
// returns for that path.
TEST(PlayerSetUp, LoadsEveryResourceFromItsPath) {
    PlayerStage s;
    const game::Player& p = *s.player;
    auto& res = s.w->resources();
    EXPECT_EQ(p.hitEffect.get(), res.LoadTemplate("Prefabs/hit-red-3"));
    EXPECT_EQ(p.superEffect.get(), res.LoadTemplate("Prefabs/Special Effect"));
    EXPECT_EQ(p.damagePopup.get(), res.LoadTemplate("Prefabs/UI/DamagePopup"));
    EXPECT_EQ(p.hitPopup.get(), res.LoadTemplate("Prefabs/UI/HitPopup"));
    ASSERT_TRUE(p.hitSound);
    // hitSound is a component, so the object that owns it is compared with the template.
    EXPECT_EQ(&p.hitSound->gameObject(), res.LoadTemplate("Prefabs/Sound/PunchSound"));

    // Pairs each field's address with its path, so that a failure names the path and two swapped
    // clips are caught.
    const std::pair<const game::Player::Clip*, const char*> clips[] = {
        {&p.attackVoice1, "Sound/Voice/Attack1"}, {&p.attackVoice2, "Sound/Voice/Attack2"},
        {&p.attackVoice3, "Sound/Voice/Attack3"}, {&p.dieVoice1, "Sound/Voice/Die1"},
        {&p.hitVoice1, "Sound/Voice/Hit1"},       {&p.hitVoice2, "Sound/Voice/Hit2"},
        {&p.attackSound1, "Sound/Effect/Attack1"}, {&p.attackSound2, "Sound/Effect/Attack2"},
        {&p.attackSound3, "Sound/Effect/Attack3"}, {&p.attackSound4, "Sound/Effect/Attack4"},
        {&p.hitSound1, "Sound/Effect/Hit1"},       {&p.hitSound2, "Sound/Effect/Hit2"},
        {&p.hitSound3, "Sound/Effect/Hit3"},       {&p.hitSound4, "Sound/Effect/Hit4"},
        {&p.hitSound5, "Sound/Effect/Hit5"},       {&p.hitSound6, "Sound/Effect/Hit6"},
        {&p.hitSound7, "Sound/Effect/Hit7"},       {&p.hitSound8, "Sound/Effect/Hit8"},
        {&p.hitSound9, "Sound/Effect/Hit9"},       {&p.hitSound10, "Sound/Effect/Hit10"},
        {&p.hitSound11, "Sound/Effect/Hit11"},     {&p.hitSound12, "Sound/Effect/Hit12"},
        {&p.goSound, "Sound/Effect/Go"}};
    for (const auto& [field, path] : clips) {
        // Checked before the comparison, since a null field would equal a failed load and pass.
        ASSERT_NE(*field, nullptr) << path;
        EXPECT_EQ(*field, res.LoadClip(path)) << path;
    }
}

// Dirties two fields of the record and calls the scene-load handler directly; no scene is really
// loaded.
TEST(PlayerSetUp, ASceneLoadGivesAFreshHealthRecord) {
    PlayerStage s;
    s.player->health.isDie = true;
    s.player->health.healthStep = 2;
    s.player->OnSceneLoaded("Stage 2");
    EXPECT_FALSE(s.player->health.isDie);
    EXPECT_EQ(s.player->health.healthStep, 0);
    // The fresh record still knows her death reaction.
    s.player->health.TakeDamage(5.f);
    // The damage of 5 far exceeds the starting health of 1, so this is a death. The reaction must
    // be connected to the new record as well, or neither animator would leave its state.
    s.w.Step(2);
    EXPECT_TRUE(s.animator->IsName("damage_3"));
    EXPECT_TRUE(s.parentAnimator->IsName("Float"));
}

}  // namespace

namespace {

TEST(EffectTemplates, CarryWhatTheirUsersReach) {
    testing_world::World w;
    auto& res = w->resources();
    // The emitter must sit on the template's root, because GetComponent is asked there and not in
    // the children.
    for (const char* path : {"Prefabs/hit-red-3", "Prefabs/Special Effect"}) {
        GameObject* t = res.LoadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        EXPECT_NE(t->GetComponent<ParticleEmitter>(), nullptr) << path;
    }
    struct SoundObject {
        const char* path;
        const char* clip;
        bool soundsOnCreation;
    };
    // Both punch sounds share one clip and stay silent when created; the gem sound plays on
    // creation.
    for (const SoundObject& o : {SoundObject{"Prefabs/Sound/PunchSound", "Sound/Effect/Punch", false},
                                 SoundObject{"Prefabs/Sound/PunchSound 2", "Sound/Effect/Punch", false},
                                 SoundObject{"Prefabs/Sound/GemSound", "Sound/Effect/Gem", true}}) {
        GameObject* t = res.LoadTemplate(o.path);
        ASSERT_NE(t, nullptr) << o.path;
        auto* source = t->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr) << o.path;
        ASSERT_NE(source->clip, nullptr) << o.path;
        EXPECT_EQ(source->clip, res.LoadClip(o.clip)) << o.path;
        EXPECT_EQ(source->playOnAwake, o.soundsOnCreation) << o.path;
    }
    // A copy of the gem sound chimes by itself.
    w->audio().ClearHistory();
    // The history is cleared first, so the single entry expected below can come only from this
    // copy. It is recorded under the clip's name, not its path.
    w->Instantiate(*res.LoadTemplate("Prefabs/Sound/GemSound"), {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(w->audio().History(), (std::vector<std::string>{res.LoadClip("Sound/Effect/Gem")->name}));
    for (const char* path : {"Prefabs/UI/DamagePopup", "Prefabs/UI/HitPopup"}) {
        GameObject* t = res.LoadTemplate(path);
        ASSERT_NE(t, nullptr) << path;
        EXPECT_NE(t->GetComponent<RectTransform>(), nullptr) << path;
        // The text may sit on a child, unlike the RectTransform, which is required on the root.
        Text* text = t->GetComponentInChildren<Text>();
        ASSERT_NE(text, nullptr) << path;
        EXPECT_FALSE(text->text.empty()) << path;  // shown as is when no number is written
    }
}

}  // namespace
