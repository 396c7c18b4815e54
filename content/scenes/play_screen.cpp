// The play screen of a stage: health bar, hearts, timer, gems, the in-play shop with its items,
// the gem warning and the game-over panel, and the "PlayManager" object wired to them.
#include <string>

#include "content/scenes/scene_builders.h"
#include "content/scenes/training_panels.h"
#include "content/scenes/ui_kit.h"
#include "game/play_manager.h"
#include "training/move_list_panel.h"

namespace content::scenes {

using namespace content::ui;
using engine::Color;
using engine::GameObject;

namespace {

// Each slot is a heart sprite in a faint socket. The game colours the heart of an owned slot
// (red filled, dark empty); a slot she does not own keeps this barely-there ghost, so it reads
// as empty, never as a life she has.
const Color kHeartUnowned = Color::Rgb255(255, 255, 255, 22);
const Color kHeartSocket = Color::Rgb255(255, 255, 255, 38);

void BuildStatusPanel(engine::Engine& engine, GameObject* canvas, game::PlayManager& pm) {
    GameObject* panel = &Panel(engine, canvas, "StatusPanel", TopLeft({30.f, -30.f}, {720.f, 178.f}))->gameObject();
    Label(engine, panel, "HpLabel", "체력", TopLeft({20.f, -22.f}, {88.f, 50.f}), 36, palette::kGold);

    GameObject* bar = engine.CreateObject("HorizontalBox", panel);
    auto* rect = bar->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.f, 1.f};
    rect->anchoredPosition = {110.f, -26.f};
    rect->sizeDelta = {580.f, 44.f};
    bar->AddComponent<engine::ProgressBar>();

    const auto slotSprite = engine.resources().LoadSprite("Images/UI/HeartSlot");
    for (int i = 0; i < 10; ++i) {
        engine::Image* socket = Panel(engine, panel, "HeartSocket" + std::to_string(i),
                                      TopLeft({24.f + 68.f * i, -94.f}, {58.f, 58.f}), kHeartSocket, 16);
        engine::Image* heart = Panel(engine, &socket->gameObject(), "Heart" + std::to_string(i),
                                     Center({0.f, 0.f}, {48.f, 48.f}), kHeartUnowned, 0);
        heart->sprite = slotSprite;
        heart->borderWidth = 0;
        heart->gradientTop = Color{1.f, 1.f, 1.f, 1.f};
        heart->raycastTarget = false;
        pm.heartImage.push_back(heart);
    }
}

void BuildTopBar(engine::Engine& engine, GameObject* canvas, game::PlayManager& pm) {
    // Under the status panel, not in the middle of the top: a 4:3 tablet's top edge has room for
    // the status panel, the gems and the shop button side by side, and no more.
    GameObject* timer = &Panel(engine, canvas, "TimePanel", TopLeft({30.f, -222.f}, {260.f, 76.f}))->gameObject();
    pm.timeText = Label(engine, timer, "TimeText", "00:00:00", Center({0.f, 0.f}, {240.f, 70.f}), 46);

    GameObject* gems = &Panel(engine, canvas, "GemPanel", TopRight({-260.f, -30.f}, {330.f, 90.f}))->gameObject();
    engine::Image* icon = Panel(engine, gems, "GemIcon", TopLeft({22.f, -22.f}, {46.f, 46.f}), Color::Rgb255(90, 230, 255), 10);
    icon->transform().SetLocalEulerAngles({0.f, 0.f, 45.f});
    Label(engine, gems, "GemText", "0", Center({30.f, 0.f}, {240.f, 80.f}), 50, palette::kGold, engine::TextAnchor::MiddleRight);

    pm.buttonShop = MakeButton(engine, canvas, "ButtonShopOpen", "상점", TopRight({-30.f, -30.f}, {210.f, 90.f}), palette::kGreen, 46);
}

engine::Button* ItemCard(engine::Engine& engine, GameObject* parent, std::string name, std::string_view title,
                         std::string_view description, int price, float x, Color colour) {
    const glm::vec2 size{270.f, 340.f};
    engine::Button* card = MakeButton(engine, parent, std::move(name), title, Center({x, -10.f}, size), colour, 44);
    GameObject* g = &card->gameObject();
    // The title goes to the top of the card; the description and the price go below it.
    if (engine::Transform* t = g->transform().Find("Text"))
        if (auto* r = t->gameObject().GetComponent<engine::RectTransform>()) {
            r->anchorMin = r->anchorMax = r->pivot = {0.5f, 1.f};
            r->anchoredPosition = {0.f, -30.f};
            r->sizeDelta = {250.f, 70.f};
        }
    Label(engine, g, "Description", description, Center({0.f, 10.f}, {240.f, 110.f}), 30, palette::kText);
    engine::Image* tag = Panel(engine, g, "PriceTag", BottomCenter({0.f, 24.f}, {210.f, 70.f}), Color::Rgb255(0, 0, 0, 120), 35);
    Label(engine, &tag->gameObject(), "Price", "보석 " + std::to_string(price), Center({0.f, 0.f}, {210.f, 70.f}), 36,
          palette::kGold);
    return card;
}

void BuildShopPanel(engine::Engine& engine, GameObject* canvas, game::PlayManager& pm) {
    GameObject* shop = Overlay(engine, canvas, "ShopPanel");
    DrawAsDialog(shop, layer::kShop);
    shop->AddComponent<engine::Animator>(PanelController());
    pm.shopPanel = shop->GetComponent<engine::RectTransform>();
    GameObject* window = &Panel(engine, shop, "ShopWindow", Center({0.f, 0.f}, {1320.f, 760.f}))->gameObject();
    Label(engine, window, "ShopTitle", "상점", TopCenter({0.f, -30.f}, {600.f, 100.f}), 76, palette::kGold);
    Label(engine, window, "ShopHint", "보석으로 아이템을 사서 더 강해지세요", TopCenter({0.f, -125.f}, {1100.f, 56.f}), 34,
          palette::kTextSoft);
    pm.buttonHp = ItemCard(engine, window, "ButtonHp", "체력 회복", "체력을\n가득 채워요", 100, -465.f, palette::kPink);
    pm.buttonLife = ItemCard(engine, window, "ButtonLife", "하트 추가", "하트 칸이\n하나 늘어요", 150, -155.f, palette::kRed);
    pm.buttonDefence = ItemCard(engine, window, "ButtonDefence", "방어력 2배", "받는 피해가\n절반이 돼요", 300, 155.f, palette::kBlue);
    pm.buttonPower = ItemCard(engine, window, "ButtonPower", "공격력 2배", "주는 피해가\n두 배가 돼요", 300, 465.f, palette::kGreen);
    pm.buttonClose = MakeButton(engine, window, "ButtonShopClose", "닫기", BottomCenter({0.f, 34.f}, {320.f, 96.f}), palette::kGrey, 44);
    // Opens the move list above the shop (built last on the canvas, see BuildPlayScreen).
    MakeButton(engine, window, "ButtonMoveList", "기술표", TopRight({-30.f, -30.f}, {200.f, 84.f}), palette::kBlue, 38);
}

void BuildGameoverPanel(engine::Engine& engine, GameObject* canvas, game::PlayManager& pm) {
    GameObject* over = Overlay(engine, canvas, "GameoverPanel", Color::Rgb255(40, 0, 8, 190));
    DrawAsDialog(over, layer::kGameover);
    GameObject* window = &Panel(engine, over, "GameoverWindow", Center({0.f, 0.f}, {940.f, 620.f}), palette::kPanelSolid)->gameObject();
    Label(engine, window, "GameoverTitle", "게임 오버", TopCenter({0.f, -40.f}, {800.f, 150.f}), 120, palette::kRed);
    Label(engine, window, "GameoverHint", "보석 500개로 이 자리에서 다시 일어설 수 있어요", TopCenter({0.f, -200.f}, {880.f, 60.f}), 34,
          palette::kTextSoft);
    engine::Ref<game::PlayManager> self(&pm);
    engine::Button* resume = MakeButton(engine, window, "ButtonContinue", "이어하기 (보석 500)", Center({0.f, -60.f}, {600.f, 112.f}),
                                        palette::kPink, 46);
    resume->onClick.Add([self] {
        if (game::PlayManager* p = self.get()) p->ContinueGame();
    });
    engine::Button* back = MakeButton(engine, window, "ButtonReturn", "메인으로", Center({0.f, -200.f}, {600.f, 100.f}), palette::kGrey, 44);
    back->onClick.Add([self] {
        if (game::PlayManager* p = self.get()) p->Regame();
    });
    pm.gameoverPanel = over;
    over->SetActive(false);
}

void BuildGemWarning(engine::Engine& engine, GameObject* canvas, game::PlayManager& pm) {
    GameObject* warning = Overlay(engine, canvas, "GemWarningPanel", Color::Rgb255(0, 0, 0, 120));
    DrawAsDialog(warning, layer::kWarning);
    // Opaque with a gold rim: it often sits on top of the shop or the game-over panel.
    engine::Image* frame = Panel(engine, warning, "GemWarningWindow", Center({0.f, 0.f}, {780.f, 400.f}), palette::kPanelSolid);
    frame->borderColor = palette::kGold;
    frame->borderWidth = 4;
    GameObject* window = &frame->gameObject();
    Label(engine, window, "GemWarningTitle", "보석이 부족해요!", TopCenter({0.f, -40.f}, {700.f, 100.f}), 64, palette::kGold);
    Label(engine, window, "GemWarningHint", "적을 물리치고 보석을 모아 보세요", Center({0.f, 10.f}, {700.f, 60.f}), 36,
          palette::kTextSoft);
    pm.buttonGoShopClose = MakeButton(engine, window, "ButtonGoShopClose", "확인", BottomCenter({0.f, 36.f}, {300.f, 96.f}),
                                      palette::kBlue, 44);
    pm.gemWarningPanel = warning->GetComponent<engine::RectTransform>();
    warning->SetActive(false);
}

}  // namespace

void BuildPlayScreen(engine::Engine& engine, GameObject* canvas, GameObject* comboManager) {
    GameObject* object = engine.CreateObject("PlayManager");
    auto* pm = object->AddComponent<game::PlayManager>();
    pm->playerParentTemplate = engine.resources().LoadTemplate("Prefabs/Player/PlayerParent");
    pm->comboManager = comboManager;

    BuildStatusPanel(engine, canvas, *pm);
    BuildTopBar(engine, canvas, *pm);
    // Dialog layers: the shop, then game over above it, then the warning above both.
    BuildShopPanel(engine, canvas, *pm);
    BuildGameoverPanel(engine, canvas, *pm);
    BuildGemWarning(engine, canvas, *pm);
    // Her moves with their inputs, from the shop's button; above all of the play screen.
    engine::Ref<game::MoveListPanel> moves(BuildMoveListPanel(engine, canvas));
    if (engine::Transform* t = canvas->transform().Find("ShopPanel/ShopWindow/ButtonMoveList"))
        t->gameObject().GetComponent<engine::Button>()->onClick.Add([moves] {
            if (game::MoveListPanel* p = moves.get()) p->ShowOwned();
        });
}

}  // namespace content::scenes
