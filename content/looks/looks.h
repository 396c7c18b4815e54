#pragma once
// The looks library: the shared character rig, the pose library, the heroine skins, props and
// the sets of every scene. Everything is generated in code.
//
// Conventions the renderer and these models share:
//   - Model space: y up, the figure faces +z, her right side at +x; feet (and prop bases) at y 0.
//   - A joint's frame = parent frame * translate(rig offset) * rotate(pose Euler); rotations
//     compose like the engine's transforms (R = Ry * Rx * Rz, degrees). The pelvis also takes
//     the key's rootOffset (model space) before its rotation. The bind pose is all zeros.
//   - Part: offset and rotation in its joint's frame; size is the full extents. Capsule,
//     Cylinder and Cone run along local y; a Cone's apex is at +y, its base at -y.
//   - A spin (the spinning kicks) ends at its start yaw plus 360: blend poses as rotations
//     (quaternions), not as raw Euler numbers, when cross-fading into the next clip.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/look.h"

namespace engine { class Engine; class GameObject; }

namespace content::looks {

// Joint offsets of the shared humanoid rig (about 1.7 units tall, feet at y 0, facing +z).
const engine::Rig& HumanoidRig();

// The pose track of a named clip ("WAIT00", "walk", "tavi_punch_1", "JumpStand", ...).
// The parent object's states ("JumpStand", "Float", "RunPunch", ...) have empty tracks: they
// move the body and pose nothing. Enemy clip names not in the library take the pose of the
// family their name names ("...kick...", "...Attack...", "Shoot...", "...damage..."); anything
// else gets a neutral standing pose. Helper states for the controllers: "lying" (on the back,
// loop) and "standup" (getting up without the headspring).
engine::PoseTrack PoseFor(std::string_view clipName);

// Heroine skins: "heroine 1" .. "heroine 4" (distinct schoolgirl outfits). Unknown -> skin 1.
std::shared_ptr<const engine::Model> HeroineModel(std::string_view skinName);

// Simple lit props for sets and effects ("desk", "tree", "crate", "gem", "spark", ...), origin
// on the ground at the prop's centre. Unknown names get a plain grey block.
std::shared_ptr<const engine::Model> PropModel(std::string_view name);
std::vector<std::string> PropNames();

// Ground, backdrop, light, environment and props for a scene, added to the loaded scene:
// stageNumber 1..11 for the stages; the others for "Main", "Shop Combo" and "Shop Skin".
// Objects are named "Set/..." and carry only looks (no colliders, no game components).
void BuildStageSet(engine::Engine& engine, int stageNumber);
void BuildMainSet(engine::Engine& engine);
void BuildShopComboSet(engine::Engine& engine);
void BuildShopSkinSet(engine::Engine& engine);

}  // namespace content::looks
