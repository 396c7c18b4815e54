// "Shop Combo" and "Shop Skin": their sets, a title and the way back to "Main"; the combo
// shop's practice arena and its page, skill and buy panels; the skin shop's carousel of heroine
// models with its buttons.
#include <string>

#include "content/looks/enemy_looks.h"
#include "engine/animator.h"
#include "shops/enemy_ai_shop.h"
#include "shops/player_shop.h"
#include "shops/shop_manager_combo.h"

#include "content/looks/looks.h"
#include "content/scenes/scene_builders.h"
#include "content/scenes/training_panels.h"
#include "training/move_list_panel.h"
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

// The skins in browsing order; each is also the name of its model template.
constexpr const char* kSkins[] = {"heroine 1", "heroine 2", "heroine 3", "heroine 4"};

}  // namespace

namespace {

// The demonstrator faces the practice target across the mat, close enough for its attack box
// (half a metre ahead of it) to reach the target's hurt box.
constexpr glm::vec3 kDemonstratorAt{-0.6f, 0.f, 0.f};
constexpr glm::vec3 kTargetAt{0.6f, 0.f, 0.f};

engine::GameObject* BuildDemonstrator(engine::Engine& engine) {
    engine::GameObject* body = engine.CreateObject("PlayerShopParent");
    body->transform().localPosition = kDemonstratorAt;
    body->AddComponent<engine::Animator>(engine.resources().LoadController("Controllers/Player/Parent"));
    engine::GameObject* model = engine.CreateObject("PlayerShop", body);
    model->transform().SetYaw(90.f);
    model->AddComponent<engine::Look>()->model = looks::HeroineModel("heroine 1");
    model->AddComponent<engine::Animator>(engine.resources().LoadController("Controllers/Player/Shop"));
    auto* attack = model->AddComponent<engine::BoxCollider>();
    attack->isTrigger = true;
    attack->enabled = false;  // the moves pulse it
    attack->center = {0.f, 0.9f, 0.5f};
    attack->size = {0.6f, 1.6f, 1.0f};
    // Contacts reach the demonstrator through its own body; it never moves by physics.
    model->AddComponent<engine::Rigidbody>()->isKinematic = true;
    model->AddComponent<game::PlayerShop>();
    return model;
}

void BuildPracticeTarget(engine::Engine& engine) {
    engine::GameObject* target = engine.CreateObject("PracticeTarget");
    target->transform().localPosition = kTargetAt;
    target->transform().SetYaw(270.f);
    const auto& kinds = looks::EnemyKindNames();
    if (!kinds.empty()) looks::AddEnemyLook(*target, kinds.front());
    target->AddComponent<engine::Animator>(engine.resources().LoadController("Controllers/Enemy/Model"));
    target->AddComponent<game::EnemyAiShop>();
    engine::GameObject* hurt = engine.CreateObject("HittedBox", target);
    hurt->tag = "Enemy";
    auto* box = hurt->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = {0.f, 0.9f, 0.f};
    box->size = {0.8f, 1.8f, 0.8f};
}

// A skill or node panel: its own image, then the skill icon (the shop's "second image").
engine::RectTransform* SkillPanel(engine::Engine& engine, engine::GameObject* parent, std::string name, const Place& place) {
    engine::Image* panel = Panel(engine, parent, std::move(name), place, palette::kPanel, 18.f);
    engine::GameObject* icon = Group(engine, &panel->gameObject(), "Icon");
    icon->GetComponent<engine::RectTransform>()->anchorMin = {0.1f, 0.3f};
    icon->GetComponent<engine::RectTransform>()->anchorMax = {0.9f, 0.95f};
    icon->AddComponent<engine::Image>();
    return panel->gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

void BuildShopCombo(engine::Engine& engine) {
    // Looking nearly level puts the fighters' heads below the skill row and their feet above
    // the node row on every screen shape.
    AddMainCamera(engine, {0.f, 1.6f, -7.f}, 2.f);
    looks::BuildShopComboSet(engine);
    AddBackgroundMusic(engine, kMenuMusic);

    engine::GameObject* shopObject = engine.CreateObject("ShopManagerCombo");
    auto* shop = shopObject->AddComponent<game::ShopManagerCombo>();
    shop->playerShop = BuildDemonstrator(engine);
    BuildPracticeTarget(engine);

    ShopFrame frame = MakeShopFrame(engine, "콤보 상점");
    shop->buttonBack = frame.back;
    shop->buttonLeft = MakeButton(engine, frame.canvas, "ButtonLeft", "◀", Place{{0.f, 0.5f}, {40.f, 0.f}, {160.f, 160.f}, {0.f, 0.5f}},
                                  palette::kBlue, 64);
    shop->buttonRight = MakeButton(engine, frame.canvas, "ButtonRight", "▶", Place{{1.f, 0.5f}, {-40.f, 0.f}, {160.f, 160.f}, {1.f, 0.5f}},
                                   palette::kBlue, 64);
    shop->textCombo = Label(engine, frame.canvas, "TextCombo", "COMBO 1", TopCenter({0.f, -150.f}, {600.f, 80.f}), 56);
    shop->textComboState = Label(engine, frame.canvas, "TextComboState", "NORMAL", TopCenter({0.f, -220.f}, {600.f, 60.f}), 40,
                                 palette::kTextSoft);
    shop->textGem = Label(engine, frame.canvas, "TextGem", "0", TopRight({-40.f, -36.f}, {320.f, 96.f}), 56, palette::kGold,
                          engine::TextAnchor::MiddleRight);

    // Skills across the top, nodes with their buy buttons across the bottom, both from the left
    // edge so that a page (at most five moves) fits a 4:3 screen too.
    for (int i = 0; i < game::ShopManagerCombo::PANELS; ++i) {
        const float x = 40.f + 170.f * static_cast<float>(i);
        shop->skillPanel[i] = SkillPanel(engine, frame.canvas, "SkillPanel" + std::to_string(i), TopLeft({x, -290.f}, {150.f, 150.f}));
        engine::RectTransform* node =
            SkillPanel(engine, frame.canvas, "ComboNodePanel" + std::to_string(i), BottomLeft({x, 24.f}, {150.f, 230.f}));
        MakeButton(engine, &node->gameObject(), "ButtonBuy", "0", BottomCenter({0.f, 8.f}, {134.f, 64.f}), palette::kPink, 34);
        shop->comboNodePanel[i] = node;
        node->gameObject().SetActive(false);
        shop->skillPanel[i]->gameObject().SetActive(false);
    }

    engine::GameObject* warning = Overlay(engine, frame.canvas, "WarningGemPanel");
    DrawAsDialog(warning, layer::kWarning);
    engine::Image* dialog = Panel(engine, warning, "Dialog", Center({0.f, 0.f}, {900.f, 420.f}), palette::kPanelSolid);
    Label(engine, &dialog->gameObject(), "Message", "보석이 부족합니다", Center({0.f, 60.f}, {800.f, 120.f}), 56);
    engine::Button* close = MakeButton(engine, &dialog->gameObject(), "ButtonClose", "닫기", Center({0.f, -110.f}, {300.f, 100.f}),
                                       palette::kGrey, 44);
    engine::Ref<game::ShopManagerCombo> shopRef(shop);
    close->onClick.Add([shopRef] {
        if (game::ShopManagerCombo* s = shopRef.get()) s->ButtonClose();
    });
    shop->warningGemPanel = warning->GetComponent<engine::RectTransform>();
    warning->SetActive(false);

    // The shown page's moves with their inputs.
    engine::Button* moves = MakeButton(engine, frame.canvas, "ButtonMoveList", "기술표", TopRight({-40.f, -150.f}, {220.f, 90.f}),
                                       palette::kBlue, 40);
    engine::Ref<game::MoveListPanel> list(BuildMoveListPanel(engine, frame.canvas));
    engine::Ref<game::PlayerShop> demonstrator(shop->playerShop->GetComponent<game::PlayerShop>());
    moves->onClick.Add([list, demonstrator] {
        game::MoveListPanel* p = list.get();
        game::PlayerShop* d = demonstrator.get();
        if (p && d) p->ShowComboPage(d->comboNumber, d->comboKind, d->comboNodesNumber);
    });
}

void BuildShopSkin(engine::Engine& engine) {
    // The shop comes first so that its start switches the models' Player off before theirs runs.
    engine::GameObject* shopObject = engine.CreateObject("ShopManagerSkin");
    auto* shop = shopObject->AddComponent<game::ShopManagerSkin>();

    // Framed on the shown skin: 8.6 tall at five times her size on the podium at (3, -3.5, 0),
    // between the title and the equip button; the +-50 waiting places are far outside the view.
    AddMainCamera(engine, {3.f, 2.7f, -20.f}, 5.f);
    looks::BuildShopSkinSet(engine);
    AddBackgroundMusic(engine, kMenuMusic);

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
