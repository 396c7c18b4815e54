#pragma once
// A small scene made only of engine parts, so the renderer can be looked at and tested before
// (and apart from) the game's content: a lit set, a posed figure, a spark burst and a menu.
#include <memory>

#include "engine/animator.h"
#include "engine/engine.h"

namespace platform_fixture {

// The figure's rig and a two-key arm-raise clip.
std::shared_ptr<engine::Model> FigureModel();
std::shared_ptr<engine::AnimationClip> RaiseArmClip();

// Builds the scene into the engine's loaded scene. `label` is the big Korean title.
void BuildScene(engine::Engine& engine, const char* label = "콤보하트");

}  // namespace platform_fixture
