#include "game/my_scene_manager.h"

#include <algorithm>

#include "game/persistent_single.h"
#include "game/save_manager.h"

namespace game {

Ref<MySceneManager> MySceneManager::instance;

MySceneManager* MySceneManager::s_instance() {
    if (!instance) instance = FindObjectOfType<MySceneManager>();
    return instance.get();
}

void MySceneManager::Awake() { duplicate_ = !KeepSingle(*this); }

void MySceneManager::Update() {
    if (duplicate_) return;
    if (Input::GetKeyDown("escape")) LoadMainScene();
}

void MySceneManager::LoadMainScene() { SceneManager::LoadScene("Main"); }

void MySceneManager::LoadStageScene() {
    SaveManager* save = SaveManager::s_instance();
    int s = save ? save->LoadStage() : 0;
    // Only the eleven stage slots name a scene; anything else keeps the player where they are.
    if (s < 0 || s > 10) return;
    LoadSceneWithPanel("Stage " + std::to_string(s + 1));
}

void MySceneManager::LoadSceneWithPanel(const std::string& scene) {
    if (panelLoad_) return;  // one load at a time: the first request is under way
    panelLoad_ = StartRoutine(LoadWithPanelRoutine(scene));
}

void MySceneManager::OnSceneLoaded(std::string_view /*sceneName*/) {
    // Any load ends the panel's routine: its own, or another one (the back key) that came first.
    if (panelLoad_) StopRoutine(panelLoad_);
    panelLoad_ = {};
}

Routine MySceneManager::LoadWithPanelRoutine(std::string scene) {
    Ref<Slider> slider;
    if (GameObject* panel = LoadScenePanel())
        if (Transform* s = panel->transform().Find("Slider")) slider = s->gameObject().GetComponent<Slider>();
    // Counted in frames, not game time: the panel must move even with the game clock stopped.
    constexpr float SHOWN_SHARE = 0.6f;  // of the bar filled by the minimum time; the load fills the rest
    for (int frame = 1; frame <= PANEL_MINIMUM_FRAMES; ++frame) {
        if (Slider* bar = slider.get()) bar->value = SHOWN_SHARE * frame / PANEL_MINIMUM_FRAMES;
        co_await NextFrame{};
    }
    const AsyncLoad* op = SceneManager::LoadSceneAsync(scene);
    if (!op) {
        panelLoad_ = {};
        co_return;
    }
    while (!op->isDone) {
        loadProgress = std::clamp(op->progress, 0.f, 1.f);
        if (Slider* bar = slider.get()) bar->value = SHOWN_SHARE + (1.f - SHOWN_SHARE) * loadProgress;
        co_await NextFrame{};
    }
    loadProgress = 1;
}

void MySceneManager::LoadSubStageScene(const std::string& subStage) { SceneManager::LoadScene(subStage); }

void MySceneManager::LoadLevel(int sceneIndex) { StartRoutine(LoadLevelRoutine(sceneIndex)); }

Routine MySceneManager::LoadLevelRoutine(int sceneIndex) {
    const AsyncLoad* op = SceneManager::LoadSceneAsync(sceneIndex);
    if (!op) co_return;
    // The panel's slider shows the background load (it goes with the old scene).
    Ref<Slider> slider;
    if (GameObject* panel = LoadScenePanel())
        if (Transform* s = panel->transform().Find("Slider")) slider = s->gameObject().GetComponent<Slider>();
    loadProgress = 0;
    while (!op->isDone) {
        loadProgress = std::clamp(op->progress, 0.f, 1.f);
        if (slider) slider->value = loadProgress;
        co_await NextFrame{};
    }
    loadProgress = 1;
}

GameObject* MySceneManager::LoadScenePanel() {
    GameObject* canvas = FindObject("Canvas");
    GameObject* panelTemplate = Resources::LoadTemplate("Prefabs/UI/LoadingPanel");
    if (!canvas || !panelTemplate) return nullptr;
    GameObject* panel = Instantiate(*panelTemplate);
    panel->transform().SetParent(&canvas->transform(), false);
    return panel;
}

bool MySceneManager::Invoke(std::string_view operation) {
    if (operation == "LoadMainScene") LoadMainScene();
    else if (operation == "LoadStageScene") LoadStageScene();
    else if (operation == "LoadScenePanel") LoadScenePanel();
    else return false;
    return true;
}

void MySceneManager::Inspect(Inspector& out) const { out.Field("loadProgress", loadProgress); }

}  // namespace game
