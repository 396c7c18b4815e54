#pragma once
// ControlsPanel: remapping. Each action shows its key and (for the buttons) its gamepad button;
// a click waits for the next key or button and binds it (swapping with the action that had it).
// Rumble switches on and off; one button brings back the defaults. Every change is saved.
#include <array>
#include <string>

#include "core/engine.h"

namespace game {

class ControlsPanel : public Behaviour<ControlsPanel> {
public:
    static constexpr const char* kTypeName = "ControlsPanel";

    // Set in the scene, one per action in the engine's order (pad texts null for the directions).
    std::array<Ref<Text>, kActionCount> keyText, padText;
    Ref<Text> rumbleText, hintText;

    void OnEnable() override;
    void OnDisable() override;  // a panel closed or gone leaves no one waiting
    void Update() override;
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override;

    void ButtonKey(Action action);  // waits for a key
    void ButtonPad(Action action);  // waits for a gamepad button
    void ButtonRumble();
    void ButtonDefault();
    void Close();

    bool waiting() const { return waitingAction_ >= 0; }
    void Refresh();
    // How a key or pad button reads on the panel: "J", "↑", "스페이스", "LB", ...
    static std::string KeyLabel(const std::string& key);
    static std::string PadLabel(const std::string& button);

private:
    void StopWaiting();
    void Cancel();
    void Save();
    int waitingAction_ = -1;
    bool waitingPad_ = false;
};

}  // namespace game
