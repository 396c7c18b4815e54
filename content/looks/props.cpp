// Props for the sets, each built once. Origins sit on the ground at the prop's centre.
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/looks/looks.h"
#include "content/looks/model_kit.h"

namespace content::looks {

using namespace kit;
using glm::vec3;
using Ptr = std::shared_ptr<const engine::Model>;

namespace {

// Colours shared between props, so changing one recolours each prop that uses it. kSteel, for
// example, is in the desk, the rails, the flag pole and the arrow head.
const engine::Color kWood = Rgb(168, 116, 70), kDarkWood = Rgb(104, 70, 44), kSteel = Rgb(150, 156, 166),
                    kDarkSteel = Rgb(72, 76, 86), kStone = Rgb(132, 130, 126), kLeaf = Rgb(70, 150, 70);

// Shapes take a centre and a full size. The legs are 0.72 high and centred at 0.36, so they run
// from the ground to 0.72 and reach slightly into the top, whose underside is at 0.715, leaving no
// gap.
Ptr Desk() {
    Shapes s("desk");
    s.Round({0, 0.74f, 0}, {1.1f, 0.05f, 0.6f}, Rgb(196, 150, 96));
    s.Box({0, 0.6f, 0.05f}, {1.0f, 0.18f, 0.45f}, kSteel);
    for (float x : {-0.5f, 0.5f}) s.Box({x, 0.36f, 0}, {0.04f, 0.72f, 0.5f}, kDarkSteel);
    return s.Done();
}

Ptr Chair() {
    Shapes s("chair");
    s.Round({0, 0.45f, 0}, {0.45f, 0.04f, 0.42f}, Rgb(196, 150, 96));
    // The back is at -z, so someone seated faces +z, the opposite of Bench.
    s.Round({0, 0.75f, -0.2f}, {0.42f, 0.3f, 0.04f}, Rgb(196, 150, 96));
    // Each pair of legs is one slab 0.38 deep, which saves two shapes.
    for (float x : {-0.19f, 0.19f}) s.Box({x, 0.22f, 0}, {0.03f, 0.45f, 0.38f}, kDarkSteel);
    return s.Done();
}

// The height is built in: the frame runs from 0.9 to 2.3 above the origin, so place it at floor
// level against a wall.
Ptr Blackboard() {
    Shapes s("blackboard");
    s.Box({0, 1.6f, 0}, {4.2f, 1.4f, 0.06f}, Rgb(150, 110, 70));
    // Each layer sits a little further toward -z than the last: frame front at -0.03, board at
    // -0.06, chalk at -0.075. Surfaces in the same plane would flicker.
    s.Box({0, 1.6f, -0.04f}, {4.0f, 1.25f, 0.04f}, Rgb(36, 78, 58));
    s.Box({0, 0.93f, -0.1f}, {4.0f, 0.05f, 0.12f}, Rgb(150, 110, 70));
    // Chalk writing: a few pale strokes.
    s.Box({-1.2f, 1.9f, -0.07f}, {1.2f, 0.04f, 0.01f}, Rgb(230, 236, 230));
    s.Box({-1.0f, 1.7f, -0.07f}, {1.6f, 0.04f, 0.01f}, Rgb(230, 236, 230));
    s.Box({0.9f, 1.45f, -0.07f}, {0.9f, 0.04f, 0.01f}, Rgb(250, 220, 120));
    return s.Done();
}

// A bank of four lockers, 3.6 units wide, doors facing -z (toward the camera).
Ptr Locker() {
    Shapes s("locker");
    const auto c = Rgb(90, 130, 170);
    // The shape calls return a reference to the stored shape, so a property such as roundness can
    // be set on it straight after it is added.
    s.Round({0, 0.95f, 0}, {3.6f, 1.9f, 0.5f}, c).roundness = 0.05f;
    for (int i = 0; i < 4; ++i) {
        // Door centres are 0.9 apart: -1.35, -0.45, 0.45, 1.35. The seam at x + 0.44 puts the last
        // one at 1.79, just inside the body's edge at 1.8.
        const float x = -1.35f + 0.9f * i;
        s.Box({x + 0.44f, 0.95f, -0.26f}, {0.03f, 1.8f, 0.02f}, Shade(c, 0.6f));
        s.Box({x, 1.55f, -0.26f}, {0.4f, 0.14f, 0.01f}, Shade(c, 0.7f));
    }
    return s.Done();
}

// Centred on its origin rather than standing on it, so the caller chooses the height; it reaches
// 0.8 up and down.
Ptr Window() {
    Shapes s("window");
    s.Box({0, 0, 0}, {2.2f, 1.6f, 0.08f}, Rgb(240, 240, 236));
    // The glow makes the pane look like daylight even in a dim room.
    s.Box({0, 0, -0.03f}, {2.0f, 1.42f, 0.06f}, Rgb(150, 205, 245)).emissive = 0.45f;
    s.Box({0, 0, -0.07f}, {0.06f, 1.42f, 0.02f}, Rgb(240, 240, 236));
    return s.Done();
}

Ptr Door() {
    Shapes s("door");
    // The frame runs from -0.05 to 2.25, sinking slightly into the ground so that no crack shows
    // under it.
    s.Box({0, 1.1f, 0}, {1.9f, 2.3f, 0.1f}, Rgb(120, 84, 52));
    // Each leaf is 0.86 wide around 0.45, so the pair leaves a 0.04 strip of dark frame between
    // them that reads as the gap.
    for (float x : {-0.45f, 0.45f}) {
        s.Box({x, 1.05f, -0.06f}, {0.86f, 2.1f, 0.04f}, Rgb(196, 150, 96));
        s.Box({x, 1.6f, -0.09f}, {0.5f, 0.5f, 0.02f}, Rgb(150, 205, 245)).emissive = 0.3f;
    }
    return s.Done();
}

Ptr Parasol() {
    Shapes s("parasol");
    s.Tube({0, 1.1f, 0}, {0.06f, 2.2f, 0.06f}, Rgb(240, 240, 240));
    s.Spike({0, 2.3f, 0}, {2.4f, 0.6f, 2.4f}, Rgb(240, 80, 90));
    s.Spike({0, 2.34f, 0}, {1.2f, 0.32f, 1.2f}, Rgb(250, 240, 230));
    return s.Done();
}

Ptr Goal() {
    Shapes s("goal");
    const auto w = Rgb(245, 245, 245);
    // The posts stand apart along z, so the mouth of the goal faces along x, with the net 0.8
    // behind it on the +x side.
    for (float z : {-1.8f, 1.8f}) s.Tube({0, 1.2f, z}, {0.12f, 2.4f, 0.12f}, w);
    // A tube's length is its y size; the 90 degree turn about x lays those 3.7 units along z to
    // span the posts.
    s.Tube({0, 2.4f, 0}, {0.12f, 3.7f, 0.12f}, w, {90, 0, 0});
    // The fourth colour value is alpha, which lets the sheet pass for a net.
    s.Box({0.8f, 1.2f, 0}, {0.02f, 2.4f, 3.6f}, Rgb(220, 220, 220, 90));
    return s.Done();
}

Ptr Tree() {
    Shapes s("tree");
    s.Tube({0, 1.1f, 0}, {0.35f, 2.2f, 0.35f}, Rgb(110, 76, 50));
    // The crown's underside is at 2.8 - 0.95 = 1.85, below the trunk's top at 2.2, so the two
    // join. The smaller balls are shaded darker and lighter to give the mass some depth.
    s.Ball({0, 2.8f, 0}, {2.2f, 1.9f, 2.2f}, kLeaf);
    s.Ball({0.6f, 2.4f, -0.3f}, {1.4f, 1.2f, 1.4f}, Shade(kLeaf, 0.9f));
    s.Ball({-0.5f, 3.3f, 0.2f}, {1.3f, 1.1f, 1.3f}, Shade(kLeaf, 1.12f));
    return s.Done();
}

Ptr CherryTree() {
    Shapes s("cherry tree");
    s.Tube({0, 1.0f, 0}, {0.3f, 2.0f, 0.3f}, Rgb(92, 62, 50));
    // A negative z rotation leans a shape toward +x, so this branch points at the blossom ball on
    // that side.
    s.Tube({0.4f, 2.0f, 0}, {0.14f, 1.0f, 0.14f}, Rgb(92, 62, 50), {0, 0, -35});
    const auto pink = Rgb(250, 186, 206);
    s.Ball({0, 2.7f, 0}, {2.4f, 1.6f, 2.2f}, pink);
    s.Ball({0.9f, 2.5f, -0.2f}, {1.5f, 1.1f, 1.5f}, Shade(pink, 0.93f));
    s.Ball({-0.8f, 3.0f, 0.1f}, {1.4f, 1.0f, 1.4f}, Rgb(255, 206, 222));
    return s.Done();
}

Ptr Pine() {
    Shapes s("pine");
    s.Tube({0, 0.5f, 0}, {0.3f, 1.0f, 0.3f}, Rgb(96, 66, 44));
    const auto g = Rgb(40, 110, 64);
    // The cones overlap (0.6 to 2.4, 1.6 to 3.2, 2.55 to 3.85), which gives the stepped outline,
    // and each is lighter than the one below.
    s.Spike({0, 1.5f, 0}, {2.2f, 1.8f, 2.2f}, g);
    s.Spike({0, 2.4f, 0}, {1.7f, 1.6f, 1.7f}, Shade(g, 1.1f));
    s.Spike({0, 3.2f, 0}, {1.1f, 1.3f, 1.1f}, Shade(g, 1.2f));
    return s.Done();
}

Ptr Palm() {
    Shapes s("palm");
    // Segments are 1.15 long but 1.1 apart, so they overlap slightly. Each one is shifted 0.08
    // further along x, leans 4 degrees more and is thinner (0.26 down to 0.20), which bends the
    // trunk.
    for (int i = 0; i < 4; ++i)
        s.Tube({0.08f * i, 0.6f + 1.1f * i, 0}, {0.26f - 0.02f * i, 1.15f, 0.26f - 0.02f * i}, Rgb(150, 112, 70), {0, 0, -4.f * i});
    const auto leaf = Rgb(60, 160, 80);
    // Six blades at 60 degree steps, all centred on the crown at x 0.35, which is where the
    // leaning top segment ends. Move the trunk and this point must follow.
    for (int i = 0; i < 6; ++i) {
        const float a = 60.f * i;
        s.Round({0.35f, 4.6f, 0}, {2.4f, 0.08f, 0.45f}, leaf, {0, a, -25});
    }
    s.Ball({0.35f, 4.5f, 0}, {0.4f, 0.35f, 0.4f}, Rgb(120, 90, 50));
    return s.Done();
}

Ptr Bush() {
    Shapes s("bush");
    s.Ball({0, 0.45f, 0}, {1.4f, 0.9f, 1.1f}, Rgb(60, 140, 64));
    s.Ball({0.55f, 0.35f, 0.1f}, {0.9f, 0.7f, 0.8f}, Rgb(70, 156, 70));
    return s.Done();
}

Ptr Rock() {
    Shapes s("rock");
    // The uneven tilt on all three axes and the high roundness keep the block from looking like a
    // box.
    s.Round({0, 0.45f, 0}, {1.4f, 0.9f, 1.1f}, kStone, {8, 20, 6}).roundness = 0.45f;
    s.Round({0.55f, 0.3f, 0.25f}, {0.7f, 0.55f, 0.6f}, Shade(kStone, 0.85f), {0, -30, 12}).roundness = 0.45f;
    return s.Done();
}

Ptr Fence() {
    // Four units of fence: posts and two rails.
    Shapes s("fence");
    const auto c = Rgb(236, 236, 230);
    // Posts stand at both ends, so fences placed every 4 units share a post position and run on
    // without a break.
    for (float x : {-2.f, 0.f, 2.f}) s.Box({x, 0.6f, 0}, {0.12f, 1.2f, 0.12f}, c);
    s.Box({0, 1.0f, 0}, {4.1f, 0.1f, 0.06f}, c);
    s.Box({0, 0.5f, 0}, {4.1f, 0.1f, 0.06f}, c);
    return s.Done();
}

Ptr WireFence() {
    Shapes s("wire fence");
    for (float x : {-2.f, 2.f}) s.Tube({x, 1.2f, 0}, {0.08f, 2.4f, 0.08f}, kDarkSteel);
    auto& mesh = s.Box({0, 1.15f, 0}, {4.f, 2.1f, 0.02f}, Rgb(150, 160, 150, 110));
    // A sheet only 0.02 thick needs square edges to stay flat. The reference is used before the
    // next shape is added.
    mesh.roundness = 0;
    s.Box({0, 2.35f, 0}, {4.f, 0.04f, 0.04f}, kDarkSteel);
    return s.Done();
}

Ptr IronFence() {
    Shapes s("iron fence");
    const auto c = Rgb(40, 40, 48);
    // Nine bars rather than eight, because both ends need one: 0.5 * 8 = 4 units, from -2 to 2.
    for (int i = 0; i < 9; ++i) {
        const float x = -2.f + 0.5f * i;
        s.Tube({x, 0.7f, 0}, {0.05f, 1.4f, 0.05f}, c);
        s.Spike({x, 1.48f, 0}, {0.1f, 0.16f, 0.1f}, c);
    }
    s.Box({0, 1.2f, 0}, {4.1f, 0.06f, 0.05f}, c);
    s.Box({0, 0.3f, 0}, {4.1f, 0.06f, 0.05f}, c);
    return s.Done();
}

Ptr Crate() {
    Shapes s("crate");
    s.Box({0, 0.5f, 0}, {1.f, 1.f, 1.f}, Rgb(186, 140, 84));
    // The bands are 1.03 wide around a body of 1, so they stand out 0.015 on each side instead of
    // sharing its faces.
    for (float y : {0.08f, 0.92f}) s.Box({0, y, 0}, {1.03f, 0.12f, 1.03f}, kDarkWood);
    // Turned 45 degrees, the brace reaches about 0.34 from the centre, which keeps it between the
    // two bands.
    s.Box({0, 0.5f, -0.51f}, {0.12f, 0.85f, 0.02f}, kDarkWood, {0, 0, 45});
    return s.Done();
}

Ptr MilitaryCrate() {
    Shapes s("military crate");
    const auto c = Rgb(86, 100, 62);
    s.Box({0, 0.4f, 0}, {1.4f, 0.8f, 0.8f}, c);
    // The lid overhangs by 0.01 on each side to keep its faces clear of the body's.
    s.Box({0, 0.82f, 0}, {1.42f, 0.06f, 0.82f}, Shade(c, 0.8f));
    s.Box({0, 0.45f, -0.41f}, {0.6f, 0.2f, 0.01f}, Rgb(220, 200, 80));
    return s.Done();
}

Ptr Barrel() {
    Shapes s("barrel");
    s.Tube({0, 0.5f, 0}, {0.7f, 1.f, 0.7f}, Rgb(150, 100, 60));
    // The hoops are 0.02 wider than the staves, enough to show as raised bands.
    for (float y : {0.15f, 0.85f}) s.Tube({0, y, 0}, {0.72f, 0.06f, 0.72f}, kDarkSteel);
    return s.Done();
}

Ptr OilDrum() {
    Shapes s("oil drum");
    s.Tube({0, 0.5f, 0}, {0.65f, 1.f, 0.65f}, Rgb(40, 90, 150));
    for (float y : {0.33f, 0.66f}) s.Tube({0, y, 0}, {0.67f, 0.04f, 0.67f}, Rgb(30, 70, 120));
    s.Tube({0, 0.5f, -0.33f}, {0.3f, 0.2f, 0.01f}, Rgb(240, 200, 40), {90, 0, 0});
    return s.Done();
}

Ptr Tombstone() {
    Shapes s("tombstone");
    const auto c = Rgb(150, 150, 160);
    // The high roundness gives the slab its curved top; its lower end is hidden in the plinth.
    s.Round({0, 0.55f, 0}, {0.7f, 1.1f, 0.2f}, c).roundness = 0.45f;
    s.Box({0, 0.08f, 0}, {0.9f, 0.16f, 0.4f}, Shade(c, 0.8f));
    s.Box({0, 0.75f, -0.11f}, {0.3f, 0.05f, 0.01f}, Shade(c, 0.6f));
    s.Box({0, 0.6f, -0.11f}, {0.4f, 0.05f, 0.01f}, Shade(c, 0.6f));
    return s.Done();
}

// Listed in the table as "grave cross". It shares its name with a punch builder, but both have
// internal linkage in their own files.
Ptr Cross() {
    Shapes s("grave cross");
    const auto c = Rgb(120, 110, 100);
    s.Box({0, 0.7f, 0}, {0.14f, 1.4f, 0.14f}, c);
    s.Box({0, 1.05f, 0}, {0.7f, 0.14f, 0.14f}, c);
    s.Round({0, 0.05f, 0}, {0.5f, 0.12f, 0.5f}, Rgb(80, 70, 60));
    return s.Done();
}

Ptr DeadTree() {
    Shapes s("dead tree");
    const auto c = Rgb(70, 58, 52);
    s.Tube({0, 1.4f, 0}, {0.35f, 2.8f, 0.35f}, c, {0, 0, 4});
    // The sign of the z angle follows the side: negative leans a branch toward +x, positive toward
    // -x, so each points away from the trunk.
    s.Tube({0.55f, 2.4f, 0}, {0.14f, 1.4f, 0.14f}, c, {0, 0, -50});
    s.Tube({-0.5f, 2.9f, 0}, {0.12f, 1.2f, 0.12f}, c, {0, 0, 45});
    s.Tube({0.25f, 3.2f, 0}, {0.09f, 0.9f, 0.09f}, c, {0, 0, -20});
    return s.Done();
}

Ptr Lantern() {
    Shapes s("lantern");
    s.Tube({0, 1.1f, 0}, {0.08f, 2.2f, 0.08f}, Rgb(40, 40, 40));
    // The light box starts at 2.12, below the pole's top at 2.2, so the pole runs into it.
    // Emissive only brightens the shape itself here; no light source is added.
    s.Box({0, 2.3f, 0}, {0.3f, 0.36f, 0.3f}, Rgb(255, 200, 90)).emissive = 1.f;
    s.Spike({0, 2.56f, 0}, {0.4f, 0.18f, 0.4f}, Rgb(40, 40, 40));
    return s.Done();
}

// The origin is the lamp, not the ground: the cord rises 0.7 from it, so place the prop that far
// below the ceiling.
Ptr HangingLamp() {
    Shapes s("hanging lamp");
    s.Tube({0, 0.35f, 0}, {0.03f, 0.7f, 0.03f}, Rgb(40, 40, 40));
    s.Ball({0, 0, 0}, {0.22f, 0.26f, 0.22f}, Rgb(255, 190, 90)).emissive = 1.f;
    return s.Done();
}

Ptr Rail() {
    // Eight units of track: two rails on sleepers.
    Shapes s("rail");
    // Sleepers lie one unit apart from -3.5 to 3.5. The half unit left at each end keeps the
    // spacing even when tracks are laid every 8 units.
    for (int i = 0; i < 8; ++i) s.Box({-3.5f + i, 0.04f, 0}, {0.22f, 0.08f, 1.5f}, kDarkWood);
    for (float z : {-0.5f, 0.5f}) s.Box({0, 0.13f, z}, {8.f, 0.08f, 0.07f}, kSteel);
    return s.Done();
}

Ptr MineCart() {
    Shapes s("mine cart");
    const auto c = Rgb(110, 80, 60);
    s.Box({0, 0.7f, 0}, {1.6f, 0.7f, 1.0f}, c);
    s.Box({0, 1.07f, 0}, {1.5f, 0.1f, 0.9f}, Rgb(60, 50, 48));  // ore
    s.Ball({0.2f, 1.12f, 0.1f}, {0.5f, 0.3f, 0.4f}, Rgb(90, 80, 76));
    // Turned 90 degrees about x, each tube becomes a wheel: 0.4 across, with its 0.08 length as
    // the thickness along z.
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.52f, 0.52f}) s.Tube({x, 0.25f, z}, {0.4f, 0.08f, 0.4f}, kDarkSteel, {90, 0, 0});
    return s.Done();
}

Ptr SupportBeam() {
    Shapes s("support beam");
    // The posts reach 3.6 and the beam starts at 3.525, so they overlap. The opening between the
    // posts is 3.3 wide.
    for (float x : {-1.8f, 1.8f}) s.Box({x, 1.8f, 0}, {0.3f, 3.6f, 0.3f}, kWood);
    s.Box({0, 3.7f, 0}, {4.2f, 0.35f, 0.35f}, kWood);
    return s.Done();
}

Ptr Crystal() {
    Shapes s("crystal");
    const auto c = Rgb(110, 220, 255);
    // The side crystals lean away from the middle one, so the cluster fans out from a single base.
    s.Spike({0, 0.7f, 0}, {0.4f, 1.4f, 0.4f}, c).emissive = 0.8f;
    s.Spike({0.25f, 0.45f, 0.05f}, {0.25f, 0.9f, 0.25f}, Rgb(170, 120, 255), {0, 0, -25}).emissive = 0.8f;
    s.Spike({-0.22f, 0.35f, -0.05f}, {0.22f, 0.7f, 0.22f}, c, {0, 0, 28}).emissive = 0.8f;
    return s.Done();
}

Ptr Stalagmite() {
    Shapes s("stalagmite");
    const auto c = Rgb(96, 104, 126);
    s.Spike({0, 1.1f, 0}, {0.9f, 2.2f, 0.9f}, c);
    s.Spike({0.45f, 0.5f, 0.1f}, {0.5f, 1.0f, 0.5f}, Shade(c, 0.9f));
    return s.Done();
}

Ptr Cactus() {
    Shapes s("cactus");
    const auto c = Rgb(70, 140, 80);
    // Each arm is an upright pill plus a level one that ties its lower end to the trunk. The two
    // arms differ in height and size so the plant is not symmetrical.
    s.Pill({0, 1.1f, 0}, {0.45f, 2.2f, 0.45f}, c);
    s.Pill({0.4f, 1.3f, 0}, {0.26f, 0.8f, 0.26f}, c);
    s.Pill({0.22f, 0.95f, 0}, {0.5f, 0.22f, 0.22f}, c);
    s.Pill({-0.38f, 1.0f, 0}, {0.24f, 0.6f, 0.24f}, c);
    s.Pill({-0.2f, 0.75f, 0}, {0.45f, 0.2f, 0.2f}, c);
    return s.Done();
}

Ptr TankTrap() {
    Shapes s("tank trap");
    const auto c = Rgb(80, 80, 84);
    // Three beams cross at one point, 0.55 up. Tilted 40 degrees, the first two reach slightly
    // below the ground, so the trap looks planted.
    s.Box({0, 0.55f, 0}, {0.16f, 1.5f, 0.16f}, c, {0, 0, 40});
    s.Box({0, 0.55f, 0}, {0.16f, 1.5f, 0.16f}, c, {0, 0, -40});
    s.Box({0, 0.55f, 0}, {0.16f, 1.5f, 0.16f}, c, {50, 0, 0});
    return s.Done();
}

Ptr Sandbags() {
    Shapes s("sandbags");
    const auto c = Rgb(176, 156, 110);
    // Rows hold 4, 3 and 2 bags. Each row shifts by 0.3, half the bag spacing, so bags rest over
    // the joints: -0.9, -0.3, 0.3, 0.9 and then -0.6, 0, 0.6. Rows rise 0.27 for bags 0.3 high, so
    // they press together, and the shade cycles through 0.92, 0.96 and 1.00.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i)
            s.Round({-0.9f + 0.6f * i + 0.3f * row, 0.15f + 0.27f * row, 0}, {0.62f, 0.3f, 0.5f}, Shade(c, 0.92f + 0.04f * ((i + row) % 3))).roundness = 0.5f;
    return s.Done();
}

Ptr Pipe() {
    // A vertical pipe with a bend into the wall.
    Shapes s("pipe");
    const auto c = Rgb(170, 90, 60);
    s.Tube({0, 2.f, 0}, {0.4f, 4.f, 0.4f}, c);
    // The bend runs from z 0 to 0.8, so the wall belongs on the +z side.
    s.Tube({0, 4.f, 0.4f}, {0.4f, 0.8f, 0.4f}, c, {90, 0, 0});
    for (float y : {0.8f, 2.2f, 3.5f}) s.Tube({0, y, 0}, {0.5f, 0.1f, 0.5f}, kDarkSteel);
    return s.Done();
}

Ptr Machine() {
    Shapes s("machine");
    const auto c = Rgb(220, 170, 40);
    s.Round({0, 1.1f, 0}, {2.2f, 2.2f, 1.6f}, Rgb(110, 116, 128)).roundness = 0.08f;
    s.Box({0, 1.4f, -0.81f}, {1.2f, 0.7f, 0.02f}, Rgb(30, 40, 50));
    // Lamps sit in front of the dark panel, which itself stands just proud of the body's face at
    // -0.8.
    s.Box({-0.3f, 1.5f, -0.83f}, {0.3f, 0.08f, 0.01f}, Rgb(80, 255, 120)).emissive = 1.f;
    s.Ball({0.4f, 1.5f, -0.83f}, {0.14f, 0.14f, 0.04f}, Rgb(255, 70, 50)).emissive = 1.f;
    s.Box({0, 0.15f, -0.81f}, {2.2f, 0.3f, 0.03f}, c);
    s.Tube({0.7f, 2.5f, 0}, {0.3f, 0.6f, 0.3f}, kDarkSteel);
    return s.Done();
}

Ptr Conveyor() {
    // Six units of belt on legs, with boxes riding on it.
    Shapes s("conveyor");
    s.Box({0, 0.85f, 0}, {6.f, 0.12f, 1.0f}, Rgb(40, 40, 44));
    for (float z : {-0.55f, 0.55f}) s.Box({0, 0.9f, z}, {6.f, 0.2f, 0.1f}, Rgb(220, 170, 40));
    for (float x : {-2.6f, 0.f, 2.6f}) s.Box({x, 0.4f, 0}, {0.15f, 0.8f, 0.9f}, kDarkSteel);
    // The boxes are part of the model and do not move along the belt. Their uneven spacing makes
    // the load look less regular.
    for (float x : {-1.8f, 0.6f, 2.2f}) s.Box({x, 1.15f, 0}, {0.5f, 0.45f, 0.5f}, Rgb(186, 140, 84));
    return s.Done();
}

Ptr Mast() {
    Shapes s("mast");
    s.Tube({0, 4.f, 0}, {0.3f, 8.f, 0.3f}, kWood);
    // Turned 90 degrees about z, the yard's 4 units of length lie along x, above the sail's top
    // edge at 6.3.
    s.Tube({0, 6.5f, 0}, {0.16f, 4.f, 0.16f}, kWood, {0, 0, 90});
    s.Box({0, 4.6f, 0.1f}, {3.6f, 3.4f, 0.04f}, Rgb(245, 240, 225));
    return s.Done();
}

Ptr Lifebuoy() {
    Shapes s("lifebuoy");
    // Eight beads on a circle of radius 0.3, starting at the top. The count has to stay even for
    // the two colours to alternate all the way round. The ring is centred on the origin.
    for (int i = 0; i < 8; ++i) {
        const float a = i * 45.f * 3.14159265f / 180.f;
        s.Round({0.3f * std::sin(a), 0.3f * std::cos(a), 0}, {0.2f, 0.2f, 0.14f}, i % 2 ? Rgb(250, 250, 250) : Rgb(230, 70, 50)).roundness = 0.5f;
    }
    return s.Done();
}

Ptr StreetLamp() {
    Shapes s("street lamp");
    s.Tube({0, 2.f, 0}, {0.12f, 4.f, 0.12f}, kDarkSteel);
    // The arm reaches toward +x only, so the prop must be turned to hang the lamp over the street.
    s.Box({0.4f, 4.f, 0}, {0.9f, 0.08f, 0.08f}, kDarkSteel);
    s.Round({0.8f, 3.9f, 0}, {0.4f, 0.14f, 0.3f}, Rgb(255, 240, 190)).emissive = 1.f;
    return s.Done();
}

Ptr WatchTower() {
    Shapes s("watch tower");
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f}) s.Box({x, 2.5f, z}, {0.2f, 5.f, 0.2f}, kDarkWood);
    s.Box({0, 5.1f, 0}, {2.6f, 0.2f, 2.6f}, kWood);
    // The parapet is only on the -z side, so the tower has a front.
    s.Box({0, 5.6f, -1.25f}, {2.6f, 0.8f, 0.1f}, kWood);
    s.Spike({0, 6.9f, 0}, {3.4f, 1.2f, 3.4f}, Rgb(90, 100, 70));
    return s.Done();
}

Ptr Flag() {
    Shapes s("flag");
    s.Tube({0, 2.5f, 0}, {0.08f, 5.f, 0.08f}, kSteel);
    // The cloth spans x from 0 to 1.4, so it hangs off the pole by its edge and flies toward +x.
    s.Box({0.7f, 4.5f, 0}, {1.4f, 0.9f, 0.02f}, Rgb(200, 40, 40));
    s.Ball({0.7f, 4.5f, -0.02f}, {0.35f, 0.35f, 0.02f}, Rgb(250, 250, 250));
    return s.Done();
}

Ptr Dummy() {
    Shapes s("training dummy");
    s.Tube({0, 0.9f, 0}, {0.12f, 1.8f, 0.12f}, kDarkWood);
    s.Pill({0, 1.25f, 0}, {0.5f, 0.9f, 0.4f}, Rgb(200, 170, 120));
    s.Ball({0, 1.95f, 0}, {0.35f, 0.35f, 0.35f}, Rgb(200, 170, 120));
    s.Tube({0, 1.4f, 0}, {1.1f, 0.1f, 0.1f}, kDarkWood, {0, 0, 90});
    return s.Done();
}

// Centred on its origin like the window, with the rod just above the cloth's top edge at 1.5. The
// emblem is only on the -z face.
Ptr Banner() {
    Shapes s("banner");
    s.Box({0, 0, 0}, {1.2f, 3.f, 0.03f}, Rgb(180, 30, 40));
    s.Box({0, 1.55f, 0}, {1.4f, 0.08f, 0.08f}, kDarkWood);
    s.Ball({0, 0.3f, -0.02f}, {0.7f, 0.7f, 0.01f}, Rgb(250, 240, 220));
    s.Box({0, 0.3f, -0.03f}, {0.1f, 0.5f, 0.01f}, Rgb(30, 30, 30));
    return s.Done();
}

Ptr Bench() {
    Shapes s("bench");
    s.Box({0, 0.45f, 0}, {1.8f, 0.08f, 0.45f}, kWood);
    // The backrest is at +z, so whoever sits here faces -z.
    s.Box({0, 0.8f, 0.2f}, {1.8f, 0.3f, 0.06f}, kWood);
    for (float x : {-0.75f, 0.75f}) s.Box({x, 0.22f, 0}, {0.08f, 0.45f, 0.4f}, kDarkSteel);
    return s.Done();
}

// Effect shapes.
Ptr Gem() {
    Shapes s("gem");
    const auto c = Rgb(80, 230, 255);
    s.Spike({0, 0.12f, 0}, {0.3f, 0.2f, 0.3f}, c).emissive = 0.6f;
    // Turned upside down so the two cones meet base to base at y 0.02, one reaching up to 0.22 and
    // the other down to -0.18.
    s.Spike({0, -0.08f, 0}, {0.3f, 0.2f, 0.3f}, Shade(c, 0.8f), {180, 0, 0}).emissive = 0.6f;
    return s.Done();
}

// Two rice balls on a plate: big enough to read as a dish from the play camera.
Ptr Food() {
    Shapes s("food");
    s.Tube({0, 0.03f, 0}, {1.1f, 0.06f, 0.8f}, Rgb(120, 170, 220));  // the plate's rim
    s.Tube({0, 0.05f, 0}, {0.9f, 0.05f, 0.62f}, Rgb(245, 248, 252));
    for (float x : {-0.22f, 0.22f}) {
        s.Round({x, 0.3f, 0}, {0.42f, 0.44f, 0.32f}, Rgb(252, 252, 246)).roundness = 0.5f;  // rice ball
        s.Box({x, 0.2f, -0.17f}, {0.26f, 0.22f, 0.02f}, Rgb(30, 50, 40));                  // its nori
    }
    return s.Done();
}

Ptr Bullet() {
    Shapes s("bullet");
    s.Ball({0, 0, 0}, {0.2f, 0.2f, 0.2f}, Rgb(255, 220, 120)).emissive = 1.f;
    return s.Done();
}

// Points along +z: the 90 degree turn about x carries both the shaft's length and the tip's point
// from +y to +z. Code that aims it has to turn +z toward the target.
Ptr Arrow() {
    Shapes s("arrow");
    s.Tube({0, 0, 0}, {0.04f, 0.9f, 0.04f}, kWood, {90, 0, 0});
    s.Spike({0, 0, 0.5f}, {0.09f, 0.16f, 0.09f}, kSteel, {90, 0, 0});
    s.Box({0, 0, -0.4f}, {0.01f, 0.12f, 0.16f}, Rgb(240, 240, 240));
    return s.Done();
}

Ptr Fireball() {
    Shapes s("fireball");
    s.Ball({0, 0, 0}, {0.45f, 0.45f, 0.45f}, Rgb(255, 150, 40)).emissive = 1.f;
    s.Ball({0, 0, 0}, {0.28f, 0.28f, 0.28f}, Rgb(255, 240, 160)).emissive = 1.f;
    return s.Done();
}

Ptr Spark() {
    Shapes s("spark");
    const auto c = Rgb(255, 240, 170);
    // Four bars through the centre make eight rays. The angles stop at 135 because a bar at 180
    // would lie on top of the one at 0.
    for (float a : {0.f, 45.f, 90.f, 135.f}) s.Box({0, 0, 0}, {0.9f, 0.08f, 0.08f}, c, {0, 0, a}).emissive = 1.f;
    return s.Done();
}

Ptr Unknown() {
    Shapes s("prop");
    s.Round({0, 0.5f, 0}, {1.f, 1.f, 1.f}, Rgb(160, 160, 160));
    return s.Done();
}

// The static is filled on the first call, which builds every prop at once; later calls return the
// same map. std::less<> lets find take a string_view without making a string.
const std::map<std::string, Ptr, std::less<>>& Props() {
    static const auto props = [] {
        std::map<std::string, Ptr, std::less<>> m;
        // To add a prop, write its builder and list it here under the name that callers use. The
        // names are matched exactly, spaces and case included, and a repeated name would keep only
        // the last builder's model.
        const std::pair<const char*, Ptr (*)()> makers[] = {
            {"desk", Desk}, {"chair", Chair}, {"blackboard", Blackboard}, {"locker", Locker},
            {"window", Window}, {"door", Door}, {"parasol", Parasol}, {"goal", Goal}, {"tree", Tree}, {"cherry tree", CherryTree}, {"pine", Pine},
            {"palm", Palm}, {"bush", Bush}, {"rock", Rock}, {"fence", Fence},
            {"wire fence", WireFence}, {"iron fence", IronFence}, {"crate", Crate},
            {"military crate", MilitaryCrate}, {"barrel", Barrel}, {"oil drum", OilDrum},
            {"tombstone", Tombstone}, {"grave cross", Cross}, {"dead tree", DeadTree},
            {"lantern", Lantern}, {"hanging lamp", HangingLamp}, {"rail", Rail},
            {"mine cart", MineCart}, {"support beam", SupportBeam}, {"crystal", Crystal},
            {"stalagmite", Stalagmite}, {"cactus", Cactus}, {"tank trap", TankTrap},
            {"sandbags", Sandbags}, {"pipe", Pipe}, {"machine", Machine}, {"conveyor", Conveyor},
            {"mast", Mast}, {"lifebuoy", Lifebuoy}, {"street lamp", StreetLamp},
            {"watch tower", WatchTower}, {"flag", Flag}, {"training dummy", Dummy},
            {"banner", Banner}, {"bench", Bench}, {"gem", Gem}, {"food", Food}, {"bullet", Bullet},
            {"arrow", Arrow}, {"fireball", Fireball}, {"spark", Spark},
        };
        for (const auto& [name, make] : makers) m[name] = make();
        // Must stay in the map: PropModel dereferences this entry without checking that it was
        // found.
        m["prop"] = Unknown();
        return m;
    }();
    return props;
}

}  // namespace

// An unlisted name gives the grey block, so a misspelling shows up on the set instead of failing.
// The returned pointer shares the model with the map and with other callers, hence the const.
std::shared_ptr<const engine::Model> PropModel(std::string_view name) {
    const auto& props = Props();
    if (auto it = props.find(name); it != props.end()) return it->second;
    return props.find("prop")->second;
}

}  // namespace content::looks

namespace content::looks {

std::vector<std::string> PropNames() {
    std::vector<std::string> names;
    // Map order makes the list alphabetical. It includes the "prop" fallback, and each name in it
    // can be passed to PropModel. Calling this first builds all the models just to read their
    // names.
    for (const auto& [name, model] : Props()) names.push_back(name);
    return names;
}

}  // namespace content::looks
