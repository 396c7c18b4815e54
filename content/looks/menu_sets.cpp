// The sets of the menus: the title's evening rooftop, the combo shop's dojo, the skin shop's stage.
#include "content/looks/looks.h"
#include "content/looks/set_kit.h"

namespace content::looks {

using namespace kit;
using glm::vec3;

// The rooftop model is made once and shared by later calls, while the SetBuilder part runs on each
// call for the engine it is given. Fixed geometry belongs in the lambda, placed objects after it.
void BuildMainSet(engine::Engine& engine) {
    static const ModelPtr roof = [] {
        Shapes s("rooftop");
        AddSlab(s, -40, 40, -12, 12, 0, 0.4f, Rgb(168, 160, 156));
        for (float x = -40; x <= 40; x += 2) AddSlab(s, x, x + 0.05f, -12, 12, 0.005f, 0.01f, Rgb(140, 132, 130));
        // Railing at the roof's edge, the town below it in the evening.
        const auto rail = Rgb(60, 110, 96);
        // Posts are 1.6 tall and centred at 0.8, so they stand on y 0 and end at the middle of the
        // top rail.
        for (float x = -40; x <= 40; x += 2.5f) s.Box({x, 0.8f, 12}, {0.1f, 1.6f, 0.1f}, rail);
        s.Box({0, 1.6f, 12}, {80, 0.1f, 0.12f}, rail);
        s.Box({0, 0.8f, 12}, {80, 0.06f, 0.06f}, rail);
        // Wobble gets a different index range for place, height, distance and width (from 0, 30,
        // 60 and 90), so with 22 houses the ranges never overlap and the four values don't move in
        // step.
        for (int i = 0; i < 22; ++i) {
            const float x = -60 + 6.f * i + 2 * Wobble(i), h = 4 + 10 * Wobble(i + 30), z = 40 + 20 * Wobble(i + 60);
            // Centring at h / 2 - 6 puts the base at -6 whatever the height, below the roof's
            // floor: a house 10 high runs from -6 to 4.
            s.Box({x, h / 2 - 6, z}, {4 + 2 * Wobble(i + 90), h, 4}, Rgb(70, 60, 96));
            // Up to three windows a house, each lit by its own index i * 3 + w. They sit at z -
            // 2.05, just in front of the wall at z - 2, on the side facing the roof.
            for (int w = 0; w < 3; ++w)
                if (Wobble(i * 3 + w) > 0.45f)
                    s.Box({x - 1 + w, h - 7.5f - 1.5f * w * Wobble(i + w), z - 2.05f}, {0.5f, 0.5f, 0.05f}, Rgb(255, 214, 130)).emissive = 1.f;
        }
        // Only 1 deep, so it is a flat disc; its lower part goes down to y -17, behind the town.
        s.Ball({14, 3, 160}, {40, 40, 1}, Rgb(255, 170, 90)).emissive = 1.f;  // setting sun
        return s.Done();
    }();
    SetBuilder b(engine);
    b.Piece("Ground", roof);
    b.Prop("cherry tree", {-9, 0, 8}, 0, 1.3f);
    b.Prop("cherry tree", {11, 0, 9}, 40, 1.2f);
    b.Prop("bench", {2, 0, 9.5f});
    b.Prop("street lamp", {-3, 0, 10.5f}, 90);
    // Adding 40 keeps Wobble's index positive: x from -9 to 9 gives 31 to 49.
    for (float x = -9; x <= 9; x += 3) b.Drift("Petals", {x, 4.6f, 3 + Wobble(static_cast<int>(x) + 40) * 3}, Rgb(255, 150, 190), -0.55f, 0.12f, 5);
    // Near the camera, left of the buttons and turned towards them, so she reads at phone size.
    b.Posed("Heroine", HeroineModel("heroine 1"), "WAIT04", 2.4f, {-1.55f, 0, -2.f}, 160);
    b.Light({Rgb(56, 60, 130), Rgb(255, 160, 130), Rgb(120, 100, 116), Rgb(240, 150, 140),
             30, 200, {-0.8f, -0.5f, 0.3f}, Rgb(255, 190, 150), 1.05f});
}

void BuildShopComboSet(engine::Engine& engine) {
    static const ModelPtr dojo = [] {
        Shapes s("dojo");
        AddSlab(s, -30, 30, -12, 12, 0, 0.4f, Rgb(196, 146, 94));
        for (float x = -30; x <= 30; x += 1.5f) AddSlab(s, x, x + 0.04f, -12, 12, 0.005f, 0.01f, Rgb(160, 112, 70));
        // The dark borders that follow run along the front and back edges and stick out 0.2 past
        // the mat at each end.
        AddSlab(s, -6, 6, -2, 6, 0.02f, 0.02f, Rgb(200, 206, 150));  // mat
        AddSlab(s, -6.2f, 6.2f, -2.2f, -2, 0.025f, 0.03f, Rgb(40, 40, 40));
        AddSlab(s, -6.2f, 6.2f, 6, 6.2f, 0.025f, 0.03f, Rgb(40, 40, 40));
        s.Box({0, 5, 12.3f}, {60, 10, 0.4f}, Rgb(120, 84, 52)).emissive = 0.2f;
        // Paper screens in dark frames.
        for (float x = -24; x <= 24; x += 4) {
            // The layers step towards the viewer: wall face at z 12.1, paper at 12.025, bars at
            // 11.98. Screens 3.6 wide every 4 units leave 0.4 of wall between them.
            s.Box({x, 2.6f, 12.05f}, {3.6f, 4.4f, 0.05f}, Rgb(246, 238, 216)).emissive = 0.25f;
            for (float y : {1.5f, 2.6f, 3.7f}) s.Box({x, y, 12.0f}, {3.6f, 0.06f, 0.04f}, Rgb(80, 56, 36));
            s.Box({x, 2.6f, 12.0f}, {0.06f, 4.4f, 0.04f}, Rgb(80, 56, 36));
        }
        s.Box({0, 5.2f, 11.95f}, {60, 0.3f, 0.2f}, Rgb(80, 56, 36));
        return s.Done();
    }();
    SetBuilder b(engine);
    b.Piece("Ground", dojo);
    for (float x : {-8.f, 8.f}) b.Prop("banner", {x, 3.6f, 11.9f});
    b.Prop("training dummy", {-10, 0, 9});
    b.Prop("training dummy", {10, 0, 9});
    b.Prop("lantern", {-13, 0, 10}, 0, 1.f);
    b.Prop("lantern", {13, 0, 10}, 0, 1.f);
    b.Light({Rgb(120, 90, 70), Rgb(230, 200, 160), Rgb(116, 104, 96), Rgb(200, 170, 140),
             30, 120, {-0.3f, -1.f, 0.5f}, Rgb(255, 232, 196), 1.05f});
}

// Places the stage but not the skin, so the top of the disc has to agree with the height she is
// put at.
void BuildShopSkinSet(engine::Engine& engine) {
    // The shown skin stands at (3, -3.5, 0) at five times her size.
    static const ModelPtr stage = [] {
        Shapes s("skin stage");
        AddSlab(s, -60, 66, -30, 40, -3.8f, 0.4f, Rgb(70, 40, 72));
        // Centre -3.65 plus half of 0.3 puts the top at -3.5, level with her feet.
        s.Tube({3, -3.65f, 0}, {7, 0.3f, 7}, Rgb(240, 210, 230));
        // Wider by 0.2 all round but 0.03 lower at the top, so just a glowing rim shows around the
        // disc.
        s.Tube({3, -3.64f, 0}, {7.4f, 0.22f, 7.4f}, Rgb(255, 140, 190)).emissive = 0.6f;
        // Curtain folds behind her.
        s.Box({3, 8, 19.5f}, {110, 26, 0.5f}, Rgb(110, 20, 44));
        // Folds 2.8 wide every 2.5 units overlap by 0.3, and odd ones stand 0.5 further back in a
        // lighter red. They reach y -5, so their round ends are below the floor at -3.8.
        for (int i = 0; i < 40; ++i)
            s.Pill({-47 + 2.5f * i, 8, 18.2f + 0.5f * (i % 2)}, {2.8f, 26, 1.2f}, i % 2 ? Rgb(176, 36, 72) : Rgb(150, 28, 60));
        s.Box({3, 20, 17}, {110, 3, 1}, Rgb(236, 190, 80));
        for (float x : {-12.f, 3.f, 18.f}) s.Ball({x, 18, 16}, {1.2f, 1.2f, 0.6f}, Rgb(255, 246, 220)).emissive = 1.f;
        return s.Done();
    }();
    SetBuilder b(engine);
    b.Piece("Ground", stage);
    b.Drift("Sparkles", {3, 10, 4}, Rgb(255, 236, 180), -0.2f, 0.1f, 14);
    b.Light({Rgb(60, 30, 70), Rgb(160, 90, 140), Rgb(124, 104, 120), Rgb(90, 50, 90),
             40, 160, {-0.3f, -0.8f, 0.6f}, Rgb(255, 236, 230), 1.15f});
}

}  // namespace content::looks
