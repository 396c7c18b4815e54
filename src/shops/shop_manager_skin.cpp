/*
 * Runs the skin shop's carousel and stores the chosen skin. The shared state is skinIndex: the
 * arrow buttons move it with wrap-around, ShowSkin places the models around it, and ButtonSkin
 * saves the name of the model it points to. That object name is what identifies a skin in the
 * save, so renaming a model in the scene changes what gets equipped.
 */
#include "shops/shop_manager_skin.h"

#include "game/save_manager.h"
#include "player/player.h"

namespace game {

void ShopManagerSkin::Start() {
    InitButton();
    DisableObjectComponent();
    ShowSkin();
    // The list may be empty, so the first entry is tested before its name is used.
    if (GameObject* first = skins.empty() ? nullptr : skins.front().get()) SetButtonState(first->name);
    audioSource_ = gameObject().AddComponent<AudioSource>();
    buttonSound = Resources::LoadClip("Sound/Effect/Button1");
}

// Adds the click sound after the handler in one place, so the handlers themselves do not play it.
// An unset button is skipped.
void ShopManagerSkin::Wire(const Ref<Button>& button, void (ShopManagerSkin::*handler)()) {
    if (!button) return;
    Ref<ShopManagerSkin> self(this);
    button->onClick.Add([self, handler] {
        if (ShopManagerSkin* shop = self.get()) {
            (shop->*handler)();
            shop->PlayButtonSound();
        }
    });
}

void ShopManagerSkin::InitButton() {
    Wire(buttonLeft, &ShopManagerSkin::ButtonLeft);
    Wire(buttonRight, &ShopManagerSkin::ButtonRight);
    Wire(buttonSkin, &ShopManagerSkin::ButtonSkin);
    Wire(buttonBack, &ShopManagerSkin::ButtonBack);
}

// The models are whole player models: switched off they neither move, fight nor read input.
void ShopManagerSkin::DisableObjectComponent() {
    for (const auto& skin : skins)
        if (GameObject* model = skin.get())
            if (auto* player = model->GetComponent<Player>()) player->enabled = false;
}

GameObject* ShopManagerSkin::shownSkin() const {
    // With no skins LastIndex is -1, so even index 0 fails this test and the empty list is never
    // read.
    if (skinIndex < 0 || skinIndex > LastIndex()) return nullptr;
    return skins[skinIndex].get();
}

// The index must already be within the list. An entry whose model is missing is skipped.
void ShopManagerSkin::Place(int index, const glm::vec3& position, const glm::vec3& scale) {
    GameObject* model = skins[index].get();
    if (!model) return;
    model->transform().SetPosition(position);
    model->transform().localScale = scale;
}

// Places the shown model and its two neighbours, wrapping at the ends: with four skins and index 0
// the neighbours are 3 and 1. With two skins both neighbours are the same model, and the later
// placement puts it on the right.
void ShopManagerSkin::ShowSkin() {
    if (skins.empty()) return;
    const int previous = skinIndex - 1 < 0 ? LastIndex() : skinIndex - 1;
    const int next = skinIndex + 1 > LastIndex() ? 0 : skinIndex + 1;
    Place(skinIndex, CENTER_POSITION, CENTER_SCALE);
    // A lone skin is its own neighbour: it must stay on the podium, not be sent off screen.
    if (previous != skinIndex) Place(previous, LEFT_POSITION, SIDE_SCALE);
    if (next != skinIndex) Place(next, RIGHT_POSITION, SIDE_SCALE);
}

// Parks the models off to the right without changing their scale. ShowSkin moves only up to three,
// so this must run before it; run afterwards, it would clear the podium as well.
void ShopManagerSkin::RemoveSkin() {
    for (const auto& skin : skins)
        if (GameObject* model = skin.get()) model->transform().SetPosition(RIGHT_POSITION);
}

void ShopManagerSkin::ButtonLeft() {
    if (skins.empty()) return;
    // Stepping back from index 0 goes to the last skin.
    skinIndex = skinIndex - 1 < 0 ? LastIndex() : skinIndex - 1;
    RemoveSkin();
    ShowSkin();
    if (GameObject* shown = shownSkin()) SetButtonState(shown->name);
}

void ShopManagerSkin::ButtonRight() {
    if (skins.empty()) return;
    // Stepping on from the last skin goes back to index 0.
    skinIndex = skinIndex + 1 > LastIndex() ? 0 : skinIndex + 1;
    RemoveSkin();
    ShowSkin();
    if (GameObject* shown = shownSkin()) SetButtonState(shown->name);
}

// Saves the shown skin at once. With an empty shop or a missing model nothing is written.
void ShopManagerSkin::ButtonSkin() {
    GameObject* shown = shownSkin();
    if (!shown) return;
    if (SaveManager* save = SaveManager::s_instance()) save->SaveEquipSkin(shown->name);
}

void ShopManagerSkin::ButtonBack() { SceneManager::LoadScene("Main"); }

// Every skin of the shop is the player's: the equip button is always on.
void ShopManagerSkin::SetButtonState(const std::string& /*skin*/) {
    if (buttonSkin) buttonSkin->interactable = true;
}

void ShopManagerSkin::PlayButtonSound() {
    if (audioSource_ && buttonSound) audioSource_->PlayOneShot(buttonSound, 0.1f);
}

// Calls the handlers directly, so an arrow invoked by name moves the carousel without the click
// sound that Wire adds. An unknown name returns false.
bool ShopManagerSkin::Invoke(std::string_view operation) {
    if (operation == "ButtonLeft") ButtonLeft();
    else if (operation == "ButtonRight") ButtonRight();
    else if (operation == "ButtonSkin") ButtonSkin();
    else if (operation == "ButtonBack") ButtonBack();
    else if (operation == "ShowSkin") ShowSkin();
    else if (operation == "RemoveSkin") RemoveSkin();
    else if (operation == "InitButton") InitButton();
    else if (operation == "DisableObjectComponent") DisableObjectComponent();
    else if (operation == "PlayButtonSound") PlayButtonSound();
    else return false;
    return true;
}

void ShopManagerSkin::Inspect(Inspector& out) const {
    out.Field("CENTER_POSITION", CENTER_POSITION);
    out.Field("LEFT_POSITION", LEFT_POSITION);
    out.Field("RIGHT_POSITION", RIGHT_POSITION);
    out.Field("CENTER_SCALE", CENTER_SCALE);
    out.Field("SIDE_SCALE", SIDE_SCALE);
    out.Field("buttonLeft", buttonLeft);
    out.Field("buttonRight", buttonRight);
    out.Field("buttonSkin", buttonSkin);
    out.Field("buttonBack", buttonBack);
    std::vector<std::string> names;
    // A missing model is listed as an empty name, which keeps the positions in line with
    // skinIndex.
    for (const auto& skin : skins) names.push_back(skin ? skin->name : "");
    out.Field("skins", names);
    out.Field("buttonSound", buttonSound ? buttonSound->name : std::string());
}

}  // namespace game
