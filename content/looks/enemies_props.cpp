// Props the enemies hold: bows, knives, blades, guns, staffs, clubs and claws.
#include <cmath>

#include <glm/trigonometric.hpp>

#include "content/looks/enemy_kit.h"

namespace content::looks::enemy {

using namespace engine;
using glm::vec3;

namespace {

// Shorthand for colours given as 0 to 255 channels.
Color C(int r, int g, int b) { return Color::Rgb255(r, g, b); }

const Color kWhite = C(250, 250, 250);
const Color kSteel = C(200, 206, 214);
const Color kWood = C(120, 78, 42);
const Color kBlack = C(28, 28, 32);
const Color kBone = C(236, 228, 204);
// In degrees, the unit part rotations use; the bow case converts it to radians only for the sine
// and cosine.
constexpr float kBowTilt = 40.f;

}  // namespace

// Held in a hand's frame: with the arm hanging, -y runs down the forearm and +z points forward.

void AddHeld(Model& model, Joint hand, Prop prop, const Kind& k) {
    Parts b(model);
    // Height of the grip in the hand's frame, slightly down from the joint. The bow is built
    // around zero and gets this added only after its tilt, so that it turns about its grip.
    const float y = -0.05f;
    switch (prop) {
        case Prop::None: break;
        case Prop::Bow: {
            // Limbs along the hand's z, tips curving back, the whole bow tipped toward the fingers
            // so that it stands upright when the fist is up in the stance.
            const Color wood = k.boss ? C(236, 236, 240) : kWood;
            // Remembers where the bow starts, so the tilt loop leaves parts already in the model
            // alone.
            const size_t first = b.Count();
            b.Add(hand, Shape::Capsule, {0, 0, 0}, {0.05f, 0.14f, 0.05f}, C(90, 50, 30), {90, 0, 0});
            // The angles mirror each other: 66 degrees for s = 1 and 114 for s = -1. Each limb's
            // outer end lands near y 0.15, z 0.48 or -0.48, close to the ends of the 0.94 string.
            for (float s : {-1.f, 1.f})
                b.Add(hand, Shape::Capsule, {0, 0.05f, s * 0.25f}, {0.05f, 0.5f, 0.05f}, wood, {90 - s * 24.f, 0, 0});
            b.Add(hand, Shape::Cylinder, {0, 0.11f, 0}, {0.006f, 0.94f, 0.006f}, kWhite, {90, 0, 0});
            if (k.boss) b.Add(hand, Shape::Sphere, {0, -0.03f, 0}, {0.07f, 0.07f, 0.07f}, C(120, 255, 160)).emissive = 1.f;
            const float tilt = glm::radians(kBowTilt);
            // Turns the finished bow as one rigid piece about x. The string's centre, for example,
            // goes from (0, 0.11, 0) to about (0, 0.034, 0.071), grip height included.
            for (size_t i = first; i < b.Count(); ++i) {
                Part& p = b.model().parts[i];
                const vec3 o = p.offset;
                p.offset = {o.x, o.y * std::cos(tilt) - o.z * std::sin(tilt) + y, o.y * std::sin(tilt) + o.z * std::cos(tilt)};
                // Adding the angle is enough because every bow part is rotated about x alone; a
                // part with a y or z rotation could need a proper composition.
                p.rotation.x += kBowTilt;
            }
            break;
        }
        case Prop::Knife:
            b.Add(hand, Shape::Cylinder, {0, y, 0.02f}, {0.035f, 0.1f, 0.035f}, kBlack, {90, 0, 0});
            b.Add(hand, Shape::Cone, {0, y, 0.17f}, {0.04f, 0.22f, 0.012f}, kSteel, {90, 0, 0}).emissive = 0.15f;
            break;
        case Prop::Sword:
        case Prop::Blade:
        case Prop::Katana:
        case Prop::Greatsword: {
            const float len = prop == Prop::Greatsword ? 1.1f : prop == Prop::Katana ? 0.85f : prop == Prop::Blade ? 0.6f : 0.7f;
            const float wide = prop == Prop::Greatsword ? 0.12f : prop == Prop::Katana ? 0.035f : prop == Prop::Blade ? 0.09f : 0.06f;
            const Color steel = k.boss && prop == Prop::Blade ? C(220, 60, 60) : kSteel;
            b.Add(hand, Shape::Cylinder, {0, y, 0.0f}, {0.04f, prop == Prop::Katana ? 0.24f : 0.14f, 0.04f},
                  prop == Prop::Katana ? C(40, 40, 60) : C(90, 50, 30), {90, 0, 0});
            b.Add(hand, Shape::Box, {0, y, 0.08f}, {prop == Prop::Katana ? 0.07f : wide * 2.2f, 0.03f, 0.03f}, C(200, 170, 70));
            // The blade starts at z 0.1 whatever its length, and the tip continues from its end: a
            // Sword's runs from 0.1 to 0.8, its tip on to 0.9.
            b.Add(hand, Shape::Box, {0, y, 0.1f + len * 0.5f}, {wide, 0.012f, len}, steel, {0, 0, 90}).emissive = 0.2f;
            b.Add(hand, Shape::Cone, {0, y, 0.1f + len + 0.05f}, {wide, 0.1f, 0.012f}, steel, {90, 0, 0});
            break;
        }
        // Guns point out of the fist along the forearm: down at the side, forward when aimed.
        case Prop::Gun:
            b.Add(hand, Shape::Box, {0, y, -0.01f}, {0.04f, 0.06f, 0.1f}, kBlack);
            b.Add(hand, Shape::Box, {0, y - 0.1f, 0.035f}, {0.045f, 0.22f, 0.06f}, C(60, 62, 70));
            break;
        case Prop::Rifle:
            b.Add(hand, Shape::Box, {0, y - 0.18f, 0.04f}, {0.06f, 0.5f, 0.09f}, C(50, 56, 44));
            // Overlaps the body by 0.015, so no gap shows between them.
            b.Add(hand, Shape::Cylinder, {0, y - 0.54f, 0.05f}, {0.035f, 0.25f, 0.035f}, kBlack);
            b.Add(hand, Shape::Box, {0, y - 0.14f, -0.06f}, {0.05f, 0.07f, 0.13f}, kBlack);
            b.Add(hand, Shape::Box, {0, y + 0.14f, 0.03f}, {0.06f, 0.18f, 0.12f}, kWood);
            break;
        case Prop::Staff:
        case Prop::SkullStaff:
        case Prop::Spear: {
            // Long shafts run along the hand's z: upright in the stance, the head above the fist.
            constexpr float kLen = 1.5f, kUp = 0.72f;
            // Centred at z -0.03, so the shaft runs from -0.78 to 0.72. Heads are placed from kUp,
            // the shaft's top, and follow if it moves.
            b.Add(hand, Shape::Cylinder, {0, y, kUp - kLen * 0.5f}, {0.04f, kLen, 0.04f}, kWood, {90, 0, 0});
            if (prop == Prop::Staff) {
                b.Add(hand, Shape::Sphere, {0, y, kUp + 0.06f}, {0.16f, 0.16f, 0.16f}, k.boss ? C(255, 70, 60) : C(110, 200, 255)).emissive = 1.f;
                for (float s : {-1.f, 1.f})
                    b.Add(hand, Shape::Cone, {s * 0.06f, y, kUp}, {0.03f, 0.14f, 0.03f}, C(200, 170, 70), {90, 0, s * -30.f});
            } else if (prop == Prop::SkullStaff) {
                b.Add(hand, Shape::Sphere, {0, y, kUp + 0.08f}, {0.15f, 0.15f, 0.16f}, kBone);
                // The eyes sit 0.06 out from the centre of a skull of radius 0.075, just far
                // enough to break its surface.
                for (float s : {-1.f, 1.f})
                    b.Add(hand, Shape::Sphere, {s * 0.035f, y - 0.06f, kUp + 0.085f}, {0.04f, 0.02f, 0.04f}, C(255, 80, 30)).emissive = 1.f;
                b.Add(hand, Shape::Capsule, {0.07f, y, kUp - 0.05f}, {0.04f, 0.2f, 0.015f}, C(220, 60, 40), {90, 0, 20});
            } else {
                b.Add(hand, Shape::Cone, {0, y, kUp + 0.1f}, {0.07f, 0.2f, 0.025f}, kSteel, {90, 0, 0});
            }
            break;
        }
        case Prop::Pointer:
        case Prop::Club: {
            const bool club = prop == Prop::Club;
            const float len = club ? 0.55f : 0.6f;
            // Offset by half its length, so it starts at the fist and nothing sticks out behind.
            b.Add(hand, Shape::Cylinder, {0, y, len * 0.5f}, {club ? 0.09f : 0.03f, len, club ? 0.09f : 0.03f},
                  club ? kWood : C(240, 230, 200), {90, 0, 0});
            if (club) b.Add(hand, Shape::Sphere, {0, y, len}, {0.15f, 0.15f, 0.15f}, kWood);
            break;
        }
        case Prop::GunArm:
            b.Add(hand, Shape::Cylinder, {0, y - 0.1f, 0}, {0.13f, 0.36f, 0.13f}, C(70, 74, 84));
            // Narrower than the barrel, so it shows only because it reaches 0.03 past the barrel's
            // end.
            b.Add(hand, Shape::Cylinder, {0, y - 0.29f, 0}, {0.08f, 0.04f, 0.08f}, C(255, 160, 40)).emissive = 1.f;
            break;
        case Prop::Claws:
            // Three claws side by side at x -0.03, 0 and 0.03, turned 180 degrees so the points
            // face away from the forearm.
            for (int i = -1; i <= 1; ++i)
                b.Add(hand, Shape::Cone, {i * 0.03f, y - 0.08f, 0.03f}, {0.025f, 0.12f, 0.025f}, kBone, {180, 0, 0});
            break;
    }
}

}  // namespace content::looks::enemy
