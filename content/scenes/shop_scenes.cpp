// "Shop Combo" and "Shop Skin": their sets, a title and the way back to "Main", and the skin
// shop's carousel of heroine models with its buttons.
#include <string>

#include "content/looks/looks.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "shops/shop_manager_skin.h"

namespace content::scenes {

using namespace content::ui;

namespace {

struct ShopFrame {
    engine::GameObject* canvas = nullptr;
    engine::Button* back = nullptr;
};

ShopFrame MakeShopFrame(engine::Engine& engine, std::string_view title) {
    engine::GameObject* canvas = MakeCanvas(engine);
    Label(engine, canvas, "ShopTitle", title, TopCenter({0.f, -36.f}, {900.f, 120.f}), 84, palette::kGold);
    engine::Button* back = MakeButton(engine, canvas, "ButtonBack", "뒤로", TopLeft({36.f, -36.f}, {220.f, 96.f}), palette::kGrey, 44);
    return {canvas, back};
}

void BuildShopFrame(engine::Engine& engine, std::string_view title) {
    MakeShopFrame(engine, title).back->onClick.Add([] { engine::SceneManager::LoadScene("Main"); });
}

// The skins in browsing order; each is also the name of its model template.
constexpr const char* kSkins[] = {"heroine 1", "heroine 2", "heroine 3", "heroine 4"};

}  // namespace

void BuildShopCombo(engine::Engine& engine) {
    AddMainCamera(engine, {0.f, 1.6f, -7.f}, 6.f);
    looks::BuildShopComboSet(engine);
    BuildShopFrame(engine, "콤보 상점");
}

void BuildShopSkin(engine::Engine& engine) {
    // The shop comes first so that its start switches the models' Player off before theirs runs.
    engine::GameObject* shopObject = engine.CreateObject("ShopManagerSkin");
    auto* shop = shopObject->AddComponent<game::ShopManagerSkin>();

    // Framed on the shown skin: 8.6 tall at five times her size on the podium at (3, -3.5, 0),
    // between the title and the equip button; the +-50 waiting places are far outside the view.
    AddMainCamera(engine, {3.f, 2.7f, -20.f}, 5.f);
    looks::BuildShopSkinSet(engine);

    for (const char* skin : kSkins) {
        engine::GameObject* model = engine.resources().LoadTemplate(std::string("Prefabs/Player/Model/") + skin);
        if (!model) continue;
        // Turned a little off the camera so her outfit and hair read in three quarters.
        engine::GameObject* copy = engine.Instantiate(*model, shop->RIGHT_POSITION, {0.f, 160.f, 0.f});
        copy->name = skin;
        shop->skins.emplace_back(copy);
    }

    ShopFrame frame = MakeShopFrame(engine, "스킨 상점");
    shop->buttonBack = frame.back;
    shop->buttonLeft = MakeButton(engine, frame.canvas, "ButtonLeft", "◀ 이전", Place{{0.f, 0.5f}, {60.f, 0.f}, {260.f, 140.f}, {0.f, 0.5f}},
                                  palette::kBlue, 52);
    shop->buttonRight = MakeButton(engine, frame.canvas, "ButtonRight", "다음 ▶", Place{{1.f, 0.5f}, {-60.f, 0.f}, {260.f, 140.f}, {1.f, 0.5f}},
                                   palette::kBlue, 52);
    shop->buttonSkin = MakeButton(engine, frame.canvas, "ButtonSkin", "장착하기", BottomCenter({0.f, 32.f}, {420.f, 120.f}), palette::kPink, 56);
}

}  // namespace content::scenes
