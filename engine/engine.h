#pragma once
// The host engine: one instance owns the objects, the clock, input, audio, resources, the store
// and the scenes, and runs frames in one fixed order (the same for the window and headless):
//
//   1. input (filled by the caller before Frame)
//   2. fixed steps the accumulator holds (0.02 s): FixedUpdate, bodies integrate, trigger
//      contacts, routines waiting for the next physics step
//   3. Start of components not started yet, then Update
//   4. routines waiting for a time or for the next frame
//   5. animation: controllers advance, clip events fire, transitions, root motion
//   6. LateUpdate
//   7. end of frame: due destructions, then a requested scene load
//
// Game code reaches the current engine through the static facades (Time, Input, Random,
// Resources, SceneManager, PlayerPrefs, Screen) and the free functions below.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/controls.h"
#include "engine/haptics.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/store.h"

namespace engine {

class Animator;

class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle h);
    void StopAllFor(uint32_t ownerSlot);
    void StopEverything();
    bool IsRunning(RoutineHandle h) const;
    size_t Count() const { return entries_.size(); }

    // Frame phases.
    void ResumeFixedStep(uint64_t step);
    void ResumeFrame(double now, uint64_t frame);

    // Called by the awaiters.
    void Suspend(Routine::Handle h, WaitKind kind, double seconds);

private:
    struct Entry {
        Routine::Handle handle;
        uint32_t ownerSlot = 0;
        WaitKind wait = WaitKind::None;
        double wakeTime = 0;
        bool stopped = false;
        uint64_t readyFrame = 0;  // a Frame wait started in frame f resumes in a later frame
        uint64_t readyStep = 0;   // a FixedStep wait resumes after this physics step
    };
    void Resume(uint64_t id);
    void Finish(uint64_t id);
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<uint64_t> order_;  // ids in start order
    uint64_t nextId_ = 0;
    std::vector<uint64_t> running_;  // routines being resumed (a routine may start another)
    Engine* engine_ = nullptr;
    bool resumingFixed_ = false;
    friend class Engine;
};

struct EngineConfig {
    uint64_t seed = 1;
    int screenWidth = 1920, screenHeight = 1080;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine being run (the last one constructed and not yet destroyed).
    static Engine& Current();
    static Engine* CurrentOrNull();

    // Subsystems ------------------------------------------------------------
    Clock& clock() { return clock_; }
    InputState& input() { return input_; }
    AudioSystem& audio() { return audio_; }
    Controls& controls() { return controls_; }
    Haptics& haptics() { return haptics_; }
    ResourceStore& resources() { return resources_; }
    SceneRegistry& scenes() { return scenes_; }
    RandomState& random() { return random_; }
    Physics& physics() { return physics_; }
    RoutineScheduler& routines() { return routines_; }
    KeyValueStore& store() { return *store_; }
    // The controls are read from the new store at once (defaults where it has none).
    void SetStore(std::unique_ptr<KeyValueStore> store);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void SetScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

    // Objects ---------------------------------------------------------------
    // A new object in the loaded scene (or under parent). Its components' Awake runs at the
    // next flush: the end of the scene build or Instantiate, or the start of the next frame phase.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // A template: an object tree outside any scene, never updated or found.
    GameObject* CreateTemplate(std::string name, GameObject* parent = nullptr);
    // Deep copy of a template (or any object); the copy is named "<name>(Clone)".
    GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::vec3& euler, GameObject* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorld = false);
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    void FlushAwake();

    // Active objects of the loaded scenes (and persistent ones), creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto* g : live_)
            if (!g->isTemplate() && (includeInactive || g->activeInHierarchy()))
                if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* g : live_)
            if (!g->isTemplate() && (includeInactive || g->activeInHierarchy()))
                for (auto* t : g->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // Every live scene object (active or not), creation order. Renderer and trace read this.
    const std::vector<GameObject*>& objects() const { return live_; }

    // Scenes ----------------------------------------------------------------
    bool LoadScene(std::string_view name);  // false (and a warning) for an unknown scene
    bool LoadScene(int buildIndex);
    const AsyncLoad* LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const { return activeIndex_; }
    // Loads a scene now (not at the end of a frame): for boot and tests.
    bool LoadSceneNow(std::string_view name);
    // Start of the loaded scene's components, now: a scene loaded before the first frame is
    // started before that frame's input meets it.
    void StartLoadedScene();
    uint64_t sceneLoadCount() const { return sceneLoads_; }

    // Frames ----------------------------------------------------------------
    void Frame();  // one frame: 1/60 s of game time times the time scale
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Internal hooks used by objects and components.
    void OnActiveChanged(GameObject& g, bool nowActive);
    void OnComponentAdded(Component& c);
    void RegisterAnimator(Animator& a);
    bool building() const { return buildDepth_ > 0; }

private:
    GameObject* NewObject(std::string name, GameObject* parent, bool asTemplate);
    GameObject* CopyTree(const GameObject& src, GameObject* parent, bool asTemplate);
    void DestroyNow(GameObject* g);
    void RunFixedStep();
    void StartPending();
    void EndOfFrame();
    void DoSceneLoad(const SceneEntry& entry);
    template <class F> void ForEachListed(Component::Callback which, F&& f);
    void RebuildCallbackLists();
    void ForgetListedComponents();  // a component or object is going: lists are rebuilt before use

    Clock clock_;
    InputState input_;
    AudioSystem audio_;
    Controls controls_;
    Haptics haptics_;
    ResourceStore resources_;
    SceneRegistry scenes_;
    RandomState random_;
    Physics physics_;
    RoutineScheduler routines_;
    std::unique_ptr<KeyValueStore> store_;
    int screenW_, screenH_;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;  // scene objects and templates
    std::vector<Ref<Component>> componentDestroyPending_;
    std::vector<GameObject*> createdWhileUnloading_;
    std::vector<GameObject*> live_;                   // scene objects in creation order
    std::vector<Component*> awakePending_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Component>> startPending_;  // woken, Start not yet called  // advanced in step 5, in the order they woke
    // Started components per callback their class overrides (fixed update, update, late update).
    static constexpr int kListedCallbacks = 3;
    std::vector<Component*> listed_[kListedCallbacks];
    bool listsDirty_ = true;
    uint64_t listGeneration_ = 0;
    uint64_t nextOrder_ = 1;
    int buildDepth_ = 0;
    bool liveDirty_ = false;

    std::string activeScene_;
    int activeIndex_ = -1;
    const SceneEntry* pendingLoad_ = nullptr;
    std::deque<AsyncLoad> asyncLoads_;
    uint64_t sceneLoads_ = 0;
    bool unloading_ = false;
    bool quit_ = false;
    Engine* previous_ = nullptr;
};

// Free functions in the style the game code was written against.
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::vec3& euler);
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool keepWorld = false);
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
GameObject* FindObject(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
template <class T> T* FindObjectOfType(bool includeInactive = false) { return Engine::Current().FindObjectOfType<T>(includeInactive); }
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) { return Engine::Current().FindObjectsOfType<T>(includeInactive); }

}  // namespace engine
