/*
 * Finishes a throw on the enemy's body object. Start looks up the model, its animator, the pop-up
 * template and the canvas once, and the later steps use those references. Invoke maps an operation
 * name to a method; a throw end acts only if it matches the "Direction" that EnemyAi::OnThrow set
 * on the body's animator, then lays the model down and shows a number above it.
 */
#include "enemies/enemy_ai_parent.h"

#include <string>

#include "enemies/enemy_ai.h"
#include "fight/rising_popup.h"

namespace game {

void enemyAiParent::Start() { Find(); }

void enemyAiParent::Find() {
    // The model must stay the body's first child, since it is found by position and not by name.
    Transform* first = gameObject().transform().childCount() > 0 ? gameObject().transform().GetChild(0) : nullptr;
    enemy = first ? &first->gameObject() : nullptr;
    enemyAnimator = enemy ? enemy->GetComponent<Animator>() : nullptr;
    damagePopup = Resources::LoadTemplate("Prefabs/UI/DamagePopup");
    GameObject* canvasObject = FindObject("Canvas");
    canvas = canvasObject ? canvasObject->GetComponent<RectTransform>() : nullptr;
}

Animator* enemyAiParent::BodyAnimator() const { return gameObject().GetComponent<Animator>(); }

// Does nothing for a throw of direction 1, so if both ends are invoked the model is laid down
// once.
void enemyAiParent::LeftEndThrow() {
    Animator* body = BodyAnimator();
    if (body && body->GetFloat("Direction") == -1.f) EndThrow();
}

void enemyAiParent::RightEndThrow() {
    Animator* body = BodyAnimator();
    if (body && body->GetFloat("Direction") == 1.f) EndThrow();
}

void enemyAiParent::EndThrow() {
    if (Animator* model = enemyAnimator.get()) model->Play("damage_4");
    DamagePopup();
}

void enemyAiParent::DamagePopup() {
    GameObject* popup = damagePopup.get();
    GameObject* model = enemy.get();
    if (!popup || !model) return;
    GameObject* copy = Instantiate(*popup, model->transform().position(), {0.f, 0.f, 0.f});
    if (!copy) return;
    // Attached to the canvas before the screen position is set, so that the position applies under
    // its final parent.
    if (RectTransform* c = canvas.get()) copy->transform().SetParent(&c->gameObject().transform(), false);
    if (auto* rect = copy->GetComponent<RectTransform>()) {
        if (Camera* camera = Camera::main()) {
            glm::vec3 screen = camera->WorldToScreenPoint(model->transform().position());
            rect->SetPosition({screen.x, screen.y + DamagePopupLift()});
        }
    }
    if (auto* text = copy->GetComponentInChildren<Text>(true)) text->text = std::to_string(Random::Range(700, 1300));
    Destroy(copy, 1.f);  // as the hit numbers go
}

// False tells the caller that the name is not one of this component's operations.
bool enemyAiParent::Invoke(std::string_view operation) {
    if (operation == "LeftEndThrow") LeftEndThrow();
    else if (operation == "RightEndThrow") RightEndThrow();
    else if (operation == "DamagePopup") DamagePopup();
    else return false;
    return true;
}

void enemyAiParent::Inspect(Inspector& out) const {
    out.Field("enemy", enemy);
    out.Field("enemyAnimator", enemyAnimator);
    out.Field("damagePopup", damagePopup);
    out.Field("canvas", canvas);
}

}  // namespace game
