// The UI images, painted in code at start-up: icons, skill icons and the portraits.
#include <cmath>
#include <string>

#include "content/content.h"
#include "content/looks/portraits.h"
#include "content/looks/sprite_canvas.h"
#include "engine/engine.h"

namespace content {

using namespace content::looks::kit;
using engine::Color;
using glm::vec2;

namespace {

Color C(int r, int g, int b, int a = 255) { return Color::Rgb255(r, g, b, a); }

std::shared_ptr<const engine::Sprite> HeartIcon() {
    Canvas c(64, 64);
    // The dark heart goes first, larger and 0.03 lower, so it shows as a rim that is thickest at
    // the bottom: its tip reaches y 0.935, the red one's 0.868.
    c.Heart({0.5f, 0.53f}, 0.44f, C(120, 10, 30));
    c.Heart({0.5f, 0.5f}, 0.4f, C(236, 40, 70));
    c.Ellipse({0.33f, 0.36f}, {0.09f, 0.06f}, C(255, 255, 255, 170));
    return c.Done("Heart");
}

// A heart slot of the play screen: white, so the slot's colour shows as it is (red filled, dark
// empty); a slightly darker rim and a highlight keep its shape at any tint.
std::shared_ptr<const engine::Sprite> HeartSlot() {
    Canvas c(64, 64);
    c.Heart({0.5f, 0.53f}, 0.46f, C(200, 200, 200));
    c.Heart({0.5f, 0.5f}, 0.41f, C(255, 255, 255));
    c.Ellipse({0.33f, 0.36f}, {0.08f, 0.055f}, C(255, 255, 255, 120));
    return c.Done("HeartSlot");
}

std::shared_ptr<const engine::Sprite> GemIcon() {
    Canvas c(64, 64);
    const std::vector<vec2> outline{{0.22f, 0.36f}, {0.36f, 0.18f}, {0.64f, 0.18f}, {0.78f, 0.36f}, {0.5f, 0.86f}};
    // Layers from back to front: the dark outline, the inset body, a deeper lower half that shares
    // the body's widest line and bottom tip, then a bright top facet.
    c.Polygon(outline, C(20, 110, 150));
    c.Polygon({{0.26f, 0.37f}, {0.38f, 0.22f}, {0.62f, 0.22f}, {0.74f, 0.37f}, {0.5f, 0.8f}}, C(70, 210, 250));
    c.Polygon({{0.26f, 0.37f}, {0.74f, 0.37f}, {0.5f, 0.8f}}, C(40, 170, 225));
    c.Polygon({{0.38f, 0.22f}, {0.5f, 0.37f}, {0.62f, 0.22f}}, C(170, 240, 255));
    c.Circle({0.4f, 0.29f}, 0.035f, C(255, 255, 255, 220));
    return c.Done("Gem");
}

std::shared_ptr<const engine::Sprite> StarIcon() {
    Canvas c(64, 64);
    std::vector<vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees alternate between outer and inner radius, giving five points. The
        // start at -90 degrees points up because y grows downwards: the first vertex is (0.5,
        // 0.10).
        const float a = -1.5708f + i * 0.6283f, r = i % 2 ? 0.18f : 0.42f;
        star.push_back({0.5f + r * std::cos(a), 0.52f + r * std::sin(a)});
    }
    c.Polygon(star, C(255, 206, 60));
    return c.Done("Star");
}

// Skill icons: a coloured disc with a fist, a foot, a rising flame or an impact burst.
void Fist(Canvas& c, vec2 at, float s) {
    // Every offset and radius is multiplied by s and added to at, so the whole drawing scales
    // about that point. Each part is a dark shape with a slightly smaller skin-coloured one on
    // top, which leaves an outline.
    const Color skin = C(255, 226, 204), line = C(120, 70, 50);
    c.RoundRect(at + vec2(-0.2f, -0.14f) * s, at + vec2(0.2f, 0.18f) * s, 0.08f * s, line);
    c.RoundRect(at + vec2(-0.185f, -0.125f) * s, at + vec2(0.185f, 0.165f) * s, 0.07f * s, skin);
    // Three lines at -0.095, 0 and 0.095 split the 0.38 width into four fingers.
    for (int i = 1; i < 4; ++i) c.Line(at + vec2(-0.19f + 0.095f * i, -0.12f) * s, at + vec2(-0.19f + 0.095f * i, 0.0f) * s, 0.012f * s, line);
    c.RoundRect(at + vec2(-0.24f, 0.02f) * s, at + vec2(-0.02f, 0.1f) * s, 0.04f * s, line);  // thumb
    c.RoundRect(at + vec2(-0.23f, 0.03f) * s, at + vec2(-0.03f, 0.09f) * s, 0.03f * s, skin);
    c.RoundRect(at + vec2(-0.14f, 0.17f) * s, at + vec2(0.14f, 0.3f) * s, 0.03f * s, C(40, 50, 110));  // cuff
}

void Foot(Canvas& c, vec2 at, float s) {
    const Color sock = C(250, 250, 250), shoe = C(120, 60, 40);
    c.RoundRect(at + vec2(-0.08f, -0.3f) * s, at + vec2(0.08f, 0.06f) * s, 0.05f * s, sock);
    // The shoe starts at y 0, above the sock's lower end at 0.06, so it must be drawn after the
    // sock to hide that end. The toe points right.
    c.RoundRect(at + vec2(-0.1f, 0.0f) * s, at + vec2(0.28f, 0.14f) * s, 0.06f * s, shoe);
    c.RoundRect(at + vec2(-0.1f, 0.11f) * s, at + vec2(0.29f, 0.16f) * s, 0.02f * s, C(50, 30, 20));
}

void RisingFlame(Canvas& c, vec2 at, float s) {
    // The seven points run clockwise from the tip and mirror left to right. The outline is concave
    // at the neck, which Polygon's crossing test handles. The smaller orange flame must follow, or
    // the yellow would cover it.
    c.Polygon({at + vec2(0, -0.34f) * s, at + vec2(0.2f, 0.05f) * s, at + vec2(0.08f, 0.0f) * s, at + vec2(0.1f, 0.3f) * s,
               at + vec2(-0.1f, 0.3f) * s, at + vec2(-0.08f, 0.0f) * s, at + vec2(-0.2f, 0.05f) * s},
              C(255, 220, 90));
    c.Polygon({at + vec2(0, -0.2f) * s, at + vec2(0.1f, 0.04f) * s, at + vec2(0.04f, 0.02f) * s, at + vec2(0.05f, 0.24f) * s,
               at + vec2(-0.05f, 0.24f) * s, at + vec2(-0.04f, 0.02f) * s, at + vec2(-0.1f, 0.04f) * s},
              C(255, 120, 40));
}

void Burst(Canvas& c, vec2 at, float s) {
    std::vector<vec2> star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen vertices, 22.5 degrees apart, make eight spikes. At the 0.9 scale used below,
        // the tips reach 0.378 and so stay within the icon's 0.43 disc.
        const float a = i * 0.3927f, r = (i % 2 ? 0.2f : 0.42f) * s;
        star.push_back(at + vec2(r * std::cos(a), r * std::sin(a)));
    }
    c.Polygon(star, C(255, 236, 120, 235));
}

// Chooses colours and drawings by words found in the name. For colour, rising beats smash, which
// beats kick, and the rest is red: kick_waryugen comes out orange, kick_smash pink. An unknown
// word gets the plain red punch icon rather than an error.
std::shared_ptr<const engine::Sprite> SkillIcon(const std::string& word) {
    Canvas c(128, 128);
    const bool kick = word.find("kick") != std::string::npos;
    const bool rising = word.find("waryugen") != std::string::npos;
    const bool smash = word.find("smash") != std::string::npos;
    const Color rim = rising ? C(150, 60, 10) : smash ? C(110, 20, 60) : kick ? C(20, 60, 140) : C(150, 20, 30);
    const Color fill = rising ? C(250, 150, 40) : smash ? C(210, 60, 120) : kick ? C(60, 130, 230) : C(230, 60, 60);
    c.Circle({0.5f, 0.5f}, 0.48f, rim);
    c.Circle({0.5f, 0.5f}, 0.43f, fill);
    c.Ellipse({0.5f, 0.3f}, {0.3f, 0.14f}, C(255, 255, 255, 60));
    if (smash) Burst(c, {0.5f, 0.5f}, 0.9f);
    // The plain waryugen has a full flame in the centre with a small fist over it. In
    // kick_waryugen the flame shrinks to 0.7 and moves right, leaving room for the foot. Burst and
    // flame are painted before the limb so that they stay behind it.
    if (rising) RisingFlame(c, word == "waryugen" ? vec2(0.5f, 0.5f) : vec2(0.68f, 0.45f), word == "waryugen" ? 1.f : 0.7f);
    if (word == "waryugen") {
        Fist(c, {0.5f, 0.62f}, 0.55f);
    } else if (kick) {
        Foot(c, {0.46f, 0.55f}, 1.f);
    } else if (!rising || word == "punch") {
        Fist(c, {0.5f, 0.52f}, 1.1f);
    }
    return c.Done(word);
}

}  // namespace

void RegisterSprites(engine::Engine& engine) {
    auto& r = engine.resources();
    // Painted when first shown: a start-up pays only for the images on its first screen.
    using Painter = engine::ResourceStore::SpritePainter;
    // Painter only wraps the function here and does not call it. The path is the lookup key; the
    // shorter name given to Done is stored in the sprite itself.
    r.AddSprite("Images/UI/Heart", Painter(HeartIcon));
    r.AddSprite("Images/UI/HeartSlot", Painter(HeartSlot));
    r.AddSprite("Images/UI/Gem", Painter(GemIcon));
    r.AddSprite("Images/UI/Star", Painter(StarIcon));
    // The lambda copies only the pointer, which stays valid for late painting because it points to
    // a string literal. Words built at run time would have to be captured as std::string.
    for (const char* word : {"punch", "kick", "waryugen", "kick_waryugen", "punch_smash", "kick_smash"})
        r.AddSprite(std::string("Images/Skill/") + word, Painter([word] { return SkillIcon(word); }));
    for (const auto& [path, paint] : looks::Portraits()) r.AddSprite(path, paint);
}

}  // namespace content
