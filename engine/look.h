#pragma once
// Looks: how objects appear. Pure data that content fills and the platform draws;
// game code never touches it.
//
//   Rig         named joints of a character (pelvis, torso, head, arms, legs, hands, feet)
//   PoseTrack   joint rotations over a clip's normalised time (on AnimationClip)
//   Model       lit, rounded shapes attached to joints (or to the object for props)
//   Look        component: which model, tint, scale, shadow
//   ParticleEmitter  component: a burst or stream of particles drawn by the platform
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color Rgb255(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color&) const = default;
};

enum Joint : uint8_t {
    kPelvis, kTorso, kHead,
    kUpperArmL, kLowerArmL, kHandL,
    kUpperArmR, kLowerArmR, kHandR,
    kThighL, kShinL, kFootL,
    kThighR, kShinR, kFootR,
    kJointCount
};
const char* JointName(Joint j);
Joint JointParent(Joint j);  // kPelvis is its own root (returns kJointCount)

// Bind pose: each joint's offset from its parent joint (model space, character facing +z, y up).
struct Rig {
    std::array<glm::vec3, kJointCount> offset{};
};

// One key of a pose: Euler rotations (degrees) per joint, plus a root offset (hips bob, crouch).
struct PoseKey {
    float time = 0;  // normalised 0..1
    std::array<glm::vec3, kJointCount> rotation{};
    glm::vec3 rootOffset{0.f};
};
struct PoseTrack {
    std::vector<PoseKey> keys;  // ascending time; sampled with smooth interpolation
    bool Empty() const { return keys.empty(); }
};

enum class Shape : uint8_t { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone };

struct Part {
    Joint joint = kPelvis;   // the joint it rides on (props on static models use kPelvis = the object)
    Shape shape = Shape::RoundedBox;
    glm::vec3 offset{0.f};   // from the joint, in the joint's frame
    glm::vec3 size{1.f};     // full extents
    glm::vec3 rotation{0.f}; // Euler degrees in the joint's frame
    Color color;
    float roundness = 0.25f; // RoundedBox corner radius as a fraction of the smallest extent
    float emissive = 0.f;    // 0 lit normally, 1 glows
};

struct Model {
    std::string name;
    bool rigged = false;
    Rig rig;
    std::vector<Part> parts;
};

class Look : public Behaviour<Look> {
public:
    static constexpr const char* kTypeName = "Look";
    std::shared_ptr<const Model> model;
    Color tint{1, 1, 1, 1};
    glm::vec3 scale{1.f};
    bool castShadow = true;
    bool visible = true;
    // A rigged look poses from this object's Animator (or, when absent, the nearest parent's).
};

// Visual-only particles; the platform computes them from the emitter's age (no game state).
class ParticleEmitter : public Behaviour<ParticleEmitter> {
public:
    static constexpr const char* kTypeName = "ParticleEmitter";
    int count = 16;            // particles per burst (or per second when looping)
    bool loop = false;
    float lifetime = 0.5f;     // seconds a particle lives
    float speed = 3.f;         // initial speed
    float spread = 180.f;      // cone half-angle in degrees around `direction`
    glm::vec3 direction{0, 1, 0};
    float gravity = -6.f;
    float size = 0.15f;
    float sizeEnd = 0.02f;
    Color color{1, 0.8f, 0.3f, 1};
    Color colorEnd{1, 0.2f, 0.1f, 0};
    uint32_t seed = 1;
    double startTime = 0;      // game time when it started; set by Awake
    void Awake() override;
};

}  // namespace engine
