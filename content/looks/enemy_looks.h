#pragma once
// The enemies' looks: one rigged model per enemy kind, on the shared humanoid rig (the slug too:
// its body rides the pelvis and torso so the enemy clips still move it).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look.h"

namespace content::looks {

// The model of an enemy kind, by template or copy name ("Samurai_1_1", "Samurai_1_1(Clone)",
// "Robot Brax", "ryu2"). A "(Clone)" suffix is ignored; an unknown name gets a generic thug.
// Every model stands with its feet at y 0 and faces +z at the heroines' size, like them; bosses
// wear a cape and shoulder guards.
std::shared_ptr<const engine::Model> EnemyModel(std::string_view kindOrTemplateName);

// The scale the kind's look is drawn at: 1.3 for bosses (they stand about a third taller),
// smaller for the kobold, larger for the juggernaut. Poses scale with it.
float EnemyLookScale(std::string_view kindOrTemplateName);

// Adds the kind's look (model and scale) to an enemy model object and returns it.
engine::Look* AddEnemyLook(engine::GameObject& model, std::string_view kindOrTemplateName);

// The template names of every kind EnemyModel knows (57).
const std::vector<std::string>& EnemyKindNames();

}  // namespace content::looks
