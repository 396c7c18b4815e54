// The four heroine skins: one schoolgirl body, four outfits and hair styles.
#include <map>
#include <string>

#include "content/looks/looks.h"

namespace content::looks {

using namespace engine;
using glm::vec3;

namespace {

// AddHead gives each value its own case after the shared cap, fringe and side locks are in place,
// so a style added here without a case would leave her with the shared hair alone.
enum class Hair { Ponytail, TwinTails, Bob, Long };
// Picks the details AddBody lays over the shared torso. AddLimbs also tests for Track, to add a
// stripe to the upper arms, so the value matters outside AddBody's switch too.
enum class Top { Sailor, Blazer, Summer, Track };

// Skins fills this by position: name, hair, top, then ten colours in the order declared here. The
// colours share one type, so reordering them still compiles but recolours the skins.
struct Outfit {
    std::string name;
    Hair hair;
    Top top;
    Color skin, hairColor, eyes, topColor, trim, accent, skirt, skirtLine, socks, shoes;
    // When false, AddLimbs builds the arms from skin-coloured capsules and puts a short wide
    // sleeve over the shoulder end.
    bool longSleeves = true;
    // When false, the sock shrinks to a band 0.1 tall near the ankle and the shin's skin shows
    // above it.
    bool kneeSocks = true;
};

Color C(int r, int g, int b) { return Color::Rgb255(r, g, b); }
// Scales red, green and blue and keeps alpha. Nothing is clamped; the callers here pass factors
// from 0.55 to 0.8.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Holds a reference, not the model itself, so the model must outlive the builder. Build keeps both
// in one scope.
class Builder {
public:
    explicit Builder(Model& m) : m_(m) {}
    // The returned reference points into the parts vector, so it is good only until the next Add,
    // which may move the storage. Callers use it at once, to set fields such as roundness or
    // emissive that have no argument here.
    Part& Add(Joint j, Shape s, vec3 offset, vec3 size, Color color, vec3 rotation = vec3(0.f)) {
        Part p;
        p.joint = j;
        p.shape = s;
        p.offset = offset;
        p.size = size;
        p.color = color;
        p.rotation = rotation;
        m_.parts.push_back(p);
        return m_.parts.back();
    }

private:
    Model& m_;
};

// Everything here hangs on kHead, so face and hair turn with the head as one piece; even the long
// tails have no joint of their own to swing on.
void AddHead(Builder& b, const Outfit& o) {
    b.Add(kHead, Shape::Cylinder, {0, 0.04f, 0}, {0.075f, 0.1f, 0.075f}, o.skin);
    // The face reaches z 0.145 (0.005 plus half of 0.28) while the hair cap added below stops at
    // 0.125, so the cap can be wider and taller than the head and still leave the face bare.
    b.Add(kHead, Shape::Sphere, {0, 0.165f, 0.005f}, {0.29f, 0.3f, 0.28f}, o.skin);
    // Big anime eyes with a glint, small mouth, blush.
    for (float s : {-1.f, 1.f}) {
        // The depth has to follow the curve of the face. At this x and y the face's surface lies
        // near z 0.131, and the eye spans 0.113 to 0.143, so it is rooted in the head and stands
        // out by about 0.012.
        b.Add(kHead, Shape::Sphere, {s * 0.062f, 0.15f, 0.128f}, {0.058f, 0.078f, 0.03f}, o.eyes);
        // Reaches z 0.147, just past the eye's 0.143; set further back, the eye would swallow it.
        b.Add(kHead, Shape::Sphere, {s * 0.055f, 0.168f, 0.141f}, {0.022f, 0.022f, 0.012f}, C(255, 255, 255)).emissive = 0.7f;
        b.Add(kHead, Shape::RoundedBox, {s * 0.065f, 0.205f, 0.128f}, {0.05f, 0.011f, 0.012f}, Darker(o.hairColor, 0.8f), {0, 0, s * -8.f});
        b.Add(kHead, Shape::Sphere, {s * 0.088f, 0.112f, 0.118f}, {0.045f, 0.022f, 0.012f}, C(255, 165, 165));
    }
    b.Add(kHead, Shape::RoundedBox, {0, 0.086f, 0.136f}, {0.034f, 0.012f, 0.01f}, C(196, 84, 92));

    // Hair: a cap set back from the face, a fringe and side locks, then the style.
    b.Add(kHead, Shape::Sphere, {0, 0.19f, -0.03f}, {0.318f, 0.305f, 0.31f}, o.hairColor);
    // The tilt of -18 tips the top edge back, so the fringe follows the slope of the forehead.
    b.Add(kHead, Shape::RoundedBox, {0, 0.268f, 0.098f}, {0.3f, 0.085f, 0.09f}, o.hairColor, {-18, 0, 0}).roundness = 0.5f;
    for (float s : {-1.f, 1.f})
        b.Add(kHead, Shape::RoundedBox, {s * 0.136f, 0.13f, 0.035f}, {0.05f, 0.21f, 0.08f}, o.hairColor).roundness = 0.5f;
    switch (o.hair) {
        case Hair::Ponytail:
            b.Add(kHead, Shape::Sphere, {0, 0.27f, -0.16f}, {0.075f, 0.075f, 0.075f}, o.accent);
            // Leaning 22 degrees brings the upper end to about y 0.285, z -0.145, right at the
            // hair tie, and swings the lower end back to about z -0.295, clear of the neck. Move
            // the tie and the tail together.
            b.Add(kHead, Shape::Capsule, {0, 0.1f, -0.22f}, {0.12f, 0.4f, 0.11f}, o.hairColor, {22, 0, 0});
            break;
        case Hair::TwinTails:
            for (float s : {-1.f, 1.f}) {
                b.Add(kHead, Shape::Sphere, {s * 0.15f, 0.26f, -0.06f}, {0.07f, 0.07f, 0.07f}, o.accent);
                // Multiplying the roll by s mirrors it, so both tails spread outwards: the upper
                // end sits near x 0.16, by the tie at 0.15, and the lower end near 0.25.
                b.Add(kHead, Shape::Capsule, {s * 0.205f, 0.04f, -0.08f}, {0.1f, 0.44f, 0.1f}, o.hairColor, {8, 0, s * 12.f});
            }
            break;
        case Hair::Bob:
            // A second, larger ball around the cap: 0.35 wide against 0.318, and down to y -0.01
            // instead of about 0.04. Its front ends at z 0.13, still behind the front of the face.
            b.Add(kHead, Shape::Sphere, {0, 0.14f, -0.035f}, {0.35f, 0.3f, 0.33f}, o.hairColor);
            b.Add(kHead, Shape::RoundedBox, {0, 0.33f, 0.02f}, {0.3f, 0.04f, 0.06f}, o.accent, {-10, 0, 0}).roundness = 0.5f;  // hairband
            break;
        case Hair::Long:
            // Hangs from y 0.22 to -0.3 in the head's frame, which takes it down behind the
            // shoulders.
            b.Add(kHead, Shape::RoundedBox, {0, -0.04f, -0.125f}, {0.32f, 0.52f, 0.08f}, o.hairColor).roundness = 0.45f;
            b.Add(kHead, Shape::Sphere, {0.1f, 0.29f, 0.07f}, {0.05f, 0.05f, 0.03f}, o.accent);  // hair clip
            break;
    }
}

// Torso details are placed against two front surfaces: the chest box ends at z 0.095 and the waist
// box at 0.08. A detail set deeper than the surface it lies on disappears inside the body, so
// changing either box means moving the details too.
void AddBody(Builder& b, const Outfit& o) {
    b.Add(kTorso, Shape::RoundedBox, {0, 0.08f, 0}, {0.24f, 0.18f, 0.16f}, o.topColor);
    // Spans y 0.13 to 0.37 and overlaps the waist box, which ends at 0.17, so no gap opens between
    // the two.
    b.Add(kTorso, Shape::RoundedBox, {0, 0.25f, 0}, {0.3f, 0.24f, 0.19f}, o.topColor).roundness = 0.4f;
    for (float s : {-1.f, 1.f}) b.Add(kTorso, Shape::Sphere, {s * 0.155f, 0.345f, 0}, {0.11f, 0.1f, 0.11f}, o.topColor);

    switch (o.top) {
        case Top::Sailor:
            // Square collar flap on the back, V on the chest, red scarf knot.
            b.Add(kTorso, Shape::Box, {0, 0.31f, -0.1f}, {0.29f, 0.17f, 0.015f}, o.trim);
            // The collar flap's outer face is at z -0.1075; this line reaches -0.111, so it shows
            // on top of the flap.
            b.Add(kTorso, Shape::Box, {0, 0.255f, -0.109f}, {0.25f, 0.012f, 0.004f}, C(250, 250, 250));
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Box, {s * 0.055f, 0.3f, 0.097f}, {0.06f, 0.15f, 0.012f}, o.trim, {0, 0, s * 28.f});
            b.Add(kTorso, Shape::Sphere, {0, 0.255f, 0.108f}, {0.065f, 0.05f, 0.04f}, o.accent);
            // The roll spreads the two scarf ends below the knot: each starts about 0.015 from the
            // middle and ends about 0.041 from it.
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::RoundedBox, {s * 0.028f, 0.185f, 0.104f}, {0.04f, 0.11f, 0.015f}, o.accent, {0, 0, s * 14.f});
            break;
        case Top::Blazer:
            // Open blazer over a white shirt and a striped tie, gold buttons, a crest.
            b.Add(kTorso, Shape::Box, {0, 0.27f, 0.096f}, {0.1f, 0.19f, 0.008f}, C(248, 248, 250));
            // Stacked in front of the shirt panel, which ends at z 0.1; the tie reaches 0.107.
            b.Add(kTorso, Shape::RoundedBox, {0, 0.23f, 0.102f}, {0.035f, 0.17f, 0.01f}, o.accent);
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Box, {s * 0.062f, 0.29f, 0.1f}, {0.05f, 0.16f, 0.01f}, Darker(o.topColor, 0.8f), {0, 0, s * 18.f});
            // The buttons sit at z 0.082, not near 0.1 like the rest, because at this height the
            // narrower waist box is the surface.
            b.Add(kTorso, Shape::Sphere, {0.03f, 0.12f, 0.082f}, {0.025f, 0.025f, 0.012f}, C(235, 190, 70));
            b.Add(kTorso, Shape::Sphere, {0.03f, 0.06f, 0.082f}, {0.025f, 0.025f, 0.012f}, C(235, 190, 70));
            // Negative x is her left side, as the figure faces +z with her right at +x.
            b.Add(kTorso, Shape::RoundedBox, {-0.085f, 0.24f, 0.097f}, {0.05f, 0.055f, 0.008f}, C(235, 190, 70));
            break;
        case Top::Summer:
            // White short-sleeved shirt with a big ribbon bow and a pleat line.
            for (float s : {-1.f, 1.f}) {
                b.Add(kTorso, Shape::Box, {s * 0.05f, 0.345f, 0.085f}, {0.08f, 0.04f, 0.02f}, C(255, 255, 255), {0, 0, s * -18.f});
                b.Add(kTorso, Shape::Sphere, {s * 0.045f, 0.31f, 0.105f}, {0.07f, 0.05f, 0.035f}, o.accent);
                b.Add(kTorso, Shape::RoundedBox, {s * 0.03f, 0.25f, 0.103f}, {0.035f, 0.09f, 0.012f}, o.accent, {0, 0, s * 20.f});
            }
            b.Add(kTorso, Shape::Sphere, {0, 0.31f, 0.112f}, {0.035f, 0.035f, 0.03f}, Darker(o.accent, 0.8f));
            b.Add(kTorso, Shape::Box, {0, 0.15f, 0.083f}, {0.012f, 0.2f, 0.006f}, o.trim);
            break;
        case Top::Track:
            // Track jacket: high collar, white zip line, white side stripes.
            b.Add(kTorso, Shape::Cylinder, {0, 0.385f, 0}, {0.16f, 0.06f, 0.15f}, o.topColor);
            b.Add(kTorso, Shape::Box, {0, 0.2f, 0.097f}, {0.014f, 0.36f, 0.008f}, o.trim);
            for (float s : {-1.f, 1.f})
                b.Add(kTorso, Shape::Box, {s * 0.151f, 0.2f, 0}, {0.006f, 0.3f, 0.04f}, o.trim);
            b.Add(kTorso, Shape::RoundedBox, {0.07f, 0.27f, 0.097f}, {0.05f, 0.02f, 0.006f}, o.accent);
            break;
    }

    // Hips and a pleated skirt flaring from the waist to mid-thigh.
    b.Add(kPelvis, Shape::Sphere, {0, 0.0f, 0}, {0.25f, 0.18f, 0.18f}, o.skirt);
    // The apex is at y 0.17 and the base at -0.27, so the skirt is widest at the hem. Near the
    // waist the cone is thin, about 0.11 wide at y 0.07, and the hip ball and waistband fill out
    // the body there.
    b.Add(kPelvis, Shape::Cone, {0, -0.05f, 0}, {0.5f, 0.44f, 0.4f}, o.skirt);
    b.Add(kPelvis, Shape::Cylinder, {0, -0.255f, 0}, {0.47f, 0.02f, 0.375f}, o.skirtLine);
    b.Add(kPelvis, Shape::Cylinder, {0, 0.07f, 0}, {0.245f, 0.035f, 0.17f}, Darker(o.skirt, 0.75f));  // waistband
}

// Parts are given in each joint's own frame, hanging down along -y, so one set of numbers serves
// both sides; only offsets away from the limb's middle need their sign flipped by side.
void AddLimbs(Builder& b, const Outfit& o) {
    const Color sleeve = o.topColor;
    for (int side = 0; side < 2; ++side) {
        const Joint upper = side ? kUpperArmR : kUpperArmL;
        const Joint lower = side ? kLowerArmR : kLowerArmL;
        const Joint hand = side ? kHandR : kHandL;
        const Joint thigh = side ? kThighR : kThighL;
        const Joint shin = side ? kShinR : kShinL;
        const Joint foot = side ? kFootR : kFootL;
        if (o.longSleeves) {
            b.Add(upper, Shape::Capsule, {0, -0.12f, 0}, {0.09f, 0.28f, 0.09f}, sleeve);
            b.Add(lower, Shape::Capsule, {0, -0.1f, 0}, {0.078f, 0.24f, 0.078f}, sleeve);
            b.Add(lower, Shape::Cylinder, {0, -0.2f, 0}, {0.086f, 0.04f, 0.086f}, o.trim);
            if (o.top == Top::Track)
                b.Add(upper, Shape::Box, {side ? 0.045f : -0.045f, -0.12f, 0}, {0.006f, 0.24f, 0.03f}, o.trim);
        } else {
            b.Add(upper, Shape::Capsule, {0, -0.12f, 0}, {0.078f, 0.27f, 0.078f}, o.skin);
            // Wider than the arm, 0.11 against 0.078, so it reads as a loose sleeve; the trim ring
            // below is 0.002 wider again to stay visible.
            b.Add(upper, Shape::Cylinder, {0, -0.05f, 0}, {0.11f, 0.12f, 0.11f}, sleeve);
            b.Add(upper, Shape::Cylinder, {0, -0.105f, 0}, {0.112f, 0.015f, 0.112f}, o.trim);
            b.Add(lower, Shape::Capsule, {0, -0.11f, 0}, {0.068f, 0.25f, 0.068f}, o.skin);
        }
        b.Add(hand, Shape::Sphere, {0, -0.045f, 0.005f}, {0.082f, 0.095f, 0.075f}, o.skin);

        b.Add(thigh, Shape::Capsule, {0, -0.2f, 0}, {0.125f, 0.44f, 0.125f}, o.skin);
        // The skirt's share of each thigh: it follows a raised leg instead of the leg poking through.
        b.Add(thigh, Shape::Capsule, {side ? 0.01f : -0.01f, -0.09f, 0}, {0.15f, 0.22f, 0.15f}, o.skirt);
        b.Add(shin, Shape::Capsule, {0, -0.2f, 0}, {0.1f, 0.42f, 0.1f}, o.skin);
        // Both socks are slightly thicker than the 0.1 shin, 0.108 and 0.106, because the skin
        // capsule stays underneath.
        if (o.kneeSocks) {
            b.Add(shin, Shape::Capsule, {0, -0.25f, 0}, {0.108f, 0.32f, 0.108f}, o.socks);
        } else {
            b.Add(shin, Shape::Cylinder, {0, -0.35f, 0}, {0.106f, 0.1f, 0.106f}, o.socks);
        }
        b.Add(foot, Shape::RoundedBox, {0, -0.025f, 0.045f}, {0.105f, 0.075f, 0.215f}, o.shoes).roundness = 0.45f;
        // The sole goes down to y -0.064, just below the shoe's -0.0625, and is a little wider and
        // longer, so a dark edge shows all round.
        b.Add(foot, Shape::Box, {0, -0.057f, 0.045f}, {0.108f, 0.014f, 0.22f}, Darker(o.shoes, 0.55f));
    }
}

// The three Add functions only append parts, and the joints they name refer to the rig set here.
// The result is returned as const because one model is shared by everyone who asks for that skin.
std::shared_ptr<const Model> Build(const Outfit& o) {
    auto m = std::make_shared<Model>();
    m->name = o.name;
    m->rigged = true;
    m->rig = HumanoidRig();
    Builder b(*m);
    AddHead(b, o);
    AddBody(b, o);
    AddLimbs(b, o);
    return m;
}

// Built on the first call and kept for the life of the program. The transparent std::less<> lets
// HeroineModel search with a string_view without making a std::string.
const std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Skins() {
    static const auto skins = [] {
        std::map<std::string, std::shared_ptr<const Model>, std::less<>> s;
        // Navy-and-white sailor uniform, red scarf, dark ponytail.
        Outfit sailor{"heroine 1", Hair::Ponytail, Top::Sailor,
                      C(255, 226, 208), C(46, 32, 34), C(70, 40, 50), C(246, 246, 250), C(30, 42, 96),
                      C(214, 32, 44), C(32, 44, 98), C(236, 236, 245), C(30, 34, 60), C(92, 52, 32)};
        // Burgundy blazer, striped tie, grey-blue skirt with a hem line, chestnut twin tails.
        Outfit blazer{"heroine 2", Hair::TwinTails, Top::Blazer,
                      C(250, 218, 196), C(160, 86, 52), C(80, 50, 30), C(124, 30, 48), C(240, 240, 240),
                      C(40, 90, 60), C(74, 88, 124), C(180, 40, 50), C(24, 24, 30), C(30, 26, 26)};
        // Summer white shirt, blue ribbon, sky-blue skirt, black bob with a white band.
        Outfit summer{"heroine 3", Hair::Bob, Top::Summer,
                      C(255, 232, 216), C(28, 28, 48), C(40, 60, 120), C(252, 252, 255), C(200, 210, 230),
                      C(40, 96, 210), C(112, 156, 214), C(250, 250, 255), C(250, 250, 250), C(60, 44, 36)};
        summer.longSleeves = false;
        summer.kneeSocks = false;
        // Red track jacket with white stripes, navy skirt, golden long hair, sneakers.
        Outfit track{"heroine 4", Hair::Long, Top::Track,
                     C(238, 198, 164), C(236, 190, 86), C(40, 110, 70), C(218, 48, 44), C(250, 250, 250),
                     C(30, 40, 90), C(34, 40, 74), C(250, 250, 250), C(245, 245, 245), C(230, 60, 50)};
        // The outfit's name becomes both the model's name and the key, so renaming an outfit
        // changes what HeroineModel finds.
        for (const Outfit* o : {&sailor, &blazer, &summer, &track}) s[o->name] = Build(*o);
        return s;
    }();
    return skins;
}

}  // namespace

std::shared_ptr<const Model> HeroineModel(std::string_view skinName) {
    const auto& skins = Skins();
    if (auto it = skins.find(skinName); it != skins.end()) return it->second;
    // Dereferenced without a check, so an outfit called "heroine 1" must stay in Skins.
    return skins.find("heroine 1")->second;
}

}  // namespace content::looks
