/*
 * Implements the scene tree: world values computed through the parent links, re-parenting and
 * sibling order, the active flag passed down, and components attached to and messaged through
 * their object. Transforms store local values; world getters walk up from the owner, and world
 * setters convert back through the parent. Angle setters rebuild the local rotation and take a new
 * stamp, which lets WorldMatrix tell whether its cached result still holds. Activation changes
 * refresh the subtree first and tell the engine afterwards.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/engine.h"

namespace engine {

// Transform -------------------------------------------------------------------

float Transform::NormalizeAngle(float degrees) {
    // fmod keeps the sign: -450 gives -90, then 270.
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float; this brings it to
    // 0 and keeps the range half open.
    if (a >= 360.f) a -= 360.f;
    return a;
}

namespace {
glm::mat4 RotationOf(const glm::vec3& euler) {
    if (euler.x == 0.f && euler.z == 0.f) {
        // Almost everything in a side-scroller only turns about y: one sine and cosine.
        if (euler.y == 0.f) return glm::mat4(1.f);
        return glm::eulerAngleY(glm::radians(euler.y));
    }
    // Z, then X, then Y, as the game's original host applied them.
    return glm::eulerAngleYXZ(glm::radians(euler.y), glm::radians(euler.x), glm::radians(euler.z));
}
// Reverses RotationOf, so both must use the same YXZ order. Several angle triples can describe one
// rotation, so the result may differ from the angles once set.
glm::vec3 EulerOf(const glm::mat4& rotation) {
    float y, x, z;
    glm::extractEulerAngleYXZ(rotation, y, x, z);
    return {Transform::NormalizeAngle(glm::degrees(x)), Transform::NormalizeAngle(glm::degrees(y)),
            Transform::NormalizeAngle(glm::degrees(z))};
}
// A null start counts as yaw-only, which lets roots take the short path in the callers.
bool YawOnlyChain(const GameObject* g) {
    for (; g; g = g->parent()) {
        const auto& e = g->transform().localEulerAngles();
        if (e.x != 0.f || e.z != 0.f) return false;
    }
    return true;
}
float YawSum(const GameObject* g) {
    float sum = 0;
    for (; g; g = g->parent()) sum += g->transform().localEulerAngles().y;
    return sum;
}
// Collected child first and multiplied root first, so the root's rotation is outermost. Scale is
// left out; null gives the identity.
glm::mat4 RotationChain(const GameObject* g) {
    glm::mat4 r(1.f);
    std::vector<const GameObject*> chain;
    for (; g; g = g->parent()) chain.push_back(g);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) r = r * (*it)->transform().localRotation();
    return r;
}
}  // namespace

namespace {
// One counter serves all transforms, so a new transform at a freed one's address cannot match an
// old cache entry.
uint64_t g_rotationStamps = 0;
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

Transform::Transform(GameObject& owner) : owner_(&owner), rotationStamp_(++g_rotationStamps) {}

void Transform::SetLocalEulerAngles(const glm::vec3& euler) {
    localEuler_ = {NormalizeAngle(euler.x), NormalizeAngle(euler.y), NormalizeAngle(euler.z)};
    localRotation_ = RotationOf(localEuler_);
    rotationStamp_ = ++g_rotationStamps;
}
void Transform::SetLocalYaw(float yaw) {
    localEuler_.y = NormalizeAngle(yaw);
    localRotation_ = RotationOf(localEuler_);
    rotationStamp_ = ++g_rotationStamps;
}

// Scaling the columns and then setting the translation gives T * R * S: a point is scaled,
// rotated, then moved.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = localRotation_;
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = glm::vec4(localPosition, 1.f);
    return m;
}

// Compares the cached chain with the current one level by level and rebuilds on the first
// difference. Though const, it writes the mutable cache.
glm::mat4 Transform::WorldMatrix() const {
    WorldCache& c = world_;
    int level = 0;
    const GameObject* g = owner_;
    for (; g && level < c.levels; g = g->parent(), ++level) {
        const Transform& t = g->transform();
        if (c.chain[level] != &t || c.rotation[level] != t.rotationStamp_ || !SameBits(c.position[level], t.localPosition) ||
            !SameBits(c.scale[level], t.localScale))
            break;
    }
    // A null g proves the chain ends where the cached one did; after the old root gains a parent,
    // all cached levels match but g is still set.
    if (c.levels > 0 && level == c.levels && !g) return c.world;

    // Made child first, each parent's local matrix multiplied in from the left.
    glm::mat4 m = LocalMatrix();
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
    // Invalidated before the entries are overwritten, so the early return for chains of more than
    // six objects leaves no half-filled cache in use.
    c.levels = 0;
    level = 0;
    for (g = owner_; g; g = g->parent(), ++level) {
        if (level == WorldCache::kLevels) return m;  // too deep to keep
        const Transform& t = g->transform();
        c.chain[level] = &t;
        c.rotation[level] = t.rotationStamp_;
        c.position[level] = t.localPosition;
        c.scale[level] = t.localScale;
    }
    c.world = m;
    c.levels = level;
    return m;
}

glm::vec3 Transform::position() const {
    if (!owner_->parent()) return localPosition;
    return glm::vec3(WorldMatrix() * glm::vec4(0, 0, 0, 1));
}

void Transform::SetPosition(const glm::vec3& world) {
    const GameObject* p = owner_->parent();
    if (!p) { localPosition = world; return; }
    localPosition = glm::vec3(glm::inverse(p->transform().WorldMatrix()) * glm::vec4(world, 1));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::eulerAngles() const {
    const GameObject* p = owner_->parent();
    // Yaw is the outermost rotation, so parent yaws simply add to it: 350 above and 20 here give
    // 10. Pitch and roll pass through without the rounding of a matrix round trip.
    if (YawOnlyChain(p)) return {localEuler_.x, NormalizeAngle(YawSum(p) + localEuler_.y), localEuler_.z};
    return EulerOf(RotationChain(owner_));
}

void Transform::SetEulerAngles(const glm::vec3& world) {
    const GameObject* p = owner_->parent();
    if (YawOnlyChain(p)) {
        SetLocalEulerAngles({world.x, world.y - YawSum(p), world.z});
        return;
    }
    // World rotation is parent chain times local, so the parent's inverse goes on the left.
    SetLocalEulerAngles(EulerOf(glm::inverse(RotationChain(p)) * RotationOf(world)));
}

void Transform::SetYaw(float worldYaw) {
    glm::vec3 e = eulerAngles();
    e.y = worldYaw;
    SetEulerAngles(e);
}

// A plain product per axis; rotations between the levels are not taken into account.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale;
    for (const GameObject* p = owner_->parent(); p; p = p->parent()) s *= p->transform().localScale;
    return s;
}

glm::vec3 Transform::forward() const {
    return glm::normalize(glm::vec3(RotationChain(owner_) * glm::vec4(0, 0, 1, 0)));
}

Transform* Transform::parent() const { return owner_->parent() ? &owner_->parent()->transform() : nullptr; }

// Does nothing when the parent is unchanged or when the new parent is this object or one of its
// descendants.
void Transform::SetParent(Transform* newParent, bool keepWorld) {
    GameObject& g = *owner_;
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == g.parent_) return;
    for (GameObject* a = np; a; a = a->parent_)
        if (a == &g) return;  // would make a cycle
    const bool wasActive = g.activeInHierarchy();
    // World values depend on the parent links, so they are read before those change.
    const glm::vec3 worldPos = position();
    const glm::vec3 worldEuler = eulerAngles();
    const glm::vec3 worldScale = lossyScale();
    if (g.parent_) {
        auto& siblings = g.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &g), siblings.end());
    }
    g.parent_ = np;
    if (np) np->children_.push_back(&g);
    g.RefreshActive();
    if (keepWorld) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        glm::vec3 ps = np ? np->transform().lossyScale() : glm::vec3(1.f);
        // World scale 2 under a parent scale of 4 becomes 0.5. A zero parent axis cannot be
        // divided by, so the world scale is stored there as it is.
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                      ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    const bool nowActive = g.activeInHierarchy();
    // Told last, so that the engine sees the new links and the final transform.
    if (wasActive != nowActive && g.world_) g.world_->OnActiveChanged(g, nowActive);
}

size_t Transform::childCount() const { return owner_->children().size(); }
Transform* Transform::GetChild(size_t index) const {
    const auto& c = owner_->children();
    return index < c.size() ? &c[index]->transform() : nullptr;
}

// Takes the first child that matches each segment and never backtracks to a later sibling of the
// same name. Inactive children are found too.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = owner_;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : at->children())
            if (c->name == part) { next = c; break; }
        if (!next) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    // An empty path never leaves the owner and yields null.
    return at == owner_ ? nullptr : &const_cast<GameObject*>(at)->transform();
}

Transform* Transform::root() const {
    GameObject* g = owner_;
    while (g->parent()) g = g->parent();
    return &g->transform();
}

void Transform::SetAsLastSibling() {
    if (!owner_->parent_) return;
    auto& s = owner_->parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), owner_), s.end());
    s.push_back(owner_);
}

void Transform::SetAsFirstSibling() {
    if (!owner_->parent_) return;
    auto& s = owner_->parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), owner_), s.end());
    s.insert(s.begin(), owner_);
}

int Transform::GetSiblingIndex() const {
    if (!owner_->parent_) return 0;
    auto& s = owner_->parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), owner_) - s.begin());
}

// GameObject ------------------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}
GameObject::~GameObject() = default;

// Reads the parent's cached flag, so that must be current first; the recursion therefore sets each
// object before its children.
void GameObject::RefreshActive() {
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto* c : children_) c->RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    const bool was = activeInHierarchy();
    active_ = active;
    RefreshActive();
    const bool now = activeInHierarchy();
    // Under an inactive parent only active_ changes, and nothing is reported.
    if (was != now && world_ && !isTemplate_) world_->OnActiveChanged(*this, now);
}

// Only the root's flag counts; one set on a child has no effect.
bool GameObject::isPersistent() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // Read here because a virtual call from the Component constructor would not reach the derived
    // class.
    c->callbacks_ = c->Callbacks();
    Component& ref = *c;
    components_.push_back(std::move(c));
    if (world_ && !isTemplate_) world_->OnComponentAdded(ref);
}

// Indexed with the size read anew each turn, so an operation may add components to this object.
// The |= does not short-circuit: later components are called even after one has handled it.
bool GameObject::SendMessage(std::string_view operation) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) handled |= components_[i]->Invoke(operation);
    return handled;
}

bool GameObject::SendMessage(std::string_view operation, float argument) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) handled |= components_[i]->Invoke(operation, argument);
    return handled;
}

// Component -------------------------------------------------------------------

bool Component::isActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

// Returns an empty handle and drops the routine when there is no engine or owner, or the object is
// a template or inactive. The enabled flag is not consulted.
RoutineHandle Component::StartRoutine(Routine routine) {
    auto* e = Engine::CurrentOrNull();
    if (!e || !owner_ || owner_->isTemplate() || !owner_->activeInHierarchy()) return {};
    return e->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (auto* e = Engine::CurrentOrNull()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (auto* e = Engine::CurrentOrNull()) e->routines().StopAllFor(SlotId());
}

}  // namespace engine
