#pragma once
// Scenes: builders registered by name and build index. A load happens at the end of the frame:
// every object not marked persistent is destroyed, the new scene is built, then every
// component's OnSceneLoaded runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
using SceneBuilder = std::function<void(Engine&)>;

struct SceneEntry {
    std::string name;
    int buildIndex = -1;
    SceneBuilder build;
};

class SceneRegistry {
public:
    void Register(std::string name, int buildIndex, SceneBuilder build);
    const SceneEntry* Find(std::string_view name) const;
    const SceneEntry* Find(int buildIndex) const;
    const std::vector<SceneEntry>& entries() const { return entries_; }

private:
    std::vector<SceneEntry> entries_;
};

// A background load: progress grows over a few frames, then the scene loads at the end of a frame.
struct AsyncLoad {
    std::string scene;
    float progress = 0;   // 0..1
    bool isDone = false;
    int framesLeft = 0;
};

// Static facade.
class SceneManager {
public:
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static const AsyncLoad* LoadSceneAsync(std::string_view name);  // lives until the load is done and one frame more
    static const AsyncLoad* LoadSceneAsync(int buildIndex);
    static const std::string& GetActiveSceneName();
    static int GetActiveSceneBuildIndex();
};

}  // namespace engine
