/*
 * Runs the combo shop screen: page changes, the skill and node panels, and the buying of nodes
 * with gems. Start subscribes to the PlayerShop's events, so the demonstrator's comboNodes and
 * comboNodesNumber decide what the panels show and what the buy buttons offer. A page change goes
 * the other way: ChangePage writes the new number into the PlayerShop and resets its progress, and
 * the panels are redrawn when onShowSkill is raised. Panel i, buy button i and node i belong
 * together throughout, so the three arrays must keep the same order. A purchase goes through the
 * SaveManager, whose lists are then reloaded to decide which buttons stay enabled.
 */
#include "shops/shop_manager_combo.h"

#include <algorithm>
#include <charconv>

#include "core/number_text.h"
#include "game/save_manager.h"
#include "shops/player_shop.h"

namespace game {

namespace {

// Passes a null button on as a null label, so callers need a single test before using the text.
Text* FirstText(Button* b) { return b ? b->gameObject().GetComponentInChildren<Text>(true) : nullptr; }

void Show(RectTransform* panel, bool shown) {
    if (panel) panel->gameObject().SetActive(shown);
}

}  // namespace

Ref<ShopManagerCombo> ShopManagerCombo::instance;

// The search runs again whenever the stored reference is empty, so an instance that is gone gets
// replaced by the next one found.
ShopManagerCombo* ShopManagerCombo::s_instance() {
    if (!instance) instance = FindObjectOfType<ShopManagerCombo>();
    return instance.get();
}

// Looked up afresh on each call instead of being kept. The result is null when the object is not
// set or has no PlayerShop, and callers must handle that.
PlayerShop* ShopManagerCombo::shop() const {
    GameObject* g = playerShop.get();
    return g ? g->GetComponent<PlayerShop>() : nullptr;
}

Image* ShopManagerCombo::PanelImage(RectTransform* panel) {
    // An unset panel, or one with fewer than two images, gives null. Index 0 is passed over
    // because the first image is not the one that shows the skill.
    if (!panel) return nullptr;
    std::vector<Image*> images = panel->gameObject().GetComponentsInChildren<Image>(true);
    return images.size() >= 2 ? images[1] : nullptr;
}

void ShopManagerCombo::Start() {
    if (PlayerShop* p = shop()) {
        Ref<ShopManagerCombo> self(this);
        // Earlier subscribers are dropped, so one page event runs each of the three refreshes
        // below once even if something had subscribed before.
        p->onShowSkill.Clear();
        // The handlers hold a Ref and test it when called, because the event belongs to another
        // object and may be raised when this shop no longer exists.
        p->onShowSkill.Add([self] {
            if (ShopManagerCombo* s = self.get()) s->ShowSkill();
        });
        p->onShowSkill.Add([self] {
            if (ShopManagerCombo* s = self.get()) s->ShowComboNode();
        });
        p->onShowSkill.Add([self] {
            if (ShopManagerCombo* s = self.get()) s->DisableBuyButton();
        });
        p->onShowComboState.Add([self](const std::string& state) {
            if (ShopManagerCombo* s = self.get()) s->ShowComboState(state);
        });
    }

    Ref<ShopManagerCombo> self(this);
    // Connects a button to a member function through the same tested Ref. A button left unset in
    // the scene is skipped.
    auto wire = [&self](const Ref<Button>& button, void (ShopManagerCombo::*handler)()) {
        if (Button* b = button.get())
            b->onClick.Add([self, handler] {
                if (ShopManagerCombo* s = self.get()) (s->*handler)();
            });
    };
    wire(buttonLeft, &ShopManagerCombo::ButtonLeft);
    wire(buttonRight, &ShopManagerCombo::ButtonRight);
    wire(buttonBack, &ShopManagerCombo::ButtonBack);

    for (int i = 0; i < PANELS; ++i) {
        RectTransform* panel = comboNodePanel[i].get();
        Button* b = panel ? panel->gameObject().GetComponentInChildren<Button>(true) : nullptr;
        // The panel's own button would not be "among its children".
        if (b && &b->gameObject() == &panel->gameObject()) b = nullptr;
        // Stored even when null, so buttonBuy[i] keeps matching comboNodePanel[i] and
        // DisableBuyButton can skip the gap.
        buttonBuy[i] = b;
        if (!b) continue;
        Ref<RectTransform> rect(panel);
        Ref<Button> button(b);
        // The handler remembers the panel and not a node number, since the node behind a panel
        // changes with the page. BuyCombo works out the node at the moment of the click.
        b->onClick.Add([self, rect, button] {
            if (ShopManagerCombo* s = self.get()) s->BuyCombo(rect.get(), button.get());
        });
    }

    ShowGem();
    ShowComboNumber();
    audioSource_ = gameObject().AddComponent<AudioSource>();
    buttonSound = Resources::LoadClip("Sound/Effect/Button1");
}

// Hides the whole row first, then shows one panel for each node. A shorter chain therefore leaves
// no panels over from the previous page, and nodes beyond the tenth are not drawn.
void ShopManagerCombo::ShowSkill() {
    PlayerShop* p = shop();
    for (const auto& panel : skillPanel) Show(panel.get(), false);
    if (!p) return;
    for (int i = 0; i < static_cast<int>(p->comboNodes.size()) && i < PANELS; ++i) {
        Show(skillPanel[i].get(), true);
        if (Image* image = PanelImage(skillPanel[i].get()))
            image->sprite = Resources::LoadSprite("Images/Skill/" + p->comboNodes[i]);
    }
}

void ShopManagerCombo::ShowComboNode() {
    PlayerShop* p = shop();
    // Sprites are cleared before the new ones are set, so a panel hidden below does not keep the
    // icon of an earlier page.
    for (const auto& panel : comboNodePanel)
        if (Image* image = PanelImage(panel.get())) image->sprite = nullptr;
    const int count = p ? static_cast<int>(p->comboNodes.size()) : 0;
    for (int i = 0; i < PANELS; ++i) {
        RectTransform* panel = comboNodePanel[i].get();
        if (i < count) {
            Show(panel, true);
            if (Image* image = PanelImage(panel)) image->sprite = Resources::LoadSprite("Images/Skill/" + p->comboNodes[i]);
        } else {
            Show(panel, false);
        }
    }
}

// Refreshes price and availability for the nodes of the current page. It reads the SaveManager's
// lists as they stand, so they must be loaded before this is called.
void ShopManagerCombo::DisableBuyButton() {
    PlayerShop* p = shop();
    SaveManager* save = SaveManager::s_instance();
    if (!p) return;
    static const std::vector<int> none;
    // The same node number can exist in several kinds, so the list must match comboKind. Any kind
    // other than HOLD or RUN uses savedComboList. Without a SaveManager the empty list applies and
    // no node counts as owned.
    const std::vector<int>& saved = !save                         ? none
                                    : p->comboKind == SaveManager::HOLD ? save->savedComboListHold
                                    : p->comboKind == SaveManager::RUN  ? save->savedComboListRun
                                                                        : save->savedComboList;
    for (int i = 0; i < static_cast<int>(p->comboNodesNumber.size()) && i < PANELS; ++i) {
        Button* b = buttonBuy[i].get();
        if (!b) continue;
        const int nodeNumber = p->comboNodesNumber[i];
        SetComboPrice(b, nodeNumber, p->comboKind);
        // A node already in the list cannot be bought again: with 1117 in savedComboList, the
        // button of node 1117 on a normal page is switched off.
        b->interactable = std::find(saved.begin(), saved.end(), nodeNumber) == saved.end();
    }
}

void ShopManagerCombo::ShowComboState(const std::string& state) {
    if (Text* t = textComboState.get()) t->text = state;
}

// Moves to a neighbouring page and wraps at both ends: from page 1 a step of -1 gives 0, which
// becomes 10, and from page 10 a step of +1 gives 11, which becomes 1.
void ShopManagerCombo::ChangePage(int step) {
    SetColorDisableSkills();
    if (PlayerShop* p = shop()) {
        p->comboNumber += step;
        if (p->comboNumber < 1) p->comboNumber = PlayerShop::MAX_COMBO_NUMBER;
        if (p->comboNumber > PlayerShop::MAX_COMBO_NUMBER) p->comboNumber = 1;
        // Progress within the old combo means nothing on the new page, so the chain goes back to
        // its first node and both flags are cleared.
        p->node = 0;
        p->isComboBlock = false;
        p->isComboStart = false;
    }
    ShowComboNumber();
    PlayButtonSound();
}

void ShopManagerCombo::ButtonLeft() { ChangePage(-1); }
void ShopManagerCombo::ButtonRight() { ChangePage(+1); }

void ShopManagerCombo::ButtonBack() {
    PlayButtonSound();
    SceneManager::LoadScene("Main");
}

// Hides the warning that BuyCombo opens. Start wires no button to it, but Invoke offers it by
// name.
void ShopManagerCombo::ButtonClose() { Show(warningGemPanel.get(), false); }

// Sells the node shown in the given panel. The checks for gems and for a valid node come before
// anything is saved, so a refused purchase leaves the save untouched.
void ShopManagerCombo::BuyCombo(RectTransform* rect, Button* b) {
    SaveManager* save = SaveManager::s_instance();
    PlayerShop* p = shop();
    if (!save || !p || !b) return;
    int price = 0;
    // The price is read back from the label that SetComboPrice filled, so the player is charged
    // what the button shows. A label reading 500 gives 500.
    if (Text* label = FirstText(b)) {
        const std::string& s = label->text;
        std::from_chars(s.data(), s.data() + s.size(), price);
    }
    if (save->myGem < price) {
        Show(warningGemPanel.get(), true);
        return;
    }
    // The panel's position in the array is also the node's position on the page: the panel at
    // index 2 sells comboNodesNumber[2].
    auto at = std::find_if(comboNodePanel.begin(), comboNodePanel.end(), [rect](const auto& r) { return r.get() == rect; });
    const int i = static_cast<int>(at - comboNodePanel.begin());
    // A panel of no node of this page sells nothing (and must not take gems).
    if (at == comboNodePanel.end() || i >= static_cast<int>(p->comboNodesNumber.size())) return;

    // Uses the balance from before SaveAddGem: with 1200 gems and a price of 500 the text becomes
    // 700.
    if (Text* t = textGem.get()) t->text = NumberText(save->myGem - price);
    {
        StoreTransaction purchase;  // the gems and the node are saved together or not at all
        save->SaveAddGem(-price);
        save->SaveCombo(p->comboKind, p->comboNodesNumber[i]);
    }
    // DisableBuyButton decides from these lists, so they are reloaded first. The node just bought
    // then has its button switched off.
    save->LoadComboNormal();
    save->LoadComboHold();
    save->LoadComboRun();
    DisableBuyButton();
    PlayButtonSound();
}

// Kind and number decide the price together, as numbers are only meaningful within their kind:
// hold node 3 costs 3000 and run node 12 costs 1000. A pair not listed here costs 0, so a new node
// for sale needs an entry.
int ShopManagerCombo::ComboPrice(int combo, const std::string& kind) {
    if (kind == "normal") {
        switch (combo) {
            case 1117: case 11172: case 11182: return 500;
            case 1118: case 2224: case 11171: return 1000;
            default: return 0;
        }
    }
    if (kind == "hold") {
        switch (combo) {
            case 3: return 3000;
            case 31: case 32: return 1000;
            case 322: return 500;
            default: return 0;
        }
    }
    if (kind == "run") {
        if (combo == 1) return 500;
        if (combo == 12) return 1000;
    }
    return 0;
}

void ShopManagerCombo::SetComboPrice(Button* b, int combo, const std::string& kind) {
    if (Text* label = FirstText(b)) label->text = NumberText(ComboPrice(combo, kind));
}

void ShopManagerCombo::SetColorDisableSkills() {
    for (const auto& panel : skillPanel)
        if (Image* image = PanelImage(panel.get())) image->color = disableColor;
}

void ShopManagerCombo::ShowGem() {
    SaveManager* save = SaveManager::s_instance();
    if (!save) return;
    // Loaded before the text is written, so the label shows the stored balance.
    save->LoadGem();
    if (Text* t = textGem.get()) t->text = NumberText(save->myGem);
}

// Falls back to page 1, the PlayerShop's own starting number, when there is no demonstrator.
void ShopManagerCombo::ShowComboNumber() {
    PlayerShop* p = shop();
    if (Text* t = textCombo.get()) t->text = "COMBO " + NumberText(p ? p->comboNumber : 1);
}

void ShopManagerCombo::PlayButtonSound() {
    // Both are set at the end of Start, so a call before that is silent.
    if (audioSource_ && buttonSound) audioSource_->PlayOneShot(buttonSound, 0.1f);
}

// Runs an operation by its name and returns false for an unknown one. BuyCombo and ShowComboState
// need arguments and are not offered.
bool ShopManagerCombo::Invoke(std::string_view operation) {
    if (operation == "ButtonLeft") ButtonLeft();
    else if (operation == "ButtonRight") ButtonRight();
    else if (operation == "ButtonBack") ButtonBack();
    else if (operation == "ButtonClose") ButtonClose();
    else if (operation == "ShowSkill") ShowSkill();
    else if (operation == "ShowComboNode") ShowComboNode();
    else if (operation == "DisableBuyButton") DisableBuyButton();
    else if (operation == "SetColorDisableSkills") SetColorDisableSkills();
    else if (operation == "ShowGem") ShowGem();
    else if (operation == "ShowComboNumber") ShowComboNumber();
    else if (operation == "PlayButtonSound") PlayButtonSound();
    else return false;
    return true;
}

void ShopManagerCombo::Inspect(Inspector& out) const {
    out.Field("playerShop", playerShop);
    out.Field("buttonLeft", buttonLeft);
    out.Field("buttonRight", buttonRight);
    out.Field("buttonBack", buttonBack);
    // A text that is not set is reported as an empty string.
    out.Field("textGem", textGem ? textGem->text : std::string());
    out.Field("textCombo", textCombo ? textCombo->text : std::string());
    out.Field("textComboState", textComboState ? textComboState->text : std::string());
    out.Field("buttonSound", buttonSound ? buttonSound->name : std::string());
}

}  // namespace game
