/*
 * Builds the widgets of the scenes' screens as engine objects. A Place shorthand turns an anchor,
 * offset and size into a layout, which Rect copies onto a new object's RectTransform before the
 * visual component is added. The widget functions return the object or its main component, so
 * callers can go on to fill in text, nest children or attach clicks. Buttons reuse Label for their
 * caption. The one thing kept between calls is the animator controller at the end, which is built
 * once and shared.
 */
#include "content/scenes/ui_kit.h"

namespace content::ui {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) { return {anchor, position, size, pivot}; }

// Both anchors are set to one point, so sizeDelta is the rectangle's own size and doesn't follow
// the parent's.
RectTransform* Rect(GameObject* g, const Place& place) {
    auto* r = g->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = place.anchor;
    r->pivot = place.pivot;
    r->anchoredPosition = place.position;
    r->sizeDelta = place.size;
    return r;
}

Color Lighter(Color c, float by) {
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}
Color Darker(Color c, float by) { return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a}; }

}  // namespace

// In these shorthands the pivot equals the anchor, so a position is the gap between matching
// corners or edges. TopLeft({40, -170}, ...) starts 40 right of and 170 below the parent's top
// left corner; offsets from a top or right edge are negative to go inwards.
Place Center(glm::vec2 p, glm::vec2 s) { return At({0.5f, 0.5f}, p, s, {0.5f, 0.5f}); }
Place TopLeft(glm::vec2 p, glm::vec2 s) { return At({0.f, 1.f}, p, s, {0.f, 1.f}); }
Place TopRight(glm::vec2 p, glm::vec2 s) { return At({1.f, 1.f}, p, s, {1.f, 1.f}); }
Place TopCenter(glm::vec2 p, glm::vec2 s) { return At({0.5f, 1.f}, p, s, {0.5f, 1.f}); }
Place BottomLeft(glm::vec2 p, glm::vec2 s) { return At({0.f, 0.f}, p, s, {0.f, 0.f}); }
Place BottomRight(glm::vec2 p, glm::vec2 s) { return At({1.f, 0.f}, p, s, {1.f, 0.f}); }
Place BottomCenter(glm::vec2 p, glm::vec2 s) { return At({0.5f, 0.f}, p, s, {0.5f, 0.f}); }

GameObject* MakeCanvas(engine::Engine& engine, std::string name) {
    GameObject* g = engine.CreateObject(std::move(name));
    g->AddComponent<engine::Canvas>();
    g->AddComponent<RectTransform>()->Stretch();
    return g;
}

// Gives the panel a canvas of its own. overrideSorting lets `layer` decide the drawing order
// instead of the panel's place among its siblings. Call it once per panel, since it adds a
// component.
void DrawAsDialog(GameObject* panel, int layer) {
    auto* canvas = panel->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = layer;
}

GameObject* Group(engine::Engine& engine, GameObject* parent, std::string name, const Place* place) {
    GameObject* g = engine.CreateObject(std::move(name), parent);
    if (place) Rect(g, *place);
    else g->AddComponent<RectTransform>()->Stretch();
    return g;
}

GameObject* Overlay(engine::Engine& engine, GameObject* parent, std::string name, Color colour) {
    GameObject* g = Group(engine, parent, std::move(name));
    g->AddComponent<engine::Image>()->color = colour;
    return g;
}

engine::Image* Panel(engine::Engine& engine, GameObject* parent, std::string name, const Place& place, Color colour, float radius) {
    GameObject* g = engine.CreateObject(std::move(name), parent);
    Rect(g, place);
    auto* image = g->AddComponent<engine::Image>();
    image->color = colour;
    image->cornerRadius = radius;
    image->borderColor = palette::kPanelBorder;
    image->borderWidth = 3;
    image->gradientTop = Color{1.12f, 1.12f, 1.18f, 1};
    return image;
}

engine::Text* Label(engine::Engine& engine, GameObject* parent, std::string name, std::string_view text, const Place& place,
                    float fontSize, Color colour, engine::TextAnchor alignment) {
    GameObject* g = engine.CreateObject(std::move(name), parent);
    Rect(g, place);
    auto* t = g->AddComponent<engine::Text>();
    t->text = std::string(text);
    t->fontSize = fontSize;
    t->bold = true;
    t->color = colour;
    t->alignment = alignment;
    t->outlineColor = palette::kOutline;
    // Large titles get a thicker outline: size 64 uses 4, size 38 uses 2.5.
    t->outlineWidth = fontSize >= 60 ? 4.f : 2.5f;
    return t;
}

engine::Button* MakeButton(engine::Engine& engine, GameObject* parent, std::string name, std::string_view label,
                           const Place& place, Color colour, float fontSize) {
    GameObject* g = engine.CreateObject(std::move(name), parent);
    Rect(g, place);
    auto* image = g->AddComponent<engine::Image>();
    image->color = colour;
    // The corners follow the shorter side, so wide buttons keep their shape: 420 x 60 gives a
    // radius of 18.
    image->cornerRadius = std::min(place.size.x, place.size.y) * 0.3f;
    image->borderColor = Lighter(colour, 0.45f);
    image->borderWidth = 3;
    image->gradientTop = Color{1.2f, 1.2f, 1.2f, 1};
    auto* button = g->AddComponent<engine::Button>();
    button->pressedColor = Darker(Color{1, 1, 1, 1}, 0.2f);
    // The caption box is centred and as large as the button at creation. It is not stretched, so
    // resizing the button later leaves the box as it was.
    Place fill = At({0.5f, 0.5f}, {0.f, 0.f}, place.size, {0.5f, 0.5f});
    // Keep the name "Text": the scene code looks captions up by it.
    Label(engine, g, "Text", label, fill, fontSize);
    return button;
}

}  // namespace content::ui

namespace content::ui {

// The static local is built on the first call, and later calls return the same const controller,
// so panels share it.
std::shared_ptr<const engine::AnimatorController> PanelController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "UIPanel";
        engine::AnimatorLayer layer;
        layer.defaultState = "Scale 1";
        auto open = std::make_shared<engine::AnimationClip>();
        open->name = "Scale 1";
        open->length = 0.2f;
        auto close = std::make_shared<engine::AnimationClip>();
        close->name = "Scale 2";
        close->length = 0.2f;
        engine::AnimatorState shown{"Scale 1", open, 1.f, {}, {}};
        engine::AnimatorState closing{"Scale 2", close, 1.f, {}, {}};
        // An exit time of 1 means the full length of the closing clip, here 0.2 seconds, and a
        // duration of 0 switches without a blend. "Scale 1" has no transition, so it holds until
        // code plays "Scale 2".
        engine::Transition back;
        back.to = "Scale 1";
        back.hasExitTime = true;
        back.exitTime = 1.f;
        back.duration = 0;
        closing.transitions.push_back(back);
        // The states are copied here, so the transition has to be added to `closing` before this
        // line.
        layer.states = {shown, closing};
        c->layers.push_back(layer);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

}  // namespace content::ui
