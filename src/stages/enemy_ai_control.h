#pragma once
// EnemyAiControl: switches on (or off) the enemies of a named group — the EnemyAi found on or
// under each direct child of the scene object with that name. The dialogue makes one to wake
// the classroom group when its talk ends.
#include <string_view>

namespace game {

class EnemyAiControl {
public:
    void EnableEnemy(std::string_view enemy) const { Switch(enemy, true); }
    void DisableEnemy(std::string_view enemy) const { Switch(enemy, false); }

private:
    static void Switch(std::string_view group, bool on);
};

}  // namespace game
