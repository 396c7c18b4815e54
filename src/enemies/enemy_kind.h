#pragma once
// The enemy kind catalogue. A kind is the exact name of the enemy model object (its template's
// name followed by "(Clone)"); every lookup takes the first row naming it, and a name no row
// knows falls through to the lookup's default (no moves, no sound, no portrait, no shot).
#include <string_view>
#include <vector>

namespace game {

// One of the enemy's sound clips: the EnemyAi field that holds it, the resource path it is
// loaded from, and the volume scale it plays at.
struct KindSound {
    const char* clip = nullptr;
    const char* path = nullptr;
    float volume = 1.f;
};

// A shooting kind's shot: the model state it switches to, the projectile template, the delay
// before the projectile appears, the speed factor (× 6 units/s) and the shot sound.
struct KindShot {
    const char* state = nullptr;
    const char* bullet = nullptr;
    float delay = 0;
    float speed = 1;
    const KindSound* sound = nullptr;  // none: silent
};

// Every shot starts this high above the model.
inline constexpr float SHOT_HEIGHT = 1.1f;

struct EnemyKind {
    // Whether the kind has rows in the move table (otherwise it never performs a melee move).
    static bool HasMoves(std::string_view kind);
    // Played on the model's audio source when a move starts; null: no sound.
    static const KindSound* AttackSound(std::string_view kind);
    // Played when one of the enemy's pulses lands on the player; null: no sound.
    static const KindSound* HitSound(std::string_view kind);
    // Image resource path of the information panel's portrait; null: the panel keeps its own.
    static const char* Portrait(std::string_view kind);
    // The kind's shot from its long-range box; null: it never shoots.
    static const KindShot* Shot(std::string_view kind);
    static bool Shoots(std::string_view kind) { return Shot(kind) != nullptr; }
    // One of the eleven stage bosses.
    static bool IsBoss(std::string_view kind);
    // The eleven boss kinds, in the order the game lists them.
    static const std::vector<std::string_view>& BossKinds();
};

}  // namespace game
