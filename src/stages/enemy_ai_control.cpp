#include "stages/enemy_ai_control.h"

#include <vector>

#include "core/engine.h"
#include "enemies/enemy_ai.h"

namespace game {

void EnemyAiControl::Switch(std::string_view group, bool on) {
    GameObject* root = FindObject(group);
    if (!root) return;
    // The children are listed first: switching an enemy on may change the hierarchy.
    std::vector<Ref<GameObject>> children(root->children().begin(), root->children().end());
    for (const Ref<GameObject>& child : children)
        if (child)
            if (auto* ai = child->GetComponentInChildren<EnemyAi>(true)) ai->enabled = on;
}

}  // namespace game
