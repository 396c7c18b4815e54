/*
 * Maps fingers to a virtual stick and buttons, and draws both. Down gives a finger to a button or
 * to the stick, Move updates the stick, and Up or ReleaseAll lets go; stick() and heldButtons()
 * read the result. Touch tests and drawing share layout_, so what is seen is what can be pressed.
 * AvoidUi hides controls that lie under interface panels, and both Down and Draw obey those flags.
 */
#include "platform/touch_controls.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/ui_renderer.h"

namespace platform {
namespace {

constexpr float kDeadZone = 0.28f;  // fraction of the stick radius

glm::vec4 ButtonColor(const std::string& name) {
    if (name == "Punch") return {0.95f, 0.35f, 0.42f, 1};
    if (name == "Kick") return {0.30f, 0.62f, 0.98f, 1};
    if (name == "Jump") return {0.35f, 0.85f, 0.55f, 1};
    if (name == "Special") return {1.0f, 0.75f, 0.25f, 1};
    return {0.85f, 0.85f, 0.92f, 1};
}

// A disc (with a little air around it) and a rectangle share pixels.
bool DiscMeetsRect(glm::vec2 c, float r, const engine::Rect& rect) {
    // The nearest point of the rectangle is the centre itself when the disc's centre is inside,
    // giving distance 0 and a hit. A disc of radius 100 meets a panel 105 away, as the limit is
    // 108.
    const glm::vec2 nearest = glm::clamp(c, rect.min, rect.max);
    return glm::length(c - nearest) < r * 1.08f;
}

}  // namespace

void TouchControls::AvoidUi(engine::Engine& engine) {
    std::vector<engine::Rect> panels;
    for (engine::GameObject* g : engine::UiDrawOrder(engine)) {
        auto* rt = g->GetComponent<engine::RectTransform>();
        if (!rt) continue;
        // One enabled graphic that accepts raycasts is enough to make the whole rectangle count as
        // a panel.
        bool takesTouches = false;
        for (auto* graphic : g->GetComponents<engine::Graphic>())
            if (graphic->enabled && graphic->raycastTarget) takesTouches = true;
        if (takesTouches) panels.push_back(rt->WorldRect());
    }
    auto covered = [&](glm::vec2 c, float r) {
        for (const auto& p : panels)
            if (DiscMeetsRect(c, r, p)) return true;
        return false;
    };
    stickHidden_ = covered(layout_.stickCenter, layout_.stickRadius);
    // Dropping the finger id makes later Move calls for it do nothing; the finger has to land
    // again to regain the stick.
    if (stickHidden_ && stickFinger_ >= 0) {
        stickFinger_ = -1;
        stick_ = {0, 0};
    }
    hiddenButtons_.clear();
    for (const auto& b : layout_.buttons)
        if (covered(b.center, b.radius)) hiddenButtons_.insert(b.name);
    // A button that has just been hidden must not stay held, since its finger may not lift for a
    // long time.
    std::erase_if(buttonFingers_, [&](const auto& held) { return hiddenButtons_.count(held.second) > 0; });
}

TouchLayout LayoutTouchControls(int width, int height) {
    // The scale follows the largest 16:9 area that fits. At 1920x1080 it is 1; at 1080x1920 the
    // width limits it to 607 / 1080, about 0.56. The floor of 1 keeps the radii above zero.
    const float s = static_cast<float>(std::max(1, std::min(height, width * 9 / 16))) / 1080.f;
    const float w = static_cast<float>(width);
    TouchLayout l;
    l.stickRadius = 170 * s;
    l.stickCenter = {70 * s + l.stickRadius, 60 * s + l.stickRadius};
    const float r = 92 * s;
    // Buttons are placed from the right edge, so they stay under the right thumb on wider screens.
    l.buttons = {
        {"Punch", "펀치", {w - 330 * s, 150 * s}, r},
        {"Kick", "킥", {w - 130 * s, 250 * s}, r},
        {"Jump", "점프", {w - 330 * s, 370 * s}, r * 0.85f},
        {"Special", "필살", {w - 130 * s, 470 * s}, r * 0.85f},
        {"Confirm", "확인", {w - 130 * s, 660 * s}, r * 0.62f},
    };
    return l;
}

// Only the direction matters beyond the dead zone, so distance gives no partial push. With a
// radius of 170, a touch within 47.6 pixels of the centre reads as zero.
glm::vec2 StickFromTouch(glm::vec2 center, float radius, glm::vec2 touch) {
    const glm::vec2 d = touch - center;
    const float len = glm::length(d);
    if (radius <= 0 || len < radius * kDeadZone) return {0, 0};
    // Eight sectors of 45 degrees, centred on the axes and diagonals.
    const float angle = std::atan2(d.y, d.x);
    // The mask folds negative sectors round: straight down is -90 degrees, sector -2, which
    // becomes 6, or {0, -1}. Both -4 and 4 become 4, so left is the same from either side.
    const int sector = static_cast<int>(std::lround(angle / (3.14159265f / 4.f))) & 7;
    static constexpr float kDir[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    return {kDir[sector][0], kDir[sector][1]};
}

// Buttons are tested before the stick and in layout order, so the first match wins where their
// enlarged hit circles overlap.
bool TouchControls::Down(int64_t finger, glm::vec2 p) {
    if (suppressed) return false;
    for (const auto& b : layout_.buttons)
        if (buttonShown(b.name) && glm::length(p - b.center) <= b.radius * 1.2f) {
            // The finger stays bound to this button until it lifts or the controls release it;
            // sliding does not change the button.
            buttonFingers_[finger] = b.name;
            return true;
        }
    // The stick takes any touch in the lower-left quarter, so a thumb need not aim.
    const float reach = layout_.stickRadius * 2.2f;
    // One finger at a time owns the stick, so a second touch in its zone is refused and returned
    // to the caller as not taken.
    if (!stickHidden_ && stickFinger_ < 0 && glm::length(p - layout_.stickCenter) <= reach) {
        stickFinger_ = finger;
        stickTouch_ = p;
        stick_ = StickFromTouch(layout_.stickCenter, layout_.stickRadius, p);
        return true;
    }
    return false;
}

void TouchControls::Move(int64_t finger, glm::vec2 p) {
    if (finger == stickFinger_) {
        stickTouch_ = p;
        stick_ = StickFromTouch(layout_.stickCenter, layout_.stickRadius, p);
    }
}

void TouchControls::Up(int64_t finger) {
    if (finger == stickFinger_) {
        stickFinger_ = -1;
        stick_ = {0, 0};
    }
    // Erasing a finger that holds no button does nothing, so Up may be called for touches the
    // controls refused.
    buttonFingers_.erase(finger);
}

void TouchControls::ReleaseAll() {
    stickFinger_ = -1;
    stick_ = {0, 0};
    buttonFingers_.clear();
}

// Two fingers on one button give one name, and it stays held until both have lifted.
std::set<std::string> TouchControls::heldButtons() const {
    std::set<std::string> out;
    for (auto& [f, name] : buttonFingers_) out.insert(name);
    return out;
}

void TouchControls::Draw(UiRenderer& ui) const {
    if (!visible || suppressed) return;
    UiBatch& b = ui.batch();
    auto disc = [&](glm::vec2 c, float r, glm::vec4 color, glm::vec4 top, float border, glm::vec4 borderColor) {
        Quad q;
        // A square whose corner radius is half its side comes out as a circle.
        q.rect = {c - glm::vec2(r), c + glm::vec2(r)};
        q.color = color;
        q.colorTop = top;
        q.radius = r;
        q.border = border;
        q.borderColor = borderColor;
        q.softness = 1.2f;
        b.Add(q);
    };
    const float sr = layout_.stickRadius;
    if (!stickHidden_) {
        disc(layout_.stickCenter, sr, {0.08f, 0.09f, 0.16f, 0.35f}, {0.2f, 0.22f, 0.35f, 0.35f}, sr * 0.04f, {1, 1, 1, 0.45f});
        glm::vec2 knob = layout_.stickCenter;
        if (stickFinger_ >= 0) {
            glm::vec2 d = stickTouch_ - layout_.stickCenter;
            const float len = glm::length(d);
            // The knob follows the finger but stops at 0.6 of the radius: with 170, a finger 300
            // away leaves it at 102. It also moves inside the dead zone, where the stick reads
            // zero.
            if (len > sr * 0.6f) d *= sr * 0.6f / len;
            knob += d;
        }
        const float kr = sr * 0.42f;
        disc(knob, kr, {0.85f, 0.87f, 0.95f, 0.75f}, {1, 1, 1, 0.9f}, kr * 0.08f, {1, 1, 1, 0.9f});
    }
    const std::set<std::string> held = heldButtons();
    for (const auto& btn : layout_.buttons) {
        if (!buttonShown(btn.name)) continue;
        const bool down = held.count(btn.name) > 0;
        glm::vec4 c = ButtonColor(btn.name);
        // A held button is drawn darker, more opaque and slightly smaller.
        const float alpha = down ? 0.9f : 0.62f;
        const glm::vec4 base(c.r * (down ? 0.75f : 1.f), c.g * (down ? 0.75f : 1.f), c.b * (down ? 0.75f : 1.f), alpha);
        const glm::vec4 top = glm::min(base * 1.3f + glm::vec4(0.1f, 0.1f, 0.1f, 0), glm::vec4(1.f));
        disc(btn.center, btn.radius * (down ? 0.94f : 1.f), base, top, btn.radius * 0.07f, {1, 1, 1, 0.7f});
        // size() counts bytes, and a Hangul syllable takes three in UTF-8. So one syllable gets
        // the larger type and a two-syllable label, six bytes, the smaller.
        const float sz = btn.radius * (btn.label.size() > 3 ? 0.46f : 0.6f);
        ui.DrawLabel(btn.label, {btn.center - glm::vec2(btn.radius), btn.center + glm::vec2(btn.radius)}, static_cast<int>(sz),
                     {1, 1, 1, 0.95f});
    }
}

}  // namespace platform
