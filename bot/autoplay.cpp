/*
 * Carries the pilot's decisions into the engine's input and judges after each frame whether the
 * run is over. BeforeFrame turns a view into an action and applies it; AfterFrame takes a fresh
 * view, scores it, then tests for a finished game and for lack of progress. The two must alternate
 * around one engine frame, because the special flag set by the first is read by the second, and
 * buttons pressed in one call come up in the next.
 */
#include "bot/autoplay.h"

#include <cstdio>
#include <string_view>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/input_script.h"

namespace bot {
namespace {

// The stage's step as the trace shows it: used only to say where play stopped, never to decide.
int StepShown(engine::Engine& engine) {
    engine::GameObject* manager = engine.Find("StageManager");
    if (!manager) return -1;
    for (const auto& c : manager->components()) {
        // The step is read from the component's inspected JSON, so no stage type is needed here.
        // With "stepNumber":3 in the text, atoi starts just after the colon and gives 3.
        engine::Inspector fields;
        c->Inspect(fields);
        const std::string& json = fields.Json();
        constexpr std::string_view key = "\"stepNumber\":";
        if (size_t at = json.find(key); at != std::string::npos) return std::atoi(json.c_str() + at + key.size());
    }
    return -1;
}

}  // namespace

Autoplay::Autoplay(Skill skill, uint64_t seed) : pilot_(skill, seed) {}

void Autoplay::Apply(engine::Engine& engine, const Action& action, uint64_t frame, engine::InputRecorder* recorder) {
    // The same order and meaning as an input file's lines, so a recording replays exactly:
    // last frame's presses come up, this frame's go down, the stick is set, then the click.
    engine::InputState& in = engine.input();
    // Releasing before pressing lets a button named in two successive actions come up and go down
    // again instead of staying held.
    for (const std::string& b : released_) in.ReleaseButton(b);
    released_.clear();
    if (backHeld_) in.ReleaseKey("escape"), backHeld_ = false;

    if (action.back) {
        in.PressKey("escape");
        backHeld_ = true;
        if (recorder) recorder->Back(frame);
    }
    // The recorder is handed the stick on each frame, even at rest; buttons, clicks and the back
    // key are passed on only when used.
    if (recorder) recorder->Axis(frame, action.h, action.v);
    for (const std::string& b : action.buttons) {
        in.PressButton(b);
        released_.push_back(b);
        if (recorder) recorder->Button(frame, b);
    }
    in.SetAxis("MHorizontal", action.h);
    in.SetAxis("MVertical", action.v);
    if (!action.click.empty()) {
        if (recorder) recorder->Click(frame, action.click);
        engine::ClickByName(engine, action.click, frame);
    }
}

void Autoplay::BeforeFrame(engine::Engine& engine, uint64_t frame, engine::InputRecorder* recorder) {
    const View view = Look(engine);
    const Action action = pilot_.Decide(view);
    special_ = false;
    for (const std::string& b : action.buttons) special_ = special_ || b == "Special";
    Apply(engine, action, frame, recorder);
}

void Autoplay::WatchProgress(engine::Engine& engine, const View& view) {
    const int step = StepShown(engine);
    if (view.scene != scene_ || step != step_) {
        scene_ = view.scene;
        step_ = step;
        lastProgress_ = frames_;
        return;
    }
    // Any change of scene or step, even to a lower step, restarts the wait. The default of 36000
    // frames reads as 600 s in the message, at 60 frames a second.
    if (frames_ - lastProgress_ < stuckFrames_) return;
    char why[80];
    std::snprintf(why, sizeof why, "no new step for %.0f s of play", static_cast<double>(stuckFrames_) / 60.0);
    reason_ = Where(engine, why);
    outcome_ = Outcome::Stuck;
}

std::string Autoplay::Where(engine::Engine& engine, const std::string& why) const {
    const View view = Look(engine);
    const glm::vec3 at = view.heroine ? view.heroine->position : glm::vec3(0.f);
    StageScore now;
    // Keeps the last score not yet cleared, which is the stage most recently opened; with none
    // open, the line shows zeros.
    for (const StageScore& s : score_.stages())
        if (!s.cleared) now = s;
    char line[480];
    std::snprintf(line, sizeof line,
                  "%s, step %d: %s (she is at x %.1f z %.1f with health %.2f, %zu enemies on screen, %d gems%s%s; "
                  "in this stage so far blows landed %d, taken %d, deaths %d)",
                  view.scene.c_str(), StepShown(engine), why.c_str(), at.x, at.z, view.health, view.enemies.size(),
                  view.gems, view.talking ? ", talking" : "", view.gameOver ? ", game over" : "", now.landed, now.taken,
                  now.deaths);
    return line;
}

void Autoplay::AfterFrame(engine::Engine& engine) {
    ++frames_;
    const View view = Look(engine);
    // The score must see this view before the test below, since that is what can set
    // lastCleared(). Returning on a clear also keeps WatchProgress from overwriting the outcome
    // with Stuck.
    score_.Observe(engine, view, special_);
    if (pilot_.finished() || (score_.lastCleared() == 11 && view.scene == "Main")) {
        outcome_ = Outcome::Cleared;
        return;
    }
    WatchProgress(engine, view);
}

std::vector<std::string> Autoplay::TakeReports() {
    std::vector<std::string> lines;
    for (const StageScore& s : score_.TakeCleared()) lines.push_back(ReportLine(s));
    return lines;
}

}  // namespace bot
