/*
 * Turns anchors, pivots and offsets into screen rectangles, puts the active UI objects in drawing
 * order and finds what lies under a point. Rectangles are worked out on each request by recursing
 * up the parents, so a moved parent or a resized screen shows in the next call. Hit testing walks
 * the draw order backwards, so it agrees with what the player sees on top.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace engine {

int Screen::width() { return Engine::Current().screenWidth(); }
int Screen::height() { return Engine::Current().screenHeight(); }

// Only the height counts: a reference height of 1080 on a 2160 pixel high screen gives 2, however
// wide it is. With no engine the result is 1.
float Canvas::scaleFactor() const {
    auto* e = Engine::CurrentOrNull();
    const float h = e ? static_cast<float>(e->screenHeight()) : referenceResolution.y;
    return referenceResolution.y > 0 ? h / referenceResolution.y : 1.f;
}

namespace {
// Ancestors without a RectTransform are skipped, so a plain grouping object does not disturb the
// layout.
const RectTransform* ParentRect(const RectTransform& r) {
    for (GameObject* p = r.gameObject().parent(); p; p = p->parent())
        if (auto* pr = p->GetComponent<RectTransform>()) return pr;
    return nullptr;
}
float ScaleOf(const RectTransform& r) {
    if (Canvas* c = r.canvas()) return c->scaleFactor();
    return 1.f;
}
}  // namespace

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

// Example at scale 1 in a 1920 x 1080 parent: centred anchors and pivot with a sizeDelta of 100
// put the pivot at (960, 540) and the rectangle at (910, 490) to (1010, 590).
Rect RectTransform::WorldRect() const {
    const float s = ScaleOf(*this);
    Rect parent;
    if (const RectTransform* p = ParentRect(*this)) {
        parent = p->WorldRect();
    } else if (gameObject().GetComponent<Canvas>()) {
        auto* e = Engine::CurrentOrNull();
        parent.max = e ? glm::vec2(e->screenWidth(), e->screenHeight()) : glm::vec2(1920, 1080);
        // A canvas root always covers the screen.
        return parent;
    } else {
        parent.max = glm::vec2(0);
    }
    const glm::vec2 amin = parent.min + parent.size() * anchorMin;
    const glm::vec2 amax = parent.min + parent.size() * anchorMax;
    glm::vec2 size = (amax - amin) + sizeDelta * s;
    const glm::vec2 pivotPoint = amin + (amax - amin) * pivot + anchoredPosition * s;
    const glm::vec3 ls = transform().localScale;
    // Local scale comes after pivotPoint is fixed, so the rectangle grows around its pivot, which
    // stays in place.
    size *= glm::vec2(ls.x, ls.y);
    Rect out;
    out.min = pivotPoint - size * pivot;
    out.max = out.min + size;
    return out;
}

Rect RectTransform::rect() const {
    const float s = ScaleOf(*this);
    Rect w = WorldRect();
    glm::vec2 size = w.size() / (s > 0 ? s : 1.f);
    const glm::vec3 ls = transform().localScale;
    // An axis scaled to zero cannot be divided back; its size stays 0.
    if (ls.x != 0) size.x /= ls.x;
    if (ls.y != 0) size.y /= ls.y;
    Rect r;
    r.min = -size * pivot;
    r.max = r.min + size;
    return r;
}

glm::vec2 RectTransform::position() const {
    Rect w = WorldRect();
    return w.min + w.size() * pivot;
}

void RectTransform::SetPosition(glm::vec2 screenPx) {
    const float s = ScaleOf(*this);
    const glm::vec2 now = position();
    // The distance is in pixels and anchoredPosition in reference units: at scale 2, a move of 10
    // pixels adds 5.
    anchoredPosition += (screenPx - now) / (s > 0 ? s : 1.f);
}

glm::vec2 RectTransform::offsetMin() const {
    // Offsets of the lower-left corner from the lower-left anchor.
    return anchoredPosition - sizeDelta * pivot;
}
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.f) - pivot); }

// The opposite corner stays put. With size 100, pivot 0.5 and position 0, moving offsetMin from
// -50 to -30 gives size 80 and position 10, so offsetMax is still 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 off = v - offsetMin();
    sizeDelta -= off;
    anchoredPosition += off * (glm::vec2(1.f) - pivot);
}
void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 off = v - offsetMax();
    sizeDelta += off;
    anchoredPosition += off * pivot;
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.f);
    anchorMax = glm::vec2(1.f);
    anchoredPosition = glm::vec2(0.f);
    sizeDelta = glm::vec2(0.f);
}

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Invoke();
    return true;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void ProgressBar::SetValue(float v) {
    v = std::clamp(v, 0.f, 1.f);
    if (v == value_) return;
    value_ = v;
    if (!animateBar) display_ = v;
}

void ProgressBar::Update() {
    if (display_ == value_) return;
    const float step = slideSpeed * static_cast<float>(Clock::kFrameTime);  // UI slides in real frames
    // Snapping within one step keeps the bar from swinging back and forth around its value.
    if (std::fabs(value_ - display_) <= step) display_ = value_;
    else display_ += value_ > display_ ? step : -step;
}

namespace {
struct UiLayer {
    int order;
    std::vector<GameObject*> objects;
};

bool OwnLayer(const GameObject& g) {
    auto* c = g.GetComponent<Canvas>();
    return c && c->overrideSorting && g.parent();
}

// One canvas tree, depth first in sibling order (later = on top); a nested canvas that sorts
// itself becomes a layer of its own.
void CollectUi(GameObject* g, std::vector<GameObject*>& out, std::vector<UiLayer>& layers) {
    if (!g->activeSelf()) return;
    out.push_back(g);
    for (auto* c : g->children()) {
        if (!OwnLayer(*c)) {
            CollectUi(c, out, layers);
            continue;
        }
        auto* canvas = c->GetComponent<Canvas>();
        // A disabled or inactive canvas of this kind drops its whole subtree.
        if (!c->activeSelf() || !canvas->enabled) continue;
        UiLayer layer{canvas->sortingOrder, {}};
        // Deeper layers land in the same flat list, so they are sorted against all layers, not
        // just within this one.
        CollectUi(c, layer.objects, layers);
        layers.push_back(std::move(layer));
    }
}
}  // namespace

std::vector<GameObject*> UiDrawOrder(Engine& engine) {
    std::vector<GameObject*> out;
    std::vector<UiLayer> layers;
    for (auto* g : engine.objects()) {
        if (g->parent() || !g->activeSelf()) continue;
        auto* c = g->GetComponent<Canvas>();
        if (!c || !c->enabled) continue;
        UiLayer layer{c->sortingOrder, {}};
        std::vector<UiLayer> nested;
        // Nested layers are held back until the root's is pushed; the stable sort then draws them
        // above it when orders are equal.
        CollectUi(g, layer.objects, nested);
        layers.push_back(std::move(layer));
        for (auto& n : nested) layers.push_back(std::move(n));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const UiLayer& a, const UiLayer& b) { return a.order < b.order; });
    for (auto& l : layers) out.insert(out.end(), l.objects.begin(), l.objects.end());
    return out;
}

GameObject* UiRaycast(glm::vec2 p) {
    auto* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    const std::vector<GameObject*> order = UiDrawOrder(*e);
    for (auto g = order.rbegin(); g != order.rend(); ++g) {
        auto* rt = (*g)->GetComponent<RectTransform>();
        if (!rt) continue;
        bool target = false;
        for (auto* gr : (*g)->GetComponents<Graphic>())
            if (gr->enabled && gr->raycastTarget) target = true;
        if (target && rt->WorldRect().Contains(p)) return *g;
    }
    return nullptr;
}

// The climb visits only parents of the topmost target, so a panel covering a button blocks it.
// Whether the button is interactable is left to Click.
Button* UiButtonAt(glm::vec2 p) {
    for (GameObject* g = UiRaycast(p); g; g = g->parent())
        if (auto* b = g->GetComponent<Button>()) return b;
    return nullptr;
}

}  // namespace engine
