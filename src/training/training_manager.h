#pragma once
// TrainingManager: the training room ("Training"). The heroine fights with every move she owns
// against a practice target of any enemy kind, which stands, walks, holds its ground or attacks
// with its own moves, on endless health or as in the game. It shows the last inputs with the
// frame each came on, the command each completed and the node that ran, and the last hit.
#include <deque>
#include <string>
#include <vector>

#include "combat/combo_manager.h"
#include "core/engine.h"

namespace game {

class Player;

class TrainingManager : public Behaviour<TrainingManager> {
public:
    static constexpr const char* kTypeName = "TrainingManager";

    // How the practice target behaves.
    enum class MODE { STAND = 0, WALK = 1, GUARD = 2, ATTACK = 3 };
    static constexpr int INPUT_LINES = 12;
    static constexpr glm::vec3 TARGET_AT{0.45f, 0.f, 4.f};
    static constexpr glm::vec3 HEROINE_AT{-0.45f, 0.f, 4.f};

    struct InputEntry {
        uint64_t frame = 0;
        std::string symbol;   // "↓", "P", "점프", ...
        std::string command;  // the skill the press completed, or ""
        int node = 0;         // the node it ran, 0 none
        std::string tree;     // "normal", "run", "hold" for a node that ran
    };

    // Set in the scene.
    Ref<GameObject> enemyParentTemplate;
    Ref<Text> textKind, textMode, textHealth, textInput, textHit;
    std::vector<std::string> kinds;  // the enemy kinds' template names, in catalogue order

    int kindIndex = 0;  // into the kind catalogue
    MODE mode = MODE::STAND;
    bool endlessHealth = true;

    // The last hit.
    float hitDamage = 0;  // fraction of the target's bar
    int hitType = 0;
    int hitChain = 0;     // hit count of the current chain

    void Start() override;
    void Update() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    // Buttons.
    void ButtonKindLeft();
    void ButtonKindRight();
    void ButtonMode();    // stand → walk → guard → attack → stand
    void ButtonHealth();  // endless ↔ as in the game
    void ButtonReset();
    void ButtonBack();

    void SelectKind(int index);  // wraps around the catalogue
    void SetMode(MODE m);
    const std::string& kindName() const;
    static const char* ModeName(MODE m);  // Korean
    GameObject* target() const { return target_.get(); }
    const std::deque<InputEntry>& inputs() const { return inputs_; }

    // The display lines, newest at the bottom ("#1234  ↓→P  ⇒ 와류권 · 노드 3").
    std::string InputText() const;
    std::string HitText() const;

private:
    void SpawnTarget();
    void ApplyMode();
    void KeepHealth();
    void Watch();
    void PlaceHeroine();  // finds the heroine and her combo manager once they exist
    void Record(std::string symbol);
    void ShowTexts();

    Ref<GameObject> target_;  // the target's body
    Ref<Player> player_;
    Ref<ComboManager> combo_;
    std::deque<InputEntry> inputs_;
    float deadFor_ = -1;  // seconds since the target died, -1 alive
};

}  // namespace game
