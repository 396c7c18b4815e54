// Templates of the story: the talk panel the conversations write into, and the blinking "Go"
// sign shown when a wave is cleared.
#include "content/content.h"
#include "content/scenes/ui_kit.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace content {

namespace {

using engine::GameObject;

engine::RectTransform* AddRect(GameObject* g, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                               glm::vec2 position, glm::vec2 size) {
    auto* r = g->AddComponent<engine::RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return r;
}

// The conversation code anchors the panel's own rectangle to the bottom edge with no height
// and lifts it to y 230 (screen pixels); every part hangs below that line with a height of its
// own, so the box sits low on any screen and leaves the fighters in view.
void RegisterTalkPanel(engine::Engine& engine) {
    GameObject* panel = engine.CreateTemplate("TalkPanel");
    AddRect(panel, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    ui::DrawAsDialog(panel, ui::layer::kTalk);  // above signs and popups, under the shop

    GameObject* back = engine.CreateTemplate("Back", panel);
    AddRect(back, {0.f, 0.f}, {1.f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {-200.f, 220.f});
    auto* box = back->AddComponent<engine::Image>();
    box->color = ui::palette::kPanelSolid;
    box->cornerRadius = 32;
    box->borderColor = ui::palette::kGold;
    box->borderWidth = 4;
    box->gradientTop = engine::Color{1.25f, 1.2f, 1.35f, 1};

    GameObject* frame = engine.CreateTemplate("CharacterImage", panel);
    AddRect(frame, {0.f, 0.f}, {0.f, 0.f}, {0.f, 1.f}, {130.f, -15.f}, {190.f, 190.f});
    auto* portrait = frame->AddComponent<engine::Image>();
    portrait->cornerRadius = 24;
    portrait->borderColor = ui::palette::kPanelBorder;
    portrait->borderWidth = 3;

    // The first text of the panel: it receives each line.
    GameObject* line = engine.CreateTemplate("TalkText", panel);
    AddRect(line, {0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {360.f, -20.f}, {-520.f, 180.f});
    auto* text = line->AddComponent<engine::Text>();
    text->fontSize = 46;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->color = ui::palette::kText;
    text->outlineColor = ui::palette::kOutline;
    text->outlineWidth = 3;

    GameObject* hint = engine.CreateTemplate("Next", panel);
    AddRect(hint, {1.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {-125.f, -150.f}, {70.f, 56.f});
    auto* arrow = hint->AddComponent<engine::Text>();
    arrow->text = "▼";
    arrow->fontSize = 38;
    arrow->color = ui::palette::kGold;

    engine.resources().AddTemplate("Prefabs/TalkPanel", panel);
}

// Right of centre, where the player is heading; left of the touch buttons' column and above
// their top row, so neither covers the other on any screen shape.
void RegisterGoSign(engine::Engine& engine) {
    GameObject* sign = engine.CreateTemplate("GoSign");
    AddRect(sign, {1.f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {-250.f, 170.f}, {380.f, 170.f});
    auto* plate = sign->AddComponent<engine::Image>();
    plate->color = ui::palette::kPink;
    plate->cornerRadius = 40;
    plate->borderColor = ui::palette::kText;
    plate->borderWidth = 6;
    plate->raycastTarget = false;  // never blocks the controls under it

    GameObject* word = engine.CreateTemplate("Text", sign);
    AddRect(word, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    auto* text = word->AddComponent<engine::Text>();
    text->text = "GO ▶";
    text->fontSize = 110;
    text->bold = true;
    text->color = ui::palette::kText;
    text->outlineColor = ui::palette::kOutline;
    text->outlineWidth = 6;

    engine.resources().AddTemplate("Prefabs/GoSign", sign);
}

}  // namespace

void RegisterStoryTemplates(engine::Engine& engine) {
    RegisterTalkPanel(engine);
    RegisterGoSign(engine);
}

}  // namespace content
