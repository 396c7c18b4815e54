/*
 * Trigger contacts note which player model stands against each food. A punch press then searches
 * the foods for one noting that model and eats the first match.
 */
#include "fight/food.h"

#include "player/player.h"

namespace game {

void Food::OnTriggerStay(Collider& other, Collider& /*mine*/) {
    GameObject* model = other.gameObject().parent();
    if (model && model->tag == "Player") toucher = model;
}

void Food::OnTriggerExit(Collider& other, Collider& /*mine*/) {
    GameObject* model = other.gameObject().parent();
    // Another object leaving the trigger must not erase the note of a player still standing there.
    if (model && model == toucher.get()) toucher.reset();
}

bool Food::EatWithinReach(GameObject& model) {
    auto* animator = model.GetComponent<Animator>();
    if (!animator || !(animator->IsName("WAIT00") || animator->IsName("walk"))) return false;
    for (Food* food : FindObjectsOfType<Food>()) {
        if (food->toucher.get() != &model || food->gameObject().markedForDestroy()) continue;
        food->ProcessPickup(model);
        return true;
    }
    return false;
}

void Food::ProcessPickup(GameObject& g) {
    if (gameObject().name != "Food") return;
    auto* p = g.GetComponent<Player>();
    if (p) p->health.RecoverHealth(RECOVERY);
    if (auto* animator = g.GetComponent<Animator>()) animator->Play("pick_1");
    if (p) p->isEatFood = true;
    // The parent carries the visible food, so destroying it removes this child too, 0.2 s after
    // the pickup starts.
    if (GameObject* plate = gameObject().parent()) Destroy(plate, 0.2f);
}

}  // namespace game
