#pragma once
// The stage flow of a stage scene: the stage manager with the stage's enemy templates, the
// friend who opens the stage and the bystanders.
namespace engine { class Engine; class GameObject; }

namespace content::scenes {

// Adds the flow to a stage scene (stageNumber 1..11) that already has its camera, canvas and
// play screen.
void BuildStageFlow(engine::Engine& engine, int stageNumber, engine::GameObject* canvas);

}  // namespace content::scenes
