// "Main": the persistent components and the main menu.
#include "content/looks/looks.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/ui_kit.h"
#include "game/ad_manager.h"
#include "game/manager.h"
#include "game/menu_manager.h"
#include "game/my_scene_manager.h"
#include "game/save_manager.h"

namespace content::scenes {

using namespace content::ui;
using engine::GameObject;

namespace {

// Each persistent component sits on its own object so a surplus copy removes only itself.
void AddPersistentObjects(engine::Engine& engine) {
    engine.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
    engine.CreateObject("MySceneManager")->AddComponent<game::MySceneManager>();
    engine.CreateObject("Manager")->AddComponent<game::Manager>();
    engine.CreateObject("AdManager")->AddComponent<game::AdManager>();
}

// Connects a click to a MenuManager method that takes no arguments. The handler holds a Ref rather
// than a raw pointer and looks it up at each click, so a click after the menu is gone does
// nothing.
void Bind(engine::Button* button, engine::Ref<game::MenuManager> menu, void (game::MenuManager::*handler)()) {
    button->onClick.Add([menu, handler] {
        if (game::MenuManager* m = menu.get()) (m->*handler)();
    });
}

// Builds the shop as an overlay holding one panel, with title and buttons as children of the panel
// so that their positions are relative to it. The buttons are stored in the menu's fields but get
// no click handlers here. The overlay is returned, and the caller must store it as shopMenu.
GameObject* BuildShopMenu(engine::Engine& engine, GameObject* canvas, game::MenuManager& menu) {
    GameObject* shopMenu = Overlay(engine, canvas, "ShopMenu");
    shopMenu->AddComponent<engine::Animator>(PanelController());
    GameObject* panel = &Panel(engine, shopMenu, "ShopMenuPanel", Center({0.f, -150.f}, {780.f, 640.f}), palette::kPanelSolid)->gameObject();
    Label(engine, panel, "ShopMenuTitle", "상점", TopCenter({0.f, -40.f}, {600.f, 110.f}), 76, palette::kGold);
    // Rows are 115 apart and 104 high, leaving gaps of 11. The last button ends at y -295, inside
    // the panel's lower edge at -320, so another row needs a taller panel.
    menu.buttonCombo = MakeButton(engine, panel, "ButtonCombo", "콤보 상점", Center({0.f, 100.f}, {560.f, 104.f}), palette::kPink, 50);
    menu.buttonSkin = MakeButton(engine, panel, "ButtonSkin", "스킨 상점", Center({0.f, -15.f}, {560.f, 104.f}), palette::kBlue, 50);
    menu.buttonTraining = MakeButton(engine, panel, "ButtonTraining", "연습", Center({0.f, -130.f}, {560.f, 104.f}), palette::kGreen, 50);
    menu.buttonBackShop = MakeButton(engine, panel, "ButtonBackShop", "뒤로", Center({0.f, -250.f}, {360.f, 90.f}), palette::kGrey, 44);
    return shopMenu;
}

}  // namespace

// The order follows what each step needs: the canvas comes before the labels and buttons placed on
// it, and the MenuManager before the handlers and fields that refer to it.
void BuildMain(engine::Engine& engine) {
    AddPersistentObjects(engine);
    AddMainCamera(engine, {0.f, 1.7f, -6.f}, 6.f);
    looks::BuildMainSet(engine);
    AddBackgroundMusic(engine, kMenuMusic);

    GameObject* canvas = MakeCanvas(engine);
    Label(engine, canvas, "Title", "콤보하트", TopCenter({0.f, -90.f}, {1400.f, 200.f}), 168, palette::kGold);
    Label(engine, canvas, "Subtitle", "납치된 남자친구를 구하러 가자!", TopCenter({0.f, -290.f}, {1400.f, 70.f}), 46,
          palette::kTextSoft);

    GameObject* menuObject = engine.CreateObject("MenuManager");
    auto* menu = menuObject->AddComponent<game::MenuManager>();
    engine::Ref<game::MenuManager> menuRef(menu);

    const glm::vec2 size{580.f, 112.f};
    // The four buttons step down by 135 with a height of 112, which leaves 23 between them.
    engine::Button* resume = MakeButton(engine, canvas, "ButtonResume", "이어하기", Center({0.f, 40.f}, size), palette::kPink, 52);
    engine::Button* newGame = MakeButton(engine, canvas, "ButtonNewGame", "새 게임", Center({0.f, -95.f}, size), palette::kBlue, 52);
    engine::Button* shop = MakeButton(engine, canvas, "ButtonShop", "상점", Center({0.f, -230.f}, size), palette::kGreen, 52);
    engine::Button* quit = MakeButton(engine, canvas, "ButtonQuit", "종료", Center({0.f, -365.f}, size), palette::kGrey, 52);
    // The continue and quit actions are bound here; the menu wires the rest itself.
    Bind(resume, menuRef, &game::MenuManager::ButtonResume);
    Bind(quit, menuRef, &game::MenuManager::ButtonQuit);

    // The menu's buttonStart holds the resume button; the one that starts a new game goes into
    // buttonNewGame.
    menu->buttonStart = resume;
    menu->buttonShop = shop;
    menu->buttonNewGame = newGame;
    menu->shopMenu = BuildShopMenu(engine, canvas, *menu);
}

}  // namespace content::scenes
