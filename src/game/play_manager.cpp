/*
 * Runs the player's side of a stage: Start builds the player from the saved skin, sets up the
 * hearts and wires the shop buttons, after which physics steps drive the timer and clicks drive
 * the rest. Purchases pass through BuyItem, which takes the gems from SaveManager, and the caller
 * applies the effect only when it returns true. Opening the shop stops the game clock after a
 * short wait; shopOpen_ and opening_ link the opening, the closing and OnDestroy so that the clock
 * is started again. Hearts are two counts, slots owned (heartNum) and slots filled (fullHeartNum),
 * and only the first is saved.
 */
#include "game/play_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/my_scene_manager.h"
#include "game/save_manager.h"
#include "player/player.h"

namespace game {

namespace {

constexpr const char* kDefaultSkin = "heroine 1";

// A missing template gives null, so callers test the result before using it as a parent or child.
GameObject* InstantiateTemplate(GameObject* original) { return original ? Instantiate(*original) : nullptr; }

}  // namespace

Ref<PlayManager> PlayManager::instance;

PlayManager* PlayManager::s_instance() {
    if (!instance) instance = FindObjectOfType<PlayManager>();
    return instance.get();
}

void PlayManager::Start() {
    // Must come before CreatePlayer, because SelectModel builds the model's path from `skin`.
    if (SaveManager* save = SaveManager::s_instance()) skin = save->LoadEquipSkin();
    CreatePlayer();
    InitHeart();
    UpdateLifeButton();
    if (shopPanel) shopPanel->gameObject().SetActive(false);
    WireButton(buttonShop, &PlayManager::ButtonShop);
    WireButton(buttonClose, &PlayManager::ButtonClose);
    WireButton(buttonHp, &PlayManager::ButtonHp);
    WireButton(buttonLife, &PlayManager::ButtonLife);
    WireButton(buttonDefence, &PlayManager::ButtonDefence);
    WireButton(buttonPower, &PlayManager::ButtonPower);
    WireButton(buttonGoShopClose, &PlayManager::ButtonGoShopClose);
    audioSource_ = gameObject().AddComponent<AudioSource>();
    buttonSound = Resources::LoadClip("Sound/Effect/Button1");
}

// The listener holds a Ref and tests it at each click, so a click that finds no PlayManager does
// nothing. The sound follows the handler even when the handler refused a purchase. audioSource_ is
// read at click time, which is why Start may wire the buttons before creating it.
void PlayManager::WireButton(const Ref<Button>& button, void (PlayManager::*handler)()) {
    if (!button) return;
    Ref<PlayManager> self(this);
    button->onClick.Add([self, handler] {
        if (PlayManager* pm = self.get()) {
            (pm->*handler)();
            pm->PlayButtonSound();
        }
    });
}

void PlayManager::FixedUpdate() { ShowTime(); }

void PlayManager::OnDestroy() {
    // Leaving the scene with the shop open must not leave the next scene frozen.
    if (shopOpen_) Time::SetTimeScale(1);
}

// Player creation -------------------------------------------------------------------------------

void PlayManager::SelectModel() {
    std::string path = "Prefabs/Player/Model/" + skin;
    if (!Engine::Current().resources().Has(path)) {
        // A skin without a model (an old or damaged save) plays as the default heroine.
        Log::Warning("no model for skin \"" + skin + "\"; using \"" + kDefaultSkin + "\"");
        path = std::string("Prefabs/Player/Model/") + kDefaultSkin;
    }
    // For the moment `player` holds the template, not an object in the scene; CreatePlayer
    // replaces it with the instance.
    player = Resources::LoadTemplate(path);
}

// `player`, `hittedBox` and `block` each hold a template first and the created instance
// afterwards. Without a model the method returns early: no parts are created and the combo manager
// is left as the scene set it.
void PlayManager::CreatePlayer() {
    playerParent = InstantiateTemplate(playerParentTemplate.get());
    SelectModel();
    hittedBox = Resources::LoadTemplate("Prefabs/Player/Parts/HittedBox");
    block = Resources::LoadTemplate("Prefabs/Player/Parts/Block");
    if (!player) return;
    player = Instantiate(*player, glm::vec3(0.f), glm::vec3(0.f, 90.f, 0.f));
    Transform& model = player->transform();
    if (GameObject* box = InstantiateTemplate(hittedBox.get())) {
        box->transform().SetParent(&model, true);
        hittedBox = box;
    }
    if (GameObject* piece = InstantiateTemplate(block.get())) {
        piece->transform().SetParent(&model, true);
        block = piece;
    }
    if (playerParent) model.SetParent(&playerParent->transform(), true);
    // Switched on last, when the model, its parts and its parent are in place.
    if (comboManager) comboManager->SetActive(true);
}

// Hearts ----------------------------------------------------------------------------------------

void PlayManager::ColourHeart(int slot, const Color& colour) {
    // Callers pass a count as the slot, so with ten hearts they ask for slot 10, one past the last
    // of ten images. That request, and any slot the scene gave no image, is ignored.
    if (slot < 0 || slot >= static_cast<int>(heartImage.size())) return;
    if (Image* image = heartImage[slot].get()) image->color = colour;
}

// Fills every owned slot, which is why ContinueGame also uses it as a refill. A stored 3 gives
// heartNum = fullHeartNum = 3 and slots 0 to 2 red; a stored 14 is read as 10.
void PlayManager::InitHeart() {
    SaveManager* save = SaveManager::s_instance();
    // A damaged count below zero reads as no slots.
    int stored = std::clamp(save ? save->LoadHeart() : 0, 0, MAX_HEART_NUM);
    fullHeartNum = stored;
    heartNum = stored;
    for (int i = 0; i < heartNum; ++i) ColourHeart(i, HEART_EMPTY);
    for (int i = 0; i < fullHeartNum; ++i) ColourHeart(i, HEART_FULL);
}

// Each count is also the index of the next slot, so the colouring comes before the increments.
// With 3 slots and 1 filled, slot 3 is painted empty and slot 1 full, and the counts become 4 and
// 2: the new slot brings one filled heart, and filled hearts stay together at the low end.
void PlayManager::AddHeart() {
    fullHeartNum = std::min(fullHeartNum, MAX_HEART_NUM);
    heartNum = std::min(heartNum, MAX_HEART_NUM);
    ColourHeart(heartNum, HEART_EMPTY);
    ColourHeart(fullHeartNum, HEART_FULL);
    ++heartNum;
    ++fullHeartNum;
    // Only the slot count is stored. How many were filled is not, so the next InitHeart starts
    // with all of them full.
    if (SaveManager* save = SaveManager::s_instance()) save->SaveHeart(heartNum);
}

void PlayManager::AddFullHeart() {
    fullHeartNum = std::min(fullHeartNum, MAX_HEART_NUM);
    heartNum = std::min(heartNum, MAX_HEART_NUM);
    ColourHeart(fullHeartNum, HEART_FULL);
    ++fullHeartNum;
}

// The last filled heart sits at index fullHeartNum - 1, hence the decrement first: from 3 filled,
// the count becomes 2 and slot 2 turns empty. heartNum is untouched, so the slot itself is kept.
void PlayManager::RemoveFullHeart() {
    if (fullHeartNum <= 0) return;
    --fullHeartNum;
    ColourHeart(fullHeartNum, HEART_EMPTY);
}

// Timer -----------------------------------------------------------------------------------------

void PlayManager::ShowTime() {
    ++timeSteps_;
    // Worked out from the whole step count each time, in double, so rounding errors do not pile up
    // as they would if the step were added again and again.
    time = static_cast<float>(static_cast<double>(timeSteps_) * Clock::kFixedStep);
    if (timeText) timeText->text = FormatTime(timeSteps_);
}

std::string PlayManager::FormatTime(uint64_t steps) {
    // Rounded because the inverse of a step such as 0.02 need not come out as a whole number in
    // binary; truncating could give 49 instead of 50.
    const auto stepsPerSecond = static_cast<uint64_t>(std::lround(1.0 / Clock::kFixedStep));
    uint64_t seconds = steps / stepsPerSecond;
    char buffer[32];
    // 3725 seconds give 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05". Part
    // seconds are dropped. Hours do not wrap: 100 hours print as "100:00:00", and the buffer has
    // room even for a 20-digit hour count.
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    return buffer;
}

// Shop ------------------------------------------------------------------------------------------

bool PlayManager::BuyItem(int price) {
    SaveManager* save = SaveManager::s_instance();
    // A balance equal to the price is enough. On refusal nothing is taken, and the warning panel
    // stays up until ButtonGoShopClose hides it.
    if (!save || save->myGem < price) {
        if (gemWarningPanel) gemWarningPanel->gameObject().SetActive(true);
        return false;
    }
    save->SaveAddGem(-price);
    if (GameObject* gemText = FindObject("GemText"))
        if (auto* text = gemText->GetComponent<Text>()) text->text = std::to_string(save->myGem);
    return true;
}

void PlayManager::ButtonShop() {
    if (shopPanel) shopPanel->gameObject().SetActive(true);
    shopOpen_ = true;
    opening_ = StartRoutine(OpenShop());
    // Off while the shop is open: a second click would start another OpenShop and overwrite
    // opening_, leaving ButtonClose able to stop only the later one.
    if (buttonShop) buttonShop->interactable = false;
}

Routine PlayManager::OpenShop() {
    co_await Seconds(0.2);
    Time::SetTimeScale(0);
}

void PlayManager::ButtonClose() {
    // Closed before the opening wait ended: that freeze must not come afterwards.
    StopRoutine(opening_);
    opening_ = {};
    // The clock is restored before the closing animation and CloseShop's wait begin, so neither
    // starts with the time scale at 0.
    Time::SetTimeScale(1);
    shopOpen_ = false;
    if (shopPanel)
        if (auto* animator = shopPanel->GetComponent<Animator>()) animator->Play("Scale 2");
    StartRoutine(CloseShop());
    if (buttonShop) buttonShop->interactable = true;
}

Routine PlayManager::CloseShop() {
    co_await Seconds(0.2);
    // The shop button works again during the wait, so the player may have reopened the shop.
    // Without the shopOpen_ test this would hide the newly opened panel.
    if (shopPanel && !shopOpen_) shopPanel->gameObject().SetActive(false);
}

void PlayManager::ButtonHp() {
    if (!BuyItem(100)) return;
    if (player)
        if (auto* p = player->GetComponent<Player>()) p->health.RecoverHealth(1);
}

void PlayManager::ButtonLife() {
    // Ten slots are all the screen holds: refuse before taking any gems.
    if (heartNum >= MAX_HEART_NUM) return;
    {
        // The inner block ends the transaction before the button is refreshed.
        StoreTransaction purchase;  // the gems and the slot are saved together or not at all
        if (BuyItem(150)) AddHeart();
    }
    UpdateLifeButton();
}

void PlayManager::UpdateLifeButton() {
    if (buttonLife) buttonLife->interactable = heartNum < MAX_HEART_NUM;
}

void PlayManager::ButtonDefence() {
    if (!BuyItem(300)) return;
    // Held only in this object and not saved, so the next stage's PlayManager starts from 1 again.
    // The button goes off because a second purchase would take gems and leave the value at 2.
    defence = 2;
    if (buttonDefence) buttonDefence->interactable = false;
}

void PlayManager::ButtonPower() {
    if (!BuyItem(300)) return;
    playerPower = 2;
    if (buttonPower) buttonPower->interactable = false;
}

void PlayManager::ButtonGoShopClose() {
    if (gemWarningPanel) gemWarningPanel->gameObject().SetActive(false);
}

// Game over -------------------------------------------------------------------------------------

void PlayManager::ContinueGame() {
    if (!BuyItem(500)) return;
    if (gameoverPanel) gameoverPanel->SetActive(false);
    Player* p = player ? player->GetComponent<Player>() : nullptr;
    // The Player's own animator reference comes first; the model's Animator component is the
    // fallback when there is no Player or it has no animator.
    if (p && p->animator) p->animator->SetBool("isDie", false);
    else if (player)
        if (auto* animator = player->GetComponent<Animator>()) animator->SetBool("isDie", false);
    InitHeart();
    if (p) {
        p->health.RecoverHealth(1);
        p->health.EnableCollider();
        p->health.isDie = false;
    }
}

void PlayManager::Regame() {
    // Without a MySceneManager, as when a stage scene is run on its own, the main scene is loaded
    // directly.
    if (MySceneManager* scenes = MySceneManager::s_instance()) scenes->LoadMainScene();
    else SceneManager::LoadScene("Main");
}

void PlayManager::ExitGame() { Regame(); }

void PlayManager::PlayButtonSound() {
    if (audioSource_ && buttonSound) audioSource_->PlayOneShot(buttonSound, 0.1f);
}

// Calls the methods directly, not through WireButton's listeners, so no click sound is played. The
// result says whether the name is known, not whether a purchase succeeded.
bool PlayManager::Invoke(std::string_view operation) {
    if (operation == "ButtonShop") ButtonShop();
    else if (operation == "ButtonClose") ButtonClose();
    else if (operation == "ButtonHp") ButtonHp();
    else if (operation == "ButtonLife") ButtonLife();
    else if (operation == "ButtonDefence") ButtonDefence();
    else if (operation == "ButtonPower") ButtonPower();
    else if (operation == "ButtonGoShopClose") ButtonGoShopClose();
    else if (operation == "ContinueGame") ContinueGame();
    else if (operation == "Regame") Regame();
    else if (operation == "ExitGame") ExitGame();
    else if (operation == "InitHeart") InitHeart();
    else if (operation == "AddHeart") AddHeart();
    else if (operation == "AddFullHeart") AddFullHeart();
    else if (operation == "RemoveFullHeart") RemoveFullHeart();
    else if (operation == "PlayButtonSound") PlayButtonSound();
    else return false;
    return true;
}

void PlayManager::Inspect(Inspector& out) const {
    out.Field("MAX_HEART_NUM", MAX_HEART_NUM);
    out.Field("playerParentTemplate", playerParentTemplate);
    out.Field("heartNum", heartNum);
    out.Field("fullHeartNum", fullHeartNum);
    out.Field("defence", defence);
    out.Field("playerPower", playerPower);
    out.Field("time", time);
    out.Field("skin", skin);
    out.Field("comboManager", comboManager);
    out.Field("gameoverPanel", gameoverPanel);
    out.Field("shopPanel", shopPanel);
    out.Field("gemWarningPanel", gemWarningPanel);
    out.Field("timeText", timeText);
    std::vector<std::string> hearts;
    // A slot without an image is listed as an empty name, so positions in the list still match
    // slot numbers.
    for (const auto& image : heartImage) hearts.push_back(image ? image->gameObject().name : "");
    out.Field("heartImage", hearts);
    out.Field("buttonClose", buttonClose);
    out.Field("buttonShop", buttonShop);
    out.Field("buttonHp", buttonHp);
    out.Field("buttonLife", buttonLife);
    out.Field("buttonDefence", buttonDefence);
    out.Field("buttonPower", buttonPower);
    out.Field("buttonGoShopClose", buttonGoShopClose);
    out.Field("buttonSound", buttonSound ? buttonSound->name : std::string());
}

}  // namespace game
