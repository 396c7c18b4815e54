// The enemy figure builder: body, head, headgear and the boss dress, on the humanoid rig.
#include <cmath>

#include <glm/trigonometric.hpp>

#include "content/looks/enemy_kit.h"
#include "content/looks/looks.h"

namespace content::looks::enemy {

using namespace engine;
using glm::vec3;

namespace {

// Builds an enemy's body from coloured primitive shapes hung on the joints of a humanoid rig, as
// one Kind record describes it. BuildEnemy drives the work: it picks builders by frame, adds the
// extras, widens the result by the kind's bulk and puts the props in the hands. The builders read
// the Kind and write through one shared Parts object, so what they add lands in the model being
// made. Offsets are relative to a joint, with +z to the front and limbs hanging along -y. The
// order in BuildEnemy matters, because widening affects just the parts that exist by then.
Color C(int r, int g, int b) { return Color::Rgb255(r, g, b); }
// Multiplies red, green and blue and leaves alpha alone, so 0.5 halves the brightness without
// making the part see-through. There is no clamp, and the callers here pass factors below 1.
Color Dark(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kWhite = C(250, 250, 250);
const Color kSteel = C(200, 206, 214);
const Color kBlack = C(28, 28, 32);
const Color kBone = C(236, 228, 204);

// One side's joints together with its sign, so limb code is written once and run twice.
// Multiplying an x offset or a z angle by s mirrors it.
struct Side {
    float s;  // -1 left, +1 right
    Joint upper, lower, hand, thigh, shin, foot;
};
// Filled by position, and six of the fields have the same type, so the compiler will not notice
// two joints swapped. Keep this order in step with the struct.
constexpr Side kSides[2] = {{-1.f, kUpperArmL, kLowerArmL, kHandL, kThighL, kShinL, kFootL},
                            {1.f, kUpperArmR, kLowerArmR, kHandR, kThighR, kShinR, kFootR}};

// ---- heads ---------------------------------------------------------------------------------

void Eyes(Parts& b, const Kind& k) {
    // Two passes over the same value. The first draws the eyes, and the second adds glasses, a
    // beard or wounds on top. Faces with their own case here, such as Anime or Skull, fall to the
    // second switch's empty default.
    switch (k.face) {
        case Face::Anime:
            // The pair loop used throughout this file: s is -1 and then +1, so one line gives
            // mirrored left and right parts.
            for (float s : {-1.f, 1.f}) {
                b.Add(kHead, Shape::Sphere, {s * 0.062f, 0.15f, 0.128f}, {0.056f, 0.074f, 0.03f}, C(50, 36, 40));
                // The highlight sits further forward than the dark eye, 0.141 against 0.128, so it
                // is not buried inside it. Add returns the new part, which is how the glow is set
                // in the same statement.
                b.Add(kHead, Shape::Sphere, {s * 0.055f, 0.168f, 0.141f}, {0.02f, 0.02f, 0.012f}, kWhite).emissive = 0.7f;
                // Brows tilt by -8 degrees for female figures and 12 for the others, and s mirrors
                // the tilt so the two brows stay symmetrical.
                b.Add(kHead, Shape::RoundedBox, {s * 0.065f, 0.205f, 0.13f}, {0.055f, 0.013f, 0.012f}, Dark(k.hairColor, 0.7f),
                      {0, 0, s * (k.female ? -8.f : 12.f)});
            }
            break;
        case Face::Skull:
            for (float s : {-1.f, 1.f}) {
                b.Add(kHead, Shape::Sphere, {s * 0.06f, 0.16f, 0.12f}, {0.075f, 0.08f, 0.04f}, kBlack);
                // The glow is the quickest way to tell a boss skeleton: red for a boss, blue for
                // the rest.
                b.Add(kHead, Shape::Sphere, {s * 0.06f, 0.16f, 0.135f}, {0.025f, 0.025f, 0.01f},
                      k.boss ? C(255, 60, 40) : C(120, 220, 255)).emissive = 1.f;
            }
            b.Add(kHead, Shape::Cone, {0, 0.11f, 0.14f}, {0.03f, 0.03f, 0.02f}, kBlack, {180, 0, 0});
            b.Add(kHead, Shape::RoundedBox, {0, 0.04f, 0.1f}, {0.12f, 0.05f, 0.06f}, k.skin);
            for (int i = -2; i <= 2; ++i) b.Add(kHead, Shape::Box, {i * 0.022f, 0.045f, 0.131f}, {0.004f, 0.04f, 0.004f}, kBlack);
            break;
        case Face::RobotEye:
            b.Add(kHead, Shape::RoundedBox, {0, 0.16f, 0.13f}, {0.24f, 0.07f, 0.04f}, kBlack);
            b.Add(kHead, Shape::RoundedBox, {0, 0.16f, 0.148f}, {0.2f, 0.03f, 0.01f}, k.accent).emissive = 1.f;
            break;
        // Draws nothing; this suits kinds whose mask brings its own eyes.
        case Face::None:
            break;
        // Faces without a case above share these plain eyes, brows and mouth. A newly added Face
        // value would get them too, until it has a case of its own.
        default: {
            const Color eye = k.face == Face::Zombie ? C(240, 240, 120) : C(30, 26, 24);
            for (float s : {-1.f, 1.f}) {
                // Zombie eyes glow at 0.6; the others are set to 0 and stay matt.
                b.Add(kHead, Shape::Sphere, {s * 0.058f, 0.165f, 0.13f}, {0.036f, 0.042f, 0.02f}, eye).emissive =
                    k.face == Face::Zombie ? 0.6f : 0.f;
                b.Add(kHead, Shape::RoundedBox, {s * 0.06f, 0.205f, 0.132f}, {0.06f, 0.016f, 0.014f}, Dark(k.hairColor, 0.6f),
                      {0, 0, s * 14.f});
            }
            b.Add(kHead, Shape::RoundedBox, {0, 0.08f, 0.135f}, {0.05f, 0.012f, 0.01f}, C(140, 60, 60));
            break;
        }
    }
    // Parts of this second pass sit slightly in front of the plain eyes at z 0.13, so they cover
    // them.
    switch (k.face) {
        case Face::Glasses:
            // Each lens is a thin cylinder turned 90 degrees about x, so its round end faces
            // forward.
            for (float s : {-1.f, 1.f})
                b.Add(kHead, Shape::Cylinder, {s * 0.058f, 0.165f, 0.142f}, {0.07f, 0.008f, 0.07f}, kBlack, {90, 0, 0});
            b.Add(kHead, Shape::Box, {0, 0.17f, 0.144f}, {0.05f, 0.008f, 0.008f}, kBlack);
            break;
        case Face::Shades:
            // One bar 0.24 wide spans both eyes, which sit at x 0.058 on either side.
            b.Add(kHead, Shape::RoundedBox, {0, 0.168f, 0.14f}, {0.24f, 0.055f, 0.02f}, kBlack).roundness = 0.5f;
            break;
        case Face::Beard:
            // Beard and moustache use hairColor, so they match the brows and work for a bald kind
            // as well.
            b.Add(kHead, Shape::Sphere, {0, 0.06f, 0.09f}, {0.24f, 0.16f, 0.12f}, k.hairColor);
            b.Add(kHead, Shape::RoundedBox, {0, 0.1f, 0.14f}, {0.12f, 0.03f, 0.03f}, k.hairColor);
            break;
        case Face::Moustache:
            for (float s : {-1.f, 1.f})
                b.Add(kHead, Shape::Capsule, {s * 0.035f, 0.1f, 0.14f}, {0.03f, 0.07f, 0.025f}, k.hairColor, {0, 0, s * 70.f});
            break;
        case Face::Zombie:
            b.Add(kHead, Shape::RoundedBox, {0.03f, 0.075f, 0.13f}, {0.09f, 0.03f, 0.02f}, C(90, 20, 20));
            b.Add(kHead, Shape::Box, {-0.08f, 0.24f, 0.1f}, {0.07f, 0.012f, 0.02f}, C(60, 30, 30), {0, 0, 30});
            break;
        default: break;
    }
}

// Stands in for Eyes on animal heads and draws its own eyes, so the only face value that matters
// here is Muzzle, which selects pink over the accent. Ears take hairColor whatever the hair style
// is.
void Snout(Parts& b, const Kind& k, bool horns) {
    // An animal head: long muzzle with a nose, ears at the sides.
    b.Add(kHead, Shape::RoundedBox, {0, 0.1f, 0.15f}, {0.16f, 0.12f, 0.16f}, k.face == Face::Muzzle ? C(240, 200, 200) : k.accent).roundness = 0.45f;
    b.Add(kHead, Shape::Sphere, {0, 0.13f, 0.235f}, {0.06f, 0.045f, 0.03f}, kBlack);
    for (float s : {-1.f, 1.f}) {
        b.Add(kHead, Shape::Sphere, {s * 0.07f, 0.21f, 0.11f}, {0.04f, 0.045f, 0.02f}, kBlack);
        b.Add(kHead, Shape::RoundedBox, {s * 0.17f, 0.25f, 0}, {0.14f, 0.05f, 0.08f}, k.hairColor, {0, 0, s * -25.f}).roundness = 0.5f;
        if (horns) b.Add(kHead, Shape::Cone, {s * 0.12f, 0.33f, 0}, {0.05f, 0.14f, 0.05f}, kBone, {0, 0, s * -35.f});
    }
}

// Covers the skull with shapes slightly larger than it: the Short cap is 0.31 wide over a head of
// 0.28. Hair is not trimmed under a hat; the hats in Headgear are sized to go over it.
void HairStyle(Parts& b, const Kind& k) {
    const Color h = k.hairColor;
    switch (k.hair) {
        case Hair::None: return;
        case Hair::Short:
            b.Add(kHead, Shape::Sphere, {0, 0.2f, -0.025f}, {0.31f, 0.28f, 0.3f}, h);
            break;
        case Hair::Spiky:
            b.Add(kHead, Shape::Sphere, {0, 0.2f, -0.025f}, {0.31f, 0.28f, 0.3f}, h);
            for (int i = 0; i < 5; ++i) {
                // Fans five spikes at -56, -28, 0, 28 and 56 degrees. For i = 4 the spike stands
                // at x of about 0.083 and is rolled by -56, so it leans outward on its own side.
                const float a = (i - 2) * 28.f;
                b.Add(kHead, Shape::Cone, {std::sin(glm::radians(a)) * 0.1f, 0.31f, -0.03f - std::cos(glm::radians(a)) * 0.02f},
                      {0.07f, 0.14f, 0.07f}, h, {-20, 0, -a});
            }
            break;
        case Hair::Pompadour:
            b.Add(kHead, Shape::Sphere, {0, 0.2f, -0.03f}, {0.31f, 0.26f, 0.3f}, h);
            // The roll is a capsule tipped 70 degrees, so its length runs from front to back above
            // the forehead.
            b.Add(kHead, Shape::Capsule, {0, 0.31f, 0.1f}, {0.16f, 0.26f, 0.16f}, h, {-70, 0, 0});
            break;
        case Hair::Messy:
            b.Add(kHead, Shape::Sphere, {0, 0.2f, -0.03f}, {0.32f, 0.29f, 0.31f}, h);
            for (float s : {-1.f, 1.f})
                b.Add(kHead, Shape::Cone, {s * 0.12f, 0.25f, -0.02f}, {0.06f, 0.12f, 0.06f}, h, {0, 0, s * -60.f});
            break;
        // Styles without a case above share one base, and the tests below add what differs. A new
        // Hair value would land here and show cap, fringe and locks with no tail.
        default: {
            // The girls' styles: cap, fringe, side locks, then the tail.
            b.Add(kHead, Shape::Sphere, {0, 0.19f, -0.03f}, {0.318f, 0.305f, 0.31f}, h);
            b.Add(kHead, Shape::RoundedBox, {0, 0.268f, 0.098f}, {0.3f, 0.085f, 0.09f}, h, {-18, 0, 0}).roundness = 0.5f;
            for (float s : {-1.f, 1.f})
                b.Add(kHead, Shape::RoundedBox, {s * 0.136f, 0.13f, 0.035f}, {0.05f, 0.21f, 0.08f}, h).roundness = 0.5f;
            if (k.hair == Hair::Ponytail)
                b.Add(kHead, Shape::Capsule, {0, 0.1f, -0.22f}, {0.12f, 0.4f, 0.11f}, h, {22, 0, 0});
            if (k.hair == Hair::TwinTails)
                for (float s : {-1.f, 1.f})
                    b.Add(kHead, Shape::Capsule, {s * 0.205f, 0.04f, -0.08f}, {0.1f, 0.44f, 0.1f}, h, {8, 0, s * 12.f});
            // The bob is a second, wider sphere around the cap, 0.35 against 0.318, set lower and
            // further back.
            if (k.hair == Hair::Bob) b.Add(kHead, Shape::Sphere, {0, 0.14f, -0.07f}, {0.35f, 0.3f, 0.3f}, h);
            if (k.hair == Hair::Long)
                b.Add(kHead, Shape::RoundedBox, {0, -0.06f, -0.125f}, {0.32f, 0.56f, 0.08f}, h).roundness = 0.45f;
            break;
        }
    }
}

// Puts one hat over the finished head and hair. Many hats take the accent, but some use fixed
// colours, so a kind's accent has no effect on, say, a crown or a hockey mask. A Hat value without
// a case adds nothing.
void Headgear(Parts& b, const Kind& k) {
    const Color a = k.accent;
    switch (k.hat) {
        case Hat::None: break;
        case Hat::Headband:
            b.Add(kHead, Shape::Cylinder, {0, 0.24f, 0}, {0.32f, 0.045f, 0.31f}, a);
            // The loose end of the band, hanging at the back of the head.
            b.Add(kHead, Shape::RoundedBox, {-0.04f, 0.2f, -0.18f}, {0.03f, 0.18f, 0.02f}, a, {20, 0, 25});
            break;
        case Hat::Bandana:
            b.Add(kHead, Shape::Sphere, {0, 0.23f, -0.01f}, {0.325f, 0.22f, 0.32f}, a);
            b.Add(kHead, Shape::Sphere, {0, 0.2f, -0.17f}, {0.07f, 0.06f, 0.05f}, a);
            break;
        case Hat::SailorCap:
            b.Add(kHead, Shape::Cylinder, {0, 0.3f, 0}, {0.3f, 0.07f, 0.3f}, kWhite);
            b.Add(kHead, Shape::Cylinder, {0, 0.27f, 0}, {0.31f, 0.02f, 0.31f}, a);
            break;
        case Hat::CaptainHat:
            // A boss captain's hat is navy to go with his suit; otherwise it is white.
            b.Add(kHead, Shape::Cylinder, {0, 0.33f, 0.01f}, {0.36f, 0.1f, 0.36f}, k.boss ? C(30, 40, 80) : kWhite);
            b.Add(kHead, Shape::Cylinder, {0, 0.29f, 0}, {0.32f, 0.05f, 0.32f}, kBlack);
            b.Add(kHead, Shape::RoundedBox, {0, 0.27f, 0.15f}, {0.24f, 0.02f, 0.1f}, kBlack, {-10, 0, 0});
            b.Add(kHead, Shape::Sphere, {0, 0.31f, 0.165f}, {0.05f, 0.05f, 0.02f}, C(240, 200, 70)).emissive = 0.3f;
            break;
        case Hat::Helmet:
            b.Add(kHead, Shape::Sphere, {0, 0.24f, -0.01f}, {0.35f, 0.26f, 0.36f}, a);
            // A slightly wider, darker ring forms the rim, so helmet and brim read apart in one
            // colour.
            b.Add(kHead, Shape::Cylinder, {0, 0.21f, -0.01f}, {0.37f, 0.02f, 0.38f}, Dark(a, 0.7f));
            break;
        case Hat::Beret:
            b.Add(kHead, Shape::Sphere, {0.03f, 0.3f, -0.01f}, {0.34f, 0.1f, 0.32f}, a, {0, 0, -12});
            b.Add(kHead, Shape::Sphere, {-0.07f, 0.3f, 0.14f}, {0.04f, 0.04f, 0.02f}, C(240, 200, 70)).emissive = 0.4f;
            break;
        case Hat::Kabuto:
            b.Add(kHead, Shape::Sphere, {0, 0.25f, -0.01f}, {0.34f, 0.24f, 0.34f}, a);
            b.Add(kHead, Shape::Cone, {0, 0.12f, -0.05f}, {0.46f, 0.14f, 0.4f}, Dark(a, 0.8f));  // neck guard
            // The boss flag lengthens the crest from 0.18 to 0.3 without moving its centre, so it
            // grows both up and down.
            for (float s : {-1.f, 1.f})  // the crest horns
                b.Add(kHead, Shape::RoundedBox, {s * 0.08f, 0.4f, 0.13f}, {0.03f, k.boss ? 0.3f : 0.18f, 0.02f}, C(236, 190, 70),
                      {0, 0, s * -30.f}).emissive = 0.2f;
            break;
        case Hat::WizardHat:
            b.Add(kHead, Shape::Cylinder, {0, 0.28f, 0}, {0.48f, 0.025f, 0.48f}, a);
            // Tipped 12 degrees back, with its centre moved back to match, so the cone still sits
            // on the brim.
            b.Add(kHead, Shape::Cone, {0, 0.5f, -0.03f}, {0.3f, 0.44f, 0.3f}, a, {-12, 0, 0});
            b.Add(kHead, Shape::Cylinder, {0, 0.31f, 0}, {0.31f, 0.04f, 0.31f}, k.trim);
            break;
        case Hat::Hood:
            b.Add(kHead, Shape::Sphere, {0, 0.18f, -0.04f}, {0.36f, 0.36f, 0.34f}, a);
            break;
        case Hat::TribalMask:
            b.Add(kHead, Shape::RoundedBox, {0, 0.15f, 0.15f}, {0.26f, 0.36f, 0.04f}, a).roundness = 0.5f;
            for (float s : {-1.f, 1.f}) b.Add(kHead, Shape::Sphere, {s * 0.06f, 0.2f, 0.17f}, {0.05f, 0.035f, 0.01f}, kBlack);
            b.Add(kHead, Shape::RoundedBox, {0, 0.07f, 0.17f}, {0.12f, 0.03f, 0.01f}, C(200, 40, 30));
            // Feathers alternate by i % 2. For negative odd numbers C++ gives -1, which still
            // counts as true, so i = -1 and 1 are red and -2, 0 and 2 yellow. The lean of -14
            // degrees per step spreads them outward.
            for (int i = -2; i <= 2; ++i)  // feather crown
                b.Add(kHead, Shape::Capsule, {i * 0.055f, 0.42f, -0.03f}, {0.04f, k.boss ? 0.34f : 0.24f, 0.015f},
                      i % 2 ? C(220, 60, 40) : C(250, 200, 60), {0, 0, i * -14.f});
            break;
        case Hat::HornedHelm:
            // Fixed steel grey, so the kind's accent does not tint this helmet.
            b.Add(kHead, Shape::Sphere, {0, 0.24f, -0.01f}, {0.34f, 0.22f, 0.34f}, C(150, 150, 160));
            for (float s : {-1.f, 1.f})
                b.Add(kHead, Shape::Cone, {s * 0.2f, 0.32f, 0}, {0.06f, 0.2f, 0.06f}, kBone, {0, 0, s * -60.f});
            break;
        case Hat::HockeyMask:
            b.Add(kHead, Shape::RoundedBox, {0, 0.16f, 0.13f}, {0.24f, 0.3f, 0.06f}, kBone).roundness = 0.5f;
            for (float s : {-1.f, 1.f}) b.Add(kHead, Shape::Sphere, {s * 0.055f, 0.18f, 0.16f}, {0.05f, 0.03f, 0.01f}, kBlack);
            b.Add(kHead, Shape::Box, {0.04f, 0.25f, 0.162f}, {0.02f, 0.05f, 0.005f}, C(200, 30, 30), {0, 0, 30});
            break;
        case Hat::SunHat:
            b.Add(kHead, Shape::Cylinder, {0, 0.29f, 0}, {0.6f, 0.02f, 0.6f}, a);
            b.Add(kHead, Shape::Sphere, {0, 0.3f, 0}, {0.3f, 0.16f, 0.3f}, a);
            b.Add(kHead, Shape::Cylinder, {0, 0.31f, 0}, {0.31f, 0.03f, 0.31f}, k.trim);
            break;
        case Hat::FootballHelmet:
            b.Add(kHead, Shape::Sphere, {0, 0.19f, -0.01f}, {0.38f, 0.36f, 0.38f}, a);
            b.Add(kHead, Shape::Box, {0, 0.33f, 0}, {0.04f, 0.02f, 0.38f}, kWhite);
            b.Add(kHead, Shape::Cylinder, {0, 0.08f, 0.17f}, {0.22f, 0.02f, 0.05f}, kSteel);
            b.Add(kHead, Shape::Cylinder, {0, 0.12f, 0.17f}, {0.22f, 0.02f, 0.05f}, kSteel);
            break;
        case Hat::Crown:
            b.Add(kHead, Shape::Cylinder, {0, 0.33f, 0}, {0.26f, 0.06f, 0.26f}, C(240, 196, 60)).emissive = 0.2f;
            for (int i = 0; i < 5; ++i) {
                // Five points 72 degrees apart on a circle of radius 0.12. For i = 0 the sine is 0
                // and the cosine 1, so one point faces straight ahead.
                const float a2 = glm::radians(i * 72.f);
                b.Add(kHead, Shape::Cone, {std::sin(a2) * 0.12f, 0.4f, std::cos(a2) * 0.12f}, {0.05f, 0.09f, 0.05f}, C(240, 196, 60));
            }
            break;
        case Hat::Visor:
            // Despite its name this draws an antenna with a glowing tip; the robot's eye strip
            // comes from Face::RobotEye.
            b.Add(kHead, Shape::Cone, {0, 0.36f, 0}, {0.04f, 0.14f, 0.04f}, kSteel);
            b.Add(kHead, Shape::Sphere, {0, 0.44f, 0}, {0.04f, 0.04f, 0.04f}, k.accent).emissive = 1.f;
            break;
    }
}

// Builds the skull for the frame, then a face or a snout, then hair and headgear. BuildEnemy calls
// it for each frame but the slug, whose builder makes its own head.
void Head(Parts& b, const Kind& k) {
    const bool robot = k.frame == Frame::Robot;
    // The neck hangs on the head joint, so it turns with the head and is left out of the bulk
    // widening.
    b.Add(kHead, Shape::Cylinder, {0, 0.04f, 0}, {0.08f, 0.1f, 0.08f}, robot ? Dark(k.skin, 0.6f) : k.skin);
    if (robot) {
        b.Add(kHead, Shape::RoundedBox, {0, 0.17f, 0}, {0.27f, 0.26f, 0.26f}, k.skin).roundness = 0.2f;
        for (float s : {-1.f, 1.f})
            b.Add(kHead, Shape::Cylinder, {s * 0.15f, 0.16f, 0}, {0.08f, 0.04f, 0.08f}, k.accent, {0, 0, 90});
    } else if (k.frame == Frame::Skeleton) {
        b.Add(kHead, Shape::Sphere, {0, 0.18f, 0}, {0.27f, 0.28f, 0.27f}, k.skin);
    } else if (k.frame == Frame::Brute) {
        // The brute's skull sits lower and further forward than a human's, which gives the hunched
        // look.
        b.Add(kHead, Shape::Sphere, {0, 0.14f, 0.04f}, {0.3f, 0.26f, 0.3f}, k.skin);
    } else {
        b.Add(kHead, Shape::Sphere, {0, 0.165f, 0.005f}, {0.28f, 0.3f, 0.28f}, k.skin);
        // Beast and Kobold also take the round skull above, but their ears come from Snout;
        // without this test they would have two pairs.
        if (k.frame == Frame::Human) {
            for (float s : {-1.f, 1.f}) {
                if (k.pointyEars)
                    b.Add(kHead, Shape::Cone, {s * 0.17f, 0.2f, -0.01f}, {0.04f, 0.17f, 0.05f}, k.skin, {-20, 0, s * -62.f});
                else
                    b.Add(kHead, Shape::Sphere, {s * 0.14f, 0.15f, 0}, {0.04f, 0.07f, 0.05f}, k.skin);
            }
        }
    }
    // A head gets either a snout or a face, never both. The second argument gives horns to the
    // Beast and not to the Kobold.
    if (k.frame == Frame::Beast || k.frame == Frame::Kobold) {
        Snout(b, k, k.frame == Frame::Beast);
    } else {
        Eyes(b, k);
    }
    if (k.frame == Frame::Brute) {
        for (float s : {-1.f, 1.f}) {
            b.Add(kHead, Shape::Cone, {s * 0.16f, 0.28f, 0.02f}, {0.08f, 0.22f, 0.08f}, kBone, {0, 0, s * -40.f});
            b.Add(kHead, Shape::Cone, {s * 0.07f, 0.02f, 0.15f}, {0.035f, 0.08f, 0.035f}, kBone);  // tusks
        }
    }
    // Runs for each frame that reaches here, so a robot or beast stays hairless only because its
    // Kind says Hair::None.
    HairStyle(b, k);
    Headgear(b, k);
}

// ---- bodies ---------------------------------------------------------------------------------

void Torso(Parts& b, const Kind& k) {
    // Bare and Bikini tops make the whole base torso skin; the switch below then adds what is
    // worn. Limbs has a similar test that also counts Tank as uncovered.
    const bool bare = k.top == Top::Bare || k.top == Top::Bikini;
    const Color main = bare ? k.skin : k.topColor;
    // Waist, chest and shoulders form the base under each top. Female figures get a narrower waist
    // and chest, 0.24 and 0.3 against 0.27 and 0.36.
    b.Add(kTorso, Shape::RoundedBox, {0, 0.08f, 0}, {k.female ? 0.24f : 0.27f, 0.18f, 0.17f}, main);
    b.Add(kTorso, Shape::RoundedBox, {0, 0.25f, 0}, {k.female ? 0.3f : 0.36f, 0.25f, 0.2f}, main).roundness = 0.4f;
    for (float s : {-1.f, 1.f}) b.Add(kTorso, Shape::Sphere, {s * 0.17f, 0.345f, 0}, {0.12f, 0.11f, 0.12f}, main);
    // The chest is 0.2 deep, so its surface is at 0.1. Details placed at 0.101 lie just proud of
    // it and are not swallowed by the body.
    const float front = 0.101f;
    // Each case only adds to the base torso. A new Top value needs a case for its details, and it
    // counts as sleeved in Limbs unless it is excluded there.
    switch (k.top) {
        case Top::Shirt:
            b.Add(kTorso, Shape::Box, {0, 0.34f, front - 0.01f}, {0.12f, 0.05f, 0.02f}, Dark(k.topColor, 0.85f), {0, 0, 45});
            b.Add(kTorso, Shape::Box, {0, 0.2f, front}, {0.012f, 0.26f, 0.006f}, Dark(k.topColor, 0.8f));
            break;
        case Top::Gakuran:
            b.Add(kTorso, Shape::Cylinder, {0, 0.39f, 0}, {0.17f, 0.07f, 0.16f}, k.topColor);
            // Five buttons going down in steps of 0.065, from y 0.34 to 0.08.
            for (int i = 0; i < 5; ++i)
                b.Add(kTorso, Shape::Sphere, {0, 0.34f - i * 0.065f, front}, {0.024f, 0.024f, 0.012f}, C(235, 190, 70)).emissive = 0.3f;
            break;
        case Top::Sailor:
            // The square flap of the collar on the back; the two tilted strips after it are its
            // front edges, meeting near the knot.
            b.Add(kTorso, Shape::Box, {0, 0.31f, -0.105f}, {0.3f, 0.17f, 0.015f}, k.trim);
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Box, {s * 0.055f, 0.3f, front}, {0.06f, 0.15f, 0.012f}, k.trim, {0, 0, s * 28.f});
            b.Add(kTorso, Shape::Sphere, {0, 0.24f, front + 0.01f}, {0.07f, 0.05f, 0.04f}, k.accent);
            break;
        // Both share shirt front, tie and lapels. The tie is set slightly forward of the shirt so
        // it shows on top.
        case Top::Blazer:
        case Top::Suit:
            b.Add(kTorso, Shape::Box, {0, 0.27f, front - 0.004f}, {0.1f, 0.19f, 0.008f}, kWhite);
            b.Add(kTorso, Shape::RoundedBox, {0, 0.23f, front + 0.002f}, {0.035f, 0.17f, 0.01f}, k.accent);
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Box, {s * 0.065f, 0.29f, front}, {0.05f, 0.16f, 0.01f}, Dark(k.topColor, 0.75f), {0, 0, s * 18.f});
            break;
        case Top::Jacket:
            b.Add(kTorso, Shape::Cylinder, {0, 0.385f, 0}, {0.17f, 0.06f, 0.16f}, k.topColor);
            b.Add(kTorso, Shape::Box, {0, 0.2f, front}, {0.016f, 0.36f, 0.008f}, k.trim);
            for (float s : {-1.f, 1.f}) b.Add(kTorso, Shape::Box, {s * 0.171f, 0.2f, 0}, {0.008f, 0.3f, 0.05f}, k.trim);
            break;
        case Top::Gi:
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Box, {s * 0.04f, 0.27f, front}, {0.05f, 0.24f, 0.01f}, Dark(k.topColor, 0.85f), {0, 0, s * -25.f});
            // The skin patch lies a little behind the two folds, so it shows as the open neck
            // between them.
            b.Add(kTorso, Shape::Box, {0, 0.3f, front - 0.004f}, {0.06f, 0.1f, 0.006f}, k.skin);
            break;
        case Top::Tank:
            b.Add(kTorso, Shape::Box, {0, 0.36f, front - 0.01f}, {0.14f, 0.06f, 0.012f}, k.skin);
            break;
        case Top::Bare:
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Sphere, {s * 0.07f, 0.28f, 0.075f}, {0.14f, 0.1f, 0.06f}, Dark(k.skin, 0.95f));
            break;
        case Top::Bikini:
            for (float s : {-1.f, 1.f}) b.Add(kTorso, Shape::Sphere, {s * 0.065f, 0.27f, 0.085f}, {0.12f, 0.1f, 0.07f}, k.topColor);
            b.Add(kTorso, Shape::Box, {0, 0.27f, 0}, {0.3f, 0.02f, 0.205f}, k.topColor);
            break;
        case Top::Robe:
        case Top::Tunic:
            b.Add(kTorso, Shape::Box, {0, 0.06f, 0}, {0.285f, 0.05f, 0.18f}, k.trim);  // belt
            b.Add(kTorso, Shape::Box, {0, 0.3f, front}, {0.02f, 0.2f, 0.008f}, k.trim);
            break;
        case Top::Armour:
            // The plate is wider and deeper than the chest and hides it. Its front is at 0.02 +
            // 0.11 = 0.13, so the trim bands at z 0.128 with depth 0.01 stand out by 0.003.
            b.Add(kTorso, Shape::RoundedBox, {0, 0.24f, 0.02f}, {0.4f, 0.3f, 0.22f}, k.topColor).roundness = 0.3f;
            for (int i = 0; i < 3; ++i)
                b.Add(kTorso, Shape::Box, {0, 0.12f + i * 0.09f, 0.128f}, {0.3f, 0.015f, 0.01f}, k.trim);
            b.Add(kTorso, Shape::Box, {0, 0.06f, 0}, {0.3f, 0.05f, 0.19f}, k.trim);
            break;
        case Top::Rags:
            // The torn flap uses topColor, and the darkened skin patch on the chest reads as a
            // hole in the cloth.
            b.Add(kTorso, Shape::Box, {0.05f, 0.0f, 0.07f}, {0.12f, 0.12f, 0.06f}, k.topColor, {0, 0, 25});
            b.Add(kTorso, Shape::Box, {-0.06f, 0.2f, front}, {0.06f, 0.08f, 0.006f}, Dark(k.skin, 0.8f));
            break;
    }
    // Tested after the switch, so the plating goes on top of whatever the kind's top has already
    // added.
    if (k.frame == Frame::Robot) {
        // Plating: a chest plate with a glowing core and bolted shoulder shells.
        b.Add(kTorso, Shape::RoundedBox, {0, 0.26f, 0.03f}, {0.4f, 0.28f, 0.2f}, k.topColor).roundness = 0.15f;
        // Turned 90 degrees about x so the disc faces forward, and fully glowing in the accent.
        b.Add(kTorso, Shape::Cylinder, {0, 0.27f, 0.13f}, {0.08f, 0.02f, 0.08f}, k.accent, {90, 0, 0}).emissive = 1.f;
        for (float s : {-1.f, 1.f})
            b.Add(kTorso, Shape::RoundedBox, {s * 0.2f, 0.36f, 0}, {0.15f, 0.12f, 0.18f}, k.trim).roundness = 0.3f;
        b.Add(kTorso, Shape::Box, {0, 0.06f, 0}, {0.3f, 0.08f, 0.18f}, Dark(k.skin, 0.7f));
    }
}

// Takes the place of Torso, Hips and Limbs for skeletons, so sleeves, legs and shoes are not read.
// From the clothing it looks only at whether top is Armour or Rags.
void SkeletonBody(Parts& b, const Kind& k) {
    // Spine, ribs, pelvis bone: thin and gappy so the silhouette reads as bones.
    b.Add(kTorso, Shape::Capsule, {0, 0.18f, -0.03f}, {0.05f, 0.4f, 0.05f}, k.skin);
    // Capsules turned 90 degrees about z lie across the body as ribs. They sit at y 0.13, 0.195,
    // 0.26 and 0.325, and shorten from 0.26 to 0.23 going up.
    for (int i = 0; i < 4; ++i)
        b.Add(kTorso, Shape::Capsule, {0, 0.13f + i * 0.065f, 0.02f}, {0.025f, 0.26f - i * 0.01f, 0.025f}, k.skin, {0, 0, 90});
    b.Add(kTorso, Shape::Capsule, {0, 0.37f, 0}, {0.03f, 0.36f, 0.03f}, k.skin, {0, 0, 90});  // collar bones
    b.Add(kPelvis, Shape::RoundedBox, {0, -0.01f, 0}, {0.24f, 0.1f, 0.12f}, k.skin).roundness = 0.5f;
    if (k.top == Top::Armour) {
        b.Add(kTorso, Shape::RoundedBox, {0, 0.26f, 0.03f}, {0.34f, 0.22f, 0.16f}, k.topColor).roundness = 0.2f;
        b.Add(kPelvis, Shape::Cone, {0, -0.05f, 0}, {0.4f, 0.3f, 0.3f}, k.bottom);
    } else if (k.top == Top::Rags) {
        b.Add(kPelvis, Shape::Cone, {0, -0.08f, 0}, {0.32f, 0.24f, 0.26f}, k.bottom);
    }
    for (const Side& sd : kSides) {
        // Bones hang from their joint. The upper arm is 0.27 long with its centre at -0.125, so it
        // reaches from 0.01 above the shoulder joint to 0.26 below it and swings from the top.
        b.Add(sd.upper, Shape::Capsule, {0, -0.125f, 0}, {0.045f, 0.27f, 0.045f}, k.skin);
        b.Add(sd.lower, Shape::Capsule, {0, -0.11f, 0}, {0.04f, 0.25f, 0.04f}, k.skin);
        b.Add(sd.hand, Shape::RoundedBox, {0, -0.04f, 0}, {0.06f, 0.08f, 0.04f}, k.skin);
        b.Add(sd.thigh, Shape::Capsule, {0, -0.2f, 0}, {0.05f, 0.44f, 0.05f}, k.skin);
        b.Add(sd.shin, Shape::Capsule, {0, -0.2f, 0}, {0.045f, 0.42f, 0.045f}, k.skin);
        b.Add(sd.foot, Shape::RoundedBox, {0, -0.03f, 0.04f}, {0.08f, 0.05f, 0.17f}, k.skin);
        // The origin of the shin joint is the knee, so this ball covers the gap as the leg bends.
        b.Add(sd.shin, Shape::Sphere, {0, 0, 0}, {0.07f, 0.07f, 0.07f}, k.skin);
    }
}

// Draws what sits on the pelvis, while Limbs reads the same legs value for the thighs, shins and
// feet. A new Legs value has to be handled in both places.
void Hips(Parts& b, const Kind& k) {
    switch (k.legs) {
        case Legs::Pants:
        case Legs::Shorts:
            b.Add(kPelvis, Shape::RoundedBox, {0, 0.0f, 0}, {0.3f, 0.2f, 0.19f}, k.bottom).roundness = 0.4f;
            b.Add(kPelvis, Shape::Cylinder, {0, 0.08f, 0}, {0.3f, 0.04f, 0.19f}, Dark(k.bottom, 0.6f));
            break;
        case Legs::Skirt:
        case Legs::LongSkirt:
            b.Add(kPelvis, Shape::Sphere, {0, 0.0f, 0}, {0.25f, 0.18f, 0.18f}, k.bottom);
            // Both cones begin near the waist and differ in length. The short one ends at -0.05 -
            // 0.22 = -0.27 and the long one at -0.33 - 0.49 = -0.82.
            if (k.legs == Legs::Skirt)
                b.Add(kPelvis, Shape::Cone, {0, -0.05f, 0}, {0.5f, 0.44f, 0.4f}, k.bottom);
            else
                b.Add(kPelvis, Shape::Cone, {0, -0.33f, 0}, {0.56f, 0.98f, 0.46f}, k.bottom);
            break;
        case Legs::Trunks:
        case Legs::Bikini:
            // Skin goes on first and the garment over it, slightly wider so it covers: 0.31
            // against 0.3 for trunks. A bikini is 0.09 tall on a 0.17 hip, which leaves skin above
            // and below.
            b.Add(kPelvis, Shape::RoundedBox, {0, 0.0f, 0}, {k.legs == Legs::Bikini ? 0.25f : 0.3f, 0.17f, 0.18f}, k.skin).roundness = 0.45f;
            b.Add(kPelvis, Shape::RoundedBox, {0, -0.02f, 0}, {k.legs == Legs::Bikini ? 0.255f : 0.31f, k.legs == Legs::Bikini ? 0.09f : 0.17f, 0.185f},
                  k.bottom).roundness = 0.45f;
            break;
        case Legs::Loincloth:
        case Legs::GrassSkirt:
            b.Add(kPelvis, Shape::RoundedBox, {0, 0.0f, 0}, {0.28f, 0.17f, 0.18f}, k.skin).roundness = 0.45f;
            b.Add(kPelvis, Shape::Cylinder, {0, 0.04f, 0}, {0.3f, 0.06f, 0.2f}, Dark(k.bottom, 0.6f));
            if (k.legs == Legs::GrassSkirt) {
                // Eight strips 45 degrees apart on an oval of 0.13 by 0.09. Each is yawed by its
                // own angle to face outward and tilted by 10 degrees. For i = 2 the strip sits at
                // x 0.13, z 0, with a yaw of 90 and the whole tilt in z.
                for (int i = 0; i < 8; ++i) {
                    const float a = glm::radians(i * 45.f);
                    b.Add(kPelvis, Shape::Box, {std::sin(a) * 0.13f, -0.14f, std::cos(a) * 0.09f}, {0.07f, 0.3f, 0.02f}, k.bottom,
                          {std::cos(a) * 10.f, i * 45.f, -std::sin(a) * 10.f});
                }
            } else {
                b.Add(kPelvis, Shape::Box, {0, -0.12f, 0.095f}, {0.16f, 0.24f, 0.02f}, k.bottom);
                b.Add(kPelvis, Shape::Box, {0, -0.12f, -0.095f}, {0.16f, 0.24f, 0.02f}, k.bottom);
            }
            break;
        case Legs::Robe:
            b.Add(kPelvis, Shape::Sphere, {0, 0.0f, 0}, {0.28f, 0.2f, 0.2f}, k.bottom);
            b.Add(kPelvis, Shape::Cone, {0, -0.4f, 0}, {0.56f, 1.0f, 0.5f}, k.bottom);
            // The cone ends at -0.4 - 0.5 = -0.9, so the hem ring at -0.88 sits just above its
            // lower edge and almost matches its width.
            b.Add(kPelvis, Shape::Cylinder, {0, -0.88f, 0}, {0.555f, 0.04f, 0.495f}, k.trim);
            break;
    }
}

// Builds both arms and legs in one loop over the sides. Robots take a branch of their own. For the
// other frames the top and sleeves decide the arms, the legs value decides thighs and shins, and
// frame and legs together decide the feet.
void Limbs(Parts& b, const Kind& k) {
    const bool robot = k.frame == Frame::Robot;
    // Bare, Bikini and Tank never get sleeves, whatever k.sleeves holds, so a kind with such a top
    // need not clear that field.
    const bool covered = k.top != Top::Bare && k.top != Top::Bikini && k.top != Top::Tank;
    const Color sleeve = k.topColor;
    for (const Side& sd : kSides) {
        const float s = sd.s;
        // Robot limbs are complete here, and the continue skips sleeves, trousers and shoes. The
        // dress fields therefore do not change a robot's limbs.
        if (robot) {
            b.Add(sd.upper, Shape::Cylinder, {0, -0.12f, 0}, {0.1f, 0.26f, 0.1f}, k.skin);
            b.Add(sd.lower, Shape::RoundedBox, {0, -0.11f, 0}, {0.12f, 0.24f, 0.12f}, k.topColor).roundness = 0.2f;
            b.Add(sd.lower, Shape::Sphere, {0, 0, 0}, {0.1f, 0.1f, 0.1f}, k.trim);
            b.Add(sd.hand, Shape::RoundedBox, {0, -0.05f, 0}, {0.11f, 0.11f, 0.1f}, Dark(k.skin, 0.7f)).roundness = 0.3f;
            b.Add(sd.thigh, Shape::Cylinder, {0, -0.2f, 0}, {0.12f, 0.4f, 0.12f}, k.skin);
            b.Add(sd.shin, Shape::RoundedBox, {0, -0.2f, 0}, {0.15f, 0.4f, 0.15f}, k.topColor).roundness = 0.2f;
            b.Add(sd.shin, Shape::Sphere, {0, 0, 0.02f}, {0.12f, 0.12f, 0.12f}, k.trim);
            b.Add(sd.foot, Shape::RoundedBox, {0, -0.03f, 0.04f}, {0.14f, 0.08f, 0.24f}, Dark(k.skin, 0.6f)).roundness = 0.3f;
            continue;
        }
        // A long sleeve takes the place of the skin arm, while a short one is a wider cylinder
        // added over it.
        if (covered && k.sleeves == Sleeves::Long) {
            b.Add(sd.upper, Shape::Capsule, {0, -0.12f, 0}, {0.1f, 0.28f, 0.1f}, sleeve);
            b.Add(sd.lower, Shape::Capsule, {0, -0.1f, 0}, {0.09f, 0.24f, 0.09f}, sleeve);
            b.Add(sd.lower, Shape::Cylinder, {0, -0.2f, 0}, {0.095f, 0.04f, 0.095f}, k.trim);
        } else {
            b.Add(sd.upper, Shape::Capsule, {0, -0.12f, 0}, {0.088f, 0.27f, 0.088f}, k.skin);
            if (covered && k.sleeves == Sleeves::Short)
                b.Add(sd.upper, Shape::Cylinder, {0, -0.05f, 0}, {0.12f, 0.12f, 0.12f}, sleeve);
            b.Add(sd.lower, Shape::Capsule, {0, -0.11f, 0}, {0.076f, 0.25f, 0.076f}, k.skin);
        }
        // Guards go over either kind of arm, so a short-sleeved kind in armour still has them.
        if (k.top == Top::Armour) {
            b.Add(sd.lower, Shape::Cylinder, {0, -0.13f, 0}, {0.11f, 0.15f, 0.11f}, k.trim);
        }
        // Kobold and Beast hands take hairColor, the colour of their ears, so paws and ears match.
        b.Add(sd.hand, Shape::Sphere, {0, -0.045f, 0.005f}, {0.09f, 0.1f, 0.08f}, k.frame == Frame::Kobold || k.frame == Frame::Beast ? k.hairColor : k.skin);

        // The legs fall into three groups: bare, hidden under long cloth, and the rest, which get
        // full trousers. A Legs value missing from both lists would be drawn as trousers.
        const bool bareLegs = k.legs == Legs::Shorts || k.legs == Legs::Skirt || k.legs == Legs::Trunks ||
                              k.legs == Legs::Bikini || k.legs == Legs::Loincloth || k.legs == Legs::GrassSkirt;
        const bool hidden = k.legs == Legs::Robe || k.legs == Legs::LongSkirt;
        const float thick = k.female ? 0.125f : 0.135f;
        // The legs are still built under a robe or long skirt, in a darker shade of the cloth, so
        // a leg that swings out past the cone blends in.
        if (hidden) {
            b.Add(sd.thigh, Shape::Capsule, {0, -0.2f, 0}, {0.12f, 0.44f, 0.12f}, Dark(k.bottom, 0.8f));
            b.Add(sd.shin, Shape::Capsule, {0, -0.2f, 0}, {0.1f, 0.42f, 0.1f}, Dark(k.bottom, 0.8f));
        } else if (bareLegs) {
            b.Add(sd.thigh, Shape::Capsule, {0, -0.2f, 0}, {thick, 0.44f, thick}, k.skin);
            if (k.legs == Legs::Shorts || k.legs == Legs::Trunks)
                b.Add(sd.thigh, Shape::Cylinder, {s * 0.005f, -0.1f, 0}, {0.16f, 0.2f, 0.16f}, k.bottom);
            // A short skirt also gets a cloth sleeve around each upper thigh; it moves with the
            // leg where the cone on the pelvis does not.
            if (k.legs == Legs::Skirt)
                b.Add(sd.thigh, Shape::Capsule, {s * 0.01f, -0.09f, 0}, {0.15f, 0.22f, 0.15f}, k.bottom);
            b.Add(sd.shin, Shape::Capsule, {0, -0.2f, 0}, {0.105f, 0.42f, 0.105f}, k.skin);
        } else {
            b.Add(sd.thigh, Shape::Capsule, {0, -0.2f, 0}, {0.15f, 0.45f, 0.15f}, k.bottom);
            b.Add(sd.shin, Shape::Capsule, {0, -0.2f, 0}, {0.13f, 0.43f, 0.13f}, k.bottom);
        }
        if (k.top == Top::Armour) b.Add(sd.shin, Shape::Cylinder, {0, -0.16f, 0.01f}, {0.15f, 0.22f, 0.15f}, k.trim);
        // Loincloth is missing from this list on purpose of the shoes: such a kind wears them
        // unless its frame is Kobold or Beast.
        const bool barefoot = k.legs == Legs::Trunks || k.legs == Legs::Bikini || k.legs == Legs::GrassSkirt ||
                              k.frame == Frame::Kobold || k.frame == Frame::Beast;
        if (k.frame == Frame::Beast) {
            b.Add(sd.foot, Shape::Cylinder, {0, -0.03f, 0.01f}, {0.13f, 0.07f, 0.13f}, kBlack);  // hooves
        } else {
            b.Add(sd.foot, Shape::RoundedBox, {0, -0.025f, 0.045f}, {0.11f, 0.075f, 0.22f}, barefoot ? k.skin : k.shoes).roundness = 0.45f;
            // The sole is slightly larger than the shoe and ends at -0.057 - 0.007 = -0.064, just
            // under the shoe's -0.0625, so it shows as a dark edge.
            if (!barefoot) b.Add(sd.foot, Shape::Box, {0, -0.057f, 0.045f}, {0.113f, 0.014f, 0.225f}, Dark(k.shoes, 0.5f));
        }
    }
}

// Reads skin, bottom, accent and spikes, and none of the clothing fields. The joints stay at human
// height, so the large negative y offsets are what bring the body down to the ground.
void Slug(Parts& b, const Kind& k) {
    // A fat slug: the body lies along z on the ground (pelvis), the front rears up (torso) and the
    // eye stalks ride the head. Its rig's legs and arms carry nothing.
    const Color body = k.skin, belly = k.bottom;
    // Turned 90 degrees about x, so the size's y runs along the ground and its z becomes the
    // height. The body thus fills y -0.91 to -0.41, and the belly below it reaches -0.94.
    b.Add(kPelvis, Shape::Capsule, {0, -0.66f, -0.15f}, {0.62f, 1.25f, 0.5f}, body, {90, 0, 0});
    b.Add(kPelvis, Shape::Capsule, {0, -0.84f, -0.15f}, {0.66f, 1.28f, 0.2f}, belly, {90, 0, 0});
    // Spots alternate between x -0.1 for even i and 0.12 for odd, so they do not form a straight
    // line.
    for (int i = 0; i < 4; ++i)
        b.Add(kPelvis, Shape::Sphere, {(i % 2 ? 0.12f : -0.1f), -0.4f, -0.55f + i * 0.22f}, {0.12f, 0.08f, 0.12f}, k.accent);
    b.Add(kTorso, Shape::Capsule, {0, -0.32f, 0.2f}, {0.5f, 0.7f, 0.45f}, body, {30, 0, 0});
    // Lowered from the head joint to meet the reared front, so head movements still carry the face
    // and the stalks.
    b.Add(kHead, Shape::Sphere, {0, -0.32f, 0.3f}, {0.42f, 0.36f, 0.38f}, body);
    b.Add(kHead, Shape::RoundedBox, {0, -0.42f, 0.48f}, {0.22f, 0.06f, 0.03f}, C(90, 20, 40));  // mouth
    for (float s : {-1.f, 1.f}) {
        b.Add(kHead, Shape::Capsule, {s * 0.1f, -0.08f, 0.33f}, {0.05f, 0.3f, 0.05f}, body, {-20, 0, s * -20.f});
        b.Add(kHead, Shape::Sphere, {s * 0.15f, 0.06f, 0.38f}, {0.1f, 0.1f, 0.1f}, kWhite);
        b.Add(kHead, Shape::Sphere, {s * 0.155f, 0.06f, 0.43f}, {0.045f, 0.045f, 0.02f}, kBlack);
    }
    // A ridge of five spikes from z -0.7 to 0.18 along the back. Extras leaves slugs out of its
    // own spikes because those are placed for an upright torso.
    if (k.spikes)
        for (int i = 0; i < 5; ++i)
            b.Add(kPelvis, Shape::Cone, {0, -0.33f, -0.7f + i * 0.22f}, {0.12f, 0.22f, 0.12f}, k.accent, {-20, 0, 0});
}

// Adds what depends on the frame or on the spikes and boss flags and not on the dress. It runs for
// each frame, after the body, and one kind can collect several of these sets.
void Extras(Parts& b, const Kind& k) {
    if (k.frame == Frame::Beast) {
        // Cow patches and an udder-pink snout, a bell on the collar, a tail.
        b.Add(kTorso, Shape::Sphere, {0.07f, 0.27f, 0.09f}, {0.14f, 0.12f, 0.04f}, kBlack);
        b.Add(kTorso, Shape::Sphere, {-0.11f, 0.12f, -0.09f}, {0.12f, 0.14f, 0.04f}, kBlack);
        b.Add(kTorso, Shape::Cylinder, {0, 0.41f, 0}, {0.16f, 0.03f, 0.15f}, C(200, 40, 40));
        b.Add(kTorso, Shape::Cone, {0, 0.35f, 0.1f}, {0.07f, 0.08f, 0.07f}, C(240, 196, 60));
        b.Add(kPelvis, Shape::Capsule, {0, -0.1f, -0.17f}, {0.03f, 0.35f, 0.03f}, k.skin, {-30, 0, 0});
        // This patch is on the left thigh alone and moves with that leg, which keeps the markings
        // uneven.
        b.Add(kThighL, Shape::Sphere, {0, -0.12f, 0.06f}, {0.11f, 0.12f, 0.04f}, kBlack);
    }
    if (k.frame == Frame::Kobold) {
        b.Add(kPelvis, Shape::Capsule, {0, -0.15f, -0.18f}, {0.06f, 0.35f, 0.06f}, k.hairColor, {-40, 0, 0});
    }
    // Three spikes up the spine at y 0.15, 0.25 and 0.35, and one leaning out over each shoulder.
    if (k.spikes && k.frame != Frame::Slug) {
        for (int i = 0; i < 3; ++i)
            b.Add(kTorso, Shape::Cone, {0, 0.15f + i * 0.1f, -0.12f}, {0.08f, 0.16f, 0.08f}, kBone, {-70, 0, 0});
        for (float s : {-1.f, 1.f})
            b.Add(kTorso, Shape::Cone, {s * 0.22f, 0.42f, 0}, {0.08f, 0.18f, 0.08f}, kBone, {0, 0, s * -30.f});
    }
    // The slug is tested first, so a boss slug does not reach the cape and shoulder guards below,
    // which are placed for an upright figure.
    if (k.boss && k.frame == Frame::Slug) {
        // The slug queen wears a crown between her eye stalks.
        b.Add(kHead, Shape::Cylinder, {0, -0.13f, 0.28f}, {0.22f, 0.07f, 0.22f}, C(240, 196, 60)).emissive = 0.2f;
        // The same five-point ring as the Crown hat, with a radius of 0.09 and centred on z 0.28,
        // because the slug's head lies in front of its joint.
        for (int i = 0; i < 5; ++i) {
            const float a = glm::radians(i * 72.f);
            b.Add(kHead, Shape::Cone, {std::sin(a) * 0.09f, -0.06f, 0.28f + std::cos(a) * 0.09f}, {0.045f, 0.08f, 0.045f}, C(240, 196, 60));
        }
    } else if (k.boss) {
        // A cape down the back and shoulder guards: the silhouette that says "boss".
        b.Add(kTorso, Shape::Box, {0, 0.0f, -0.13f}, {0.44f, 0.85f, 0.02f}, k.accent, {8, 0, 0});
        // A second sheet, 0.01 further back, slightly larger and half as bright, so the cape is
        // darker seen from behind.
        b.Add(kTorso, Shape::Box, {0, 0.0f, -0.14f}, {0.445f, 0.855f, 0.01f}, Dark(k.accent, 0.5f), {8, 0, 0});
        for (float s : {-1.f, 1.f}) {
            // The guards take trim, while the studs are a fixed gold on each boss that wears them.
            b.Add(kTorso, Shape::Sphere, {s * 0.22f, 0.38f, 0}, {0.2f, 0.12f, 0.22f}, k.trim);
            b.Add(kTorso, Shape::Sphere, {s * 0.24f, 0.43f, 0}, {0.05f, 0.05f, 0.05f}, C(240, 196, 60)).emissive = 0.4f;
        }
    }
}

}  // namespace

// Makes a new model on each call and does no caching, so a caller that needs a kind often should
// keep the result. The steps must stay in this order: rig, body, extras, widening, props.
std::shared_ptr<const Model> BuildEnemy(const Kind& k) {
    auto m = std::make_shared<Model>();
    m->name = k.name;
    m->rigged = true;
    // Must be set before the bulk step, which moves some of this rig's joints.
    m->rig = HumanoidRig();
    // Holds a reference to the model, so the parts the builders add are the ones the bulk loop
    // later finds in m->parts.
    Parts b(*m);
    switch (k.frame) {
        case Frame::Slug:
            Slug(b, k);
            break;
        case Frame::Skeleton:
            Head(b, k);
            SkeletonBody(b, k);
            break;
        // Human, Robot, Beast, Kobold and Brute share these four builders, which test the frame
        // themselves where they differ.
        default:
            Head(b, k);
            Torso(b, k);
            Hips(b, k);
            Limbs(b, k);
            break;
    }
    // Comes before the widening, so cape, guards and spikes spread with the body and do not sink
    // into it.
    Extras(b, k);
    if (k.bulk != 1.f) {
        // Widens x and z and leaves y alone, so a bulky figure is broader and deeper but no
        // taller.
        const vec3 wide(k.bulk, 1.f, k.bulk);
        // The head keeps its size; the body and the shoulders widen.
        for (auto& p : m->parts)
            if (p.joint != kHead) {
                // Offsets scale along with sizes so the parts keep their places relative to each
                // other. With bulk 1.2 a shoulder ball at x 0.17 moves to 0.204 and grows from
                // 0.12 to 0.144 wide.
                p.offset *= wide;
                p.size *= wide;
            }
        // Moves the shoulder and hip joints out to meet the wider torso; without this the limbs
        // would sink into it. Only x changes, and multiplying keeps each side's sign.
        for (Joint j : {kUpperArmL, kUpperArmR, kThighL, kThighR}) m->rig.offset[j].x *= k.bulk;
    }
    // Props come after the widening, so a weapon keeps its own proportions even on a figure with a
    // bulk of 1.45.
    AddHeld(*m, kHandR, k.right, k);
    AddHeld(*m, kHandL, k.left, k);
    return m;
}

}  // namespace content::looks::enemy
