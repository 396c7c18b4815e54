// Stage 7 (the mine) and stage 8 (the cave).
#include "content/looks/stage_sets.h"

namespace content::looks::sets {

using namespace kit;
using glm::vec3;

// Builds a flat backing box whose near face is at z + 0.5, then 34 boulders centred at z + 0.3, so
// they bulge out of it while the box closes the gaps between them. Every boulder property feeds
// Wobble its own offset from seed + i, so a different seed gives a different wall.
static void AddRockWall(Shapes& s, float z, engine::Color c, int seed) {
    s.Box({(kStart + kEnd) / 2, 7, z + 1.5f}, {kEnd - kStart, 16, 2}, c);
    for (int i = 0; i < 34; ++i) {
        const float x = kStart + 6.f * i + 3 * Wobble(seed + i);
        const float sz = 3 + 3 * Wobble(seed + i + 50);
        s.Round({x, 1 + 7 * Wobble(seed + i + 90), z + 0.3f}, {sz * 1.3f, sz, sz * 0.6f}, Shade(c, 0.8f + 0.35f * Wobble(seed + i + 7)),
                {20 * Wobble(seed + i + 3), 40 * Wobble(seed + i + 4), 30 * Wobble(seed + i + 5)})
            .roundness = 0.45f;
    }
}

void Mine(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("mine ground");
        AddSlab(s, kStart, kEnd, -12, 13, 0, 0.4f, Rgb(104, 82, 62));
        AddRockWall(s, 13, Rgb(96, 74, 56), 100);
        // One track the whole way along the back.
        for (float x = kStart; x <= kEnd; x += 2.5f) s.Box({x, 0.04f, 10.6f}, {0.26f, 0.08f, 1.6f}, Rgb(90, 64, 44));
        // The rails lie 0.55 either side of z 10.6, which is also the centre of the sleepers and
        // the z of the mine carts below, so move all three together.
        for (float z : {10.05f, 11.15f}) s.Box({(kStart + kEnd) / 2, 0.13f, z}, {kEnd - kStart, 0.08f, 0.07f}, Rgb(150, 156, 166));
        return s.Done();
    }();
    b.Piece("Ground", ground);
    for (float x = -6; x <= 160; x += 12) {
        b.Prop("support beam", {x, 0, 12.6f});
        b.Prop("hanging lamp", {x, 3.0f, 12.2f});
    }
    for (float x : {18.f, 70.f, 128.f}) b.Prop("mine cart", {x, 0.1f, 10.6f});
    b.Row("barrel", 30, 160, 30, 9.6f, 5);
    b.Row("rock", 0, 160, 16, 12.4f, 6, 0.8f);
    for (float x : {44.f, 98.f, 150.f}) b.Prop("crystal", {x, 0, 12.5f}, 0, 0.7f);

    b.Light({Rgb(18, 14, 10), Rgb(58, 44, 32), Rgb(100, 84, 70), Rgb(44, 34, 26),
             14, 70, {-0.3f, -1.f, 0.5f}, Rgb(255, 200, 140), 0.85f});
}

void Cave(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("cave ground");
        AddSlab(s, kStart, kEnd, -12, 13, 0, 0.4f, Rgb(82, 88, 104));
        // Seed 300 feeds Wobble with 300 to 423, while the mine's 100 gives 100 to 223. The pools
        // and stalactites below start at 600 and 700, so they share no input with the wall.
        AddRockWall(s, 13, Rgb(58, 62, 80), 300);
        for (int i = 0; i < 8; ++i) {
            const float x = 20.f * i + 8 * Wobble(i + 600);
            s.Tube({x, 0.008f, 2 + 6 * Wobble(i + 610)}, {3 + 2 * Wobble(i + 620), 0.016f, 1.6f}, Rgb(40, 74, 130)).emissive = 0.35f;  // pools
        }
        // Ceiling with hanging stalactites, seen above the wall.
        AddSlab(s, kStart, kEnd, 9, 20, 11.5f, 1.5f, Rgb(46, 50, 66));
        for (int i = 0; i < 40; ++i) {
            const float x = kStart + 5.f * i + 2 * Wobble(i + 700), h = 1.5f + 2.5f * Wobble(i + 710);
            // The ceiling slab has its top at 11.5 and is 1.5 thick, so its underside is at y 10.
            // Centring a spike at 10 - h / 2 puts its base there: with h = 2 it spans 8 to 10. The
            // half turn about x makes the tip point down.
            s.Spike({x, 10 - h / 2, 11 + 2 * Wobble(i + 720)}, {0.8f, h, 0.8f}, Rgb(70, 76, 96), {180, 0, 0});
        }
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Row("stalagmite", -6, 160, 9, 11.6f, 5, 1.f);
    b.Row("crystal", -2, 160, 13, 10.8f, 6, 1.f);
    b.Row("rock", 6, 160, 19, 12.2f, 6, 1.f);

    b.Light({Rgb(8, 10, 22), Rgb(30, 40, 70), Rgb(74, 84, 120), Rgb(26, 34, 60),
             14, 70, {-0.2f, -1.f, 0.5f}, Rgb(170, 200, 255), 0.8f});
}

}  // namespace content::looks::sets
