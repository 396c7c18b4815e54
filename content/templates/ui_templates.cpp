// UI templates of the scene flow: the loading panel put on screen before a stage loads.
#include "content/content.h"
#include "content/templates/rect_kit.h"
#include "content/scenes/ui_kit.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace content {

namespace {

// Builds the panel tree from code and files it under the path it will be looked up by. The three
// offsets from the centre, 90, -40 and -150, put the bar between the title above and the tip
// below.
void RegisterLoadingPanel(engine::Engine& engine) {
    engine::GameObject* panel = engine.CreateTemplate("LoadingPanel");
    panel->AddComponent<engine::RectTransform>()->Stretch();
    auto* back = panel->AddComponent<engine::Image>();
    // Alpha 245 of 255 leaves the panel just short of opaque.
    back->color = engine::Color::Rgb255(12, 12, 24, 245);
    back->gradientTop = engine::Color{1.6f, 1.3f, 1.8f, 1};

    engine::GameObject* title = engine.CreateTemplate("Title", panel);
    // AddRect pins both anchors to one point, so 1200 by 140 is the real size and does not stretch
    // with the screen, unlike the panel itself.
    AddRect(title, {0.5f, 0.5f}, {0.f, 90.f}, {1200.f, 140.f});
    auto* text = title->AddComponent<engine::Text>();
    text->text = "불러오는 중...";
    text->fontSize = 72;
    text->bold = true;
    text->color = ui::palette::kGold;
    text->outlineColor = ui::palette::kOutline;
    text->outlineWidth = 4;

    engine::GameObject* tip = engine.CreateTemplate("Tip", panel);
    AddRect(tip, {0.5f, 0.5f}, {0.f, -150.f}, {1400.f, 80.f});
    auto* tipText = tip->AddComponent<engine::Text>();
    tipText->text = "보석을 모아 새로운 콤보를 배워 보세요";
    tipText->fontSize = 38;
    tipText->color = ui::palette::kTextSoft;

    engine::GameObject* slider = engine.CreateTemplate("Slider", panel);
    AddRect(slider, {0.5f, 0.5f}, {0.f, -40.f}, {900.f, 36.f});
    auto* s = slider->AddComponent<engine::Slider>();
    s->backColor = engine::Color::Rgb255(255, 255, 255, 40);
    s->fillColor = ui::palette::kPink;
    // Filed last, when the title, tip and slider already hang under the panel.
    engine.resources().AddTemplate("Prefabs/UI/LoadingPanel", panel);
}

}  // namespace

void RegisterUiTemplates(engine::Engine& engine) { RegisterLoadingPanel(engine); }

}  // namespace content
