#pragma once
// PlayerShop: the combo shop's demonstrator. Holds the ten combo pages, performs the shown
// page's combo against the practice target again and again (2 s apart), tells the shop when
// the page changes and which skill lights up, and plays the target's reactions to its hits.
#include <string>
#include <vector>

#include "core/combo_node_calculate.h"
#include "core/engine.h"
#include "shops/combo_manager_shop.h"

namespace game {

using ShowComboSkillEvent = Event<>;
using ShowComboStateEvent = Event<const std::string&>;

class PlayerShop : public Behaviour<PlayerShop> {
public:
    static constexpr const char* kTypeName = "PlayerShop";
    static constexpr int MAX_COMBO_NUMBER = 10;
    static constexpr float COMBO_BLOCK_TIME = 2.0f;  // pause before each repetition

    PlayerShop() = default;
    // A copy starts its own demonstration: it has no manager state or subscribers of its own.
    PlayerShop(const PlayerShop& other)
        : Behaviour<PlayerShop>(other), hitEffect(other.hitEffect), hitSound(other.hitSound) {}

    ShowComboSkillEvent onShowSkill;
    ShowComboStateEvent onShowComboState;
    Ref<GameObject> hitEffect;   // "Prefabs/hit-white-2"
    Ref<AudioSource> hitSound;   // the audio source of "Prefabs/Sound/PunchSound"

    int comboNumber = 1;
    int oldComboNumber = 0, nowComboNumber = 0;
    int node = 0;
    bool isComboStart = false;
    bool isComboBlock = false;
    std::vector<std::string> comboNodes;
    std::vector<int> comboNodesNumber;
    ComboNodeCalculate comboNodeCalculate;
    std::string comboKind = "normal";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other, Collider& mine) override;
    void OnTriggerStay(Collider& other, Collider& mine) override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void OnChangeComboNumber();
    void UpdateCombo();
    void CheckNode();
    void SetPlayerState();
    void SetComboKind();
    void ComboNumber1();
    void ComboNumber2();
    void ComboNumber3();
    void ComboNumber4();
    void ComboNumber5();
    void ComboNumber6();
    void ComboNumber7();
    void ComboNumber8();
    void ComboNumber9();
    void ComboNumber10();
    // Runs ComboNumber1 … ComboNumber10 by number; nothing outside 1 … 10.
    void ComboNumber(int number);

    void ProcessHit(Collider& other);
    void PlayHitEffect(Collider& other);

    ComboManagerShop& combo() { return comboShop; }
    const ComboManagerShop& combo() const { return comboShop; }
    float ComboBlockTime() const { return comboBlockTime; }

private:
    using STATE = ComboManagerShop::STATE;
    void SetPage(std::vector<std::string> skills, STATE state);
    // Her moves carry her (the body's "RunPunch", "Waryugen", "KickWing"): every repetition
    // begins where the scene put her, in front of the target.
    void ReturnToMark();
    bool IsResting() const;  // standing in the page's pose, no move playing on model or body

    Ref<GameObject> player;
    Ref<GameObject> playerParent;
    Ref<Animator> animator;
    Ref<BoxCollider> hitCollider;
    float comboBlockTime = 0;
    ComboManagerShop comboShop;
    glm::vec3 bodyMark{0.f}, modelMark{0.f};  // the body's world and the model's local place
    float yawMark = 0;                          // the model's local yaw
};

}  // namespace game
