#pragma once
// World: a headless engine for tests. It owns an Engine with an in-memory store, can register
// the game's content, load scenes, feed input frame by frame and step frames.
//
//   World w;                       // engine + content, seed 1, in-memory store
//   w.Boot("Stage 1");             // "Main" first, then the scene, as a player would have it
//   w.Press("j"); w.Step();        // "j" goes down (and types "j") this frame, up the next
//   w.Axis(1, 0); w.StepSeconds(1);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace testing_world {

// The game's content, hooked in by tests/world_content.cpp in every suite but the engine's own
// (engine tests build without the game).
struct ContentHooks {
    void (*registerAll)(engine::Engine&) = nullptr;
    bool (*boot)(engine::Engine&, std::string_view) = nullptr;
};
ContentHooks& Content();

class World {
public:
    struct Options {
        bool content = true;  // register the game's content
        uint64_t seed = 1;
        bool quiet = true;    // keep log lines off stderr
    };
    World();
    explicit World(Options options);
    ~World();

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }

    // Boot as the game does: "Main", then `scene` at the end of the first frame (one frame runs).
    bool Boot(std::string_view scene = "Main");
    // Load a registered scene right now (no "Main" first).
    bool LoadNow(std::string_view scene);

    engine::GameObject* Create(std::string name, engine::GameObject* parent = nullptr);
    engine::GameObject* Find(std::string_view name) const;

    // Input for the next frame (the same verbs as the input-file format).
    void Press(std::string_view key);    // down this frame, up the next; a printable key types itself
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);
    void Text(std::string_view text);
    void Axis(float h, float v);         // held until changed
    void Button(std::string_view name);  // virtual button pressed this frame
    bool Click(std::string_view objectName);  // clicks the Button of that object now
    void Back() { Press("escape"); }

    void Step(int frames = 1);
    void StepSeconds(double seconds);  // whole frames of 1/60 s

    // Log lines written since the last call (every level).
    std::vector<std::string> TakeLog();
    bool LogContains(std::string_view text);  // consumes the captured lines

private:
    void ApplyInput();
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> pressNow_, releaseNext_, downNow_, upNow_, buttonsNow_, buttonsRelease_;
    std::string textNow_;
    float h_ = 0, v_ = 0;
    std::vector<std::string> logBacklog_;
};

}  // namespace testing_world
