/*
 * Moves bodies by their velocity, pushes them out of walls and reports trigger contacts between
 * box and capsule colliders. Colliders and bodies register themselves in Awake; each Step then
 * integrates, rebuilds a list of entries with cached world shapes and bounds, resolves walls, and
 * sweeps the entries for overlapping pairs. Those pairs are compared with the contacts remembered
 * from earlier steps to decide between enter, stay and exit. The order matters, because each stage
 * reads what the one before it left in the shared entries. Callbacks go out only once the contact
 * table is settled, through refs that are checked again before each call.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/engine.h"

namespace engine {

namespace {

using Obb = WorldBox;
using Segment = WorldCapsule;

// Each world axis gets the sum of the box's half extents projected onto it. A box with half
// extents 1, turned 45 degrees about z, gives h.x = 0.707 + 0.707 = 1.414 and h.z = 1.
Aabb BoundsOf(const Obb& o) {
    glm::vec3 h(0.f);
    for (int i = 0; i < 3; ++i) h += glm::abs(o.axis[i]) * o.halfExtents[i];
    return {o.center - h, o.center + h};
}

Aabb BoundsOf(const Segment& s) {
    return {glm::min(s.a, s.b) - glm::vec3(s.radius), glm::max(s.a, s.b) + glm::vec3(s.radius)};
}

// Bounds that only touch count as overlapping, matching the inclusive exact tests, so this early
// filter does not drop a pair they would accept.
bool BoundsOverlap(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Overlap tests -------------------------------------------------------------------

// Separating axis test over the 15 candidate axes.
bool Overlap(const Obb& a, const Obb& b) {
    constexpr float kEps = 1e-6f;
    // r holds b's axes expressed in a's frame, which lets the tests below work with plain products
    // instead of world vectors. This relies on each box's axes being unit length and mutually
    // perpendicular.
    float r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            // When an edge of a is parallel to one of b, their cross product is nearly zero and
            // both sides of the edge test shrink to rounding noise. The small term keeps that
            // noise from being taken for a gap.
            ar[i][j] = std::abs(r[i][j]) + kEps;
        }
    const glm::vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    for (int i = 0; i < 3; ++i) {
        const float rb = b.halfExtents[0] * ar[i][0] + b.halfExtents[1] * ar[i][1] + b.halfExtents[2] * ar[i][2];
        if (std::abs(t[i]) > a.halfExtents[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.halfExtents[0] * ar[0][j] + a.halfExtents[1] * ar[1][j] + a.halfExtents[2] * ar[2][j];
        // The centre offset along b's axis j, obtained by rotating t through r rather than by
        // projecting d again.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + b.halfExtents[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        // The axis here is the cross product of a's edge i and b's edge j. Only the other two
        // extents of each box project onto it, hence the cyclic indices. It is not normalised,
        // which is harmless because tl, ra and rb all carry the same scale.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.halfExtents[i1] * ar[i2][j] + a.halfExtents[i2] * ar[i1][j];
            const float rb = b.halfExtents[j1] * ar[i][j2] + b.halfExtents[j2] * ar[i][j1];
            const float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(tl) > ra + rb) return false;
        }
    }
    return true;
}

// Squared distance between two segments (closest points, clamped to both).
float SegmentSegmentDistance2(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float kEps = 1e-12f;
    float s = 0, t = 0;
    // Both segments are points, as with capsules no taller than their diameter; dividing by a or e
    // would fail here.
    if (a <= kEps && e <= kEps) return glm::dot(r, r);
    if (a <= kEps) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments have no unique closest pair, so s = 0 is taken as a start and the
            // steps below correct t, and s if needed.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            // Once t is clamped, the s found earlier no longer belongs to it, so s is solved again
            // for that fixed end of the second segment.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    const glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

// Squared distance from a segment to a box. In the box frame the distance is a convex,
// piecewise quadratic function of the segment parameter; each piece is minimised exactly.
float SegmentBoxDistance2(const Segment& s, const Obb& box) {
    glm::vec3 p, d;
    for (int i = 0; i < 3; ++i) {
        p[i] = glm::dot(s.a - box.center, box.axis[i]);
        d[i] = glm::dot(s.b - s.a, box.axis[i]);
    }
    // Squared distance from the segment point at t to the box; an axis on which the point lies
    // within the box's extent adds nothing.
    auto at = [&](float t) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) {
            const float excess = std::abs(p[i] + d[i] * t) - box.halfExtents[i];
            if (excess > 0) sum += excess * excess;
        }
        return sum;
    };
    // The two ends plus at most two face crossings for each of three axes make 8 values. Between
    // neighbouring values the set of axes lying outside the box does not change, so one quadratic
    // describes that piece.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0.f;
    breaks[n++] = 1.f;
    for (int i = 0; i < 3; ++i) {
        // A segment that runs parallel to a pair of faces never crosses them, and dividing by d[i]
        // would blow up.
        if (std::abs(d[i]) < 1e-12f) continue;
        for (float side : {-box.halfExtents[i], box.halfExtents[i]}) {
            const float t = (side - p[i]) / d[i];
            if (t > 0.f && t < 1.f) breaks[n++] = t;
        }
    }
    for (int i = 1; i < n; ++i)  // at most 8 values
        for (int j = i; j > 0 && breaks[j - 1] > breaks[j]; --j) std::swap(breaks[j - 1], breaks[j]);
    float best = std::min(at(0.f), at(1.f));
    for (int k = 0; k + 1 < n; ++k) {
        const float lo = breaks[k], hi = breaks[k + 1];
        if (hi <= lo) continue;
        // The midpoint stands for the whole piece: whichever side of each face it lies on, the
        // rest of the piece does too.
        const float mid = 0.5f * (lo + hi);
        float num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            const float v = p[i] + d[i] * mid;
            if (std::abs(v) <= box.halfExtents[i]) continue;
            const float target = v > 0 ? box.halfExtents[i] : -box.halfExtents[i];
            // Sums the derivative terms of the squared excess, so the minimum lies at -num/den.
            // With half extents 1, p = (-3,2,0) and d = (6,0,0), the first piece runs from 0 to
            // 1/3: num = 6 * (-3 + 1) = -12, den = 36, t = 1/3, and the squared distance there is
            // 1, from y alone.
            num += d[i] * (p[i] - target);
            den += d[i] * d[i];
        }
        // The distance is constant on this piece, so its value is already covered by the segment's
        // ends or by a neighbouring piece that shares a break with it.
        if (den <= 0) continue;
        best = std::min(best, at(std::clamp(-num / den, lo, hi)));
    }
    return best;
}

bool Overlap(const Segment& a, const Segment& b) {
    const float r = a.radius + b.radius;
    return SegmentSegmentDistance2(a.a, a.b, b.a, b.b) <= r * r;
}

// A capsule is the set of points within its radius of a segment, so comparing squared distance
// with squared radius decides the overlap without a square root.
bool Overlap(const Segment& s, const Obb& box) { return SegmentBoxDistance2(s, box) <= s.radius * s.radius; }

// Delivery --------------------------------------------------------------------------

enum class ContactKind { Enter, Stay, Exit };

void Call(Component& c, ContactKind kind, Collider& other, Collider& mine) {
    switch (kind) {
        case ContactKind::Enter: c.OnTriggerEnter(other, mine); break;
        case ContactKind::Stay: c.OnTriggerStay(other, mine); break;
        case ContactKind::Exit: c.OnTriggerExit(other, mine); break;
    }
}

// The components of `mine`'s object and of its body's object each hear of the contact.
// Handlers may destroy or disable anything, so everything is held by Ref and checked per call.
void NotifyObject(ContactKind kind, const Ref<GameObject>& target, const Ref<Collider>& mine,
                  const Ref<Collider>& other) {
    // The size and the component are read afresh on each pass because a handler may change the
    // list or destroy the target or either collider; an iterator or a cached count could go stale.
    for (size_t i = 0;; ++i) {
        GameObject* g = target.get();
        if (!g || i >= g->components().size() || !mine || !other) return;
        Component* c = g->components()[i].get();
        if (c->Hears(Component::kTriggers) && c->isActiveAndEnabled()) Call(*c, kind, *other, *mine);
    }
}

// The object of the body `mine` belongs to, when that is another object than its own.
Ref<GameObject> BodyObject(const Collider& mine, const Rigidbody* body) {
    // An empty ref when the body sits on the collider's own object keeps that object from being
    // told twice.
    return body && &body->gameObject() != &mine.gameObject() ? Ref<GameObject>(&body->gameObject()) : Ref<GameObject>();
}

// Takes the body's object from the caller, so it can be settled before any handler runs and alters
// the hierarchy. The shorter overload looks it up at the time of the call.
void Notify(ContactKind kind, const Ref<Collider>& mine, const Ref<Collider>& other, const Ref<GameObject>& bodyObject) {
    if (!mine || !other) return;
    NotifyObject(kind, Ref<GameObject>(&mine->gameObject()), mine, other);
    if (bodyObject) NotifyObject(kind, bodyObject, mine, other);
}

void Notify(ContactKind kind, const Ref<Collider>& mine, const Ref<Collider>& other) {
    if (mine) Notify(kind, mine, other, BodyObject(*mine, mine->attachedRigidbody()));
}

}  // namespace

// Colliders and bodies ------------------------------------------------------------------

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

// Registration needs a world; an object without one stays out of the simulation.
void Collider::Awake() {
    if (Engine* e = gameObject().world()) e->physics().Register(*this);
}

void Rigidbody::Awake() {
    if (Engine* e = gameObject().world()) e->physics().Register(*this);
}

// Column lengths of the world matrix are the lossy scale along each local axis.
WorldBox BoxCollider::WorldShape() const {
    const glm::mat4 m = transform().WorldMatrix();
    WorldBox o;
    o.center = glm::vec3(m * glm::vec4(center, 1.f));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 col(m[i]);
        const float len = glm::length(col);
        // A column scaled to nearly zero has no direction to normalise, so the axis keeps the
        // value WorldBox starts with.
        if (len > 1e-12f) o.axis[i] = col / len;
        // The absolute value keeps extents non-negative, as the overlap tests need. A size of 2
        // under a scale of 3 gives 1 * 3 = 3.
        o.halfExtents[i] = std::abs(size[i]) * 0.5f * len;
    }
    return o;
}

// Radius scales with the larger of the two cross axes, height with the capsule's own axis.
WorldCapsule CapsuleCollider::WorldShape() const {
    const glm::mat4 m = transform().WorldMatrix();
    const int dir = std::clamp(direction, 0, 2);
    float len[3];
    for (int i = 0; i < 3; ++i) len[i] = glm::length(glm::vec3(m[i]));
    const float r = std::abs(radius) * std::max(len[(dir + 1) % 3], len[(dir + 2) % 3]);
    // Height counts the round caps, so the inner segment loses one radius at each end: height 2
    // and radius 0.5 at scale 1 leave half = 0.5. A capsule shorter than its diameter becomes a
    // sphere with a and b equal.
    const float half = std::max(0.f, std::abs(height) * len[dir] * 0.5f - r);
    glm::vec3 axis(0.f);
    axis[dir] = 1.f;
    if (len[dir] > 1e-12f) axis = glm::vec3(m[dir]) / len[dir];
    const glm::vec3 c(m * glm::vec4(center, 1.f));
    return {c - axis * half, c + axis * half, r};
}

Aabb BoxCollider::WorldBounds() const { return BoundsOf(WorldShape()); }
Aabb CapsuleCollider::WorldBounds() const { return BoundsOf(WorldShape()); }

namespace {
// Only the shape that matches each flag is read; the other may hold stale or default values.
bool ShapesOverlap(bool capA, const WorldBox& boxA, const WorldCapsule& capsuleA, bool capB, const WorldBox& boxB,
                   const WorldCapsule& capsuleB) {
    if (!capA && !capB) return Overlap(boxA, boxB);
    if (capA && capB) return Overlap(capsuleA, capsuleB);
    return capA ? Overlap(capsuleA, boxB) : Overlap(capsuleB, boxA);
}
}  // namespace

// Builds both shapes from the current transforms, so the answer does not depend on the last Step.
// It looks at neither enabled state nor layers nor trigger flags. The casts rely on every kind
// other than Capsule being a box.
bool Collider::Overlaps(const Collider& other) const {
    const bool capA = kind_ == Kind::Capsule, capB = other.kind_ == Kind::Capsule;
    WorldBox boxA, boxB;
    WorldCapsule capsuleA, capsuleB;
    if (capA) capsuleA = static_cast<const CapsuleCollider&>(*this).WorldShape();
    else boxA = static_cast<const BoxCollider&>(*this).WorldShape();
    if (capB) capsuleB = static_cast<const CapsuleCollider&>(other).WorldShape();
    else boxB = static_cast<const BoxCollider&>(other).WorldShape();
    return ShapesOverlap(capA, boxA, capsuleA, capB, boxB, capsuleB);
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(const glm::vec3& p) { transform().SetPosition(p); }

// The step ----------------------------------------------------------------------------

namespace {
// One contact event, complete with the body objects found when it was recorded, so that it can be
// sent after earlier handlers have run. Each side is told in turn, seeing itself as `mine`.
struct Delivery {
    ContactKind kind;
    Ref<Collider> a, b;
    Ref<GameObject> bodyA, bodyB;  // the objects of their bodies, when other than their own
    void Send() const {
        Notify(kind, a, b, bodyA);
        Notify(kind, b, a, bodyB);
    }
};
using Place = std::tuple<uint64_t, size_t, uint64_t, size_t>;  // (object, component) of each side

// Position in the owner's component list, used to order colliders that share an object. A collider
// not in the list gets the list's size.
size_t ComponentIndex(const Collider& c) {
    const auto& comps = c.gameObject().components();
    size_t i = 0;
    while (i < comps.size() && comps[i].get() != &c) ++i;
    return i;
}
}  // namespace

void Physics::Step(Engine& /*engine*/, float dt) {
    Integrate(dt);
    Collect();
    StopAtWalls();

    // Trigger contacts among every overlapping pair, at least one side a trigger.
    SweepPairs(entries_, pairs_);
    std::vector<std::pair<size_t, size_t>> touching;
    for (auto [i, j] : pairs_) {
        const Entry& x = entries_[i];
        const Entry& y = entries_[j];
        // Two solid colliders produce no events here; StopAtWalls has already dealt with solids.
        if (!x.collider->isTrigger && !y.collider->isTrigger) continue;
        if (&x.collider->gameObject() == &y.collider->gameObject()) continue;
        // Colliders of one body are one compound: they never touch each other.
        if (x.body && x.body == y.body) continue;
        if (!Touch(x, y)) continue;
        // Puts each pair in one fixed order, whatever order the sweep found it in. The contact key
        // below depends on that order, so a swapped pair would look like a new contact.
        const bool xFirst = x.objectOrder != y.objectOrder ? x.objectOrder < y.objectOrder
                                                           : x.componentOrder < y.componentOrder;
        touching.emplace_back(xFirst ? i : j, xFirst ? j : i);
    }
    auto placeOf = [&](const std::pair<size_t, size_t>& p) {
        const Entry& a = entries_[p.first];
        const Entry& b = entries_[p.second];
        return Place(a.objectOrder, a.componentOrder, b.objectOrder, b.componentOrder);
    };
    // Delivery follows object creation and component order rather than the x positions that drive
    // the sweep, so handlers run in a repeatable sequence.
    std::sort(touching.begin(), touching.end(), [&](auto& l, auto& r) { return placeOf(l) < placeOf(r); });

    // A contact carrying this value was seen in the current step; the loop over contacts_ below
    // treats any other value as ended.
    ++stamp_;
    std::vector<Delivery> deliveries;
    deliveries.reserve(touching.size());
    for (auto [i, j] : touching) {
        Collider* a = entries_[i].collider;
        Collider* b = entries_[j].collider;
        // A missing key creates an empty contact, whose refs match neither collider, so it is
        // reported as Enter.
        Contact& c = contacts_[Key{a->SlotId(), b->SlotId()}];
        // A contact left by a collider whose slot was reused counts as new.
        const bool known = c.a.get() == a && c.b.get() == b;
        c.a = a;
        c.b = b;
        c.stamp = stamp_;
        deliveries.push_back({known ? ContactKind::Stay : ContactKind::Enter, c.a, c.b,
                              BodyObject(*a, entries_[i].body), BodyObject(*b, entries_[j].body)});
    }

    // Contacts not seen this step end: apart, disabled or deactivated.
    std::vector<std::pair<Place, Delivery>> exits;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->second.stamp == stamp_) {
            ++it;
            continue;
        }
        Collider* a = it->second.a.get();
        Collider* b = it->second.b.get();
        // If either collider no longer resolves, the contact is dropped without an event.
        if (a && b)
            exits.push_back({Place(a->gameObject().creationOrder(), ComponentIndex(*a), b->gameObject().creationOrder(),
                                   ComponentIndex(*b)),
                             {ContactKind::Exit, it->second.a, it->second.b, BodyObject(*a, a->attachedRigidbody()),
                              BodyObject(*b, b->attachedRigidbody())}});
        it = contacts_.erase(it);
    }
    std::sort(exits.begin(), exits.end(), [](auto& l, auto& r) { return l.first < r.first; });

    // Sending waits until contacts_ and entries_ are no longer being walked, since handlers may
    // destroy colliders and ForgetCollider erases from contacts_. Exits go first, so a handler
    // hears of contacts ending before new ones begin.
    for (auto& e : exits) e.second.Send();
    for (auto& d : deliveries) d.Send();
}

// Ends each contact of a collider that is going away and tells only the other side. The contacts
// are erased before anyone is notified, so handlers run with no iterator open on contacts_. `gone`
// must still resolve through a ref during the call, because Notify returns early otherwise.
void Physics::ForgetCollider(Engine& /*engine*/, Collider& gone) {
    const uint32_t id = gone.SlotId();
    std::vector<Ref<Collider>> survivors;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        if (it->first.a == id || it->first.b == id) {
            survivors.push_back(it->first.a == id ? it->second.b : it->second.a);
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    const Ref<Collider> goneRef(&gone);
    for (auto& s : survivors) Notify(ContactKind::Exit, s, goneRef);
}

// Moves the active, enabled, non-kinematic bodies by velocity times dt, and compacts bodies_ in
// the same pass by shifting live refs down over destroyed ones. Inactive bodies keep their place
// in the list, so they move again once reactivated.
void Physics::Integrate(float dt) {
    size_t kept = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* body = bodies_[i].get();
        if (!body) continue;  // destroyed
        bodies_[kept++] = bodies_[i];
        const GameObject& g = body->gameObject();
        if (g.isTemplate() || !g.activeInHierarchy()) continue;
        if (body->enabled && !body->isKinematic && body->velocity != glm::vec3(0.f))
            body->SetPosition(body->position() + body->velocity * dt);
    }
    bodies_.resize(kept);
}

// Recomputes the cached shape and bounds from the current transform. It has to run again after a
// body moves, as Touch and the sweep read only these cached values.
void Physics::Refresh(Entry& e) const {
    if (e.collider->kind_ == Collider::Kind::Capsule) {
        e.capsule = static_cast<const CapsuleCollider*>(e.collider)->WorldShape();
        e.bounds = BoundsOf(e.capsule);
    } else {
        e.box = static_cast<const BoxCollider*>(e.collider)->WorldShape();
        e.bounds = BoundsOf(e.box);
    }
}

bool Physics::Touch(const Entry& a, const Entry& b) {
    return ShapesOverlap(a.collider->kind_ == Collider::Kind::Capsule, a.box, a.capsule,
                         b.collider->kind_ == Collider::Kind::Capsule, b.box, b.capsule);
}

void Physics::Collect() {
    entries_.clear();
    // Nearest body up the parents, as attachedRigidbody finds it, without a search per collider.
    std::unordered_map<const GameObject*, Rigidbody*>& bodyOn = bodyOn_;
    bodyOn.clear();
    // Disabled bodies are included on purpose of the lookup: their colliders still belong to a
    // body and so do not count as walls. If an object has two bodies, emplace keeps the first.
    for (auto& ref : bodies_)
        if (Rigidbody* b = ref.get()) bodyOn.emplace(&b->gameObject(), b);
    size_t kept = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i].get();
        if (!c) continue;  // destroyed
        colliders_[kept++] = colliders_[i];
        const GameObject& g = c->gameObject();
        // Skipped colliders stay registered but get no entry, so their contacts miss this step's
        // stamp and end with an Exit.
        if (!c->enabled || g.isTemplate() || !g.activeInHierarchy()) continue;
        Rigidbody* body = nullptr;
        // The walk starts at the collider's own object, so a body there wins over one on a parent.
        if (!bodyOn.empty())
            for (const GameObject* p = &g; p && !body; p = p->parent())
                if (auto found = bodyOn.find(p); found != bodyOn.end()) body = found->second;
        Entry e{c, body, {}, {}, {}, g.creationOrder(), ComponentIndex(*c), g.layer};
        Refresh(e);
        entries_.push_back(e);
    }
    colliders_.resize(kept);
}

// Bodies with solid colliders are pushed out of walls (solid colliders without a body), along
// whichever of x or z needs the shorter push; their velocity into the wall stops.
void Physics::StopAtWalls() {
    // Holds copies of entries, so refreshing one here leaves entries_ untouched until the end.
    std::vector<Entry> group;
    for (const Entry& e : entries_) {
        if (e.collider->isTrigger) continue;
        // Colliders of kinematic or disabled bodies are left out altogether: they are neither
        // pushed nor act as walls.
        if (e.body && (e.body->isKinematic || !e.body->enabled)) continue;
        group.push_back(e);
    }
    if (group.size() < 2) return;
    std::vector<std::pair<size_t, size_t>> pairs;
    SweepPairs(group, pairs);
    // Each push changes what later pairs see, so a fixed order is needed for a repeatable result.
    std::sort(pairs.begin(), pairs.end(), [&](auto& l, auto& r) {
        auto key = [&](const std::pair<size_t, size_t>& p) {
            return Place(group[p.first].objectOrder, group[p.first].componentOrder, group[p.second].objectOrder,
                         group[p.second].componentOrder);
        };
        return key(l) < key(r);
    });
    bool moved = false;
    for (auto [i, j] : pairs) {
        // Exactly one side must have a body; two walls or two bodies do not push each other.
        if ((group[i].body != nullptr) == (group[j].body != nullptr)) continue;
        Entry& mover = group[group[i].body ? i : j];
        Entry& wall = group[group[i].body ? j : i];
        // The earlier push may have come through another collider of the same body, so this copy
        // can be stale even if it was not the one pushed. Walls have no body and need no refresh.
        if (moved) Refresh(mover);  // an earlier push may have moved it
        if (!Touch(mover, wall)) continue;
        const Aabb& m = mover.bounds;
        const Aabb& w = wall.bounds;
        const float mx = 0.5f * (m.min.x + m.max.x), wx = 0.5f * (w.min.x + w.max.x);
        const float mz = 0.5f * (m.min.z + m.max.z), wz = 0.5f * (w.min.z + w.max.z);
        // The push goes toward the side where the mover's centre lies. A mover spanning x 0..2
        // against a wall at 1.5..4 has centre 1 < 2.75, so pushX = -(2 - 1.5) = -0.5.
        const float pushX = mx < wx ? -(m.max.x - w.min.x) : (w.max.x - m.min.x);
        const float pushZ = mz < wz ? -(m.max.z - w.min.z) : (w.max.z - m.min.z);
        Rigidbody& body = *mover.body;
        glm::vec3 delta(0.f);
        // Distances come from the bounds, not the exact shapes, and a tie goes to x. Height is
        // never corrected.
        if (std::abs(pushX) <= std::abs(pushZ)) {
            delta.x = pushX;
            // Opposite signs mean the body is heading into the wall. Velocity away from it, or
            // along it, is kept.
            if (body.velocity.x * pushX < 0) body.velocity.x = 0;
        } else {
            delta.z = pushZ;
            if (body.velocity.z * pushZ < 0) body.velocity.z = 0;
        }
        body.SetPosition(body.position() + delta);
        moved = true;
    }
    // Pushed bodies carry their colliders along, triggers included, so the trigger sweep in Step
    // needs fresh shapes.
    if (moved)
        for (Entry& e : entries_) Refresh(e);
}

// Both masks are updated so the relation stays symmetric: ignoring 3 and 5 sets bit 5 in
// ignores_[3] and bit 3 in ignores_[5]. Layers outside 0..31 are ignored, which also keeps the
// shifts within 32 bits.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        ignores_[a] |= 1u << b;
        ignores_[b] |= 1u << a;
    } else {
        ignores_[a] &= ~(1u << b);
        ignores_[b] &= ~(1u << a);
    }
}

// Reading one mask is enough because IgnoreLayerCollision writes both. Layers out of range meet
// everything.
bool Physics::LayersMeet(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (ignores_[a] & (1u << b)) == 0;
}

// Lists index pairs into `entries` whose bounds overlap and whose layers meet, smaller index
// first, in no useful order. Entries are grouped by layer and sorted by minimum x, so ignored
// layer pairs are skipped whole and each scan stops early. The grouping storage is shared between
// calls, so calls must not overlap.
void Physics::SweepPairs(const std::vector<Entry>& entries, std::vector<std::pair<size_t, size_t>>& out) {
    out.clear();
    byLayer_.resize(32);
    for (auto& l : byLayer_) l.clear();
    for (size_t i = 0; i < entries.size(); ++i) byLayer_[static_cast<size_t>(std::clamp(entries[i].layer, 0, 31))].push_back(i);
    auto byMinX = [&](size_t l, size_t r) {
        const float a = entries[l].bounds.min.x, b = entries[r].bounds.min.x;
        // Equal positions fall back to the index, which keeps the order well defined.
        return a != b ? a < b : l < r;
    };
    auto add = [&](size_t i, size_t j) {
        if (BoundsOverlap(entries[i].bounds, entries[j].bounds)) out.emplace_back(std::min(i, j), std::max(i, j));
    };
    for (auto& l : byLayer_) std::sort(l.begin(), l.end(), byMinX);
    for (int la = 0; la < 32; ++la) {
        const auto& a = byLayer_[static_cast<size_t>(la)];
        if (a.empty()) continue;
        if (LayersMeet(la, la))
            for (size_t k = 0; k < a.size(); ++k) {
                const Aabb& box = entries[a[k]].bounds;
                // With starts in ascending order, the first box that begins beyond this one's
                // right edge ends the scan.
                for (size_t m = k + 1; m < a.size() && entries[a[m]].bounds.min.x <= box.max.x; ++m) add(a[k], a[m]);
            }
        // Starting above la visits each pair of different layers once.
        for (int lb = la + 1; lb < 32; ++lb) {
            const auto& b = byLayer_[static_cast<size_t>(lb)];
            if (b.empty() || !LayersMeet(la, lb)) continue;
            const auto& few = a.size() <= b.size() ? a : b;
            const auto& many = a.size() <= b.size() ? b : a;
            // The widest box in `many` limits how far left a box can start and still reach. With
            // box.min.x = 10 and widest = 4, anything starting before 6 ends before 10, so the
            // search begins at 6.
            float widest = 0;
            for (size_t i : many) widest = std::max(widest, entries[i].bounds.max.x - entries[i].bounds.min.x);
            for (size_t i : few) {
                const Aabb& box = entries[i].bounds;
                // Those of `many` starting within its width, or early enough to reach it.
                auto from = std::lower_bound(many.begin(), many.end(), box.min.x - widest,
                                             [&](size_t j, float x) { return entries[j].bounds.min.x < x; });
                for (auto it = from; it != many.end() && entries[*it].bounds.min.x <= box.max.x; ++it) add(i, *it);
            }
        }
    }
}

}  // namespace engine
