#pragma once
// The fighting: which enemy to go for, where to stand, and which blows to throw. A novice walks
// up and punches; a skilled player runs, opens with command combos, holds and throws, jumps in
// with kicks and spins out of a crowd with the special skill.
//
// Blows are planned a few frames ahead (a combo is a short sequence of stick taps and button
// presses); a plan is dropped when she is hit or the target goes down.
#include <cstdint>
#include <deque>
#include <optional>

#include "bot/action.h"
#include "bot/view.h"

namespace bot {

class Tactician {
public:
    Tactician(Skill skill, uint64_t seed);
    // One frame of fighting with enemies on screen.
    Action Fight(const View& view);
    // One frame of walking on to the right (no enemy to fight), keeping to the middle depth.
    Action Roam(const View& view, float depth = 4.f);
    // Walks to a point and stands there (to talk to someone).
    Action WalkTo(const View& view, float x, float z, float tolerance = 0.3f);
    void Forget() { plan_.clear(); running_ = false; }

private:
    const Fighter* Target(const View& view) const;
    Action Approach(const View& view, const Fighter& target);
    void PlanBlows(const View& view, const Fighter& target, int side);
    void PlanRun(int side);
    void Queue(Action a, int frames = 1);
    void Wait(int frames) { Queue(Action{}, frames); }
    Action Tap(int h, int v, const char* button = nullptr);
    uint32_t Roll(uint32_t n);   // 0 .. n-1 from the bot's own generator

    Skill skill_;
    uint64_t rng_;
    std::deque<Action> plan_;
    float lastHealth_ = 1;
    bool running_ = false;
    int holdBlows_ = 0;
    uint64_t frame_ = 0, nextRunTry_ = 0;
};

}  // namespace bot
