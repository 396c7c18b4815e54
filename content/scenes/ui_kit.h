#pragma once
// A small kit of phone-UI widgets so every screen shares one look: rounded dark panels with a
// thin light border, bold outlined Korean text, big rounded buttons in a few accent colours.
// Positions are reference units (1920 x 1080) from the anchor; y grows upwards.
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include <memory>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace content::ui {

// Where a rectangle sits in its parent.
struct Place {
    glm::vec2 anchor{0.5f};     // one anchor point (min = max) in the parent, 0..1
    glm::vec2 position{0.f};    // pivot offset from the anchor point
    glm::vec2 size{100.f};
    glm::vec2 pivot{0.5f};
};
// Shorthands for the usual anchor points.
Place Center(glm::vec2 position, glm::vec2 size);
Place TopLeft(glm::vec2 position, glm::vec2 size);
Place TopRight(glm::vec2 position, glm::vec2 size);
Place TopCenter(glm::vec2 position, glm::vec2 size);
Place BottomLeft(glm::vec2 position, glm::vec2 size);
Place BottomRight(glm::vec2 position, glm::vec2 size);
Place BottomCenter(glm::vec2 position, glm::vec2 size);

namespace palette {
inline const engine::Color kPanel = engine::Color::Rgb255(22, 24, 38, 228);
inline const engine::Color kPanelSolid = engine::Color::Rgb255(28, 30, 48, 255);  // dialogs over other panels
inline const engine::Color kPanelBorder = engine::Color::Rgb255(255, 255, 255, 60);
inline const engine::Color kDim = engine::Color::Rgb255(0, 0, 0, 150);
inline const engine::Color kText = engine::Color::Rgb255(255, 255, 255);
inline const engine::Color kTextSoft = engine::Color::Rgb255(210, 214, 230);
inline const engine::Color kOutline = engine::Color::Rgb255(20, 10, 30, 230);
inline const engine::Color kGold = engine::Color::Rgb255(255, 208, 72);
inline const engine::Color kPink = engine::Color::Rgb255(240, 72, 120);
inline const engine::Color kBlue = engine::Color::Rgb255(64, 140, 240);
inline const engine::Color kGreen = engine::Color::Rgb255(60, 190, 120);
inline const engine::Color kGrey = engine::Color::Rgb255(96, 102, 124);
inline const engine::Color kRed = engine::Color::Rgb255(220, 60, 60);
}  // namespace palette

// The scene's "Canvas": a Canvas with a stretched RectTransform.
engine::GameObject* MakeCanvas(engine::Engine& engine, std::string name = "Canvas");
// A bare rectangle (a group); stretched to its parent when `place` is null.
engine::GameObject* Group(engine::Engine& engine, engine::GameObject* parent, std::string name, const Place* place = nullptr);
// A full-parent rectangle with a flat colour (dimming behind a dialog; blocks clicks below).
engine::GameObject* Overlay(engine::Engine& engine, engine::GameObject* parent, std::string name, engine::Color colour = palette::kDim);
// Dialog layers: a dialog is drawn, and takes clicks, above everything of its scene's canvas,
// whatever is added there after it (signs, enemy panels, popups); higher layers above lower.
namespace layer {
inline constexpr int kTalk = 10;
inline constexpr int kShop = 20;
inline constexpr int kPanels = 25;  // the move list and the controls, above the shop that opens them
inline constexpr int kGameover = 30;
inline constexpr int kWarning = 40;
}  // namespace layer
void DrawAsDialog(engine::GameObject* panel, int layer);
// A rounded panel.
engine::Image* Panel(engine::Engine& engine, engine::GameObject* parent, std::string name, const Place& place,
                     engine::Color colour = palette::kPanel, float radius = 28.f);
// Bold outlined text.
engine::Text* Label(engine::Engine& engine, engine::GameObject* parent, std::string name, std::string_view text,
                    const Place& place, float fontSize = 44.f, engine::Color colour = palette::kText,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A rounded button with a centred label child named "Text".
engine::Button* MakeButton(engine::Engine& engine, engine::GameObject* parent, std::string name, std::string_view label,
                           const Place& place, engine::Color colour = palette::kBlue, float fontSize = 44.f);

}  // namespace content::ui

namespace content::ui {
// The controller of a panel that the code closes with "Scale 2": "Scale 1" (shown) and the
// closing "Scale 2", which returns to "Scale 1" when it ends so the panel can open again.
std::shared_ptr<const engine::AnimatorController> PanelController();
}  // namespace content::ui
