#pragma once
// MenuManager: the main menu of "Main": continue, new game (hidden for the first 2 s of every
// visit), the shop sub-menu with the combo and skin shops, and quit.
#include <memory>

#include "core/engine.h"

namespace game {

class MenuManager : public Behaviour<MenuManager> {
public:
    static constexpr const char* kTypeName = "MenuManager";

    // Set in the scene.
    Ref<Button> buttonStart;  // the continue button: off while the shop sub-menu is open
    Ref<Button> buttonShop;
    Ref<Button> buttonNewGame;
    Ref<Button> buttonCombo;
    Ref<Button> buttonSkin;
    Ref<Button> buttonBackShop;
    Ref<Button> buttonTraining;  // in the shop sub-menu: the training room
    Ref<GameObject> shopMenu;
    std::shared_ptr<const AudioClip> buttonSound;

    void Start() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void ButtonShop();
    void ButtonBack();
    void ButtonCombo();
    void ButtonSkin();
    void ButtonTraining();
    void ButtonNewGame();
    void ButtonResume();
    void ButtonQuit();

private:
    Routine ShowNewGameLater();
    Routine HideShopMenuLater();
    void PlayButtonSound();
    Ref<AudioSource> audioSource_;
    RoutineHandle hidingShopMenu_;
};

}  // namespace game
