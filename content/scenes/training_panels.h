#pragma once
// The move list and controls panels, built hidden on a canvas; any scene that offers them
// builds its own copy and opens it from a button.
namespace engine { class Engine; class GameObject; class Text; }
namespace game { class MoveListPanel; class ControlsPanel; }

namespace content::scenes {

game::MoveListPanel* BuildMoveListPanel(engine::Engine& engine, engine::GameObject* canvas);
game::ControlsPanel* BuildControlsPanel(engine::Engine& engine, engine::GameObject* canvas);

}  // namespace content::scenes
