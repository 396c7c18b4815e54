// The play screen on every screen shape from 4:3 tablets to 21:9 phones: the boxes of the top bar
// never overlap and stay on screen, and the touch controls and the panels never lie over each
// other (the controls step aside from a panel, and the talk can still go on by touch).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui.h"
#include "platform/touch_controls.h"
#include "stages/npc.h"
#include "stages/stage_manager.h"
#include "tests/world.h"

namespace {

using testing_world::World;

struct Shape {
    int width, height;
};

std::string ShapeName(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool DiscMeetsRect(glm::vec2 c, float r, const engine::Rect& rect) {
    const glm::vec2 nearest = glm::clamp(c, rect.min, rect.max);
    return glm::length(c - nearest) < r;
}

class PlayScreenShape : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        w.engine().SetScreenSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(w.Boot("Stage 1"));
        w.Step(2);
        controls.Resize(GetParam().width, GetParam().height);
    }
    engine::Rect RectOf(std::string_view name) {
        engine::GameObject* g = w.Find(name);
        EXPECT_NE(g, nullptr) << name;
        auto* rt = g ? g->GetComponent<engine::RectTransform>() : nullptr;
        return rt ? rt->WorldRect() : engine::Rect{};
    }
    // Every shown control against every rectangle: none may touch.
    void ExpectControlsClear(const std::vector<std::pair<std::string, engine::Rect>>& rects) {
        const auto& l = controls.layout();
        for (const auto& [name, r] : rects) {
            const bool stickOver = controls.stickShown() && DiscMeetsRect(l.stickCenter, l.stickRadius, r);
            EXPECT_FALSE(stickOver) << "stick over " << name;
            for (const auto& b : l.buttons) {
                const bool over = controls.buttonShown(b.name) && DiscMeetsRect(b.center, b.radius, r);
                EXPECT_FALSE(over) << b.name << " over " << name;
            }
        }
    }

    World w;
    platform::TouchControls controls;
};

TEST_P(PlayScreenShape, TheTopBarBoxesNeverOverlapAndStayOnScreen) {
    // An enemy has been hit: its information panel is up at the top right too.
    engine::Instantiate(*w->resources().LoadTemplate("Prefabs/EnemyInfoPanel"), w.Find("Canvas"), false);
    const char* names[] = {"StatusPanel", "TimePanel", "GemPanel", "ButtonShopOpen", "EnemyInfoPanel(Clone)"};
    const engine::Rect screen{{0.f, 0.f}, {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}};
    for (size_t i = 0; i < std::size(names); ++i) {
        const engine::Rect a = RectOf(names[i]);
        EXPECT_GE(a.min.x, screen.min.x) << names[i];
        EXPECT_LE(a.max.x, screen.max.x) << names[i];
        EXPECT_LE(a.max.y, screen.max.y) << names[i];
        for (size_t j = i + 1; j < std::size(names); ++j) EXPECT_FALSE(Overlap(a, RectOf(names[j]))) << names[i] << " and " << names[j];
    }
}

TEST_P(PlayScreenShape, TouchControlsAndPanelsNeverLieOverEachOther) {
    // In play every control is there, clear of the top bar and of the "Go" sign.
    game::StageManager::s_instance()->ShowGoSign();
    w.Step();
    controls.AvoidUi(w.engine());
    EXPECT_TRUE(controls.stickShown());
    for (const auto& b : controls.layout().buttons) EXPECT_TRUE(controls.buttonShown(b.name)) << b.name;
    std::vector<std::pair<std::string, engine::Rect>> hud;
    for (const char* name : {"StatusPanel", "TimePanel", "GemPanel", "ButtonShopOpen", "GoSign(Clone)"}) hud.push_back({name, RectOf(name)});
    ExpectControlsClear(hud);

    // A talk: the portrait and the text stay in view, and "Confirm" stays to go on with it.
    game::Npc* npc = w.Find("Friend1")->GetComponentInChildren<game::Npc>();
    npc->CreateTalkPanel();
    controls.AvoidUi(w.engine());
    engine::Transform& panel = npc->talkPanel->transform();
    std::vector<std::pair<std::string, engine::Rect>> talk;
    for (const char* part : {"Back", "CharacterImage", "TalkText"})
        talk.push_back({part, panel.Find(part)->gameObject().GetComponent<engine::RectTransform>()->WorldRect()});
    ExpectControlsClear(talk);
    EXPECT_TRUE(controls.buttonShown("Confirm")) << "no way left to go on with the talk by touch";
    const auto& confirm = controls.layout().buttons.back();
    ASSERT_EQ(confirm.name, "Confirm");
    EXPECT_TRUE(controls.Down(1, confirm.center)) << "Confirm takes a touch";
    controls.Up(1);

    // A dialog over the stage: no control shows over it or takes a touch under it.
    ASSERT_TRUE(w.Click("ButtonShopOpen"));
    controls.AvoidUi(w.engine());
    EXPECT_FALSE(controls.stickShown());
    for (const auto& b : controls.layout().buttons) EXPECT_FALSE(controls.buttonShown(b.name)) << b.name;
    EXPECT_FALSE(controls.Down(2, controls.layout().stickCenter));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayScreenShape,
                         ::testing::Values(Shape{1024, 768}, Shape{2048, 1536}, Shape{1280, 800}, Shape{1280, 720},
                                           Shape{1920, 1080}, Shape{2340, 1080}, Shape{1680, 720}, Shape{2560, 1080}),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
