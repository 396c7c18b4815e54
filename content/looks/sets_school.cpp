// Stage 1 (the school: classroom then corridor) and stage 2 (the schoolyard).
#include "content/looks/stage_sets.h"

namespace content::looks::sets {

using namespace kit;
using glm::vec3;

// The classroom gives way to the corridor at x = 58. The floor slab, the door and the prop loops
// each have their own numbers for that boundary, so moving it means changing them together.
void School(SetBuilder& b) {
    static const ModelPtr floor = [] {
        Shapes s("school floor");
        AddSlab(s, kStart, kEnd, -12, 13, 0, 0.4f, Rgb(184, 132, 84));
        for (float z : {-1.f, 1.5f, 4.f, 6.5f, 9.f}) AddSlab(s, kStart, kEnd, z, z + 0.04f, 0.005f, 0.01f, Rgb(150, 104, 64));
        // Laid over the full-length floor: its top at 0.01 hides the board seams at 0.005, and the
        // corridor's own lines at 0.022 stay above it.
        AddSlab(s, 58, kEnd, -12, 13, 0.01f, 0.02f, Rgb(196, 200, 196));  // corridor linoleum
        for (float z : {2.f, 6.f, 10.f}) AddSlab(s, 58, kEnd, z, z + 0.05f, 0.022f, 0.01f, Rgb(170, 176, 172));
        return s.Done();
    }();
    static const ModelPtr wall = [] {
        Shapes s("school wall");
        s.Box({(kStart + kEnd) / 2, 5.5f, 12.4f}, {kEnd - kStart, 11, 0.4f}, Rgb(238, 230, 208)).emissive = 0.3f;
        // The wall's face is at 12.2; this panel comes forward to 12.09 and the cap strip above it
        // to 12.03, so each stands proud of the one behind.
        s.Box({(kStart + kEnd) / 2, 0.5f, 12.15f}, {kEnd - kStart, 1.0f, 0.12f}, Rgb(176, 136, 92));
        s.Box({(kStart + kEnd) / 2, 1.02f, 12.08f}, {kEnd - kStart, 0.06f, 0.1f}, Rgb(140, 100, 64));
        s.Box({(kStart + kEnd) / 2, 7.2f, 12.15f}, {kEnd - kStart, 0.2f, 0.1f}, Rgb(200, 190, 170));
        // Pillars between the classroom bays.
        for (float x = -10; x <= 160; x += 24) s.Box({x, 5.5f, 12.1f}, {0.6f, 11, 0.3f}, Rgb(222, 212, 190)).emissive = 0.25f;
        return s.Done();
    }();
    b.Piece("Ground", floor);
    b.Piece("Backdrop/Wall", wall);

    // Classroom: blackboards under a band of high windows, a row of desks behind the fighting line.
    b.Prop("blackboard", {4, 0, 12.1f});
    b.Prop("blackboard", {40, 0, 12.1f});
    for (float x = -12; x <= 56; x += 6) b.Prop("window", {x, 3.9f, 12.12f});
    for (float x = -9; x <= 55; x += 3.2f) {
        b.Prop("desk", {x, 0, 11.2f});
        b.Prop("chair", {x, 0, 10.6f}, 180);
    }
    b.Prop("desk", {4, 0, 10.2f}, 0, 1.25f);  // the teacher's desk before the board
    b.Prop("door", {58, 0, 12.14f});

    // Corridor: runs of lockers between windows and doors.
    for (float x = 64; x <= 150; x += 22)
        for (int i = 0; i < 3; ++i) b.Prop("locker", {x + 3.62f * i, 0, 11.9f});
    for (float x = 78; x <= 160; x += 22) b.Prop("window", {x, 2.6f, 12.12f});
    b.Prop("bush", {61.5f, 0, 11.5f}, 0, 0.6f);  // a potted plant by the door
    b.Prop("door", {106, 0, 12.14f});

    b.Light({Rgb(250, 240, 220), Rgb(250, 244, 230), Rgb(112, 106, 100), Rgb(240, 232, 214),
             40, 150, {-0.35f, -1.f, 0.45f}, Rgb(255, 246, 228), 0.95f});
}

void Schoolyard(SetBuilder& b) {
    static const ModelPtr ground = [] {
        Shapes s("schoolyard ground");
        AddSlab(s, kStart, kEnd, -12, 13, 0, 0.4f, Rgb(206, 176, 130));
        AddSlab(s, kStart, kEnd, 13, 60, 0, 0.4f, Rgb(112, 170, 88));
        for (float z : {1.f, 9.f}) AddSlab(s, kStart, kEnd, z, z + 0.12f, 0.01f, 0.02f, Rgb(250, 250, 245));
        return s.Done();
    }();
    static const ModelPtr fence = [] {
        Shapes s("schoolyard fence");
        const auto c = Rgb(70, 110, 90);
        for (float x = kStart; x <= kEnd; x += 5) s.Box({x, 1.2f, 13.2f}, {0.14f, 2.4f, 0.14f}, c);
        s.Box({(kStart + kEnd) / 2, 2.3f, 13.2f}, {kEnd - kStart, 0.1f, 0.1f}, c);
        s.Box({(kStart + kEnd) / 2, 1.2f, 13.22f}, {kEnd - kStart, 2.2f, 0.02f}, Rgb(120, 150, 130, 80));
        return s.Done();
    }();
    static const ModelPtr building = [] {
        Shapes s("school building");
        // Centre 70 and length 220 span -40 to 180. The pilaster loop below has those two ends
        // written out, so it must follow any change here.
        const float cx = 70, len = 220;
        s.Box({cx, 7, 34}, {len, 14, 8}, Rgb(236, 232, 220)).emissive = 0.3f;
        // The front wall is at 34 - 4 = 30. Each storey gets one long strip of glass reaching
        // 29.9, and the pilasters, reaching 29.8, divide it into bays.
        for (float y : {3.5f, 7.5f, 11.5f}) s.Box({cx, y, 29.95f}, {len - 4, 1.6f, 0.1f}, Rgb(140, 196, 236)).emissive = 0.3f;
        for (float x = -40; x <= 180; x += 10) s.Box({x, 7, 29.9f}, {0.5f, 14, 0.2f}, Rgb(220, 214, 200)).emissive = 0.25f;
        s.Box({cx, 14.2f, 33.5f}, {len + 1, 0.4f, 9}, Rgb(170, 80, 70));
        s.Box({70, 17, 31}, {5, 7, 4}, Rgb(236, 232, 220)).emissive = 0.3f;  // clock tower
        // The quarter turn about x makes the flat of the disc face forward. It ends at 28.8, so
        // the hands, centred at 28.75 and 0.05 thick, lie just in front of it.
        s.Tube({70, 18, 28.9f}, {2.6f, 2.6f, 0.2f}, Rgb(250, 250, 250), {90, 0, 0}).emissive = 0.4f;
        s.Box({70, 18.4f, 28.75f}, {0.12f, 1.0f, 0.05f}, Rgb(30, 30, 30));
        // Shifted by half its length of 0.7, so the hand starts at the dial's centre, x = 70.
        s.Box({70.35f, 18, 28.75f}, {0.7f, 0.12f, 0.05f}, Rgb(30, 30, 30));
        s.Spike({70, 21.5f, 31}, {6, 2, 5}, Rgb(170, 80, 70));
        return s.Done();
    }();
    b.Piece("Ground", ground);
    b.Piece("Backdrop/Fence", fence);
    b.Piece("Backdrop/Building", building);
    b.Row("cherry tree", -8, 160, 14, 17, 4, 1.1f);
    // Starts 7 after the cherry trees, half their step of 14, and 4 deeper, so these trees show in
    // the gaps. Jitter moves a tree by at most 2 along x, too little to close that offset.
    b.Row("tree", -1, 160, 14, 21, 4, 1.3f);
    b.Prop("goal", {30, 0, 11}, 0, 1.f);
    b.Prop("goal", {120, 0, 11}, 180, 1.f);
    // The depth varies by at most 0.75, so the bushes' centres stay within 12.95, in front of the
    // fence at 13.2.
    b.Row("bush", 5, 155, 25, 12.2f, 3, 0.9f);
    b.Prop("street lamp", {60, 0, 12.5f}, 90);
    b.Prop("street lamp", {100, 0, 12.5f}, 90);

    b.Light({Rgb(86, 150, 232), Rgb(206, 228, 250), Rgb(100, 106, 118), Rgb(200, 220, 240),
             45, 170, {-0.5f, -1.f, 0.6f}, Rgb(255, 248, 232), 1.0f});
}

}  // namespace content::looks::sets
