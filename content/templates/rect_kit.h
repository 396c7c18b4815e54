#pragma once
// A rectangle for a UI template, anchored at one point of its parent.
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "engine/ui.h"

namespace content {

inline engine::RectTransform* AddRect(engine::GameObject* g, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* r = g->AddComponent<engine::RectTransform>();
    r->anchorMin = r->anchorMax = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

}  // namespace content
