/*
 * Copies the enemy1 template to one fixed position; Invoke returns true even when enemy1 is empty
 * and nothing spawns.
 */
#include "enemies/enemy_manager.h"

namespace game {

void EnemyManager::RespawnEnemy() {
    if (GameObject* t = enemy1.get()) Instantiate(*t, {2.5f, 0.f, 2.f}, {0.f, 0.f, 0.f});
}

bool EnemyManager::Invoke(std::string_view operation) {
    if (operation != "RespawnEnemy") return false;
    RespawnEnemy();
    return true;
}

}  // namespace game
