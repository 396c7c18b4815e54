/*
 * Carries rumble requests from game code to the code that plays them: Play clamps the values,
 * stamps the current frame and pushes the request onto both a pending list and a history.
 */
#include "engine/haptics.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace engine {

void Haptics::Push(RumbleRequest request) {
    pending_.push_back(request);
    history_.push_back(request);
    if (history_.size() > 64) history_.erase(history_.begin());
    // Nobody takes them headless: keep the pending list as short as the history.
    if (pending_.size() > 64) pending_.erase(pending_.begin());
}

// Leaves an empty list behind, so a request is handed out once.
std::vector<RumbleRequest> Haptics::TakeRequests() { return std::exchange(pending_, {}); }

void Rumble::Hit() { Play(HIT_STRENGTH, HIT_SECONDS); }
void Rumble::KnockDown() { Play(KNOCK_DOWN_STRENGTH, KNOCK_DOWN_SECONDS); }

void Rumble::Play(float strength, float seconds) {
    Engine* e = Engine::CurrentOrNull();
    if (!e || !e->controls().rumble) return;
    e->haptics().Push({std::clamp(strength, 0.f, 1.f), std::max(seconds, 0.f), e->clock().frameCount});
}

}  // namespace engine
