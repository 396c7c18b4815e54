/*
 * Keeps a list of named scene builders and passes load requests to the running engine. Lookups
 * scan the list in registration order and return null when nothing matches; the SceneManager calls
 * hold no state of their own.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace engine {

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder build) {
    for (auto& e : entries_)
        if (e.name == name) { e.buildIndex = buildIndex; e.build = std::move(build); return; }
    // Growing the vector can move its entries, so a pointer from Find must not be kept across a
    // later registration.
    entries_.push_back({std::move(name), buildIndex, std::move(build)});
}

const SceneEntry* SceneRegistry::Find(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

// Duplicate indexes are accepted: if two names share index 3, the one registered first wins.
const SceneEntry* SceneRegistry::Find(int buildIndex) const {
    for (auto& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name) { Engine::Current().LoadScene(name); }
void SceneManager::LoadScene(int buildIndex) { Engine::Current().LoadScene(buildIndex); }
const AsyncLoad* SceneManager::LoadSceneAsync(std::string_view name) { return Engine::Current().LoadSceneAsync(name); }
const AsyncLoad* SceneManager::LoadSceneAsync(int buildIndex) {
    const SceneEntry* e = Engine::Current().scenes().Find(buildIndex);
    return e ? Engine::Current().LoadSceneAsync(e->name) : nullptr;
}
const std::string& SceneManager::GetActiveSceneName() { return Engine::Current().activeSceneName(); }
int SceneManager::GetActiveSceneBuildIndex() { return Engine::Current().activeSceneIndex(); }

}  // namespace engine
