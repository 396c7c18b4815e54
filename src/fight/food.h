#pragma once
// Food: placed in the stage scenes on an object named "Food" under the visible food. The player
// eats it with the punch key while standing or walking against it and recovers health; the
// press that eats does not attack.
#include <string_view>

#include "core/engine.h"

namespace game {

class Food : public Behaviour<Food> {
public:
    static constexpr const char* kTypeName = "Food";
    static constexpr float RECOVERY = 0.9f;

    void OnTriggerStay(Collider& other, Collider& mine) override;
    // g: the player model.
    void ProcessPickup(GameObject& g);
};

}  // namespace game
