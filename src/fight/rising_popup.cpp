#include "fight/rising_popup.h"

#include <algorithm>

namespace game {

void RisingPopup::Update() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // Its spawner places it after it was made, so the start is read on the first update.
    if (!placed_) {
        base_ = rect->anchoredPosition;
        placed_ = true;
    }
    age_ += Time::deltaTime();
    const float t = riseTime > 0 ? std::min(age_ / riseTime, 1.f) : 1.f;
    rect->anchoredPosition = base_ + glm::vec2(0.f, rise * (1.f - (1.f - t) * (1.f - t)));
    const float alpha = fadeTime > 0 ? std::clamp(1.f - (age_ - fadeStart) / fadeTime, 0.f, 1.f) : 1.f;
    for (Text* text : gameObject().GetComponentsInChildren<Text>()) {
        text->color.a = alpha;
        text->outlineColor.a = alpha;
    }
}

void RisingPopup::Inspect(Inspector& out) const {
    out.Field("rise", rise);
    out.Field("riseTime", riseTime);
    out.Field("fadeStart", fadeStart);
    out.Field("fadeTime", fadeTime);
}

}  // namespace game
