/*
 * Creates, runs and destroys the objects of a scene-based engine, one frame at a time. New and
 * copied components queue for Awake, move to a second queue for Start, and once started are listed
 * by the callbacks they override, which is what Frame walks. Destroy and LoadScene only record a
 * request; EndOfFrame carries it out after the frame's callbacks. Because callbacks may create or
 * destroy objects, the loops here work on copies, weak references or indexes. owned_ holds the
 * memory of scene objects and templates, while live_ lists scene objects only.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include "engine/animator.h"
#include "engine/ui.h"

namespace engine {
namespace {
// Frame and StartLoadedScene put their own engine here and restore the previous value afterwards,
// so callbacks reach the engine that is running them.
Engine* g_current = nullptr;
}

Engine& Engine::Current() {
    // An assert disappears in builds with NDEBUG, so code that may run without an engine should
    // use CurrentOrNull and test the result.
    assert(g_current && "no engine is running");
    return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

Engine::Engine(EngineConfig config)
    : random_(config.seed), store_(std::make_unique<MemoryStore>()), screenW_(config.screenWidth),
      screenH_(config.screenHeight) {
    routines_.engine_ = this;
    // Engines nest like a stack: each remembers the one before it and its destructor puts that one
    // back, so they must be destroyed in reverse order of construction.
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    g_current = this;  // OnDestroy handlers still reach this engine
    unloading_ = true;
    routines_.StopEverything();
    std::vector<GameObject*> roots;
    for (auto* g : live_)
        if (!g->parent()) roots.push_back(g);
    for (auto* r : roots) DestroyNow(r);
    // Templates are not in live_, so the loop above misses them and they are freed here, together
    // with objects that OnDestroy handlers created during the teardown.
    owned_.clear();
    g_current = previous_;
}

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) {
    // A null store is ignored, which keeps store_ non-null for store(), which dereferences it.
    if (!store) return;
    store_ = std::move(store);
    controls_.Load(*store_);
}

// Objects ---------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name, GameObject* parent, bool asTemplate) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject* g = owned.get();
    g->world_ = this;
    g->isTemplate_ = asTemplate;
    g->order_ = nextOrder_++;
    // The map is keyed by the raw pointer, so DestroyNow and DoSceneLoad can ask whether an object
    // still exists without touching its memory.
    owned_.emplace(g, std::move(owned));
    if (parent) {
        g->parent_ = parent;
        parent->children_.push_back(g);
    }
    g->RefreshActive();
    if (!asTemplate) {
        live_.push_back(g);
        // Remembered so that DoSceneLoad can remove what OnDestroy handlers create while the old
        // scene goes away.
        if (unloading_) createdWhileUnloading_.push_back(g);
    }
    return g;
}

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    // A child of a template must be a template too; otherwise it would enter live_ and its
    // components would wake.
    if (parent && parent->isTemplate()) return CreateTemplate(std::move(name), parent);
    return NewObject(std::move(name), parent, false);
}

GameObject* Engine::CreateTemplate(std::string name, GameObject* parent) { return NewObject(std::move(name), parent, true); }

GameObject* Engine::CopyTree(const GameObject& src, GameObject* parent, bool asTemplate) {
    GameObject* g = NewObject(src.name, parent, asTemplate);
    g->tag = src.tag;
    g->layer = src.layer;
    g->active_ = src.active_;
    // NewObject already ran this, but before active_ was copied, so the state has to be worked out
    // again.
    g->RefreshActive();
    g->transform_.localPosition = src.transform_.localPosition;
    g->transform_.SetLocalEulerAngles(src.transform_.localEulerAngles());
    g->transform_.localScale = src.transform_.localScale;
    for (auto& c : src.components_) {
        auto copy = c->Clone();
        // The owner must be set before OnComponentAdded, which reads it to tell templates from
        // scene objects.
        copy->owner_ = g;
        // RebuildCallbackLists reads this mask; with no bits set, the copy would never get
        // FixedUpdate, Update or LateUpdate.
        copy->callbacks_ = c->callbacks_;
        Component& ref = *copy;
        g->components_.push_back(std::move(copy));
        if (!asTemplate) OnComponentAdded(ref);
    }
    for (auto* child : src.children_) CopyTree(*child, g, asTemplate);
    return g;
}

GameObject* Engine::Instantiate(const GameObject& original, const glm::vec3& position, const glm::vec3& euler,
                                GameObject* parent) {
    // Raising the depth holds Awake back until the whole tree is copied, named and placed. Called
    // from ordinary game code, the depth goes 0, 1, 0 and the flush happens here; called inside a
    // scene build it goes 1, 2, 1 and DoSceneLoad flushes once the build is over.
    ++buildDepth_;
    GameObject* g = CopyTree(original, parent, false);
    g->name = original.name + "(Clone)";
    g->transform_.SetPosition(position);
    g->transform_.SetEulerAngles(euler);
    --buildDepth_;
    if (buildDepth_ == 0) FlushAwake();
    return g;
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
    ++buildDepth_;
    // Copied as a root and attached afterwards, so that SetParent can apply keepWorld to the
    // finished tree.
    GameObject* g = CopyTree(original, nullptr, false);
    g->name = original.name + "(Clone)";
    if (parent) g->transform_.SetParent(&parent->transform(), keepWorld);
    --buildDepth_;
    if (buildDepth_ == 0) FlushAwake();
    return g;
}

void Engine::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->isTemplate()) return;
    // The time is on the game clock, and the earliest request wins. At time 10, a delay of 5 gives
    // 15; a second call without delay lowers it to 10, and a later one with delay 3 changes
    // nothing. A negative delay counts as 0.
    const double at = clock_.time + std::max(0.f, delaySeconds);
    if (object->destroyAt_ < 0 || at < object->destroyAt_) object->destroyAt_ = at;
}

void Engine::Destroy(Component* component) {
    // Held as a weak reference, since the component may go with its object before EndOfFrame gets
    // to it.
    if (component) componentDestroyPending_.push_back(Ref<Component>(component));
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    // The mark goes on the root because DoSceneLoad looks at roots only; a mark on a child would
    // not save it.
    object->persistent_ = true;
}

void Engine::OnComponentAdded(Component& c) {
    if (c.owner_->isTemplate()) return;
    awakePending_.push_back(&c);
    if (buildDepth_ == 0 && !unloading_) {
        // Added at run time: Awake waits for the next flush, so the adder can set fields first.
    }
}

void Engine::RegisterAnimator(Animator& a) { animators_.emplace_back(&a); }

void Engine::FlushAwake() {
    while (!awakePending_.empty()) {
        // The queue holds raw pointers, so it is turned into weak references before callbacks run,
        // as an Awake may destroy a later component. Emptying it first also lets a nested flush,
        // such as an Instantiate inside Awake, handle just the new arrivals. The outer loop
        // repeats until no Awake adds more.
        std::vector<Ref<Component>> batch;
        for (auto* c : awakePending_) batch.emplace_back(c);
        awakePending_.clear();
        for (auto& ref : batch) {
            Component* c = ref.get();
            // Components of inactive objects are dropped here, not kept; OnActiveChanged queues
            // them again when the object is switched on. Duplicates fall out through awoken_.
            if (!c || c->awoken_ || !c->owner_->activeInHierarchy() || c->owner_->markedForDestroy()) continue;
            c->awoken_ = true;
            startPending_.push_back(ref);
            c->Awake();
            // Fetched again because Awake may have destroyed or disabled the component.
            // enabledSeen_ pairs the calls: OnEnable sets it, and OnDisable runs only where it is
            // set. A disabled component still gets Awake, but no OnEnable here.
            if ((c = ref.get()) && c->enabled && c->owner_->activeInHierarchy() && !c->enabledSeen_) {
                c->enabledSeen_ = true;
                c->OnEnable();
            }
        }
    }
}

void Engine::OnActiveChanged(GameObject& root, bool nowActive) {
    std::vector<GameObject*> stack{&root};
    // Collected before any callback runs, since OnEnable or OnDisable may change the tree being
    // walked.
    std::vector<Ref<Component>> affected;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g != &root && !g->active_) continue;  // its subtree keeps its own state
        for (auto& c : g->components_) affected.emplace_back(c.get());
        for (auto* ch : g->children_) stack.push_back(ch);
    }
    if (nowActive) {
        for (auto& r : affected)
            if (auto* c = r.get()) awakePending_.push_back(c);
        // Components that had woken only need OnEnable again (and Start, if they never had it).
        for (auto& r : affected) {
            Component* c = r.get();
            // StartPending discards components of inactive objects, so those that woke but never
            // started must be queued again. A duplicate entry does no harm, as started_ is checked
            // before Start.
            if (c && c->awoken_ && !c->started_) startPending_.push_back(r);
            if (c && c->awoken_ && c->enabled && !c->enabledSeen_ && c->owner_->activeInHierarchy()) {
                c->enabledSeen_ = true;
                c->OnEnable();
            }
        }
        if (buildDepth_ == 0) FlushAwake();
    } else {
        for (auto& r : affected) {
            Component* c = r.get();
            if (!c) continue;
            // Routines stop for disabled components too, so this comes before the enabledSeen_
            // test.
            routines_.StopAllFor(c->SlotId());
            if (c->enabledSeen_) {
                c->enabledSeen_ = false;
                c->OnDisable();
            }
        }
    }
}

void Engine::DestroyNow(GameObject* g) {
    // Children go with their parent; OnDestroy runs first for the whole tree.
    std::vector<GameObject*> tree;
    // Parents are collected before their children, which gives the order of the OnDisable and
    // OnDestroy calls below.
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        tree.push_back(o);
        for (auto* c : o->children_) collect(c);
    };
    collect(g);
    for (auto* o : tree) {
        // Indexed, because a callback may add components to this object and so invalidate
        // iterators.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            routines_.StopAllFor(c->SlotId());
            if (auto* col = dynamic_cast<Collider*>(c)) physics_.ForgetCollider(*this, *col);
        }
    }
    for (auto* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->enabledSeen_) {
                c->enabledSeen_ = false;
                c->OnDisable();
            }
            // A component that never woke gets no OnDestroy, so OnDestroy can count on Awake
            // having run.
            if (c->awoken_) c->OnDestroy();
            routines_.StopAllFor(c->SlotId());  // OnDestroy may have started one
        }
    }
    if (g->parent_) {
        // Unlinked from a surviving parent, whose child list would otherwise keep a pointer to
        // freed memory.
        auto& s = g->parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), g), s.end());
        g->parent_ = nullptr;
    }
    for (auto* o : tree) {
        o->destroyAt_ = -2;  // gone: never destroyed twice
        liveDirty_ = true;
    }
    // Must come before the memory is freed: the callback lists hold raw pointers, and this makes a
    // pass in progress stop.
    ForgetListedComponents();
    // Free children before parents; each owns nothing else.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        o->children_.clear();
        auto found = owned_.find(o);
        if (found != owned_.end()) {
            live_.erase(std::remove(live_.begin(), live_.end(), o), live_.end());
            // awakePending_ also holds raw pointers, so the object's entries must leave it before
            // the object is freed.
            awakePending_.erase(std::remove_if(awakePending_.begin(), awakePending_.end(),
                                               [&](Component* c) { return c->owner_ == o; }),
                                awakePending_.end());
            owned_.erase(found);
        }
    }
}

GameObject* Engine::Find(std::string_view name) const {
    // Scans live_ in creation order, so among objects of the same name the oldest active one is
    // returned.
    for (auto* g : live_)
        if (g->name == name && g->activeInHierarchy()) return g;
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    for (auto* g : live_)
        if (g->tag == tag && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* g : live_)
        if (g->tag == tag && g->activeInHierarchy()) out.push_back(g);
    return out;
}

// Scenes ----------------------------------------------------------------------

bool Engine::LoadScene(std::string_view name) {
    const SceneEntry* e = scenes_.Find(name);
    if (!e) {
        Log::Warning("unknown scene \"" + std::string(name) + "\"");
        return false;
    }
    // Only noted here; EndOfFrame does the load, so the caller's object lives through the rest of
    // the frame. A later request in the same frame replaces this one.
    pendingLoad_ = e;
    return true;
}

bool Engine::LoadScene(int buildIndex) {
    const SceneEntry* e = scenes_.Find(buildIndex);
    if (!e) {
        Log::Warning("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    pendingLoad_ = e;
    return true;
}

const AsyncLoad* Engine::LoadSceneAsync(std::string_view name) {
    const SceneEntry* e = scenes_.Find(name);
    if (!e) {
        Log::Warning("unknown scene \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Six is the number of EndOfFrame calls until the load is requested. asyncLoads_ is a deque,
    // so the returned pointer stays valid when more loads are appended.
    asyncLoads_.push_back(AsyncLoad{e->name, 0.f, false, 6});
    return &asyncLoads_.back();
}

bool Engine::LoadSceneNow(std::string_view name) {
    const SceneEntry* e = scenes_.Find(name);
    if (!e) {
        Log::Warning("unknown scene \"" + std::string(name) + "\"");
        return false;
    }
    // Non-persistent objects of the old scene are freed before this returns, so pointers to them
    // must not be used afterwards. Awake has run for the new scene, but Start waits for
    // StartLoadedScene or the next Frame.
    DoSceneLoad(*e);
    return true;
}

void Engine::StartLoadedScene() {
    Engine* saved = g_current;
    g_current = this;
    StartPending();
    g_current = saved;
}

void Engine::DoSceneLoad(const SceneEntry& entry) {
    unloading_ = true;
    std::vector<GameObject*> roots;
    for (auto* g : live_)
        if (!g->parent_ && !g->persistent_) roots.push_back(g);
    for (auto* r : roots)
        if (owned_.count(r)) DestroyNow(r);
    // Objects made while unloading (a drop from an OnDestroy) go with the old scene.
    for (int guard = 0; guard < 8 && !createdWhileUnloading_.empty(); ++guard) {
        // Destroying these objects may create others, hence the rounds; the limit of eight ends a
        // chain in which each OnDestroy makes a new object.
        auto made = std::move(createdWhileUnloading_);
        createdWhileUnloading_.clear();
        for (auto* g : made)
            if (owned_.count(g) && !g->parent_ && !g->persistent_) DestroyNow(g);
    }
    createdWhileUnloading_.clear();
    unloading_ = false;
    // Cleared before the build, so a request made during unloading is dropped, while one made by
    // the new scene's build or Awake stays for a later end of frame.
    pendingLoad_ = nullptr;
    activeScene_ = entry.name;
    activeIndex_ = entry.buildIndex;
    ++sceneLoads_;
    ++buildDepth_;
    entry.build(*this);
    --buildDepth_;
    FlushAwake();
    // Copied because OnSceneLoaded may create or destroy objects. Persistent objects are in it
    // too, so they hear of each new scene.
    const std::vector<GameObject*> snapshot = live_;
    std::vector<Ref<Component>> comps;
    for (auto* g : snapshot)
        if (g->activeInHierarchy())
            for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (auto* c = r.get(); c && c->enabled && c->awoken_) c->OnSceneLoaded(activeScene_);
}

// Frames ----------------------------------------------------------------------

void Engine::ForgetListedComponents() {
    // The flag makes the next pass rebuild its lists; the generation tells a pass already under
    // way that its pointers may be stale.
    listsDirty_ = true;
    ++listGeneration_;
}

void Engine::RebuildCallbackLists() {
    listsDirty_ = false;
    for (auto& list : listed_) list.clear();
    for (GameObject* g : live_)
        for (auto& c : g->components_) {
            if (!c->started_) continue;
            // Bit k of the mask selects list k: a mask of 5 (bits 0 and 2) puts the component in
            // listed_[0] and listed_[2]. Enabled and active states are left out, as they can
            // change without a rebuild; ForEachListed checks them at each call.
            for (int k = 0; k < kListedCallbacks; ++k)
                if (c->callbacks_ & (1u << k)) listed_[k].push_back(c.get());
        }
}

// Started components of active objects in creation order (object, then its component list), as a
// walk over every object would meet them, but only those whose class overrides the callback.
template <class F>
void Engine::ForEachListed(Component::Callback which, F&& f) {
    if (listsDirty_) RebuildCallbackLists();
    // Turns the callback's bit into its list index: 4 is 1 << 2, so k ends at 2. The value must be
    // a single bit, or the loop finds no match.
    int k = 0;
    while ((1u << k) != which) ++k;
    const std::vector<Component*>& list = listed_[k];
    const uint64_t generation = listGeneration_;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->enabled && c->owner_->activeInHierarchy()) f(*c);
        if (listGeneration_ != generation) break;  // something was destroyed mid-pass (a scene loaded now)
    }
}

void Engine::StartPending() {
    // Start runs before a component's first step or update, once it is enabled and active.
    for (size_t i = 0; i < startPending_.size(); ++i) {
        // Read by index because Start and the flush after it may append to startPending_;
        // components woken that way are started in this same call.
        Component* c = startPending_[i].get();
        if (!c || c->started_ || !c->enabled || !c->owner_->activeInHierarchy()) continue;
        // Set before the call, so a nested StartPending cannot start the component twice.
        c->started_ = true;
        listsDirty_ = true;
        c->Start();
        FlushAwake();
    }
    // Components of inactive objects come back when their object is switched on.
    startPending_.erase(std::remove_if(startPending_.begin(), startPending_.end(),
                                       [](const Ref<Component>& r) {
                                           Component* c = r.get();
                                           // A disabled component on an active object stays queued
                                           // and starts once it is enabled.
                                           return !c || c->started_ || !c->owner_->activeInHierarchy();
                                       }),
                        startPending_.end());
}

void Engine::RunFixedStep() {
    clock_.inFixedStep = true;
    // The clock moves first, so FixedUpdate, physics and routines all see the time and number of
    // the step being run.
    clock_.fixedTime += Clock::kFixedStep;
    ++clock_.fixedStepCount;
    ForEachListed(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    FlushAwake();
    physics_.Step(*this, static_cast<float>(Clock::kFixedStep));
    routines_.ResumeFixedStep(clock_.fixedStepCount);
    FlushAwake();
    clock_.inFixedStep = false;
}

void Engine::Frame() {
    Engine* saved = g_current;
    g_current = this;
    ++clock_.frameCount;
    // With a time scale of 0 no game time passes and no fixed steps are added, but Update and
    // LateUpdate still run.
    clock_.deltaTime = Clock::kFrameTime * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    FlushAwake();
    StartPending();
    clock_.accumulator += clock_.deltaTime;
    int steps = 0;
    // At scale 1 a frame adds about 0.0167 s. The first frame runs no step, and the next five run
    // one each, the sixth using up exactly 0.02; the tolerance keeps rounding from delaying that
    // one. At most eight steps run per frame, and the remaining time stays in the accumulator.
    while (clock_.accumulator >= Clock::kFixedStep - 1e-9 && steps < 8) {
        clock_.accumulator -= Clock::kFixedStep;
        RunFixedStep();
        ++steps;
    }
    // The tolerance can leave a tiny negative remainder, which is set to 0 here.
    if (clock_.accumulator < 1e-9) clock_.accumulator = std::max(0.0, clock_.accumulator);

    // Components woken during the fixed steps must start before this frame's Update.
    StartPending();
    ForEachListed(Component::kUpdate, [](Component& c) { c.Update(); });
    FlushAwake();
    routines_.ResumeFrame(clock_.time, clock_.frameCount);
    FlushAwake();

    const float dt = static_cast<float>(clock_.deltaTime);
    // Live entries are moved down over dead ones: from a, dead, b the first two slots become a, b
    // and the third is erased. The count is fixed up front because Advance may lead to new
    // registrations, which land beyond it.
    const size_t animatorCount = animators_.size();
    size_t kept = 0;
    for (size_t i = 0; i < animatorCount; ++i) {
        Animator* a = animators_[i].get();
        if (!a) continue;
        animators_[kept++] = animators_[i];
        if (a->enabled && a->started() && a->gameObject().activeInHierarchy()) a->Advance(dt);
    }
    // Animators that woke during this step stay for the next frame.
    animators_.erase(animators_.begin() + kept, animators_.begin() + animatorCount);
    ForEachListed(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    FlushAwake();
    EndOfFrame();
    g_current = saved;
}

void Engine::EndOfFrame() {
    for (auto& r : componentDestroyPending_) {
        Component* c = r.get();
        if (!c) continue;
        GameObject* g = c->owner_;
        routines_.StopAllFor(c->SlotId());
        if (auto* col = dynamic_cast<Collider*>(c)) physics_.ForgetCollider(*this, *col);
        if (c->enabledSeen_) { c->enabledSeen_ = false; c->OnDisable(); }
        if (c->awoken_) c->OnDestroy();
        auto& v = g->components_;
        // Called while the component still exists, since the erase below frees it and the callback
        // lists may point to it.
        ForgetListedComponents();
        v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; }), v.end());
    }
    componentDestroyPending_.clear();

    // Destroy due objects; OnDestroy may mark more, which wait for their own time.
    std::vector<GameObject*> due;
    // Collected first because DestroyNow removes entries from live_. A Destroy without delay made
    // during this frame is already due here.
    for (auto* g : live_)
        if (g->destroyAt_ >= 0 && g->destroyAt_ <= clock_.time + 1e-9) due.push_back(g);
    // Weak references, because destroying a parent also frees a child that may be due in the same
    // frame.
    std::vector<Ref<GameObject>> dueRefs(due.begin(), due.end());
    for (auto& r : dueRefs)
        if (GameObject* g = r.get(); g && g->destroyAt_ >= 0) DestroyNow(g);

    for (auto& a : asyncLoads_) {
        if (a.isDone) continue;
        // A load started with six frames shows 0.15, 0.30, 0.45, 0.60 and 0.75, then 1 on the
        // sixth pass. Its scene then replaces one requested through LoadScene in the same frame.
        if (--a.framesLeft <= 0) {
            a.progress = 1.f;
            a.isDone = true;
            if (const SceneEntry* e = scenes_.Find(a.scene)) pendingLoad_ = e;
        } else {
            a.progress = std::min(0.9f, a.progress + 0.15f);
        }
    }
    if (pendingLoad_) {
        DoSceneLoad(*pendingLoad_);
        // The new scene is drawn and takes input right after this frame: it must have started.
        StartLoadedScene();
    }
}

// Free functions ----------------------------------------------------------------

GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::vec3& euler) {
    // These functions forward to Engine::Current(), so they need an existing engine; inside a
    // callback run by Frame, that is the engine whose frame it is.
    return Engine::Current().Instantiate(original, position, euler);
}
GameObject* Instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
    return Engine::Current().Instantiate(original, parent, keepWorld);
}
void Destroy(GameObject* object, float delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
void Destroy(Component* component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }
GameObject* FindObject(std::string_view name) { return Engine::Current().Find(name); }
GameObject* FindWithTag(std::string_view tag) { return Engine::Current().FindWithTag(tag); }
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) { return Engine::Current().FindGameObjectsWithTag(tag); }

}  // namespace engine
