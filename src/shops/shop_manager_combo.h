#pragma once
// ShopManagerCombo: the combo shop of "Shop Combo". Shows the demonstrator's page (its skills
// and the buy button of every node of its chain), changes pages and sells nodes for gems.
#include <array>
#include <memory>
#include <string>

#include "core/engine.h"

namespace game {

class PlayerShop;

class ShopManagerCombo : public Behaviour<ShopManagerCombo> {
public:
    static constexpr const char* kTypeName = "ShopManagerCombo";
    static constexpr int PANELS = 10;

    // Set in the scene.
    Ref<GameObject> playerShop;
    Ref<Button> buttonLeft;
    Ref<Button> buttonRight;
    Ref<Button> buttonBack;
    std::array<Ref<Button>, PANELS> buttonBuy;  // filled at start
    std::array<Ref<RectTransform>, PANELS> skillPanel;
    std::array<Ref<RectTransform>, PANELS> comboNodePanel;
    Ref<Text> textGem;
    Ref<Text> textCombo;
    Ref<Text> textComboState;
    Ref<RectTransform> warningGemPanel;
    std::shared_ptr<const AudioClip> buttonSound;
    // On a 0 … 1 scale, so the defaults show as white and green.
    Color disableColor{50, 50, 50, 255};
    Color enableColr{0, 255, 0, 255};

    // The stored instance, else the first ShopManagerCombo among the loaded objects (then stored).
    static ShopManagerCombo* s_instance();

    void Start() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void ShowSkill();
    void ShowComboNode();
    void DisableBuyButton();
    void ShowComboState(const std::string& state);
    void ButtonLeft();
    void ButtonRight();
    void ButtonBack();
    void ButtonClose();
    void BuyCombo(RectTransform* rect, Button* b);
    void SetComboPrice(Button* b, int combo, const std::string& kind);
    void SetColorDisableSkills();
    void ShowGem();
    void ShowComboNumber();
    void PlayButtonSound();

    // The price of a node of a combo kind, in gems.
    static int ComboPrice(int combo, const std::string& kind);
    // The image a panel shows its skill in: the second image of the panel and its children.
    static Image* PanelImage(RectTransform* panel);

private:
    PlayerShop* shop() const;
    void ChangePage(int step);

    static Ref<ShopManagerCombo> instance;
    Ref<AudioSource> audioSource_;
};

}  // namespace game
