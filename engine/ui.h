#pragma once
// The user-interface model: a canvas scaled from its reference resolution (1920 x 1080) to the
// screen, rectangles with anchors / pivot / offsets, and the widgets. Positions of UI objects are
// screen pixels with the origin at the bottom left (y up), as the game was written against.
// The last child draws on top.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/event.h"
#include "engine/look.h"
#include "engine/object.h"

namespace engine {

struct Rect {
    glm::vec2 min{0.f}, max{0.f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// An RGBA8 image made in code (portraits, skill icons, button art).
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom
};

class Screen {
public:
    static int width();
    static int height();
};

class Canvas : public Behaviour<Canvas> {
public:
    static constexpr const char* kTypeName = "Canvas";
    glm::vec2 referenceResolution{1920.f, 1080.f};
    int sortingOrder = 0;
    // On a canvas inside another: its tree is a layer of its own, drawn by its sortingOrder
    // (a dialog above everything its parent canvas draws, whatever is added there later).
    bool overrideSorting = false;
    float scaleFactor() const;  // screen pixels per reference unit (matches height)
};

class RectTransform : public Behaviour<RectTransform> {
public:
    static constexpr const char* kTypeName = "RectTransform";
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    glm::vec2 anchoredPosition{0.f};  // reference units, pivot from the anchor reference point
    glm::vec2 sizeDelta{100.f, 100.f};  // reference units, added to the anchor box

    // Offsets of the corners from the anchor box (reference units).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Stretch to the parent: anchors (0,0)-(1,1), offsets 0.
    void Stretch();

    Rect WorldRect() const;        // screen pixels, including local scale
    Rect rect() const;             // reference units, relative to the pivot (like the host engine)
    glm::vec2 position() const;    // screen pixels of the pivot
    void SetPosition(glm::vec2 screenPx);
    float width() const { return rect().size().x; }
    Canvas* canvas() const;        // the canvas it lives under, or null
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    uint8_t Callbacks() const override { return 0; }  // drawn and clicked, never stepped
};

class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    float cornerRadius = 0;     // reference units
    Color borderColor{0, 0, 0, 0};
    float borderWidth = 0;      // reference units
    Color gradientTop{1, 1, 1, 1};  // multiplied into the top edge (white = flat)
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
    const char* TypeName() const override { return "Image"; }
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;           // UTF-8, may hold "\n"
    float fontSize = 40;        // reference units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;     // reference units
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
    const char* TypeName() const override { return "Text"; }
    void Inspect(Inspector& out) const override { out.Field("text", text); }
};

class Button : public Behaviour<Button> {
public:
    static constexpr const char* kTypeName = "Button";
    bool interactable = true;
    Event<> onClick;
    Color normalColor{1, 1, 1, 1}, pressedColor{0.78f, 0.78f, 0.78f, 1}, disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
    bool pressed = false;  // held down by a pointer (platform)
    // A click from a pointer, a script or a test: ignored unless interactable and active.
    bool Click();
    void Inspect(Inspector& out) const override { out.Field("interactable", interactable); }
};

// Press and release callbacks (the on-screen direction buttons).
class PointerEvents : public Behaviour<PointerEvents> {
public:
    static constexpr const char* kTypeName = "PointerEvents";
    Event<> onPointerDown, onPointerUp;
};

class Slider : public Behaviour<Slider> {
public:
    static constexpr const char* kTypeName = "Slider";
    float minValue = 0, maxValue = 1;
    float value = 0;
    Color backColor{0.1f, 0.1f, 0.12f, 0.8f}, fillColor{1, 0.8f, 0.2f, 1};
    float normalizedValue() const;
};

// A bar whose value is clamped to 0..1; an equal write changes nothing; with animateBar the
// drawn bar slides towards the value.
class ProgressBar : public Behaviour<ProgressBar> {
public:
    static constexpr const char* kTypeName = "ProgressBar";
    bool animateBar = true;
    float slideSpeed = 1.5f;  // bar lengths per second
    Color backColor{0.12f, 0.05f, 0.05f, 0.85f}, fillColor{0.9f, 0.15f, 0.2f, 1}, trailColor{1, 0.85f, 0.4f, 1};
    float Value() const { return value_; }
    void SetValue(float v);
    float DisplayValue() const { return display_; }  // what the bar shows now
    void Update() override;
    void Inspect(Inspector& out) const override { out.Field("Value", value_); }

private:
    float value_ = 1.f;
    float display_ = 1.f;
};

// Every active UI object of the loaded scenes in draw order, first drawn first: canvases by
// sortingOrder (ties in creation order), each tree depth first in sibling order.
std::vector<GameObject*> UiDrawOrder(Engine& engine);
// The topmost raycast target under a screen point, among active UI objects of the loaded scenes.
GameObject* UiRaycast(glm::vec2 screenPx);
// The button hit at a screen point (the target or its nearest parent with a Button), or null.
Button* UiButtonAt(glm::vec2 screenPx);

}  // namespace engine
