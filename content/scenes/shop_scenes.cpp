// "Shop Combo" and "Shop Skin": their sets, a title and the way back to "Main". The shops
// themselves are built on top of these by their own builders.
#include "content/looks/looks.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"

namespace content::scenes {

using namespace content::ui;

namespace {

void BuildShopFrame(engine::Engine& engine, std::string_view title) {
    engine::GameObject* canvas = MakeCanvas(engine);
    Label(engine, canvas, "ShopTitle", title, TopCenter({0.f, -36.f}, {900.f, 120.f}), 84, palette::kGold);
    engine::Button* back = MakeButton(engine, canvas, "ButtonBack", "뒤로", TopLeft({36.f, -36.f}, {220.f, 96.f}), palette::kGrey, 44);
    back->onClick.Add([] { engine::SceneManager::LoadScene("Main"); });
}

}  // namespace

void BuildShopCombo(engine::Engine& engine) {
    AddMainCamera(engine, {0.f, 1.6f, -7.f}, 6.f);
    looks::BuildShopComboSet(engine);
    BuildShopFrame(engine, "콤보 상점");
}

void BuildShopSkin(engine::Engine& engine) {
    AddMainCamera(engine, {3.f, -2.2f, -7.f}, 6.f);
    looks::BuildShopSkinSet(engine);
    BuildShopFrame(engine, "스킨 상점");
}

}  // namespace content::scenes
