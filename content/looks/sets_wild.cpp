// Stage 5 (the mountain), stage 6 (the graveyard) and stage 9 (the wasteland).
#include "content/looks/stage_sets.h"

namespace content::looks::sets {

using namespace kit;
using glm::vec3;

void Mountain(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("mountain ground");
        AddSlab(s, kStart, kEnd, -12, 11, 0, 0.4f, Rgb(150, 128, 96));
        AddSlab(s, kStart, kEnd, 11, 80, 0, 0.4f, Rgb(96, 146, 74));
        // A grass strip on the camera's side of the path, raised by 0.01 because it lies over the
        // path slab and would otherwise flicker against it.
        AddSlab(s, kStart, kEnd, -12, -4, 0.01f, 0.02f, Rgb(104, 150, 78));
        return s.Done();
    }();
    static const ModelPtr peaks = [] {
        Shapes s("mountain peaks");
        const float xs[] = {-30, 10, 45, 80, 115, 150, 190};
        // The count must match the entries of xs, since i indexes that array directly.
        for (int i = 0; i < 7; ++i) {
            const float h = 34 + 18 * Wobble(i), w = 50 + 20 * Wobble(i + 3);
            const float z = 90 + 30 * Wobble(i + 5);
            s.Spike({xs[i], h / 2 - 2, z}, {w, h, w * 0.8f}, Rgb(106, 120, 146));
            // The snow cap shares the peak's tip. With h = 50 the rock spans y -2 to 48, and the
            // cap, 14 high and centred at 41, spans 34 to 48. A straight-sided spike is 0.28 of
            // its base width at that height, so the cap's 0.3 leaves it just wider than the rock,
            // which then cannot poke through.
            s.Spike({xs[i], h - 2 - h * 0.14f, z}, {w * 0.3f, h * 0.28f, w * 0.24f}, Rgb(245, 248, 252));
        }
        for (int i = 0; i < 6; ++i) s.Ball({-20 + 38.f * i, 0, 40 + 8 * Wobble(i + 11)}, {40, 14, 20}, Rgb(80, 128, 70));
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Piece("Backdrop/Peaks", peaks);
    b.Row("pine", -8, 165, 7, 13, 5, 1.2f);
    b.Row("pine", -4, 165, 9, 20, 6, 1.6f);
    b.Row("rock", 3, 160, 11, 11, 7, 1.f);
    b.Row("bush", 0, 160, 17, 10.8f, 6, 0.8f);

    b.Light({Rgb(70, 130, 220), Rgb(214, 230, 246), Rgb(100, 108, 118), Rgb(196, 212, 228),
             40, 200, {-0.3f, -1.f, 0.6f}, Rgb(255, 250, 240), 1.0f});
}

void Graveyard(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("graveyard ground");
        AddSlab(s, kStart, kEnd, -12, 60, 0, 0.4f, Rgb(72, 68, 62));
        for (int i = 0; i < 12; ++i) {
            const float x = -10 + 15.f * i + 6 * Wobble(i);
            // Patches of grass between the graves, rounded so they read as turf, not as rugs.
            const float w = 6 + 4 * Wobble(i + 1), z = 4 + 6 * Wobble(i + 2);
            // Here x is the left edge of the patch, hence the shift by half the width: x = 5 and w
            // = 8 give a centre of 9 and a span of 5 to 13.
            s.Tube({x + w / 2, 0.008f, z}, {w, 0.016f, 3.2f}, Rgb(58, 76, 52));
        }
        // Iron railing along the back.
        const auto iron = Rgb(34, 34, 42);
        for (float x = kStart; x <= kEnd; x += 3) s.Box({x, 0.8f, 14}, {0.08f, 1.6f, 0.08f}, iron);
        for (float y : {0.4f, 1.4f}) s.Box({(kStart + kEnd) / 2, y, 14}, {kEnd - kStart, 0.06f, 0.06f}, iron);
        return s.Done();
    }();
    static const ModelPtr sky = [] {
        Shapes s("graveyard sky");
        // A ball squashed to a depth of 1 shows the camera a flat disc, and full emissive keeps it
        // bright whatever the stage light does.
        s.Ball({75, 17, 100}, {10, 10, 1}, Rgb(250, 246, 220)).emissive = 1.f;  // moon
        for (int i = 0; i < 5; ++i) s.Ball({-20 + 45.f * i, 0, 45}, {50, 10, 10}, Rgb(44, 40, 56));  // hills
        s.Box({120, 4, 40}, {6, 8, 6}, Rgb(50, 46, 60));  // chapel
        // The spire spans y 8 to 12, starting on top of the walls. The pole above it starts at
        // 11.5, so the spire's tip is buried in it and no gap shows.
        s.Spike({120, 10, 40}, {7, 4, 7}, Rgb(40, 36, 50));
        s.Box({120, 13, 40}, {0.3f, 3, 0.3f}, Rgb(40, 36, 50));
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Piece("Backdrop/Night", sky);
    b.Row("tombstone", -6, 160, 5.5f, 11, 3, 1.f);
    b.Row("grave cross", 2, 160, 13, 12.6f, 5, 1.1f);
    b.Row("dead tree", 6, 160, 22, 16, 8, 1.3f);
    b.Row("lantern", 10, 160, 20, 10.2f);

    b.Light({Rgb(24, 20, 52), Rgb(84, 64, 110), Rgb(92, 88, 120), Rgb(60, 50, 86),
             20, 110, {-0.3f, -1.f, 0.7f}, Rgb(170, 180, 240), 0.75f});
}

void Wasteland(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("wasteland ground");
        AddSlab(s, kStart, kEnd, -12, 120, 0, 0.4f, Rgb(210, 152, 96));
        for (int i = 0; i < 18; ++i) {
            const float x = -10 + 10.f * i + 5 * Wobble(i);
            // Each crack is a thin strip lying on the sand, turned about the vertical axis. A
            // Wobble of 0.5 leaves it parallel to the strip, and 1 turns it by 30 degrees.
            s.Box({x, 0.005f, 1 + 9 * Wobble(i + 40)}, {3 + 2 * Wobble(i + 9), 0.01f, 0.06f}, Rgb(160, 108, 66), {0, 60 * Wobble(i + 2) - 30, 0});
        }
        return s.Done();
    }();
    static const ModelPtr mesas = [] {
        Shapes s("wasteland mesas");
        for (int i = 0; i < 8; ++i) {
            const float x = -30 + 28.f * i, h = 8 + 14 * Wobble(i), w = 14 + 12 * Wobble(i + 1);
            const float z = 45 + 35 * Wobble(i + 2);
            s.Box({x, h / 2, z}, {w, h, w * 0.6f}, Rgb(186, 104, 64)).emissive = 0.15f;
            // The cap rests on the body's top and is 1 wider and deeper, so it overhangs by 0.5 on
            // each side: h = 15 and w = 20 give a 20 by 12 body under a 21 by 13 cap.
            s.Box({x, h + 0.4f, z}, {w + 1, 0.8f, w * 0.6f + 1}, Rgb(160, 86, 54));
        }
        s.Ball({60, 24, 160}, {14, 14, 1}, Rgb(255, 236, 180)).emissive = 1.f;  // sun
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Piece("Backdrop/Mesas", mesas);
    b.Row("cactus", -5, 160, 12, 11.5f, 7, 1.1f);
    b.Row("rock", 2, 160, 10, 12.5f, 8, 1.2f);
    b.Row("dead tree", 20, 160, 35, 14, 8, 1.f);

    b.Light({Rgb(150, 170, 210), Rgb(252, 206, 150), Rgb(110, 96, 86), Rgb(244, 204, 156),
             35, 190, {-0.6f, -0.8f, 0.5f}, Rgb(255, 226, 180), 1.0f});
}

}  // namespace content::looks::sets
