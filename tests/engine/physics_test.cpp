// Trigger physics: shapes, contact sequences, bodies and walls, safety during delivery.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

// Writes "<receiver> enter|stay|exit <other object>" for every contact it hears of.
class ContactLog : public Behaviour<ContactLog> {
public:
    static constexpr const char* kTypeName = "ContactLog";
    std::vector<std::string>* lines = nullptr;
    std::vector<std::pair<const Collider*, const Collider*>> enters;  // (own, other)
    void OnTriggerEnter(Collider& other, Collider& mine) override {
        Note("enter", other, mine);
        enters.emplace_back(&mine, &other);
    }
    void OnTriggerStay(Collider& other, Collider& mine) override { Note("stay", other, mine); }
    void OnTriggerExit(Collider& other, Collider& mine) override { Note("exit", other, mine); }

private:
    void Note(const char* what, Collider& other, Collider& mine) {
        if (lines) lines->push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
};

World Bare() { return World(World::Options{.content = false}); }

void PhysicsStep(World& w) { w->physics().Step(w.engine(), 0.02f); }

BoxCollider* Box(GameObject* g, glm::vec3 size, bool trigger = true) {
    auto* b = g->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return b;
}

CapsuleCollider* Capsule(GameObject* g, float radius, float height, bool trigger = true, int axis = 1) {
    auto* c = g->AddComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->isTrigger = trigger;
    c->direction = axis;
    return c;
}

GameObject* At(World& w, std::string name, glm::vec3 p, GameObject* parent = nullptr) {
    GameObject* g = w.Create(std::move(name), parent);
    g->transform().localPosition = p;
    return g;
}

TEST(Physics, BoxAgainstCapsuleFollowsRotationAndScale) {
    World w = Bare();
    const glm::vec3 one(1.f), bar(4, 1, 0.5f), square(2, 1, 2);
    struct Case {
        const char* what;
        float yaw;
        glm::vec3 parentScale, boxScale;  // a unit box, sized by the lossy scale
        glm::vec3 capsuleAt;
        int capsuleAxis;
        bool overlap;
    } cases[] = {
        // A 4 x 1 x 0.5 bar: long along x unrotated, along z once turned by 90.
        {"unrotated, near the end", 0, one, bar, {1.5f, 0, 0}, 1, true},
        {"yaw 90, off the side", 90, one, bar, {1.5f, 0, 0}, 1, false},
        {"yaw 90, along its length", 90, one, bar, {0, 0, 1.5f}, 1, true},
        {"yaw 270, along its length", 270, one, bar, {0, 0, -1.9f}, 1, true},
        {"yaw 90, past its end", 90, one, bar, {0, 0, 2.6f}, 1, false},
        // Bounds overlap beside a square turned by 45; the shapes do not.
        {"yaw 45, beside the face", 45, one, square, {1.6f, 0, 1.6f}, 1, false},
        {"yaw 45, into the face", 45, one, square, {0.9f, 0, 0.9f}, 1, true},
        {"parent scale stretches it", 0, {2, 1, 1}, bar, {3.5f, 0, 0}, 1, true},
        {"unstretched", 0, one, bar, {3.5f, 0, 0}, 1, false},
        // Lying along x, the capsule reaches the bar with its tip.
        {"lying capsule, tip inside", 0, one, bar, {2.8f, 0, 0}, 0, true},
        {"standing capsule, too far", 0, one, bar, {2.8f, 0, 0}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = w.Create("parent");
        parent->transform().localScale = c.parentScale;
        GameObject* boxObj = At(w, "box", {0, 0, 0}, parent);
        boxObj->transform().SetLocalYaw(c.yaw);
        boxObj->transform().localScale = c.boxScale;
        BoxCollider* box = Box(boxObj, {1, 1, 1});
        CapsuleCollider* cap = Capsule(At(w, "capsule", c.capsuleAt), 0.5f, 2.f, true, c.capsuleAxis);
        EXPECT_EQ(box->Overlaps(*cap), c.overlap);
        EXPECT_EQ(cap->Overlaps(*box), c.overlap);
        w->Destroy(parent);
        w->Destroy(&cap->gameObject());
        w.Step();
    }
}

TEST(Physics, BoxesAndCapsulesOverlapOnlyWhereTheShapesMeet) {
    World w = Bare();
    // The bounds of a box turned by 45 overlap the other box in both cases.
    BoxCollider* turned = Box(At(w, "turned", {0, 0, 0}), {1, 1, 1});
    turned->transform().SetLocalYaw(45);
    BoxCollider* b = Box(At(w, "b", {0.95f, 0, 0.95f}), {1, 1, 1});
    EXPECT_FALSE(turned->Overlaps(*b));
    EXPECT_FALSE(b->Overlaps(*turned));
    b->transform().localPosition = {0.8f, 0, 0.8f};
    EXPECT_TRUE(turned->Overlaps(*b));

    // Standing capsules, 1 tall between cap centres: they meet within the sum of the radii.
    CapsuleCollider* p = Capsule(At(w, "p", {0, 0, 5}), 0.5f, 2.f);
    CapsuleCollider* q = Capsule(At(w, "q", {0.9f, 0.5f, 5}), 0.5f, 2.f);
    EXPECT_TRUE(p->Overlaps(*q));
    q->transform().localPosition = {1.1f, 0.5f, 5};
    EXPECT_FALSE(p->Overlaps(*q));
    q->transform().localScale = {1, 1, 2};  // the radius grows with the wider cross axis
    EXPECT_TRUE(p->Overlaps(*q));
    q->transform().localScale = {1, 1, 1};
    q->transform().localPosition = {0.6f, 1.6f, 5};  // caps 0.85 apart
    EXPECT_TRUE(p->Overlaps(*q));
    q->transform().localPosition = {0.9f, 1.6f, 5};  // caps 1.08 apart, bounds still overlap
    EXPECT_FALSE(p->Overlaps(*q));
}

TEST(Physics, ContactsGoEnterThenStayThenExit) {
    std::vector<std::string> lines;  // outlives the world, whose teardown still reports exits
    World w = Bare();
    GameObject* zone = At(w, "zone", {0, 0, 0});
    Box(zone, {2, 2, 2});
    zone->AddComponent<ContactLog>()->lines = &lines;
    // The fighter's hurt box is a child; the body's object hears of it too.
    GameObject* body = At(w, "body", {5, 0, 0});
    body->AddComponent<Rigidbody>()->isKinematic = true;
    auto* bodyLog = body->AddComponent<ContactLog>();
    bodyLog->lines = &lines;
    GameObject* hurt = At(w, "hurt", {0, 0, 0}, body);
    CapsuleCollider* hurtBox = Capsule(hurt, 0.5f, 2.f, false);  // solid: a trigger on the other side is enough
    auto* quiet = hurt->AddComponent<ContactLog>();
    quiet->lines = &lines;
    quiet->enabled = false;  // disabled components hear nothing
    w.Step();

    PhysicsStep(w);
    EXPECT_TRUE(lines.empty());
    body->transform().localPosition = {1, 0, 0};
    PhysicsStep(w);
    PhysicsStep(w);
    body->transform().localPosition = {5, 0, 0};
    PhysicsStep(w);
    PhysicsStep(w);
    EXPECT_EQ(lines, (std::vector<std::string>{"zone enter hurt", "body enter zone", "zone stay hurt",
                                               "body stay zone", "zone exit hurt", "body exit zone"}));
    ASSERT_EQ(bodyLog->enters.size(), 1u);
    EXPECT_EQ(bodyLog->enters[0].first, hurtBox);  // its own collider that touched
    EXPECT_EQ(w->physics().ContactCount(), 0u);
}

TEST(Physics, CollidersOfOneBodyNeverTouchEachOther) {
    World w = Bare();
    GameObject* model = At(w, "model", {0, 0, 0});
    model->AddComponent<Rigidbody>()->isKinematic = true;
    Box(model, {1, 1, 1});                                // attack box
    Capsule(At(w, "HittedBox", {0, 0, 0}, model), 0.5f, 2.f);  // hurt box, same body
    Box(At(w, "stranger", {0, 0, 0}), {1, 1, 1});
    w.Step();
    PhysicsStep(w);
    EXPECT_EQ(w->physics().ContactCount(), 2u);  // the stranger with each, not the two with each other
}

TEST(Physics, ContactsEndWhenOneSideIsSwitchedOffOrDestroyed) {
    enum class How { DisableCollider, DeactivateObject, Destroy };
    for (How how : {How::DisableCollider, How::DeactivateObject, How::Destroy}) {
        SCOPED_TRACE(static_cast<int>(how));
        std::vector<std::string> lines;
        World w = Bare();
        GameObject* zone = At(w, "zone", {0, 0, 0});
        Box(zone, {2, 2, 2});
        zone->AddComponent<ContactLog>()->lines = &lines;
        GameObject* other = At(w, "other", {0.5f, 0, 0});
        BoxCollider* otherBox = Box(other, {1, 1, 1});
        w.Step();
        PhysicsStep(w);
        ASSERT_EQ(lines, std::vector<std::string>{"zone enter other"});
        lines.clear();
        switch (how) {
            case How::DisableCollider: otherBox->enabled = false; break;
            case How::DeactivateObject: other->SetActive(false); break;
            case How::Destroy: w->Destroy(other); break;
        }
        if (how == How::Destroy) {
            w->clock().timeScale = 0;  // no physics step in this frame: the exit comes from the destruction
            w.Step();
            EXPECT_EQ(w.Find("other"), nullptr);
        } else {
            PhysicsStep(w);
        }
        EXPECT_EQ(lines, std::vector<std::string>{"zone exit other"});
        EXPECT_EQ(w->physics().ContactCount(), 0u);
        lines.clear();
        PhysicsStep(w);
        EXPECT_TRUE(lines.empty());
    }
}

TEST(Physics, ContactsAreDeliveredInCreationOrderWhereverTheObjectsStand) {
    std::vector<std::string> lines;  // outlives the world, whose teardown still reports exits
    World w = Bare();
    // Created first but standing furthest along x.
    GameObject* late = At(w, "first", {0.6f, 0, 0});
    Box(late, {1, 1, 1});
    late->AddComponent<ContactLog>()->lines = &lines;
    GameObject* mid = At(w, "second", {0, 0, 0});
    Box(mid, {1, 1, 1});
    mid->AddComponent<ContactLog>()->lines = &lines;
    GameObject* early = At(w, "third", {-0.6f, 0, 0});
    Box(early, {1, 1, 1});
    early->AddComponent<ContactLog>()->lines = &lines;
    w.Step();
    PhysicsStep(w);
    EXPECT_EQ(lines, (std::vector<std::string>{"first enter second", "second enter first", "second enter third",
                                               "third enter second"}));
}

TEST(Physics, BodiesMoveByTheirVelocityAndStopAtWalls) {
    World w = Bare();
    GameObject* runner = At(w, "runner", {0, 0, 0});
    auto* body = runner->AddComponent<Rigidbody>();
    body->velocity = {5, 0, 0};
    Capsule(runner, 0.5f, 2.f, false);
    Box(runner, {0.2f, 0.2f, 0.2f}, true);  // a trigger on the body does not hit walls
    GameObject* ghost = At(w, "ghost", {0, 0, 2});
    ghost->AddComponent<Rigidbody>()->velocity = {5, 0, 0};
    Capsule(ghost, 0.5f, 2.f, true);  // triggers pass through walls
    GameObject* carried = At(w, "carried", {0, 0, 4});
    auto* kinematic = carried->AddComponent<Rigidbody>();
    kinematic->velocity = {5, 0, 0};
    kinematic->isKinematic = true;
    Box(At(w, "wall", {3, 0, 0}), {1, 4, 10}, false);  // from x 2.5 to 3.5
    w.Step();

    for (int i = 0; i < 10; ++i) PhysicsStep(w);
    EXPECT_NEAR(runner->transform().position().x, 1.f, 1e-4);
    for (int i = 0; i < 40; ++i) PhysicsStep(w);
    EXPECT_NEAR(runner->transform().position().x, 2.f, 1e-4);  // touching the wall, not inside it
    EXPECT_EQ(body->velocity.x, 0.f);
    EXPECT_NEAR(ghost->transform().position().x, 5.f, 1e-3);
    EXPECT_EQ(carried->transform().position().x, 0.f);

    // From the side, the shorter way out is along z.
    runner->transform().localPosition = {3, 0, -5.2f};
    body->velocity = {0, 0, 1};
    PhysicsStep(w);
    EXPECT_NEAR(runner->transform().position().z, -5.5f, 1e-4);
    EXPECT_NEAR(runner->transform().position().x, 3.f, 1e-4);
}

// Ends the scene from inside a contact: everything involved is destroyed mid-delivery.
class SceneEnder : public Behaviour<SceneEnder> {
public:
    static constexpr const char* kTypeName = "SceneEnder";
    void OnTriggerEnter(Collider& other, Collider&) override {
        Engine::Current().Destroy(&other.gameObject());
        other.enabled = false;
        Engine::Current().LoadSceneNow("Empty");
    }
};

TEST(Physics, AHandlerMayDestroyEverythingDuringDelivery) {
    std::vector<std::string> lines;
    World w = Bare();
    w->scenes().Register("Empty", 0, [](Engine&) {});
    GameObject* ender = At(w, "ender", {0, 0, 0});
    Box(ender, {2, 2, 2});
    ender->AddComponent<SceneEnder>();
    for (const char* name : {"a", "b", "c"}) {
        GameObject* g = At(w, name, {0.2f, 0, 0});
        Box(g, {1, 1, 1});
        g->AddComponent<ContactLog>()->lines = &lines;
    }
    w.Step();
    PhysicsStep(w);
    EXPECT_EQ(w.Find("ender"), nullptr);
    EXPECT_EQ(w.Find("a"), nullptr);
    EXPECT_EQ(w->physics().ContactCount(), 0u);
    PhysicsStep(w);
    w.Step(3);
    SUCCEED();
}

// Layered: a crowd on a layer that ignores itself and another it ignores, with a few long boxes
// (the enemies' long-range boxes) reaching from far along the sweep axis.
TEST(Physics, SweepFindsTheSamePairsAsCheckingEveryPair) {
    for (auto [seed, layered] : {std::pair{1u, false}, {2u, false}, {3u, false}, {4u, true}, {5u, true}, {6u, true}}) {
        SCOPED_TRACE(seed);
        World w = Bare();
        if (layered) {
            w->physics().IgnoreLayerCollision(8, 8);
            w->physics().IgnoreLayerCollision(3, 8);
        }
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> pos(-10, 10), size(0.2f, 3), yaw(0, 360), unit(0, 1);
        std::vector<Collider*> all;
        std::vector<ContactLog*> logs;
        for (int i = 0; i < 150; ++i) {
            GameObject* g = At(w, "g" + std::to_string(i), {pos(rng), pos(rng) * 0.2f, pos(rng) * 0.3f});
            g->transform().SetLocalYaw(yaw(rng));
            g->transform().localScale = {size(rng) * 0.5f + 0.5f, 1, 1};
            if (layered) g->layer = unit(rng) < 0.7f ? 8 : unit(rng) < 0.5f ? 3 : 0;
            const bool longBox = layered && unit(rng) < 0.1f;
            const int shapes = unit(rng) < 0.2f ? 2 : 1;  // some objects carry two colliders
            for (int s = 0; s < shapes; ++s) {
                Collider* c;
                if (longBox)
                    c = Box(g, {14.f, size(rng), size(rng)}, true);
                else if (unit(rng) < 0.5f)
                    c = Box(g, {size(rng), size(rng), size(rng)}, unit(rng) < 0.6f);
                else
                    c = Capsule(g, size(rng) * 0.4f, size(rng) * 2, unit(rng) < 0.6f, static_cast<int>(unit(rng) * 2.99f));
                c->center = {unit(rng) - 0.5f, 0, unit(rng) - 0.5f};
                all.push_back(c);
            }
            logs.push_back(g->AddComponent<ContactLog>());
        }
        w.Step();

        std::set<std::pair<const Collider*, const Collider*>> expected;
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = 0; j < all.size(); ++j)
                if (i != j && &all[i]->gameObject() != &all[j]->gameObject() &&
                    (all[i]->isTrigger || all[j]->isTrigger) &&
                    w->physics().LayersMeet(all[i]->gameObject().layer, all[j]->gameObject().layer) && all[i]->Overlaps(*all[j]))
                    expected.emplace(all[i], all[j]);
        ASSERT_GT(expected.size(), 20u);  // the layout is dense enough to mean something

        for (auto* l : logs) l->enters.clear();
        PhysicsStep(w);
        std::set<std::pair<const Collider*, const Collider*>> found;
        for (auto* l : logs)
            for (auto& e : l->enters) EXPECT_TRUE(found.insert(e).second) << "delivered twice";
        EXPECT_EQ(found, expected);
        EXPECT_EQ(w->physics().ContactCount(), expected.size() / 2);
    }
}

}  // namespace
