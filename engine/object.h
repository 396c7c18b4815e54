#pragma once
// Scene objects, their transforms and their components.
//
//   GameObject  name, tag, active flag, transform, components, parent and children
//   Transform   local position / Euler rotation (degrees) / scale; world values through parents
//   Component   behaviour attached to one object; lifecycle called by the engine
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/event.h"
#include "engine/fields.h"
#include "engine/ref.h"

namespace engine {

class GameObject;
class Component;
class Collider;
class Engine;
struct RoutineHandle;
class Routine;

class Transform {
public:
    explicit Transform(GameObject& owner);

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition{0.f};
    glm::vec3 localScale{1.f};
    // Euler degrees (x pitch, y yaw, z roll). Yaw is stored exactly as set, normalised to [0, 360).
    const glm::vec3& localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const glm::vec3& euler);
    float localYaw() const { return localEuler_.y; }
    const glm::mat4& localRotation() const { return localRotation_; }
    void SetLocalYaw(float yaw);

    // World values through the parent chain.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    // World Euler angles; for yaw-only chains the yaw is the exact normalised sum.
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& world);
    float yaw() const { return eulerAngles().y; }
    void SetYaw(float worldYaw);
    glm::vec3 lossyScale() const;
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 forward() const;  // +z of the object in world space

    Transform* parent() const;
    // keepWorld: keep the world position/rotation (re-parenting a model under its body);
    // otherwise keep the local layout as it is (putting a UI copy under the canvas).
    void SetParent(Transform* parent, bool keepWorld = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(std::string_view childName) const;  // direct child, or "a/b" path
    Transform* root() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    int GetSiblingIndex() const;

    static float NormalizeAngle(float degrees);

private:
    GameObject* owner_;
    glm::vec3 localEuler_{0.f};
    glm::mat4 localRotation_{1.f};  // of localEuler_, kept by its setters: no sines per matrix
    uint64_t rotationStamp_;        // new for every transform and every change of its angles
    // The last world matrix and the local values up the chain it was made from: while none of
    // them has changed (compared bit for bit: localPosition is written directly), it is reused.
    struct WorldCache {
        static constexpr int kLevels = 6;
        glm::mat4 world{1.f};
        const Transform* chain[kLevels]{};
        glm::vec3 position[kLevels]{}, scale[kLevels]{};
        uint64_t rotation[kLevels]{};
        int levels = 0;  // 0: nothing kept
    };
    mutable WorldCache world_;
};

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    // Physics layer, 0 ... 31: colliders on layers set to ignore each other never make contacts.
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Components ----------------------------------------------------------------
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (includeInactive || child->activeSelf())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object (animation events, buttons).
    // Returns true when some component knew the name.
    bool SendMessage(std::string_view operation);
    bool SendMessage(std::string_view operation, float argument);

    // Hierarchy (Transform forwards here) -------------------------------------------
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }

    // Lifecycle bookkeeping used by the world.
    Engine* world() const { return world_; }
    bool isTemplate() const { return isTemplate_; }
    bool isPersistent() const;  // the root was marked to survive scene loads
    bool markedForDestroy() const { return destroyAt_ >= 0.0; }
    uint64_t creationOrder() const { return order_; }  // contact delivery order

private:
    friend class Transform;
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children_)
            if (includeInactive || child->activeSelf()) child->CollectInChildren<T>(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Engine* world_ = nullptr;
    bool active_ = true;
    bool activeInHierarchy_ = true;  // cached: active_ and every parent's; kept by RefreshActive
    void RefreshActive();            // recompute the cache for this subtree
    bool isTemplate_ = false;
    bool persistent_ = false;
    double destroyAt_ = -1.0;  // game time at which to destroy; -1 = not marked
    uint64_t order_ = 0;        // creation order: stable iteration and contact order
};

// Base of every behaviour. Override what you need; the engine calls it in the frame order.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    bool enabled = true;
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    template <class T> T* GetComponent() const { return owner_->GetComponent<T>(); }
    template <class T> T* GetComponentInChildren(bool inactive = false) const { return owner_->GetComponentInChildren<T>(inactive); }
    template <class T> T* GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/, Collider& /*mine*/) {}
    virtual void OnTriggerStay(Collider& /*other*/, Collider& /*mine*/) {}
    virtual void OnTriggerExit(Collider& /*other*/, Collider& /*mine*/) {}
    virtual void OnSceneLoaded(std::string_view /*sceneName*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Named operations (animation events, buttons bound by name). Return true when handled.
    virtual bool Invoke(std::string_view /*operation*/) { return false; }
    virtual bool Invoke(std::string_view operation, float /*argument*/) { return Invoke(operation); }

    // Public fields for the trace, under their exact names.
    virtual void Inspect(Inspector& /*out*/) const {}
    // Class name as the trace shows it ("ComboManager").
    virtual const char* TypeName() const { return "Component"; }

    // Deep copy for Instantiate: copies the editor-set fields (the copy constructor).
    virtual std::unique_ptr<Component> Clone() const = 0;

    // Timed routines owned by this component: they end when its object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    bool started() const { return started_; }

    // Which of the per-frame and contact callbacks this class overrides, so the engine visits
    // only components that do something there. Unknown classes say all of them.
    enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTriggers = 8, kAllCallbacks = 15 };
    virtual uint8_t Callbacks() const { return kAllCallbacks; }
    bool Hears(Callback c) const { return (callbacks_ & c) != 0; }

private:
    friend class GameObject;
    friend class Engine;
    uint8_t callbacks_ = kAllCallbacks;  // Callbacks(), read once when attached
    GameObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledSeen_ = false;  // OnEnable delivered and OnDisable not yet
};

// The callbacks T overrides anywhere below Component (a member pointer of Component's own type
// means T inherited Component's empty one).
template <class T>
constexpr uint8_t CallbacksOf() {
    using Step = void (Component::*)();
    using Contact = void (Component::*)(Collider&, Collider&);
    uint8_t m = 0;
    if (!std::is_same_v<decltype(&T::FixedUpdate), Step>) m |= Component::kFixedUpdate;
    if (!std::is_same_v<decltype(&T::Update), Step>) m |= Component::kUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), Step>) m |= Component::kLateUpdate;
    if (!std::is_same_v<decltype(&T::OnTriggerEnter), Contact> || !std::is_same_v<decltype(&T::OnTriggerStay), Contact> ||
        !std::is_same_v<decltype(&T::OnTriggerExit), Contact>)
        m |= Component::kTriggers;
    return m;
}

// CRTP helper: gives a component its Clone and TypeName.
//   class Player : public Behaviour<Player> { static constexpr const char* kTypeName = "Player"; ... };
template <class T>
class Behaviour : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
    const char* TypeName() const override { return T::kTypeName; }
    // A class derived from T may override more than T does: it gets every callback.
    uint8_t Callbacks() const override { return typeid(*this) == typeid(T) ? CallbacksOf<T>() : uint8_t{kAllCallbacks}; }
};

}  // namespace engine
