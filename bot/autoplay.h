#pragma once
// Autoplay: the bot at the controls of a running engine. Before each frame it looks at the
// screen and sets that frame's input (the stick, the virtual buttons, a click, the back key),
// writing it to a recorder when one is given, so the run replays from an input file; after the
// frame it keeps the score and watches that the game makes progress.
//
//   bot::Autoplay bot(bot::Skill::Skilled, seed);
//   for (frame = 1;; ++frame) {
//       engine.input().BeginFrame();
//       bot.BeforeFrame(engine, frame, recorder);
//       engine.Frame();
//       bot.AfterFrame(engine);
//       if (bot.outcome() != bot::Outcome::Playing) break;
//   }
#include <cstdint>
#include <string>
#include <vector>

#include "bot/action.h"
#include "bot/pilot.h"
#include "bot/scorecard.h"

namespace engine { class Engine; class InputRecorder; }

namespace bot {

enum class Outcome { Playing, Cleared, Stuck };

class Autoplay {
public:
    Autoplay(Skill skill, uint64_t seed);
    // Frames count from 1, as in input files.
    void BeforeFrame(engine::Engine& engine, uint64_t frame, engine::InputRecorder* recorder = nullptr);
    void AfterFrame(engine::Engine& engine);

    Outcome outcome() const { return outcome_; }
    // Why play stopped: the stage, its step and what did not move.
    const std::string& reason() const { return reason_; }
    // Where play is now, for a line that ends a run: the scene, the step, and `why`.
    std::string Where(engine::Engine& engine, const std::string& why) const;
    // Stages cleared since the last call, one report line each.
    std::vector<std::string> TakeReports();
    const Scorecard& scorecard() const { return score_; }
    // Play stops as stuck after this many frames with neither a new scene nor a new step.
    void SetStuckFrames(uint64_t frames) { stuckFrames_ = frames; }

private:
    void Apply(engine::Engine& engine, const Action& action, uint64_t frame, engine::InputRecorder* recorder);
    void WatchProgress(engine::Engine& engine, const View& view);

    Pilot pilot_;
    Scorecard score_;
    Outcome outcome_ = Outcome::Playing;
    std::string reason_;
    std::vector<std::string> released_;   // buttons pressed last frame, up this frame
    bool backHeld_ = false;
    bool special_ = false;
    uint64_t frames_ = 0;
    // Progress: the scene and the stage's step last seen, and when either last changed.
    std::string scene_;
    int step_ = -1;
    uint64_t lastProgress_ = 0;
    // A wave whose fallen are replaced can hold a stage step for minutes of real fighting
    // (Stage 3's last wave took over four); a stuck game shows no change for longer still.
    uint64_t stuckFrames_ = 60 * 600;
};

}  // namespace bot
