// Portraits: a bust on a coloured card, built from a short description per kind.
#include "content/looks/portraits.h"

#include "content/looks/sprite_canvas.h"

namespace content::looks {

using namespace kit;
using engine::Color;
using glm::vec2;

namespace {

// Person draws these in two steps: Long and Twin put a mass of hair behind the head first, and
// then each style but None adds its front part over the face.
enum class Hair { None, Short, Spiky, Long, Twin, Bob };
// Drawn by Headgear over the finished head, so a piece has to cover or leave free the right parts
// of the face by its shape alone.
enum class Gear { None, Cap, Helmet, Hood, WizardHat, Horns, Visor, Bandana, Kabuto, Mask, Bow };
// Selects the drawing in Special. Person and Zombie use the full set of face options; the other
// kinds have fixed features and take just their colours from the description.
enum class Kind { Person, Skeleton, Slug, Cow, Robot, Brute, Kobold, Zombie };

// The tables in Portraits fill this by position, and fields left off the end keep the defaults
// given here. New fields are best added last, or the existing rows shift. The path is a plain
// pointer, so it must point at text that outlives the description, as the string literals there
// do.
struct Face {
    const char* path;
    Kind kind = Kind::Person;
    Color card, clothes, skin, hair;
    Hair hairStyle = Hair::Short;
    Gear gear = Gear::None;
    // Robots use this too, for the eye bar and the antenna light, although their gear is None.
    Color gearColor{};
    // Lowers the inner ends of the brows and replaces the open mouth with a flat line. It shows on
    // Person and Zombie, the kinds drawn through Person.
    bool angry = true;
    bool beard = false;
    bool glasses = false;
    bool boss = false;  // a stage boss: gold frame, a red glow behind the head, a crown badge
};

Color C(int r, int g, int b, int a = 255) { return Color::Rgb255(r, g, b, a); }
// A factor above 1 brightens instead, as for the slug's spots (1.2) and the kobold's muzzle
// (1.15). Alpha is kept and nothing is clamped here.
Color Dim(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kInk = C(30, 24, 30), kWhite = C(255, 255, 255);

// Coordinates are fractions of the card with y growing downwards, and later shapes cover earlier
// ones: white, iris, glint, brows, then glasses on top.
void Eyes(Canvas& c, const Face& f, Color iris) {
    for (float s : {-1.f, 1.f}) {
        c.Ellipse({0.5f + s * 0.1f, 0.5f}, {0.045f, 0.055f}, kWhite);
        c.Ellipse({0.5f + s * 0.1f, 0.51f}, {0.03f, 0.042f}, iris);
        c.Circle({0.5f + s * 0.1f - 0.01f, 0.495f}, 0.01f, kWhite);
        // Brows slant in when angry.
        const float tilt = f.angry ? 0.025f : -0.01f;
        // The first point is the end near the nose. Angry puts it at y 0.455 and the outer end at
        // 0.405, a frown; calm gives 0.42 and 0.44. The colour comes from the hair, so a bald face
        // still needs a hair colour.
        c.Line({0.5f + s * 0.05f, 0.43f + tilt}, {0.5f + s * 0.15f, 0.43f - tilt}, 0.022f, Dim(f.hair, 0.7f));
    }
    if (f.glasses) {
        for (float s : {-1.f, 1.f}) c.Ring({0.5f + s * 0.1f, 0.5f}, 0.06f, 0.012f, kInk);
        // The lenses are centred at x 0.4 and 0.6 with radius 0.06, so this bridge runs exactly
        // from one inner edge to the other.
        c.Line({0.46f, 0.5f}, {0.54f, 0.5f}, 0.01f, kInk);
    }
}

void Mouth(Canvas& c, const Face& f) {
    if (f.angry) c.Line({0.45f, 0.62f}, {0.55f, 0.615f}, 0.018f, C(150, 60, 60));
    else c.Ellipse({0.5f, 0.615f}, {0.04f, 0.02f}, C(200, 90, 100));
}

// Paints from back to front: shoulders, neck, hair behind the head, ears, face, features, beard,
// front hair. Moving a step changes what hides what.
void Person(Canvas& c, const Face& f) {
    // The lower edge is at 1.2, beyond the card, so the rounded bottom corners are cut off and the
    // shoulders run out of the picture.
    c.RoundRect({0.14f, 0.78f}, {0.86f, 1.2f}, 0.16f, f.clothes);  // shoulders
    c.RoundRect({0.44f, 0.64f}, {0.56f, 0.82f}, 0.03f, Dim(f.skin, 0.9f));
    // Has to come before the ears and face, so that the hair shows only around them.
    if (f.hairStyle == Hair::Long || f.hairStyle == Hair::Twin) c.RoundRect({0.24f, 0.3f}, {0.76f, 0.86f}, 0.14f, f.hair);
    for (float s : {-1.f, 1.f}) c.Circle({0.5f + s * 0.215f, 0.52f}, 0.05f, f.skin);  // ears
    c.Ellipse({0.5f, 0.5f}, {0.22f, 0.24f}, f.skin);
    Eyes(c, f, C(60, 40, 40));
    Mouth(c, f);
    c.Ellipse({0.5f, 0.56f}, {0.015f, 0.01f}, Dim(f.skin, 0.8f));
    // The beard covers y 0.56 to 0.78 and with it the mouth near 0.62, so the mouth is painted a
    // second time. The comma keeps both calls under the if.
    if (f.beard) c.Polygon({{0.3f, 0.56f}, {0.7f, 0.56f}, {0.62f, 0.74f}, {0.5f, 0.78f}, {0.38f, 0.74f}}, f.hair), Mouth(c, f);
    switch (f.hairStyle) {
        case Hair::None: break;
        case Hair::Short: c.Ellipse({0.5f, 0.33f}, {0.24f, 0.13f}, f.hair); break;
        case Hair::Spiky:
            c.Ellipse({0.5f, 0.34f}, {0.23f, 0.11f}, f.hair);
            // Spikes 0.12 wide at the base stand 0.09 apart, so they overlap without gaps; each
            // tip leans 0.02 to the right of its middle.
            for (int i = 0; i < 5; ++i) {
                const float x = 0.32f + 0.09f * i;
                c.Polygon({{x - 0.06f, 0.34f}, {x + 0.02f, 0.12f}, {x + 0.06f, 0.34f}}, f.hair);
            }
            break;
        case Hair::Long:
        case Hair::Bob:
            c.Ellipse({0.5f, 0.34f}, {0.25f, 0.14f}, f.hair);
            // The zigzag lower edge makes the strands of the fringe.
            c.Polygon({{0.27f, 0.32f}, {0.4f, 0.38f}, {0.5f, 0.33f}, {0.62f, 0.4f}, {0.73f, 0.32f}}, f.hair);
            // Bob has no hair behind the head; these side locks, from y 0.34 to 0.66, are painted
            // over the edges of the face instead.
            if (f.hairStyle == Hair::Bob)
                for (float s : {-1.f, 1.f}) c.RoundRect({0.5f + s * 0.21f - 0.06f, 0.34f}, {0.5f + s * 0.21f + 0.06f, 0.66f}, 0.05f, f.hair);
            break;
        case Hair::Twin:
            c.Ellipse({0.5f, 0.34f}, {0.25f, 0.14f}, f.hair);
            // The bunches stand at x 0.2 and 0.8, outside the ears, with the hair painted earlier
            // behind the head joining them.
            for (float s : {-1.f, 1.f}) c.Ellipse({0.5f + s * 0.3f, 0.55f}, {0.07f, 0.2f}, f.hair);
            break;
    }
}

// The entry point for all kinds, ordinary people included: Paint calls this and never Person
// directly. Each case paints a whole figure, shoulders or body first where it has them.
void Special(Canvas& c, const Face& f) {
    switch (f.kind) {
        case Kind::Skeleton:
            c.RoundRect({0.2f, 0.78f}, {0.8f, 1.2f}, 0.12f, f.clothes);
            c.Ellipse({0.5f, 0.46f}, {0.22f, 0.22f}, f.skin);
            c.RoundRect({0.38f, 0.56f}, {0.62f, 0.7f}, 0.04f, f.skin);
            for (float s : {-1.f, 1.f}) c.Ellipse({0.5f + s * 0.09f, 0.48f}, {0.06f, 0.07f}, kInk);
            c.Polygon({{0.48f, 0.58f}, {0.52f, 0.58f}, {0.5f, 0.54f}}, kInk);
            // Five dark lines from x 0.41 to 0.59 split the jaw plate, which spans 0.38 to 0.62,
            // into teeth.
            for (int i = 0; i < 5; ++i) c.Line({0.41f + 0.045f * i, 0.62f}, {0.41f + 0.045f * i, 0.69f}, 0.01f, kInk);
            break;
        case Kind::Slug:
            c.Ellipse({0.5f, 0.7f}, {0.36f, 0.26f}, f.skin);
            for (float s : {-1.f, 1.f}) {
                // The stalks start inside the body's outline and end where the eyeballs are
                // painted next, which hides their tips.
                c.Line({0.5f + s * 0.1f, 0.5f}, {0.5f + s * 0.16f, 0.26f}, 0.04f, f.skin);
                c.Circle({0.5f + s * 0.16f, 0.25f}, 0.05f, kWhite);
                c.Circle({0.5f + s * 0.16f, 0.26f}, 0.025f, kInk);
            }
            c.Ellipse({0.5f, 0.72f}, {0.12f, 0.05f}, Dim(f.skin, 0.5f));
            // i % 2 lifts every second spot by 0.04, so the four don't form a straight row.
            for (int i = 0; i < 4; ++i) c.Circle({0.3f + 0.13f * i, 0.84f - 0.04f * (i % 2)}, 0.03f, Dim(f.skin, 1.2f));
            break;
        case Kind::Cow:
            // The horns come before the head, so the head's ellipse hides their inner ends.
            for (float s : {-1.f, 1.f}) c.Polygon({{0.5f + s * 0.15f, 0.3f}, {0.5f + s * 0.35f, 0.12f}, {0.5f + s * 0.22f, 0.34f}}, C(240, 230, 200));
            c.Ellipse({0.5f, 0.5f}, {0.24f, 0.26f}, f.skin);
            c.Ellipse({0.4f, 0.38f}, {0.1f, 0.07f}, kWhite);
            c.Ellipse({0.5f, 0.66f}, {0.16f, 0.1f}, C(240, 170, 170));
            // The comma puts both circles in the loop body: a nostril and an eye on each side.
            for (float s : {-1.f, 1.f}) c.Circle({0.5f + s * 0.06f, 0.66f}, 0.02f, kInk), c.Circle({0.5f + s * 0.11f, 0.47f}, 0.03f, kInk);
            c.Ring({0.5f, 0.76f}, 0.04f, 0.015f, C(230, 200, 60));
            break;
        case Kind::Robot:
            c.RoundRect({0.16f, 0.78f}, {0.84f, 1.2f}, 0.08f, f.clothes);
            c.RoundRect({0.28f, 0.26f}, {0.72f, 0.72f}, 0.06f, f.skin);
            c.RoundRect({0.32f, 0.42f}, {0.68f, 0.54f}, 0.05f, kInk);
            // Lies inside the dark slot painted just before, leaving a border of at least 0.02
            // around the light.
            c.RoundRect({0.34f, 0.45f}, {0.66f, 0.51f}, 0.03f, f.gearColor);
            for (int i = 0; i < 4; ++i) c.Line({0.4f + 0.065f * i, 0.62f}, {0.4f + 0.065f * i, 0.67f}, 0.015f, kInk);
            c.Line({0.5f, 0.26f}, {0.5f, 0.14f}, 0.02f, Dim(f.skin, 0.7f));
            c.Circle({0.5f, 0.13f}, 0.03f, f.gearColor);
            break;
        case Kind::Brute:
            c.RoundRect({0.06f, 0.74f}, {0.94f, 1.2f}, 0.2f, f.clothes);
            c.RoundRect({0.24f, 0.24f}, {0.76f, 0.76f}, 0.2f, f.skin);
            c.Line({0.32f, 0.42f}, {0.68f, 0.42f}, 0.05f, Dim(f.skin, 0.7f));
            for (float s : {-1.f, 1.f}) {
                c.Circle({0.5f + s * 0.1f, 0.49f}, 0.035f, C(255, 220, 60));
                // Tusks: the base is at y 0.66 and the point at 0.54, so they rise from the mouth.
                // The mouth line that follows covers their lower edge.
                c.Polygon({{0.5f + s * 0.12f, 0.66f}, {0.5f + s * 0.16f, 0.54f}, {0.5f + s * 0.08f, 0.66f}}, C(250, 246, 230));
            }
            c.Line({0.4f, 0.67f}, {0.6f, 0.67f}, 0.03f, kInk);
            break;
        case Kind::Kobold:
            c.RoundRect({0.16f, 0.78f}, {0.84f, 1.2f}, 0.14f, f.clothes);
            // Painted before the head so that the ears seem to grow from behind it.
            for (float s : {-1.f, 1.f}) c.Polygon({{0.5f + s * 0.08f, 0.32f}, {0.5f + s * 0.3f, 0.12f}, {0.5f + s * 0.24f, 0.42f}}, f.skin);
            c.Ellipse({0.5f, 0.48f}, {0.2f, 0.2f}, f.skin);
            c.Ellipse({0.5f, 0.62f}, {0.12f, 0.1f}, Dim(f.skin, 1.15f));
            c.Ellipse({0.5f, 0.57f}, {0.04f, 0.03f}, kInk);
            for (float s : {-1.f, 1.f}) c.Circle({0.5f + s * 0.09f, 0.45f}, 0.03f, C(250, 200, 40)), c.Circle({0.5f + s * 0.09f, 0.45f}, 0.012f, kInk);
            break;
        case Kind::Zombie:
            // Starts from a complete person, with the description's hair, mood and other options,
            // and adds the wounds last so that they lie on top of the skin and hair.
            Person(c, f);
            c.Line({0.36f, 0.36f}, {0.44f, 0.44f}, 0.012f, kInk);
            for (int i = 0; i < 3; ++i) c.Line({0.37f + 0.03f * i, 0.42f - 0.03f * i}, {0.41f + 0.03f * i, 0.44f - 0.03f * i}, 0.008f, kInk);
            c.Ellipse({0.6f, 0.58f}, {0.05f, 0.03f}, C(120, 140, 80));
            break;
        case Kind::Person: Person(c, f); break;
    }
}

// Runs after Special for each kind. The positions suit a head centred near x 0.5, y 0.5; there is
// no adjustment for kinds with another head shape.
void Headgear(Canvas& c, const Face& f) {
    const Color g = f.gearColor;
    switch (f.gear) {
        case Gear::None: break;
        case Gear::Cap:
            c.Ellipse({0.5f, 0.31f}, {0.24f, 0.12f}, g);
            // The peak runs from x 0.3 to 0.78, further to the right than to the left, so the cap
            // seems turned slightly sideways.
            c.RoundRect({0.3f, 0.32f}, {0.78f, 0.37f}, 0.02f, Dim(g, 0.7f));
            break;
        case Gear::Helmet:
            c.Ellipse({0.5f, 0.32f}, {0.27f, 0.15f}, g);
            c.RoundRect({0.22f, 0.34f}, {0.78f, 0.39f}, 0.02f, Dim(g, 0.75f));
            break;
        case Gear::Hood:
            // One outline that goes up the outside and back down the inside, leaving the middle
            // from x 0.3 to 0.7 below y 0.36 open for the face. The order of the points matters:
            // shuffled, they would no longer leave that opening.
            c.Polygon({{0.22f, 0.74f}, {0.24f, 0.3f}, {0.5f, 0.16f}, {0.76f, 0.3f}, {0.78f, 0.74f}, {0.7f, 0.74f}, {0.7f, 0.36f}, {0.3f, 0.36f}, {0.3f, 0.74f}}, g);
            break;
        case Gear::WizardHat:
            c.Polygon({{0.24f, 0.34f}, {0.5f, 0.02f}, {0.76f, 0.34f}}, g);
            // The brim comes after the cone, so it covers the cone's straight lower edge.
            c.Ellipse({0.5f, 0.34f}, {0.32f, 0.05f}, Dim(g, 0.8f));
            c.Circle({0.52f, 0.22f}, 0.03f, C(255, 230, 100));
            break;
        case Gear::Horns:
            for (float s : {-1.f, 1.f}) c.Polygon({{0.5f + s * 0.14f, 0.3f}, {0.5f + s * 0.32f, 0.08f}, {0.5f + s * 0.22f, 0.34f}}, g);
            break;
        case Gear::Visor:
            c.RoundRect({0.28f, 0.44f}, {0.72f, 0.54f}, 0.04f, g);
            break;
        case Gear::Bandana:
            c.RoundRect({0.27f, 0.34f}, {0.73f, 0.41f}, 0.03f, g);
            // The loose end of the knot, starting just inside the band's right edge so the two
            // join.
            c.Polygon({{0.72f, 0.37f}, {0.86f, 0.3f}, {0.84f, 0.46f}}, g);
            break;
        case Gear::Kabuto:
            c.Ellipse({0.5f, 0.33f}, {0.28f, 0.14f}, g);
            c.Polygon({{0.14f, 0.42f}, {0.26f, 0.34f}, {0.3f, 0.5f}}, g);
            c.Polygon({{0.86f, 0.42f}, {0.74f, 0.34f}, {0.7f, 0.5f}}, g);
            // The gold crest is painted after the bowl so that its feet show on the front of the
            // helmet.
            c.Polygon({{0.5f, 0.28f}, {0.3f, 0.06f}, {0.46f, 0.24f}}, C(230, 190, 70));
            c.Polygon({{0.5f, 0.28f}, {0.7f, 0.06f}, {0.54f, 0.24f}}, C(230, 190, 70));
            break;
        case Gear::Mask:
            // Covers nearly the whole face, eyes and mouth included, so the mask gets its own eyes
            // and teeth in the next lines.
            c.Ellipse({0.5f, 0.52f}, {0.2f, 0.22f}, g);
            for (float s : {-1.f, 1.f}) c.Ellipse({0.5f + s * 0.08f, 0.48f}, {0.04f, 0.025f}, C(255, 240, 120));
            c.RoundRect({0.42f, 0.6f}, {0.58f, 0.64f}, 0.01f, C(250, 250, 240));
            // The feathers fan out: their feet are 0.1 apart and their tips 0.11, so the first
            // leans from x 0.3 to 0.28 and the last from 0.7 to 0.72.
            for (int i = 0; i < 5; ++i) c.Line({0.3f + 0.1f * i, 0.24f}, {0.28f + 0.11f * i, 0.06f}, 0.03f, i % 2 ? C(240, 60, 50) : C(60, 170, 80));
            break;
        case Gear::Bow:
            for (float s : {-1.f, 1.f}) c.Polygon({{0.66f, 0.27f}, {0.66f + s * 0.0f + 0.12f, 0.2f + (s > 0 ? 0 : 0.14f)}, {0.66f + 0.12f, 0.27f}}, g);
            c.Circle({0.7f, 0.27f}, 0.03f, Dim(g, 0.8f));
            break;
    }
}

// A fixed mark in the upper left corner, the same for each boss. The red disc is 0.02 smaller in
// radius than the dark one, which leaves a rim.
void CrownBadge(Canvas& c) {
    const Color gold = C(250, 200, 60), dark = C(150, 100, 20);
    c.Circle({0.17f, 0.17f}, 0.12f, dark);
    c.Circle({0.17f, 0.17f}, 0.1f, C(120, 20, 30));
    c.Polygon({{0.09f, 0.22f}, {0.09f, 0.12f}, {0.13f, 0.17f}, {0.17f, 0.1f}, {0.21f, 0.17f}, {0.25f, 0.12f}, {0.25f, 0.22f}}, gold);
}

// Paints one finished card: frame, background, light, figure, headgear, badge. Nothing is
// remembered between calls, so each call makes a new 96 by 96 picture.
std::shared_ptr<const engine::Sprite> Paint(const Face& f) {
    Canvas c(96, 96);
    c.RoundRect({0, 0}, {1, 1}, 0.12f, f.boss ? C(236, 184, 60) : Dim(f.card, 0.6f));
    // The inner card is inset by 0.04, a little under 4 pixels of 96; what stays visible of the
    // shape below it is the frame.
    c.RoundRect({0.04f, 0.04f}, {0.96f, 0.96f}, 0.1f, f.card);
    if (f.boss) {
        // The card darkens downwards and glows red behind the head: this one is trouble.
        c.RoundRect({0.04f, 0.6f}, {0.96f, 0.96f}, 0.1f, Dim(f.card, 0.55f));
        // An alpha of 90 out of 255 lets about two thirds of the card show through. It must come
        // before the figure to stay behind the head.
        c.Circle({0.5f, 0.48f}, 0.4f, C(230, 40, 40, 90));
    }
    // A faint white sheen, about 16 percent, over the upper part of the card; painted before the
    // figure, it leaves the face untouched.
    c.Ellipse({0.5f, 0.2f}, {0.45f, 0.2f}, C(255, 255, 255, 40));
    Special(c, f);
    Headgear(c, f);
    // Last, so that no hat or horn can cover it.
    if (f.boss) CrownBadge(c);
    return c.Done(f.path);
}

}  // namespace

// Pairs each sprite path with a function that paints it. The list is made once, on the first call,
// but a picture is painted only when its function is called, and anew each time, so a caller who
// wants to reuse one has to keep it.
const std::vector<std::pair<std::string, std::function<std::shared_ptr<const engine::Sprite>()>>>& Portraits() {
    static const auto portraits = [] {
        const Color fair = C(255, 222, 200), tan = C(226, 176, 136), brown = C(170, 116, 80), pale = C(232, 224, 214);
        const Color black = C(40, 32, 34), brownHair = C(110, 70, 40), blond = C(236, 196, 100), grey = C(150, 150, 156);
        using H = Hair;
        using G = Gear;
        using K = Kind;
        // An empty {} stands for a colour that is not used or only holds the place so that later
        // fields can be set: BikiniBoy has no gear but still needs a gear colour before his false
        // for angry.
        const Face faces[] = {
            {"Images/Portrait/BarbarianBow", K::Person, C(150, 110, 70), C(120, 80, 50), tan, C(170, 70, 40), H::Long, G::Horns, C(236, 226, 200), true, true},
            {"Images/Portrait/BikiniBoy", K::Person, C(90, 190, 230), C(250, 140, 40), tan, brownHair, H::Spiky, G::None, {}, false},
            {"Images/Portrait/BikiniGirl", K::Person, C(250, 170, 190), C(240, 80, 120), tan, blond, H::Long, G::Bow, C(250, 90, 130), false},
            {"Images/Portrait/Captain", K::Person, C(70, 110, 170), C(30, 40, 80), fair, grey, H::Short, G::Cap, C(250, 250, 250), true, true},
            {"Images/Portrait/Cow", K::Cow, C(120, 180, 90), {}, C(120, 80, 50), {}},
            {"Images/Portrait/ElfBow", K::Person, C(110, 170, 110), C(50, 110, 60), fair, C(230, 220, 150), H::Long, G::None, {}, true},
            {"Images/Portrait/Killer", K::Person, C(60, 60, 70), C(30, 30, 34), pale, black, H::Short, G::Hood, C(40, 40, 46)},
            {"Images/Portrait/Killer_2", K::Person, C(140, 40, 50), C(50, 30, 30), fair, C(200, 40, 40), H::Spiky, G::Bandana, C(30, 30, 30)},
            {"Images/Portrait/KnifeMan", K::Person, C(100, 90, 110), C(70, 60, 80), tan, black, H::Short, G::Bandana, C(200, 50, 50), true, false},
            {"Images/Portrait/Kobold", K::Kobold, C(130, 100, 70), C(90, 70, 50), C(150, 110, 70), {}},
            {"Images/Portrait/Mage", K::Person, C(90, 70, 160), C(70, 40, 130), fair, C(220, 220, 240), H::Long, G::WizardHat, C(80, 50, 150), true, true},
            {"Images/Portrait/MonsterJuggernaut", K::Brute, C(90, 70, 60), C(90, 80, 70), C(110, 150, 90), {}},
            {"Images/Portrait/MonsterSlug", K::Slug, C(60, 90, 70), {}, C(130, 200, 90), {}},
            {"Images/Portrait/RobotBrax", K::Robot, C(70, 80, 100), C(60, 66, 80), C(170, 176, 190), {}, H::None, G::None, C(255, 60, 50)},
            {"Images/Portrait/RobotGun", K::Robot, C(90, 100, 80), C(70, 80, 60), C(140, 150, 120), {}, H::None, G::None, C(255, 200, 40)},
            {"Images/Portrait/RobotSoldier", K::Robot, C(60, 90, 120), C(40, 60, 90), C(150, 170, 200), {}, H::None, G::None, C(80, 220, 255)},
            {"Images/Portrait/RushMan", K::Person, C(230, 130, 50), C(200, 60, 40), tan, black, H::Spiky, G::Bandana, C(250, 250, 250)},
            {"Images/Portrait/Samurai", K::Person, C(150, 40, 40), C(60, 30, 30), fair, black, H::Short, G::Kabuto, C(40, 40, 50), true, true},
            {"Images/Portrait/SchoolBoy_1", K::Person, C(110, 140, 200), C(30, 40, 70), fair, black, H::Short, G::None, {}},
            {"Images/Portrait/SchoolBoy_2", K::Person, C(120, 180, 140), C(30, 40, 70), fair, brownHair, H::Spiky, G::None, {}},
            {"Images/Portrait/SchoolBoy_3", K::Person, C(200, 160, 90), C(30, 40, 70), fair, blond, H::Spiky, G::Cap, C(40, 90, 200)},
            {"Images/Portrait/SchoolGirl_1", K::Person, C(250, 200, 210), C(30, 42, 96), fair, black, H::Long, G::None, {}, false},
            {"Images/Portrait/SchoolGirl_2", K::Person, C(190, 170, 240), C(124, 30, 48), fair, C(150, 80, 50), H::Twin, G::None, {}, true},
            {"Images/Portrait/SchoolGirl_3", K::Person, C(170, 220, 240), C(240, 240, 250), fair, C(60, 40, 90), H::Bob, G::None, {}, true, false, true},
            {"Images/Portrait/SchoolGirl_4", K::Person, C(250, 160, 120), C(220, 50, 50), tan, C(240, 120, 180), H::Twin, G::Bow, C(40, 40, 40), true},
            {"Images/Portrait/Skeleton", K::Skeleton, C(80, 80, 100), C(60, 60, 70), C(240, 236, 220), {}},
            {"Images/Portrait/SkeletonBlade", K::Skeleton, C(120, 40, 40), C(80, 40, 40), C(230, 224, 200), {}},
            {"Images/Portrait/Soldier", K::Person, C(110, 120, 80), C(80, 90, 60), tan, black, H::Short, G::Helmet, C(90, 104, 66)},
            {"Images/Portrait/TeacherMan", K::Person, C(200, 190, 160), C(80, 80, 90), fair, grey, H::Short, G::None, {}, true, false, true},
            {"Images/Portrait/Warrior", K::Person, C(160, 120, 60), C(110, 110, 120), tan, brownHair, H::Long, G::Helmet, C(170, 170, 180), true, true},
            {"Images/Portrait/WitchDoctor", K::Person, C(90, 60, 40), C(120, 60, 30), brown, black, H::None, G::Mask, C(150, 100, 50)},
            {"Images/Portrait/Zombie", K::Zombie, C(70, 90, 70), C(70, 70, 90), C(150, 180, 130), C(60, 60, 40), H::Short},
            {"Images/f024", K::Person, C(255, 220, 150), C(246, 246, 250), fair, C(200, 120, 60), H::Bob, G::Bow, C(240, 80, 100), false},
        };
        // The stage bosses talk with a portrait of their own: "Images/Portrait/Boss/" + kind.
        const Face bosses[] = {
            {"Images/Portrait/Boss/TeacherMan", K::Person, C(170, 150, 110), C(60, 60, 72), fair, grey, H::Short, G::None, {}, true, true, true, true},
            {"Images/Portrait/Boss/SchoolGirl", K::Person, C(230, 90, 130), C(200, 40, 50), tan, C(240, 120, 180), H::Twin, G::Bow, C(30, 30, 30), true, false, false, true},
            {"Images/Portrait/Boss/MonsterSlug", K::Slug, C(90, 60, 110), {}, C(150, 220, 80), {}, H::None, G::None, {}, true, false, false, true},
            {"Images/Portrait/Boss/Captain", K::Person, C(40, 70, 130), C(20, 26, 60), tan, C(220, 220, 226), H::Short, G::Cap, C(250, 250, 250), true, true, false, true},
            {"Images/Portrait/Boss/ElfBow", K::Person, C(60, 120, 70), C(30, 80, 40), fair, C(240, 236, 200), H::Long, G::Horns, C(140, 200, 120), true, false, false, true},
            {"Images/Portrait/Boss/WitchDoctor", K::Person, C(70, 40, 70), C(100, 40, 30), brown, black, H::None, G::Mask, C(200, 60, 40), true, false, false, true},
            {"Images/Portrait/Boss/SkeletonBlade", K::Skeleton, C(90, 20, 30), C(40, 30, 36), C(236, 230, 210), {}, H::None, G::None, {}, true, false, false, true},
            {"Images/Portrait/Boss/Mage", K::Person, C(50, 30, 110), C(40, 20, 90), pale, C(236, 236, 250), H::Long, G::WizardHat, C(40, 20, 100), true, true, false, true},
            {"Images/Portrait/Boss/Soldier", K::Person, C(80, 90, 50), C(60, 70, 40), tan, black, H::Short, G::Helmet, C(70, 80, 50), true, true, false, true},
            {"Images/Portrait/Boss/Samurai", K::Person, C(120, 20, 24), C(40, 20, 20), fair, black, H::Short, G::Kabuto, C(20, 20, 26), true, true, false, true},
            {"Images/Portrait/Boss/RobotBrax", K::Robot, C(60, 40, 50), C(90, 30, 30), C(200, 204, 214), {}, H::None, G::None, C(255, 40, 30), true, false, false, true},
        };
        std::vector<std::pair<std::string, std::function<std::shared_ptr<const engine::Sprite>()>>> out;
        // Each function holds its own copy of the description, because the tables are local to
        // this lambda and gone once it returns; capturing by reference would leave it dangling.
        for (const Face& f : faces) out.emplace_back(f.path, [f] { return Paint(f); });
        // Bosses go through the same Paint; their own paths and the boss flag set them apart, so
        // an ordinary portrait and a boss portrait of one kind can stand side by side in the list.
        for (const Face& f : bosses) out.emplace_back(f.path, [f] { return Paint(f); });
        return out;
    }();
    return portraits;
}

}  // namespace content::looks
