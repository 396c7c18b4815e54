// Stage 3 (the coast) and stage 4 (the boat).
#include "content/looks/stage_sets.h"

namespace content::looks::sets {

using namespace kit;
using glm::vec3;

// Lays the water as one slab reaching 30 past each end of the strip (x -55 to 205) and back to z
// 130. It starts at z 11.4, where the boat deck ends and just under the beach sand, which reaches
// 11.5, so no gap opens along the shore.
static void AddSea(Shapes& s, float top, engine::Color c) {
    AddSlab(s, kStart - 30, kEnd + 30, 11.4f, 130, top, 0.2f, c);
}

// Each model is built by a lambda into a function-local static, so the first call makes it and
// later calls reuse it. Anything that should vary between calls belongs in the Piece, Prop and Row
// lines, not in the lambdas.
void Coast(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("coast ground");
        AddSea(s, -0.12f, Rgb(40, 130, 196));
        // The shore steps down away from the camera: sand at 0, wet sand at -0.04, surf at -0.08,
        // waves at -0.1 and sea at -0.12. The separate heights keep overlapping faces from
        // flickering.
        AddSlab(s, kStart, kEnd, -12, 11.5f, 0, 0.4f, Rgb(238, 216, 164));
        AddSlab(s, kStart, kEnd, 11.5f, 13, -0.04f, 0.4f, Rgb(206, 186, 136));  // wet sand
        AddSlab(s, kStart, kEnd, 13, 13.5f, -0.08f, 0.1f, Rgb(245, 250, 255));  // surf line
        for (float z : {20.f, 32.f, 50.f}) AddSlab(s, kStart - 50, kEnd + 50, z, z + 0.4f, -0.1f, 0.05f, Rgb(90, 170, 220));
        return s.Done();
    }();
    static const ModelPtr islands = [] {
        Shapes s("coast islands");
        s.Ball({20, 0, 150}, {60, 14, 30}, Rgb(90, 140, 110));
        s.Ball({110, 0, 170}, {80, 20, 40}, Rgb(100, 150, 120));
        s.Ball({170, 0, 140}, {40, 9, 20}, Rgb(110, 160, 130));
        s.Tube({75, 3, 120}, {1.4f, 6, 1.4f}, Rgb(250, 250, 250));  // lighthouse
        s.Box({75, 6.4f, 120}, {1.6f, 0.8f, 1.6f}, Rgb(220, 60, 50));
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Piece("Backdrop/Islands", islands);
    b.Row("palm", -6, 160, 19, 11, 5, 1.f);
    b.Row("rock", 4, 160, 13, 12.3f, 6, 0.9f);
    for (float x : {14.f, 52.f, 96.f, 138.f}) b.Prop("parasol", {x, 0, 10.2f}, 0, 1.f);
    b.Prop("lifebuoy", {70, 0.35f, 10.5f}, 20, 1.f);

    b.Light({Rgb(60, 140, 230), Rgb(200, 232, 250), Rgb(100, 108, 118), Rgb(200, 232, 250),
             45, 130, {-0.45f, -1.f, 0.4f}, Rgb(255, 250, 236), 0.95f});
}

void Boat(SetBuilder& b) {
    static const ModelPtr deck = [] {
        Shapes s("boat deck");
        AddSea(s, -2.2f, Rgb(40, 110, 170));
        for (float z : {18.f, 30.f, 48.f}) AddSlab(s, kStart - 30, kEnd + 30, z, z + 0.5f, -2.18f, 0.05f, Rgb(90, 150, 200));
        AddSlab(s, kStart, kEnd, -12, 11.4f, 0, 0.5f, Rgb(172, 122, 76));
        for (float z = -3; z <= 11; z += 1.2f) AddSlab(s, kStart, kEnd, z, z + 0.04f, 0.005f, 0.01f, Rgb(130, 88, 52));
        // Bulwark with a white rail on posts along the far side.
        s.Box({(kStart + kEnd) / 2, -1, 11.6f}, {kEnd - kStart, 2.6f, 0.3f}, Rgb(176, 40, 40));
        // This band spans z 11.38 to 11.72 and so covers the 0.05 gap between the deck edge at
        // 11.4 and the bulwark's near face at 11.45.
        s.Box({(kStart + kEnd) / 2, 0.25f, 11.55f}, {kEnd - kStart, 0.5f, 0.34f}, Rgb(245, 245, 245));
        for (float x = kStart; x <= kEnd; x += 4) s.Box({x, 0.9f, 11.55f}, {0.1f, 1.3f, 0.1f}, Rgb(245, 245, 245));
        s.Box({(kStart + kEnd) / 2, 1.55f, 11.55f}, {kEnd - kStart, 0.1f, 0.12f}, Rgb(245, 245, 245));
        return s.Done();
    }();
    static const ModelPtr cabin = [] {
        Shapes s("boat cabin");
        // The cabin is modelled around x 0 and z 0 with its floor at y 0, and Piece moves each
        // copy into place. Its front wall lies at z -1.5, so the windows at -1.52 stand slightly
        // proud of it.
        s.Box({0, 1.6f, 0}, {10, 3.2f, 3}, Rgb(240, 240, 236)).emissive = 0.25f;
        for (float x : {-3.2f, 0.f, 3.2f}) s.Round({x, 2.1f, -1.52f}, {1.6f, 0.9f, 0.05f}, Rgb(120, 190, 230)).emissive = 0.5f;
        s.Box({0, 3.35f, 0}, {10.6f, 0.3f, 3.4f}, Rgb(60, 70, 90));
        s.Box({2, 4.3f, 0.5f}, {4, 1.8f, 2}, Rgb(240, 240, 236)).emissive = 0.25f;
        s.Round({2, 4.4f, -0.52f}, {3.2f, 0.7f, 0.05f}, Rgb(120, 190, 230)).emissive = 0.5f;
        s.Tube({3.2f, 6, 0.8f}, {0.7f, 1.8f, 0.7f}, Rgb(220, 60, 50));  // funnel
        return s.Done();
    }();
    static const ModelPtr horizon = [] {
        Shapes s("boat horizon");
        s.Ball({40, 0, 125}, {70, 12, 20}, Rgb(120, 110, 130));
        s.Ball({140, 0, 120}, {60, 9, 20}, Rgb(130, 116, 136));
        s.Ball({90, 9, 128}, {14, 14, 1}, Rgb(255, 190, 120)).emissive = 1.f;  // setting sun
        return s.Done();
    }();
    b.Piece("Ground", deck);
    b.Piece("Backdrop/Horizon", horizon);
    // At z 12.8 the front wall comes to 11.3, ahead of the rail at 11.38, so the rail vanishes
    // inside the cabin.
    b.Piece("Backdrop/Cabin", cabin, {35, 0, 12.8f});
    b.Piece("Backdrop/Cabin", cabin, {118, 0, 12.8f});
    b.Prop("mast", {76, 0, 10.4f}, 90, 1.f);
    for (float x : {8.f, 52.f, 92.f, 140.f}) {
        b.Prop("crate", {x, 0, 10.3f}, 8);
        b.Prop("crate", {x + 1.1f, 0, 10.5f}, -6);
        // The third crate is raised to y 1 to rest on the other two: for x 8 they stand at 8 and
        // 9.1, and this one at 8.5.
        b.Prop("crate", {x + 0.5f, 1, 10.4f}, 20, 0.8f);
    }
    b.Row("barrel", 20, 160, 24, 10.6f, 4);
    for (float x : {-2.f, 64.f, 104.f, 156.f}) b.Prop("lifebuoy", {x, 1.0f, 11.3f});

    b.Light({Rgb(70, 84, 160), Rgb(252, 176, 120), Rgb(110, 96, 100), Rgb(236, 170, 130),
             60, 180, {-0.7f, -0.6f, 0.4f}, Rgb(255, 206, 160), 1.0f});
}

}  // namespace content::looks::sets
