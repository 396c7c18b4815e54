#pragma once
// The builders of every scene, one file each, registered together by content::RegisterScenes.
#include <glm/vec3.hpp>

namespace engine { class Engine; class GameObject; }

namespace content::scenes {

void BuildMain(engine::Engine& engine);
void BuildStage(engine::Engine& engine, int stageNumber);  // 1..11
void BuildShopCombo(engine::Engine& engine);
void BuildShopSkin(engine::Engine& engine);
void BuildTraining(engine::Engine& engine);

// The play screen of a stage: the HUD, the in-play shop, warning and game-over panels and the
// "PlayManager" object wired to them. Needs the scene's "Canvas" and "ComboManager".
void BuildPlayScreen(engine::Engine& engine, engine::GameObject* canvas, engine::GameObject* comboManager);

// "BGM": the scene's looping music source, playing from the scene's start. The menu and the
// shops share one theme, so moving between them keeps it going.
engine::GameObject* AddBackgroundMusic(engine::Engine& engine, const char* clipPath);
constexpr const char* kMenuMusic = "Sound/Menu Theme";

// "Main Camera" at a position, pitched down by `pitch` degrees, looking along +z.
engine::GameObject* AddMainCamera(engine::Engine& engine, glm::vec3 position, float pitch);

}  // namespace content::scenes
