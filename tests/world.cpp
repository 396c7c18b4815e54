/*
 * Drives a real engine from a test, one frame at a time. The input calls only queue what should
 * happen; each Step hands the queue to the engine's input and then runs a frame, so a key press
 * has no effect until the next Step. A click is the exception and acts at once. The game's content
 * comes in through a shared set of hooks, which must be filled in before a World is built for its
 * scenes to be registered.
 */
#include "tests/world.h"

#include "engine/ui.h"

namespace testing_world {

ContentHooks& Content() {
    static ContentHooks hooks;
    return hooks;
}

World::World() : World(Options{}) {}

World::World(Options options) {
    engine::Log::SetQuiet(options.quiet);
    engine::Log::SetCapture(true);
    // Throws away lines captured before this world, so that a test reads only its own log.
    engine::Log::TakeCaptured();
    engine::EngineConfig config;
    config.seed = options.seed;
    engine_ = std::make_unique<engine::Engine>(config);
    engine_->SetStore(std::make_unique<engine::MemoryStore>());
    if (options.content && Content().registerAll) Content().registerAll(*engine_);
}

World::~World() {
    // The engine goes first, so that whatever it logs while shutting down is still captured.
    engine_.reset();
    engine::Log::SetCapture(false);
}

bool World::Boot(std::string_view scene) {
    if (!Content().boot || !Content().boot(*engine_, scene)) return false;
    Step();
    return true;
}

bool World::LoadNow(std::string_view scene) { return engine_->LoadSceneNow(scene); }

engine::GameObject* World::Create(std::string name, engine::GameObject* parent) {
    return engine_->CreateObject(std::move(name), parent);
}

engine::GameObject* World::Find(std::string_view name) const { return engine_->Find(name); }

void World::Press(std::string_view key) { pressNow_.emplace_back(key); }
void World::KeyDown(std::string_view key) { downNow_.emplace_back(key); }
void World::KeyUp(std::string_view key) { upNow_.emplace_back(key); }
void World::Text(std::string_view text) { textNow_ += text; }
void World::Axis(float h, float v) { h_ = h; v_ = v; }
void World::Button(std::string_view name) { buttonsNow_.emplace_back(name); }

bool World::Click(std::string_view objectName) {
    auto* g = engine_->Find(objectName);
    if (!g) return false;
    auto* b = g->GetComponent<engine::Button>();
    return b && b->Click();
}

void World::ApplyInput() {
    auto& in = engine_->input();
    in.BeginFrame();
    // Releases come before presses, so a key pressed in two successive steps goes up and down
    // again instead of staying held.
    for (auto& k : releaseNext_) in.ReleaseKey(k);
    releaseNext_.clear();
    for (auto& b : buttonsRelease_) in.ReleaseButton(b);
    buttonsRelease_.clear();
    for (auto& k : upNow_) in.ReleaseKey(k);
    upNow_.clear();
    for (auto& k : downNow_) in.PressKey(k);
    downNow_.clear();
    for (auto& k : pressNow_) {
        in.PressKey(k);
        if (k.size() == 1) in.TypeText(k);
        releaseNext_.push_back(k);
    }
    pressNow_.clear();
    if (!textNow_.empty()) in.TypeText(textNow_);
    textNow_.clear();
    for (auto& b : buttonsNow_) {
        in.PressButton(b);
        buttonsRelease_.push_back(b);
    }
    buttonsNow_.clear();
    in.SetAxis("MHorizontal", h_);
    in.SetAxis("MVertical", v_);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        ApplyInput();
        engine_->Frame();
    }
}

void World::StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.99 s is 59.4 frames and runs 59.
    int frames = static_cast<int>(seconds * 60.0 + 0.5);
    Step(frames);
}

std::vector<std::string> World::TakeLog() {
    std::vector<std::string> out;
    for (auto& l : engine::Log::TakeCaptured()) out.push_back(std::move(l.text));
    return out;
}

bool World::LogContains(std::string_view text) {
    for (auto& l : TakeLog())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testing_world
