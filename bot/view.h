#pragma once
// What a player sees on the screen in one frame, read from the engine: where the heroine and the
// fighters stand and which way they face, the health bar and the hearts, the talk panel and the
// "Go" sign, the gem count, the shop and the other panels, and which buttons can be pressed.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine { class Engine; }

namespace bot {

struct Fighter {
    std::string name;
    glm::vec3 position{0.f};
    int facing = 1;      // +1 right, -1 left
    std::string pose;    // the animation being played (what the eye reads as a stance)
    bool boss = false;
    bool down = false;   // lying on the ground, flying or dying: not worth a blow
};

struct View {
    std::string scene;
    bool stage = false;          // a stage scene with its play screen
    int stageNumber = 0;         // 1 .. 11 from the scene's title, 0 elsewhere

    std::optional<Fighter> heroine;
    std::vector<Fighter> enemies;
    std::optional<glm::vec3> friendAt;   // the friend waiting at the start of a stage
    float cameraX = 0;

    float health = 1;            // the heroine's bar, 0 .. 1
    int heartsFilled = 0, heartsOwned = 0;
    int gems = 0;

    bool talking = false;        // the talk panel is on screen
    std::string talkLine;
    bool goSign = false;         // the "Go" sign is on screen (blinking counts as on)
    bool shopOpen = false, gameOver = false, gemWarning = false;

    // Buttons on screen that a click reaches (active and interactable), by object name.
    std::vector<std::string> buttons;
    bool HasButton(const std::string& name) const;
};

View Look(engine::Engine& engine);

}  // namespace bot
