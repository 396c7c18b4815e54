/*
 * Runs the main menu: Start hides the shop panel, connects the buttons to their handlers and
 * delays the new-game button. The handlers either open and close the shop panel or leave for
 * another scene, hiding the banner or counting an interstitial on the way. Invoke reaches the same
 * handlers by name, including resume and quit, which Start does not connect. Missing buttons,
 * panels and managers are skipped.
 */
#include "game/menu_manager.h"

#include "game/ad_manager.h"
#include "game/my_scene_manager.h"
#include "game/save_manager.h"

namespace game {

namespace {

// The click handler holds a Ref instead of a bare pointer and tests it at each click, so a menu
// that no longer resolves is ignored. An unassigned button is simply left unconnected.
void Wire(const Ref<Button>& button, Ref<MenuManager> menu, void (MenuManager::*handler)()) {
    if (!button) return;
    button->onClick.Add([menu, handler] {
        if (MenuManager* m = menu.get()) (m->*handler)();
    });
}

void AdShowBanner() {
    if (AdManager* ad = AdManager::s_instance()) ad->ShowBanner();
}
void AdHideBanner() {
    if (AdManager* ad = AdManager::s_instance()) ad->HideBanner();
}

}  // namespace

void MenuManager::Start() {
    audioSource_ = gameObject().AddComponent<AudioSource>();
    if (shopMenu) shopMenu->SetActive(false);
    Ref<MenuManager> self(this);
    Wire(buttonShop, self, &MenuManager::ButtonShop);
    Wire(buttonNewGame, self, &MenuManager::ButtonNewGame);
    Wire(buttonCombo, self, &MenuManager::ButtonCombo);
    Wire(buttonSkin, self, &MenuManager::ButtonSkin);
    Wire(buttonBackShop, self, &MenuManager::ButtonBack);
    Wire(buttonTraining, self, &MenuManager::ButtonTraining);
    buttonSound = Resources::LoadClip("Sound/Effect/Button1");
    AdShowBanner();
    // The button is connected first and then hidden; ShowNewGameLater brings it back after two
    // seconds, so a new game cannot be started by a click before that.
    if (buttonNewGame) buttonNewGame->gameObject().SetActive(false);
    StartRoutine(ShowNewGameLater());
}

Routine MenuManager::ShowNewGameLater() {
    co_await Seconds(2);
    if (buttonNewGame) buttonNewGame->gameObject().SetActive(true);
}

Routine MenuManager::HideShopMenuLater() {
    co_await Seconds(0.5);
    if (shopMenu) shopMenu->SetActive(false);
}

void MenuManager::PlayButtonSound() {
    if (audioSource_ && buttonSound) audioSource_->PlayOneShot(buttonSound, 0.1f);
}

void MenuManager::ButtonShop() {
    // Reopened while the last close was still animating: the pending hide must not take the
    // menu away again (and leave the continue button off with no menu to turn it back on).
    StopRoutine(hidingShopMenu_);
    // The handle is emptied because its routine is over; ButtonBack stores a new one at the next
    // close.
    hidingShopMenu_ = {};
    if (buttonStart) buttonStart->interactable = false;
    if (shopMenu) shopMenu->SetActive(true);
    PlayButtonSound();
}

void MenuManager::ButtonBack() {
    if (buttonStart) buttonStart->interactable = true;
    if (shopMenu)
        if (auto* animator = shopMenu->GetComponent<Animator>()) animator->Play("Scale 2");
    // The panel stays active for another half second so that the closing animation can be seen.
    // The handle is kept so that ButtonShop can cancel the hide.
    hidingShopMenu_ = StartRoutine(HideShopMenuLater());
    PlayButtonSound();
}

void MenuManager::ButtonCombo() {
    AdHideBanner();
    SceneManager::LoadScene("Shop Combo");
    PlayButtonSound();
}

void MenuManager::ButtonSkin() {
    AdHideBanner();
    SceneManager::LoadScene("Shop Skin");
    PlayButtonSound();
}

void MenuManager::ButtonTraining() {
    AdHideBanner();
    SceneManager::LoadScene("Training");
    PlayButtonSound();
}

void MenuManager::ButtonNewGame() {
    if (AdManager* ad = AdManager::s_instance()) ad->ShowInterstitial();
    if (SaveManager* save = SaveManager::s_instance()) {
        // Lives until the closing brace, so it spans all three saves and has ended before the
        // stage load is requested.
        StoreTransaction newGame;
        save->SaveStage(0);
        save->SaveFullHeart(0);
        save->SaveHeart(0);
    }
    if (MySceneManager* scenes = MySceneManager::s_instance()) scenes->LoadSceneWithPanel("Stage 1");
    else SceneManager::LoadScene("Stage 1");
}

void MenuManager::ButtonResume() {
    if (MySceneManager* scenes = MySceneManager::s_instance()) scenes->LoadStageScene();
}

void MenuManager::ButtonQuit() { Engine::Current().RequestQuit(); }

// Names must match exactly, including case. True means the name was known, not that the handler
// had an effect: ButtonResume without a scene manager does nothing and still yields true.
bool MenuManager::Invoke(std::string_view operation) {
    if (operation == "ButtonShop") ButtonShop();
    else if (operation == "ButtonBack") ButtonBack();
    else if (operation == "ButtonCombo") ButtonCombo();
    else if (operation == "ButtonSkin") ButtonSkin();
    else if (operation == "ButtonTraining") ButtonTraining();
    else if (operation == "ButtonNewGame") ButtonNewGame();
    else if (operation == "ButtonResume") ButtonResume();
    else if (operation == "ButtonQuit") ButtonQuit();
    else return false;
    return true;
}

void MenuManager::Inspect(Inspector& out) const {
    out.Field("buttonStart", buttonStart);
    out.Field("buttonShop", buttonShop);
    out.Field("buttonNewGame", buttonNewGame);
    out.Field("buttonCombo", buttonCombo);
    out.Field("buttonSkin", buttonSkin);
    out.Field("buttonBackShop", buttonBackShop);
    out.Field("buttonTraining", buttonTraining);
    out.Field("shopMenu", shopMenu);
    out.Field("buttonSound", buttonSound ? buttonSound->name : std::string());
}

}  // namespace game
