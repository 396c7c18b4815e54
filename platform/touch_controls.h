#pragma once
// The on-screen touch controls: a stick at the bottom left and the "Punch", "Kick", "Jump",
// "Special" and "Confirm" buttons at the bottom right. They are drawn by the platform over the
// UI (they are not scene objects) and give the same virtual stick and buttons as a gamepad.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine { class Engine; }

namespace platform {

class UiRenderer;

struct TouchButton {
    std::string name;   // the virtual button
    std::string label;  // what the player reads
    glm::vec2 center;
    float radius;
};
struct TouchLayout {
    glm::vec2 stickCenter;
    float stickRadius;
    std::vector<TouchButton> buttons;
};

// Positions for a screen of w x h pixels (origin bottom left), sized for thumbs.
TouchLayout LayoutTouchControls(int width, int height);

// The stick's raw axes for a finger at `touch`: 0 inside the dead zone, else snapped to the
// nearest of eight directions (as phone sticks do for fighting games), each axis -1, 0 or 1.
glm::vec2 StickFromTouch(glm::vec2 center, float radius, glm::vec2 touch);

class TouchControls {
public:
    void Resize(int width, int height) { layout_ = LayoutTouchControls(width, height); }
    // A finger landed; true when the controls took it (the stick zone or a button).
    bool Down(int64_t finger, glm::vec2 px);
    void Move(int64_t finger, glm::vec2 px);
    void Up(int64_t finger);
    void ReleaseAll();

    glm::vec2 stick() const { return stick_; }
    bool stickHeld() const { return stickFinger_ >= 0; }
    std::set<std::string> heldButtons() const;

    bool visible = false;     // touch was the last device used
    bool suppressed = false;  // the scene draws its own pad
    void Draw(UiRenderer& ui) const;
    const TouchLayout& layout() const { return layout_; }

    // Steps the controls aside from the scene's panels as they are on screen now: a control that
    // would lie over a panel (any UI that takes touches, a dialog's dimming included) is neither
    // drawn nor touchable, and lets go if held. Called once a frame, after the frame.
    void AvoidUi(engine::Engine& engine);
    bool stickShown() const { return !stickHidden_; }
    bool buttonShown(const std::string& name) const { return !hiddenButtons_.count(name); }

private:
    bool stickHidden_ = false;
    std::set<std::string> hiddenButtons_;
    TouchLayout layout_ = LayoutTouchControls(1280, 720);
    int64_t stickFinger_ = -1;
    glm::vec2 stickTouch_{0.f};
    glm::vec2 stick_{0.f};
    std::map<int64_t, std::string> buttonFingers_;
};

}  // namespace platform
