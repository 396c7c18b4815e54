#pragma once
// A real stage scene booted as the game boots it, with helpers to walk the heroine, press the
// talk key and read the talk panel.
#include <cmath>
#include <string>
#include <string_view>

#include "engine/ui.h"
#include "stages/stage_manager.h"
#include "tests/world.h"

namespace stage_testing {

struct StageRun {
    testing_world::World w;
    game::StageManager* sm = nullptr;

    explicit StageRun(std::string_view scene = "Stage 1") {
        w.Boot(scene);
        w.Step(3);
        sm = game::StageManager::s_instance();
    }

    engine::GameObject* player() { return w->FindWithTag("Player"); }
    glm::vec3 playerPosition() { return player() ? player()->transform().position() : glm::vec3(0.f); }
    engine::GameObject* camera() { return w.Find("Main Camera"); }
    float cameraX() { return camera()->transform().position().x; }

    // Holds the stick towards x until the heroine gets there, then lets her stand.
    void WalkTo(float x, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && std::fabs(playerPosition().x - x) > 0.1f; ++i) {
            w.Axis(playerPosition().x < x ? 1.f : -1.f, 0.f);
            w.Step();
        }
        w.Axis(0.f, 0.f);
        w.Step(10);
    }
    void Talk() {
        w.Press("j");
        w.Step(3);
    }
    // The open talk panel's line, or "" when no panel is open.
    std::string TalkLine() {
        engine::GameObject* panel = w.Find("TalkPanel(Clone)");
        if (!panel) return "";
        auto* text = panel->GetComponentInChildren<engine::Text>();
        return text ? text->text : "";
    }
    // Talks to the friend until her conversation is over (the stage is then at step 1).
    void Open() {
        WalkTo(2.8f);
        for (int i = 0; i < 10 && sm->stepNumber == 0; ++i) Talk();
    }
    // Walks right until the stage has spawned the current step's wave.
    void WalkUntilSpawned(int maxFrames = 1800) {
        for (int i = 0; i < maxFrames && sm->isEnemyRespawn; ++i) {
            w.Axis(1.f, 0.f);
            w.Step();
        }
        w.Axis(0.f, 0.f);
        w.Step();
    }
    int Count(std::string_view name) {
        int n = 0;
        for (engine::GameObject* g : w->objects())
            if (g->name == name && !g->markedForDestroy()) ++n;
        return n;
    }
};

}  // namespace stage_testing
