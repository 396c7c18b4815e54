#pragma once
// RisingPopup: a damage number rises from where it was placed, quickly at first, and fades at
// the end of its life, so the numbers of a quick chain of hits stand one above the other
// instead of piling up into one unreadable smear.
#include "core/engine.h"

namespace game {

class RisingPopup : public Behaviour<RisingPopup> {
public:
    static constexpr const char* kTypeName = "RisingPopup";

    float rise = 200.f;      // reference units climbed in all
    float riseTime = 0.5f;   // seconds to climb them (easing out)
    float fadeStart = 0.7f;  // seconds after which the text fades out
    float fadeTime = 0.3f;

    void Update() override;
    void Inspect(Inspector& out) const override;

private:
    bool placed_ = false;
    glm::vec2 base_{0.f};
    float age_ = 0;
};

// How far above the struck body a damage number starts, in screen pixels: the same share of the
// screen's height (250 of 1080) on every screen, so it sits as close to the body on a small window.
inline float DamagePopupLift() { return 250.f / 1080.f * static_cast<float>(Screen::height()); }

}  // namespace game
