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

    // Contacts only note who stands against the food; the press is read in her frame
    // (EatWithinReach), since a frame without a physics step would lose it here.
    void OnTriggerStay(Collider& other, Collider& mine) override;
    void OnTriggerExit(Collider& other, Collider& mine) override;
    // g: the player model.
    void ProcessPickup(GameObject& g);

    // Called by the player on a punch press: eats the food she stands or walks against, if
    // any. True when she ate.
    static bool EatWithinReach(GameObject& model);

private:
    Ref<GameObject> toucher;  // the player model against the food at the latest physics step
};

}  // namespace game
