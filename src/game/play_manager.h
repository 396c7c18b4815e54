#pragma once
// PlayManager: the player's side of one stage scene. Creates the player from the equipped skin,
// keeps the hearts (spare lives), shows the play timer, runs the in-play shop panel and the
// game-over choices. One per stage scene; it lives and dies with the scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"

namespace game {

class PlayManager : public Behaviour<PlayManager> {
public:
    static constexpr const char* kTypeName = "PlayManager";

    const int MAX_HEART_NUM = 10;

    // Set in the scene.
    Ref<GameObject> playerParentTemplate;
    Ref<GameObject> comboManager;
    Ref<GameObject> gameoverPanel;
    std::vector<Ref<Image>> heartImage;
    Ref<Button> buttonClose, buttonShop, buttonHp, buttonLife, buttonDefence, buttonPower, buttonGoShopClose;
    Ref<RectTransform> shopPanel;
    Ref<RectTransform> gemWarningPanel;
    Ref<Text> timeText;

    int heartNum = 0;
    int fullHeartNum = 0;
    float defence = 1;
    float playerPower = 1;
    std::string skin;
    std::shared_ptr<const AudioClip> buttonSound;

    // Heart slot colours.
    static constexpr Color HEART_EMPTY{0.f, 0.f, 0.f, 200.f / 255.f};
    static constexpr Color HEART_FULL{1.f, 0.f, 0.f, 200.f / 255.f};

    // The stored instance, else the first PlayManager among the loaded scene objects (then stored).
    static PlayManager* s_instance();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void CreatePlayer();
    void SelectModel();

    void InitHeart();
    void AddHeart();
    void AddFullHeart();
    void RemoveFullHeart();

    void ShowTime();
    // The timer text for a play time given in whole physics steps ("01:02:05").
    static std::string FormatTime(uint64_t steps);

    bool BuyItem(int price);

    void ButtonShop();
    void ButtonClose();
    void ButtonHp();
    void ButtonLife();
    void ButtonDefence();
    void ButtonPower();
    void ButtonGoShopClose();

    void ContinueGame();
    void Regame();
    void ExitGame();
    void PlayButtonSound();

    // The created player model and its parent (null before CreatePlayer).
    GameObject* playerModel() const { return player.get(); }
    GameObject* playerParentObject() const { return playerParent.get(); }
    bool shopOpen() const { return shopOpen_; }

private:
    Routine OpenShop();
    Routine CloseShop();
    void ColourHeart(int slot, const Color& colour);
    void UpdateLifeButton();  // the heart-slot item goes off once all ten slots are owned
    void WireButton(const Ref<Button>& button, void (PlayManager::*handler)());

    Ref<GameObject> player;
    Ref<GameObject> playerParent;
    Ref<GameObject> hittedBox;
    Ref<GameObject> block;
    float time = 0;
    uint64_t timeSteps_ = 0;  // counted, so long sessions read exactly
    Ref<AudioSource> audioSource_;
    RoutineHandle opening_;
    bool shopOpen_ = false;
    static Ref<PlayManager> instance;
};

}  // namespace game
