#include "bot/tactics.h"

#include <algorithm>
#include <cmath>

namespace bot {
namespace {

// Where a blow lands: her fist reaches a little under one unit ahead, within a narrow lane of
// depth. Closer than this she walks into the enemy (and, pushing the stick, holds it).
constexpr float kReach = 0.9f;
constexpr float kReachMin = 0.55f, kReachMax = 0.98f;
constexpr float kLane = 0.25f;
constexpr float kTouch = 0.72f;
// The depths she fights in: the bystanders stand at the back, out of the fighting lane.
constexpr float kNearest = 2.0f, kFarthest = 6.9f;
// Far enough to be worth a run.
constexpr float kRunFrom = 4.f;

bool Free(const std::string& pose) { return pose == "WAIT00" || pose == "walk" || pose == "run"; }
int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

Tactician::Tactician(Skill skill, uint64_t seed) : skill_(skill), rng_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

uint32_t Tactician::Roll(uint32_t n) {
    // xorshift64*: the bot's own choices, never the game's generator.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    return static_cast<uint32_t>(((rng_ * 0x2545F4914F6CDD1Dull) >> 33) % n);
}

void Tactician::Queue(Action a, int frames) {
    for (int i = 0; i < frames; ++i) {
        plan_.push_back(a);
        a.buttons.clear();  // a button is pressed once; the stick is held
    }
}

Action Tactician::Tap(int h, int v, const char* button) {
    Action a;
    a.h = static_cast<float>(h);
    a.v = static_cast<float>(v);
    if (button) a.buttons.push_back(button);
    return a;
}

const Fighter* Tactician::Target(const View& view) const {
    const Fighter* best = nullptr;
    float bestCost = 0;
    const glm::vec3 me = view.heroine->position;
    for (const Fighter& e : view.enemies) {
        if (e.down) continue;
        // Depth is quick to close (three times the walking speed), so it weighs less.
        const float cost = std::abs(e.position.x - me.x) + std::abs(e.position.z - me.z) / 3.f;
        if (!best || cost < bestCost) best = &e, bestCost = cost;
    }
    return best;
}

Action Tactician::Roam(const View& view, float depth) {
    ++frame_;
    if (!plan_.empty()) {
        Action a = plan_.front();
        plan_.pop_front();
        return a;
    }
    const Fighter& me = *view.heroine;
    Action a;
    a.h = 1;
    const float ez = depth - me.position.z;
    if (std::abs(ez) > 0.3f) a.v = static_cast<float>(Sign(ez));
    if (skill_ == Skill::Skilled && me.pose == "walk" && a.v == 0 && frame_ >= nextRunTry_) {
        PlanRun(1);
        nextRunTry_ = frame_ + 90;
    }
    return a;
}

Action Tactician::WalkTo(const View& view, float x, float z, float tolerance) {
    ++frame_;
    plan_.clear();
    const glm::vec3 me = view.heroine->position;
    Action a;
    if (std::abs(x - me.x) > tolerance) a.h = static_cast<float>(Sign(x - me.x));
    if (std::abs(z - me.z) > tolerance) a.v = static_cast<float>(Sign(z - me.z));
    return a;
}

void Tactician::PlanRun(int side) {
    // Let go, tap, let go, push and hold: two taps within a fifth of a second start a run.
    Queue(Tap(0, 0), 2);
    Queue(Tap(side, 0), 2);
    Queue(Tap(0, 0), 2);
    Queue(Tap(side, 0), 6);
    running_ = true;
}

Action Tactician::Approach(const View& view, const Fighter& target) {
    const Fighter& me = *view.heroine;
    const float dx = target.position.x - me.position.x;
    const int side = dx >= 0 ? 1 : -1;
    const float ex = target.position.x - side * kReach - me.position.x;
    const float ez = std::clamp(target.position.z, kNearest, kFarthest) - me.position.z;
    Action a;

    if (me.pose == "run") {
        a.h = static_cast<float>(side);
        if (std::abs(ez) > kLane) a.v = static_cast<float>(Sign(ez));
        // A run carries her through the enemy: let go in time and walk the last steps.
        if (std::abs(dx) < 2.2f) {
            a.h = 0;
            running_ = false;
        }
        return a;
    }
    if (skill_ == Skill::Skilled && std::abs(dx) > kRunFrom && std::abs(ez) < 0.6f && Free(me.pose) &&
        frame_ >= nextRunTry_) {
        PlanRun(side);
        nextRunTry_ = frame_ + 120;
        Action first = plan_.front();
        plan_.pop_front();
        return first;
    }
    if (std::abs(ex) > 0.1f) a.h = static_cast<float>(Sign(ex));
    if (std::abs(ez) > kLane * 0.8f) a.v = static_cast<float>(Sign(ez));
    // Off the lane, keep clear of the body: she would bump into it and hold it.
    if (std::abs(dx) < kTouch && std::abs(ez) < 0.8f) a.h = static_cast<float>(-side);
    return a;
}

void Tactician::PlanBlows(const View& view, const Fighter& target, int side) {
    if (skill_ == Skill::Novice) {
        Queue(Tap(0, 0, "Punch"));
        Wait(7);
        return;
    }
    const glm::vec3 me = view.heroine->position;
    int crowd = 0;
    for (const Fighter& e : view.enemies)
        if (!e.down && std::abs(e.position.x - me.x) < 1.8f && std::abs(e.position.z - me.z) < 1.2f) ++crowd;
    if (crowd >= 2 && (view.health > 0.45f || view.heartsFilled > 0) && Roll(3) == 0) {
        Queue(Tap(0, 0, "Special"));
        Wait(40);
        return;
    }
    int alone = 0;
    for (const Fighter& e : view.enemies) alone += !e.down;
    const uint32_t roll = Roll(20);
    // Punch chains carry the fight; the command combo, the jump kick and the hold are the
    // seasoning: they leave her open longer, so each comes about one time in twenty.
    const int pick = roll < 13 ? 0 : roll < 16 ? 3 : roll == 16 ? 2 : roll == 17 ? 4 : (alone == 1 && roll == 18 ? 5 : 0);
    switch (pick) {
        case 0:  // punch, punch, punch, then back-forward-punch to finish
            Queue(Tap(0, 0, "Punch"));
            Wait(7);
            Queue(Tap(0, 0, "Punch"));
            Wait(7);
            Queue(Tap(0, 0, "Punch"));
            Wait(6);
            Queue(Tap(-side, 0));
            Queue(Tap(side, 0));
            Queue(Tap(0, 0, "Punch"));
            Wait(6);
            break;
        case 2:  // down, forward, punch
            Queue(Tap(0, -1));
            Queue(Tap(side, 0));
            Queue(Tap(0, 0, "Punch"));
            Wait(8);
            break;
        case 3:  // kicks
            Queue(Tap(0, 0, "Kick"));
            Wait(7);
            Queue(Tap(0, 0, "Kick"));
            Wait(7);
            Queue(Tap(0, 0, "Kick"));
            Wait(7);
            break;
        case 4:  // a jump kick
            Queue(Tap(0, 0, "Jump"));
            Wait(6);
            Queue(Tap(0, 0, "Kick"));
            Wait(20);
            break;
        default:  // walk into it and hold it
            if (!target.boss) {
                Queue(Tap(side, 0), 14);
                holdBlows_ = 0;
            } else {
                Queue(Tap(0, 0, "Punch"));
                Wait(7);
            }
            break;
    }
}

Action Tactician::Fight(const View& view) {
    ++frame_;
    const Fighter& me = *view.heroine;
    if (view.health < lastHealth_ - 0.001f) plan_.clear(), running_ = false;  // hit: start again
    lastHealth_ = view.health;

    if (me.pose == "hold") {
        if (!plan_.empty() && plan_.front().buttons.empty() && plan_.front().h != 0 && holdBlows_ == 0) plan_.clear();
        if (plan_.empty()) {
            // A hold punch, then a throw towards the middle of the view: the throw only comes
            // from a fresh hold, so after the punch she lets the chain lapse first.
            if (skill_ == Skill::Skilled && holdBlows_ >= 1) {
                const int away = me.position.x < view.cameraX ? 1 : -1;
                Wait(20);
                Queue(Tap(away, 0));
                Queue(Tap(away, 0, "Punch"));
                Wait(12);
            } else {
                Queue(Tap(0, 0, "Punch"));
                Wait(13);
            }
            ++holdBlows_;
        }
    } else {
        holdBlows_ = 0;
    }
    if (!plan_.empty()) {
        Action a = plan_.front();
        plan_.pop_front();
        return a;
    }
    const Fighter* target = Target(view);
    if (!target) return Action{};  // everyone is down: wait for them to get up or vanish
    const float dx = target->position.x - me.position.x;
    const float dz = target->position.z - me.position.z;
    const int side = dx >= 0 ? 1 : -1;
    const bool inReach = std::abs(dz) < kLane && std::abs(dx) > kReachMin && std::abs(dx) < kReachMax;

    if (!Free(me.pose)) {
        // Mid-move: keep the chain going while the enemy is still in front of her.
        if (inReach && me.facing == side && frame_ % 7 == 0) return Tap(0, 0, "Punch");
        return Action{};
    }
    if (inReach) {
        if (me.facing != side) {
            Queue(Tap(side, 0), 2);
            Action a = plan_.front();
            plan_.pop_front();
            return a;
        }
        PlanBlows(view, *target, side);
        Action a = plan_.front();
        plan_.pop_front();
        return a;
    }
    return Approach(view, *target);
}

}  // namespace bot
