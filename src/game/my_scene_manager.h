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
    // Puts the loading panel on screen and loads `scene` behind it: the panel stays, its slider
    // moving, for at least PANEL_MINIMUM_FRAMES and then for as long as the load takes.
    void LoadSceneWithPanel(const std::string& scene);
    void OnSceneLoaded(std::string_view sceneName) override;
    void LoadSubStageScene(const std::string& subStage);
    void LoadLevel(int sceneIndex);
    // The new loading panel under "Canvas", or null when the scene has no canvas.
    GameObject* LoadScenePanel();

    // 0.75 s: the title and tip of the panel can be read and the bar seen to fill even when
    // the load itself is instant, yet a stage change never feels held up.
    static constexpr int PANEL_MINIMUM_FRAMES = 45;

private:
    Routine LoadLevelRoutine(int sceneIndex);
    Routine LoadWithPanelRoutine(std::string scene);
    RoutineHandle panelLoad_;
    bool duplicate_ = false;
    static Ref<MySceneManager> instance;
};

}  // namespace game
