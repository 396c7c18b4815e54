/*
 * Builds per-stage totals by comparing each view with values remembered from the one before.
 * Observe settles a change of stage first, then adds this frame's events to the open score. A lost
 * game leaves that score open, so a later attempt at the stage adds to it.
 */
#include "bot/scorecard.h"

#include <cstdio>

#include "engine/engine.h"

namespace bot {

std::string ReportLine(const StageScore& s) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "Stage %d cleared: time %.1f s, blows landed %d, taken %d, hearts used %d, deaths %d, continues %d, gems %d",
                  s.stage, s.seconds, s.landed, s.taken, s.heartsUsed, s.deaths, s.continues, s.gems);
    return line;
}

// A stage played again after being cleared gets a new entry. The push may move the vector's
// storage, so don't keep an earlier reference across this call.
StageScore& Scorecard::Current(int stage) {
    for (StageScore& s : stages_)
        if (s.stage == stage && !s.cleared) return s;
    stages_.push_back(StageScore{});
    stages_.back().stage = stage;
    return stages_.back();
}

void Scorecard::Observe(engine::Engine& engine, const View& view, bool specialPressed) {
    const double now = engine.clock().time;
    const int stage = view.stage ? view.stageNumber : 0;
    if (stage != stage_) {
        if (stage_ > 0) {
            StageScore& s = Current(stage_);
            // Time is added only on leaving the scene; until then an open score holds just the
            // seconds of earlier visits.
            s.seconds += now - sceneStart_;
            // Leaving for the next stage (or, after the last, for the menu) clears the stage; a
            // lost game also leaves for the menu, and that stage is played on later.
            const bool lostGame = gameOver_;
            if (!lostGame && (stage == stage_ + 1 || (stage == 0 && view.scene == "Main"))) {
                s.cleared = true;
                lastCleared_ = stage_;
                cleared_.push_back(s);
            }
        }
        stage_ = stage;
        sceneStart_ = now;
        // With -1 the next view only sets a baseline, so starting a stage with a shorter bar is
        // not a blow.
        health_ = -1;
        heartsFilled_ = -1;
        gameOver_ = false;
    }
    if (stage_ == 0) return;
    StageScore& s = Current(stage_);

    for (const engine::GameObject* g : engine.objects())
        if (g->name == "DamagePopup(Clone)" && g->creationOrder() > lastPopup_) {
            ++s.landed;
            lastPopup_ = g->creationOrder();
        }

    // The press covers this view and the next two, and forgives one drop in health: the first
    // closes the window, and a second counts as taken.
    if (specialPressed) specialFrames_ = 3;
    if (health_ >= 0 && view.health < health_ - 0.001f) {
        if (specialFrames_ > 0) specialFrames_ = 0;
        else ++s.taken;
    } else if (specialFrames_ > 0) {
        --specialFrames_;
    }
    if (heartsFilled_ >= 0 && view.heartsFilled < heartsFilled_) s.heartsUsed += heartsFilled_ - view.heartsFilled;
    if (view.gameOver && !gameOver_) ++s.deaths;
    if (gameOver_ && !view.gameOver) ++s.continues;  // back on her feet in the same scene
    gameOver_ = view.gameOver;
    health_ = view.health;
    heartsFilled_ = view.heartsFilled;
    s.gems = view.gems;
}

std::vector<StageScore> Scorecard::TakeCleared() {
    std::vector<StageScore> out;
    out.swap(cleared_);
    return out;
}

}  // namespace bot
