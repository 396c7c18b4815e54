/*
 * Assembles a fixed scene in code, with all positions, sizes and colours as constants. FigureModel
 * and RaiseArmClip each return a fresh shared object, and BuildScene joins them on one scene
 * object, the clip through an Animator's controller and the model through a Look. The props follow
 * the same pattern: fill a Part, push it into a Model, hand the Model to a Look. The menu hangs
 * under one Canvas object, so a parent has to be created before the children that name it.
 */
#include "tests/platform/fixture_scene.h"

#include "engine/camera.h"
#include "engine/look.h"
#include "engine/ui.h"

namespace platform_fixture {

using engine::Color;
using engine::Part;
using engine::Shape;

std::shared_ptr<engine::Model> FigureModel() {
    auto m = std::make_shared<engine::Model>();
    m->name = "figure";
    m->rigged = true;
    auto& o = m->rig.offset;
    // The offsets read as steps from a parent joint. Down one leg, 0.95 - 0.05 - 0.42 - 0.42
    // leaves the foot joint 0.06 above the model's origin, which is why the figure can stand at y
    // = 0.
    o[engine::kPelvis] = {0, 0.95f, 0};
    o[engine::kTorso] = {0, 0.12f, 0};
    o[engine::kHead] = {0, 0.5f, 0};
    o[engine::kUpperArmL] = {0.22f, 0.42f, 0};
    o[engine::kLowerArmL] = {0, -0.28f, 0};
    o[engine::kHandL] = {0, -0.26f, 0};
    o[engine::kUpperArmR] = {-0.22f, 0.42f, 0};
    o[engine::kLowerArmR] = {0, -0.28f, 0};
    o[engine::kHandR] = {0, -0.26f, 0};
    o[engine::kThighL] = {0.1f, -0.05f, 0};
    o[engine::kShinL] = {0, -0.42f, 0};
    o[engine::kFootL] = {0, -0.42f, 0};
    o[engine::kThighR] = {-0.1f, -0.05f, 0};
    o[engine::kShinR] = {0, -0.42f, 0};
    o[engine::kFootR] = {0, -0.42f, 0};
    const Color skin = Color::Rgb255(255, 214, 186), shirt = Color::Rgb255(245, 245, 250), skirt = Color::Rgb255(40, 52, 110),
                hair = Color::Rgb255(60, 36, 30), sock = Color::Rgb255(30, 30, 40);
    // Appends one coloured shape to the model, placed relative to joint `j`. The part is copied
    // into the list, and the calls below fix the list's order.
    auto part = [&](engine::Joint j, Shape s, glm::vec3 off, glm::vec3 size, Color c) {
        Part p;
        p.joint = j;
        p.shape = s;
        p.offset = off;
        p.size = size;
        p.color = c;
        m->parts.push_back(p);
    };
    part(engine::kPelvis, Shape::Cone, {0, -0.05f, 0}, {0.52f, 0.32f, 0.44f}, skirt);
    part(engine::kTorso, Shape::RoundedBox, {0, 0.2f, 0}, {0.38f, 0.44f, 0.24f}, shirt);
    part(engine::kHead, Shape::Sphere, {0, 0.14f, 0}, {0.34f, 0.36f, 0.34f}, skin);
    // The hair is a wider sphere set back by 0.04. Its front reaches z = -0.04 + 0.19 = 0.15 while
    // the skin reaches 0.17, so the face shows on the +z side.
    part(engine::kHead, Shape::Sphere, {0, 0.2f, -0.04f}, {0.38f, 0.34f, 0.38f}, hair);
    // Both sides share the same part numbers, because the sideways shift is already in the rig's
    // upper arm offsets.
    for (auto [ua, la, ha] : {std::tuple{engine::kUpperArmL, engine::kLowerArmL, engine::kHandL},
                              std::tuple{engine::kUpperArmR, engine::kLowerArmR, engine::kHandR}}) {
        // Centred at -0.14 with length 0.3, the capsule runs from 0.01 to -0.29, just past the
        // elbow at -0.28, so no gap shows at the joint.
        part(ua, Shape::Capsule, {0, -0.14f, 0}, {0.11f, 0.3f, 0.11f}, shirt);
        part(la, Shape::Capsule, {0, -0.13f, 0}, {0.09f, 0.28f, 0.09f}, skin);
        part(ha, Shape::Sphere, {0, -0.04f, 0}, {0.1f, 0.1f, 0.1f}, skin);
    }
    // Legs work like the arms: the thigh capsule spans 0.02 to -0.42 and so ends exactly at the
    // knee joint.
    for (auto [th, sh, ft] : {std::tuple{engine::kThighL, engine::kShinL, engine::kFootL},
                              std::tuple{engine::kThighR, engine::kShinR, engine::kFootR}}) {
        part(th, Shape::Capsule, {0, -0.2f, 0}, {0.14f, 0.44f, 0.14f}, skin);
        part(sh, Shape::Capsule, {0, -0.2f, 0}, {0.12f, 0.44f, 0.12f}, sock);
        part(ft, Shape::RoundedBox, {0, -0.04f, 0.05f}, {0.12f, 0.08f, 0.22f}, Color::Rgb255(120, 40, 40));
    }
    return m;
}

std::shared_ptr<engine::AnimationClip> RaiseArmClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "raise";
    clip->length = 1.f;
    clip->loop = false;
    // Key `a` sets nothing but its time and keeps the default pose; `b` holds the raised arm, the
    // lifted left thigh and a slight drop of the root. The last key's time equals the clip's
    // length of 1.
    engine::PoseKey a, b;
    a.time = 0;
    b.time = 1;
    b.rotation[engine::kUpperArmR] = {0, 0, -150};
    b.rotation[engine::kThighL] = {-40, 0, 0};
    b.rootOffset = {0, -0.05f, 0};
    clip->pose.keys = {a, b};
    return clip;
}

void BuildScene(engine::Engine& e, const char* label) {
    auto* cam = e.CreateObject("Main Camera");
    cam->transform().localPosition = {0, 2.2f, -7.5f};
    cam->transform().SetLocalEulerAngles({8, 0, 0});
    cam->AddComponent<engine::Camera>();
    auto* env = e.CreateObject("Environment")->AddComponent<engine::Environment>();
    env->skyTop = Color::Rgb255(90, 140, 230);
    env->skyBottom = Color::Rgb255(250, 205, 170);
    e.CreateObject("Sun")->AddComponent<engine::Light>();

    auto ground = std::make_shared<engine::Model>();
    Part g;
    g.shape = Shape::Box;
    g.size = {40, 0.2f, 12};
    // A slab 0.2 thick centred at -0.1 has its top at y = 0, the level the other objects stand on.
    // In depth it covers z = -2 to 10.
    g.offset = {0, -0.1f, 4};
    g.color = Color::Rgb255(110, 170, 90);
    ground->parts.push_back(g);
    auto* groundObj = e.CreateObject("Ground");
    auto* gl = groundObj->AddComponent<engine::Look>();
    gl->model = ground;
    gl->castShadow = false;

    auto crate = std::make_shared<engine::Model>();
    Part c;
    c.shape = Shape::RoundedBox;
    c.size = {1, 1, 1};
    // Half the height, so the base rests on y = 0; the pole does the same with 1.25 for a height
    // of 2.5.
    c.offset = {0, 0.5f, 0};
    c.color = Color::Rgb255(200, 140, 70);
    crate->parts.push_back(c);
    Part pole;
    pole.shape = Shape::Cylinder;
    pole.size = {0.3f, 2.5f, 0.3f};
    pole.offset = {1.2f, 1.25f, 0};
    pole.color = Color::Rgb255(170, 170, 190);
    crate->parts.push_back(pole);
    auto* crateObj = e.CreateObject("Crate");
    crateObj->transform().localPosition = {2.5f, 0, 1};
    crateObj->AddComponent<engine::Look>()->model = crate;

    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer layer;
    // Has to match the name of a state in this layer, here the single one added below.
    layer.defaultState = "raise";
    engine::AnimatorState state;
    state.name = "raise";
    state.clip = RaiseArmClip();
    // push_back copies, so the state must be complete before it goes into the layer, and the layer
    // before it goes into the controller.
    layer.states.push_back(state);
    controller->layers.push_back(layer);
    auto* hero = e.CreateObject("Heroine");
    hero->transform().localPosition = {-0.5f, 0, 0};
    // The model faces +z and the camera stands at negative z. A turn of 180 would face it
    // squarely; the extra 20 shows the figure at an angle.
    hero->transform().SetLocalYaw(200);
    hero->AddComponent<engine::Animator>(controller);
    hero->AddComponent<engine::Look>()->model = FigureModel();

    auto* sparks = e.CreateObject("Sparks");
    sparks->transform().localPosition = {1, 1.4f, -0.5f};
    auto* em = sparks->AddComponent<engine::ParticleEmitter>();
    em->loop = true;
    em->count = 40;
    em->lifetime = 1.0f;

    auto* canvasObj = e.CreateObject("Canvas");
    canvasObj->AddComponent<engine::Canvas>();
    canvasObj->AddComponent<engine::RectTransform>()->Stretch();
    auto* panel = e.CreateObject("Panel", canvasObj);
    auto* prt = panel->AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the panel's whole size. Anchor and pivot share
    // the top centre, so -60 leaves a gap of 60 below the screen's top edge.
    prt->anchorMin = prt->anchorMax = {0.5f, 1.f};
    prt->pivot = {0.5f, 1.f};
    prt->anchoredPosition = {0, -60};
    prt->sizeDelta = {900, 220};
    auto* pimg = panel->AddComponent<engine::Image>();
    pimg->color = Color::Rgb255(30, 24, 60, 230);
    pimg->cornerRadius = 36;
    pimg->borderWidth = 5;
    pimg->borderColor = Color::Rgb255(255, 200, 90);
    auto* title = e.CreateObject("Title", panel);
    title->AddComponent<engine::RectTransform>()->Stretch();
    auto* t = title->AddComponent<engine::Text>();
    t->text = label;
    t->fontSize = 110;
    t->bold = true;
    t->color = Color::Rgb255(255, 240, 120);
    t->outlineColor = Color::Rgb255(120, 30, 60);
    t->outlineWidth = 4;

    auto* button = e.CreateObject("StartButton", canvasObj);
    auto* brt = button->AddComponent<engine::RectTransform>();
    brt->anchorMin = brt->anchorMax = {0.5f, 0.f};
    brt->anchoredPosition = {0, 200};
    brt->sizeDelta = {520, 140};
    auto* bimg = button->AddComponent<engine::Image>();
    bimg->color = Color::Rgb255(240, 80, 110);
    bimg->gradientTop = Color::Rgb255(255, 200, 210);
    // Half of the height of 140, which makes the ends full half circles.
    bimg->cornerRadius = 70;
    button->AddComponent<engine::Button>();
    auto* blabel = e.CreateObject("StartLabel", button);
    blabel->AddComponent<engine::RectTransform>()->Stretch();
    auto* bt = blabel->AddComponent<engine::Text>();
    bt->text = "새 게임";
    bt->fontSize = 64;
    bt->bold = true;

    auto* bar = e.CreateObject("HpBar", canvasObj);
    auto* hrt = bar->AddComponent<engine::RectTransform>();
    // Anchor and pivot are both the top left corner, so the position is a plain inset: 40 to the
    // right and 40 down.
    hrt->anchorMin = hrt->anchorMax = {0.f, 1.f};
    hrt->pivot = {0.f, 1.f};
    hrt->anchoredPosition = {40, -40};
    hrt->sizeDelta = {460, 44};
    auto* pb = bar->AddComponent<engine::ProgressBar>();
    // Cleared before SetValue, so the setting is already in force when the value arrives.
    pb->animateBar = false;
    pb->SetValue(0.65f);
}

}  // namespace platform_fixture
