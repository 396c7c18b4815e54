#pragma once
// ShopManagerSkin: the skin shop of "Shop Skin". The skin models stand in a carousel: the shown
// one large on the podium, its two neighbours far off to the sides; the equip button stores the
// shown skin's name as the equipped skin, from which the next stage builds the player.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/engine.h"

namespace game {

class ShopManagerSkin : public Behaviour<ShopManagerSkin> {
public:
    static constexpr const char* kTypeName = "ShopManagerSkin";

    const glm::vec3 CENTER_POSITION{3.f, -3.5f, 0.f};
    const glm::vec3 LEFT_POSITION{-50.f, 0.f, 0.f};
    const glm::vec3 RIGHT_POSITION{50.f, 0.f, 0.f};
    const glm::vec3 CENTER_SCALE{5.f, 5.f, 5.f};
    const glm::vec3 SIDE_SCALE{3.f, 3.f, 3.f};

    // Set in the scene.
    Ref<Button> buttonLeft;
    Ref<Button> buttonRight;
    Ref<Button> buttonSkin;
    Ref<Button> buttonBack;
    std::vector<Ref<GameObject>> skins;  // browsing order; each object is named after its skin
    std::shared_ptr<const AudioClip> buttonSound;

    void Start() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void ButtonLeft();
    void ButtonRight();
    void ButtonSkin();
    void ButtonBack();
    void ShowSkin();
    void RemoveSkin();
    void SetButtonState(const std::string& skin);
    void InitButton();
    void DisableObjectComponent();
    void PlayButtonSound();

    // The shown skin's model (null when the shop has none).
    GameObject* shownSkin() const;

private:
    void Wire(const Ref<Button>& button, void (ShopManagerSkin::*handler)());
    void Place(int index, const glm::vec3& position, const glm::vec3& scale);
    int LastIndex() const { return static_cast<int>(skins.size()) - 1; }

    int skinIndex = 0;
    Ref<AudioSource> audioSource_;
};

}  // namespace game
