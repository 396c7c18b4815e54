#pragma once
// Trigger physics: box and capsule colliders, rigid bodies, contacts each fixed step.
//
// Every fixed step each overlapping pair of enabled colliders on active objects, at least one
// a trigger, gives enter (first step), stay (each later step) or exit (first step apart, or when
// one side is disabled, deactivated or destroyed). Messages go to the components of the
// collider's object and, when different, of the object of its attached rigid body. Contacts
// are delivered in creation order, so runs are deterministic. Pairs on one object are skipped,
// and so are pairs whose objects' layers are set to ignore each other.
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object.h"

namespace engine {

class Rigidbody;
class Engine;

struct Aabb {
    glm::vec3 min{0.f}, max{0.f};
};

// A collider's shape in world space.
struct WorldBox {
    glm::vec3 center{0.f};
    glm::vec3 axis[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit axes
    glm::vec3 halfExtents{0.f};                         // along those axes
};
struct WorldCapsule {
    glm::vec3 a{0.f}, b{0.f};  // ends of the inner segment
    float radius = 0;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.f};
    Rigidbody* attachedRigidbody() const;  // on this object or the nearest parent
    virtual Aabb WorldBounds() const = 0;
    bool Overlaps(const Collider& other) const;
    void Awake() override;  // joins its engine's physics
    uint8_t Callbacks() const override { return 0; }

protected:
    friend class Physics;
    enum class Kind { Box, Capsule };
    explicit Collider(Kind kind) : kind_(kind) {}
    Kind kind_;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    glm::vec3 size{1.f};
    WorldBox WorldShape() const;
    Aabb WorldBounds() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
    const char* TypeName() const override { return "BoxCollider"; }
};

class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;  // axis: 0 x, 1 y, 2 z
    WorldCapsule WorldShape() const;
    Aabb WorldBounds() const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CapsuleCollider>(*this); }
    const char* TypeName() const override { return "CapsuleCollider"; }
};

class Rigidbody : public Behaviour<Rigidbody> {
public:
    static constexpr const char* kTypeName = "Rigidbody";
    glm::vec3 velocity{0.f};
    bool isKinematic = false;  // kinematic bodies are not integrated
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    void MovePosition(const glm::vec3& p) { SetPosition(p); }
    void Awake() override;  // joins its engine's physics
};

// Runs one physics step for the engine: integrate bodies, stop them at solid colliders,
// then find and deliver trigger contacts.
class Physics {
public:
    void Step(Engine& engine, float dt);
    // A collider going away: its contacts end now (the survivor gets its exit at once).
    void ForgetCollider(Engine& engine, Collider& c);
    size_t ContactCount() const { return contacts_.size(); }
    // Colliders on these two layers (0 ... 31, either order) no longer meet.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool LayersMeet(int a, int b) const;

    // Colliders and bodies join when they wake; destroyed ones drop out by themselves.
    void Register(Collider& c) { colliders_.emplace_back(&c); }
    void Register(Rigidbody& b) { bodies_.emplace_back(&b); }

private:
    struct Key {
        uint32_t a, b;  // collider slot ids, a's object created first
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Contact {
        Ref<Collider> a, b;
        uint64_t stamp = 0;
    };
    // A collider taking part in this step: its world shape, bounds and place in creation order.
    struct Entry {
        Collider* collider;
        Rigidbody* body;  // attached rigid body
        Aabb bounds;
        WorldBox box;
        WorldCapsule capsule;
        uint64_t objectOrder;
        size_t componentOrder;
        int layer;
    };
    void Integrate(float dt);
    void Collect();
    void StopAtWalls();
    void Refresh(Entry& e) const;
    static bool Touch(const Entry& a, const Entry& b);
    // Pairs of entries whose bounds overlap and whose layers meet, i < j: sweep and prune along x
    // within each layer, and between two layers the smaller one's entries each search the other's.
    void SweepPairs(const std::vector<Entry>& entries, std::vector<std::pair<size_t, size_t>>& out);

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::map<Key, Contact> contacts_;
    uint64_t stamp_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::pair<size_t, size_t>> pairs_;
    std::unordered_map<const GameObject*, Rigidbody*> bodyOn_;  // kept between steps for its buckets
    std::vector<std::vector<size_t>> byLayer_;  // entry indices per layer, sorted along x
    uint32_t ignores_[32] = {};                 // bit b of ignores_[a]: layers a and b never meet
};

}  // namespace engine
