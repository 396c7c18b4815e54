#pragma once
// MySceneManager: moves the player between scenes. Persistent and single; the back key returns
// to "Main" from anywhere; a loading panel goes on screen before a stage loads.
#include <string>

#include "core/engine.h"

namespace game {

class MySceneManager : public Behaviour<MySceneManager> {
public:
    static constexpr const char* kTypeName = "MySceneManager";

    float loadProgress = 0;  // progress of the last background load, 0..1

    // The stored instance, else the first MySceneManager among the loaded scene objects (then stored).
    static MySceneManager* s_instance();

    void Awake() override;
    void Update() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void LoadMainScene();
    void LoadStageScene();
    void LoadSubStageScene(const std::string& subStage);
    void LoadLevel(int sceneIndex);
    // The new loading panel under "Canvas", or null when the scene has no canvas.
    GameObject* LoadScenePanel();

private:
    Routine LoadLevelRoutine(int sceneIndex);
    bool duplicate_ = false;
    static Ref<MySceneManager> instance;
};

}  // namespace game
