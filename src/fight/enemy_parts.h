#pragma once
// The pieces of an enemy reached from its hurt box: the model (EnemyAi, its controller) and the
// body above it (whole-body controller: "Float", "Rush", "Direction"). Missing pieces are null.
#include <initializer_list>
#include <string_view>

#include "core/engine.h"
#include "enemies/enemy_ai.h"

namespace game {

struct EnemyParts {
    GameObject* model = nullptr;
    Animator* animator = nullptr;  // the first controller found from the hurt box upwards
    EnemyAi* ai = nullptr;
    GameObject* body = nullptr;
    Animator* bodyAnimator = nullptr;

    static EnemyParts Of(const GameObject& hurtBox) {
        EnemyParts p;
        p.animator = hurtBox.GetComponentInParent<Animator>();
        p.ai = hurtBox.GetComponentInParent<EnemyAi>();
        p.model = p.ai ? &p.ai->gameObject() : p.animator ? &p.animator->gameObject() : nullptr;
        p.body = p.model ? p.model->parent() : nullptr;
        p.bodyAnimator = p.body ? p.body->GetComponent<Animator>() : nullptr;
        return p;
    }

    bool ModelIn(std::initializer_list<std::string_view> states) const {
        if (!animator) return false;
        for (auto s : states)
            if (animator->IsName(s)) return true;
        return false;
    }
    bool BodyIn(std::string_view state) const { return bodyAnimator && bodyAnimator->IsName(state); }
};

}  // namespace game
