#include "fight/coin.h"

#include <glm/geometric.hpp>

#include "fight/idle_float.h"

namespace game {

namespace {

constexpr glm::vec3 kCollectedEuler{-90.f, 0.f, 0.f};

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDelta) {
    glm::vec3 d = to - from;
    float length = glm::length(d);
    if (length <= maxDelta || length == 0.f) return to;
    return from + d / length * maxDelta;
}

}  // namespace

void Coin::Start() {
    player = FindWithTag("Player");
    gemEffect = Resources::LoadTemplate("Prefabs/Particle/GemEffect");
    gemSound = Resources::LoadTemplate("Prefabs/Sound/GemSound");
    StartRoutine(Move());
}

Routine Coin::Move() {
    co_await Seconds(HOVER_TIME);
    // The gem's own bob would fight the flight.
    if (auto* idle = GetComponentInChildren<IdleFloat>(true)) idle->enabled = false;
    isMove = true;
}

glm::vec3 Coin::Target() const {
    glm::vec3 p = player->transform().position();
    return {p.x, p.y + 1.f, p.z};
}

void Coin::Update() {
    if (!isMove || !player) return;
    glm::vec3 target = Target();
    glm::vec3 next = MoveTowards(transform().position(), target, MOVE_SPEED);
    transform().SetPosition(next);
    // Collected only on reaching the point itself: a gem straight above or below the player
    // shares her x long before it gets there.
    if (next == target) {
        PlayEffect();
        Destroy(&gameObject());
    }
}

void Coin::PlayEffect() {
    if (!player) return;
    glm::vec3 at = Target();
    if (gemEffect) {
        // The sparkle is spent within a second; the copy must not pile up.
        Destroy(Instantiate(*gemEffect, at, kCollectedEuler), 1.f);
    }
    if (gemSound) Destroy(Instantiate(*gemSound, at, glm::vec3(0.f)), 1.f);
}

void Coin::Inspect(Inspector& out) const {
    out.Field("player", player);
    out.Field("playerPosition", playerPosition);
    out.Field("isLeftPosition", isLeftPosition);
    out.Field("gemEffect", gemEffect);
    out.Field("gemSound", gemSound);
    out.Field("isMove", isMove);
}

}  // namespace game
