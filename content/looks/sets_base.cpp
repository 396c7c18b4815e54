// Stage 10 (the military base) and stage 11 (the factory).
#include "content/looks/stage_sets.h"

namespace content::looks::sets {

using namespace kit;
using glm::vec3;

// The ground and hangar models are built on the first call and shared by later ones, while the
// objects, props and light are made anew for each builder.
void MilitaryBase(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("base ground");
        AddSlab(s, kStart, kEnd, -12, 14, 0, 0.4f, Rgb(142, 142, 136));
        AddSlab(s, kStart, kEnd, 14, 80, 0, 0.4f, Rgb(120, 124, 96));
        // Painted lines top out at 0.01, just above the ground at 0, so the two surfaces do not
        // flicker against each other.
        for (float z : {0.5f, 9.5f}) AddSlab(s, kStart, kEnd, z, z + 0.18f, 0.01f, 0.02f, Rgb(230, 196, 40));
        for (float x = kStart; x <= kEnd; x += 6) AddSlab(s, x, x + 3, 4.9f, 5.1f, 0.01f, 0.02f, Rgb(240, 240, 236));
        // Wire fence on posts along the back.
        const auto post = Rgb(70, 74, 80);
        for (float x = kStart; x <= kEnd; x += 4) s.Box({x, 1.3f, 14}, {0.1f, 2.6f, 0.1f}, post);
        s.Box({(kStart + kEnd) / 2, 1.25f, 14}, {kEnd - kStart, 2.3f, 0.02f}, Rgb(150, 160, 150, 90));
        s.Box({(kStart + kEnd) / 2, 2.6f, 14}, {kEnd - kStart, 0.05f, 0.05f}, post);
        return s.Done();
    }();
    static const ModelPtr buildings = [] {
        Shapes s("base buildings");
        for (int i = 0; i < 5; ++i) {
            // Centres fall at -10, 32, 74, 116 and 158, which leaves gaps of 20 between hangars 22
            // wide.
            const float x = -10 + 42.f * i;
            s.Box({x, 3.5f, 26}, {22, 7, 10}, Rgb(124, 128, 112)).emissive = 0.2f;
            s.Tube({x, 7, 26}, {22, 4, 10}, Rgb(110, 114, 100), {0, 0, 90});  // curved hangar roof
            // The hangar's front is at 26 - 5 = 21, so the door stands out by 0.1 and the ribs at
            // 20.9 slightly further.
            s.Box({x, 2.5f, 20.95f}, {10, 5, 0.1f}, Rgb(90, 94, 86));
            for (float y : {1.f, 2.f, 3.f, 4.f}) s.Box({x, y, 20.9f}, {10, 0.06f, 0.05f}, Rgb(70, 74, 66));
            s.Box({x + 8, 5.6f, 20.9f}, {2, 0.9f, 0.05f}, Rgb(230, 230, 220));
        }
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Piece("Backdrop/Hangars", buildings);
    b.Row("sandbags", 4, 160, 26, 11.5f, 4);
    // Jitter 5 shifts the depth by at most 1.25, so the centres stay within 13.85, in front of the
    // fence at 14.
    b.Row("tank trap", -4, 160, 17, 12.6f, 5);
    b.Row("military crate", 14, 160, 22, 10.8f, 5);
    b.Row("oil drum", 24, 160, 31, 11.4f, 4);
    b.Prop("watch tower", {36, 0, 16});
    b.Prop("watch tower", {118, 0, 16});
    b.Prop("flag", {80, 0, 15}, 0, 1.2f);

    // The values are matched to the fields of Lighting by order alone: four colours, fog start and
    // end, direction, light colour, intensity. Reordering that struct would change every set that
    // fills it this way.
    b.Light({Rgb(110, 124, 142), Rgb(196, 200, 204), Rgb(104, 106, 110), Rgb(176, 180, 186),
             35, 170, {-0.4f, -1.f, 0.4f}, Rgb(240, 240, 236), 0.95f});
}

void Factory(SetBuilder& b) {
    static const ModelPtr hall = [] {
        Shapes s("factory hall");
        AddSlab(s, kStart, kEnd, -12, 14, 0, 0.4f, Rgb(92, 94, 100));
        // Hazard stripes along the back of the floor; a plain yellow line at the front.
        AddSlab(s, kStart, kEnd, -0.5f, -0.3f, 0.01f, 0.02f, Rgb(236, 190, 30));
        AddSlab(s, kStart, kEnd, 10, 10.4f, 0.01f, 0.02f, Rgb(236, 190, 30));
        // These dark bars span 0.017 to 0.027 in height, clear of the yellow band's top at 0.01.
        for (float x = kStart; x <= kEnd; x += 1.6f) s.Box({x, 0.022f, 10.2f}, {0.45f, 0.01f, 0.38f}, Rgb(30, 30, 30), {0, 40, 0});
        s.Box({(kStart + kEnd) / 2, 7, 14.5f}, {kEnd - kStart, 16, 0.5f}, Rgb(72, 76, 88));
        for (float x = -10; x <= 160; x += 10) {
            s.Box({x, 7, 14.1f}, {0.5f, 16, 0.4f}, Rgb(110, 116, 128));
            s.Box({x + 5, 8.5f, 14.2f}, {6, 2.2f, 0.1f}, Rgb(255, 190, 110)).emissive = 0.7f;  // high windows
        }
        // A tube's length is its y size, so the quarter turn about z lays the pipes along x. They
        // reach from 13.4 to 13.8 in depth, just in front of the columns, which begin at 13.9.
        for (float y : {5.f, 5.8f}) s.Tube({(kStart + kEnd) / 2, y, 13.6f}, {0.4f, kEnd - kStart, 0.4f}, Rgb(170, 90, 60), {0, 0, 90});
        s.Box({(kStart + kEnd) / 2, 10.5f, 10}, {kEnd - kStart, 0.5f, 0.5f}, Rgb(60, 64, 74));  // crane rail
        return s.Done();
    }();
    b.Piece("Ground", hall);
    // Without jitter the pipes stand exactly 20 apart, yet the nine of them still advance the
    // counter, so changing their number reshuffles the rows below.
    b.Row("pipe", -4, 160, 20, 13.6f);
    b.Row("machine", 6, 160, 26, 12, 4);
    for (float x : {26.f, 84.f, 138.f}) b.Prop("conveyor", {x, 0, 10.8f});
    b.Row("oil drum", 16, 160, 29, 11.8f, 4);
    b.Row("crate", 40, 160, 40, 12.4f, 3);

    b.Light({Rgb(22, 24, 32), Rgb(70, 58, 56), Rgb(110, 104, 104), Rgb(56, 50, 50),
             20, 110, {-0.3f, -1.f, 0.3f}, Rgb(255, 214, 170), 0.95f});
}

}  // namespace content::looks::sets
