/*
 * Turns the engine's live objects into a plain View for the bot. Look starts from a View with
 * default values and overwrites only what it finds, so a missing object leaves its default behind.
 * One pass over the objects collects fighters and buttons; lookups by name then fill in the
 * friend, camera, status bar, hearts, gems and panels. Nothing is kept between calls.
 */
#include "bot/view.h"

#include <algorithm>
#include <charconv>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/ui.h"

namespace bot {
namespace {

using engine::GameObject;

// Poses in which a fighter lies, flies or gets up: blows pass through them for now.
bool DownPose(const std::string& pose) {
    return pose == "damage_3" || pose == "damage_4" || pose == "damage_41" || pose == "Headspring" || pose == "Float";
}

std::string PoseOf(const GameObject& g) {
    const auto* a = g.GetComponent<engine::Animator>();
    // Without an animator or controller the pose is empty, which DownPose treats as standing.
    return a && a->controller ? a->CurrentStateName(0) : std::string();
}

Fighter FighterOf(const GameObject& g) {
    Fighter f;
    f.name = g.name;
    f.position = g.transform().position();
    const float yaw = g.transform().yaw();
    // Yaw 90 gives 1 and 270 gives -1; exactly 0 or 180 also counts as left.
    f.facing = (yaw > 0.f && yaw < 180.f) ? 1 : -1;
    f.pose = PoseOf(g);
    f.boss = g.name.find("_Boss") != std::string::npos;
    f.down = DownPose(f.pose);
    return f;
}

bool Near(float a, float b) { return std::abs(a - b) < 0.02f; }

int ParseInt(const std::string& text) {
    int v = 0;
    // A failed parse leaves v at 0, so empty or non-numeric text reads as 0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

bool Shown(const GameObject* g) { return g && g->activeInHierarchy(); }

}  // namespace

bool View::HasButton(const std::string& name) const {
    return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
}

View Look(engine::Engine& engine) {
    View v;
    v.scene = engine.activeSceneName();
    // "Stage 7" leaves "7" after the six-character prefix, giving 7.
    if (v.scene.rfind("Stage ", 0) == 0) v.stageNumber = ParseInt(v.scene.substr(6));

    for (GameObject* g : engine.objects()) {
        if (g->isTemplate() || !g->activeInHierarchy()) continue;
        // A fighter is the model with its own pose; its hurt and range boxes carry the tag too.
        if (g->tag == "Player" && g->GetComponent<engine::Animator>() && !v.heroine) v.heroine = FighterOf(*g);
        else if (g->tag == "Enemy" && g->GetComponent<engine::Animator>()) v.enemies.push_back(FighterOf(*g));
        // This test stands apart from the tag chain above, so a tagged object can be listed as a
        // button too.
        if (const auto* b = g->GetComponent<engine::Button>(); b && b->interactable && b->enabled) v.buttons.push_back(g->name);
    }

    if (GameObject* f = engine.Find("Friend1")) v.friendAt = f->transform().position();
    if (GameObject* cam = engine.Find("Main Camera")) v.cameraX = cam->transform().position().x;

    GameObject* status = engine.Find("StatusPanel");
    v.stage = v.stageNumber > 0 && status;
    if (status) {
        if (engine::Transform* bar = status->transform().Find("HorizontalBox"))
            if (const auto* p = bar->gameObject().GetComponent<engine::ProgressBar>()) v.health = p->Value();
        for (int i = 0; i < 10; ++i) {
            GameObject* heart = engine.Find("Heart" + std::to_string(i));
            const auto* img = heart ? heart->GetComponent<engine::Image>() : nullptr;
            if (!img) continue;
            // Hearts are told apart by tint: red 1 is filled, red 0 is empty, both with green 0
            // and alpha near 0.784. Any other tint counts as neither.
            const bool filled = Near(img->color.r, 1.f) && Near(img->color.g, 0.f) && Near(img->color.a, 200 / 255.f);
            const bool empty = Near(img->color.r, 0.f) && Near(img->color.g, 0.f) && Near(img->color.a, 200 / 255.f);
            v.heartsFilled += filled;
            // A filled heart adds to both counts, so heartsFilled never exceeds heartsOwned.
            v.heartsOwned += filled || empty;
        }
    }
    if (GameObject* gem = engine.Find("GemText"))
        if (const auto* t = gem->GetComponent<engine::Text>()) v.gems = ParseInt(t->text);

    if (GameObject* panel = engine.Find("TalkPanel(Clone)")) {
        v.talking = true;
        if (engine::Transform* t = panel->transform().Find("TalkText"))
            if (const auto* text = t->gameObject().GetComponent<engine::Text>()) v.talkLine = text->text;
    }
    v.goSign = engine.Find("GoSign(Clone)") != nullptr;
    // A panel that exists but is inactive counts as closed.
    v.shopOpen = Shown(engine.Find("ShopPanel"));
    v.gameOver = Shown(engine.Find("GameoverPanel"));
    v.gemWarning = Shown(engine.Find("GemWarningPanel"));
    return v;
}

}  // namespace bot
