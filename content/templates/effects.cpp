// Effect templates: hit sparks, the special effect, the sound objects, the damage number and
// the hit counter. Copies are destroyed by whoever makes them.
#include <string>

#include "content/content.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "fight/rising_popup.h"

namespace content {

namespace {

using engine::Color;

// A burst of sparks with a bright core flash; `hot` is the spark colour as it fades.
void AddSparks(engine::Engine& engine, const char* name, Color spark, Color hot, Color flashEnd) {
    engine::GameObject* sparks = engine.CreateTemplate(name);
    auto* burst = sparks->AddComponent<engine::ParticleEmitter>();
    burst->count = 22;
    burst->lifetime = 0.35f;
    burst->speed = 6.f;
    burst->spread = 180.f;
    burst->gravity = -4.f;
    burst->size = 0.14f;
    burst->sizeEnd = 0.02f;
    burst->color = spark;
    burst->colorEnd = hot;
    engine::GameObject* flash = engine.CreateTemplate("Flash", sparks);
    auto* core = flash->AddComponent<engine::ParticleEmitter>();
    core->count = 3;
    core->lifetime = 0.12f;
    core->speed = 0.2f;
    core->gravity = 0.f;
    core->size = 0.7f;
    core->sizeEnd = 0.1f;
    core->color = Color::Rgb255(255, 255, 230);
    core->colorEnd = flashEnd;
    core->seed = 7;
    engine.resources().AddTemplate(std::string("Prefabs/") + name, sparks);
}

void AddSparks(engine::Engine& engine) {
    AddSparks(engine, "hit-red-3", Color::Rgb255(255, 235, 150), Color::Rgb255(230, 30, 20, 0), Color::Rgb255(255, 80, 40, 0));
    // The practice arena's sparks: white and blue, so a demonstration never reads as a real fight.
    AddSparks(engine, "hit-white-2", Color::Rgb255(255, 255, 255), Color::Rgb255(120, 180, 255, 0), Color::Rgb255(160, 210, 255, 0));
}

void AddSpecialEffect(engine::Engine& engine) {
    engine::GameObject* special = engine.CreateTemplate("Special Effect");
    auto* ring = special->AddComponent<engine::ParticleEmitter>();
    ring->count = 48;
    ring->lifetime = 0.6f;
    ring->speed = 5.f;
    ring->spread = 90.f;
    ring->direction = {0, 0.2f, 0};
    ring->gravity = 0.f;
    ring->size = 0.2f;
    ring->sizeEnd = 0.03f;
    ring->color = Color::Rgb255(150, 220, 255);
    ring->colorEnd = Color::Rgb255(90, 60, 255, 0);
    engine.resources().AddTemplate("Prefabs/Special Effect", special);
}

// A sound object: an audio source holding its clip. `onCreation` makes a copy sound at once.
void AddSoundObject(engine::Engine& engine, const char* name, const char* clip, bool onCreation) {
    engine::GameObject* sound = engine.CreateTemplate(name);
    auto* source = sound->AddComponent<engine::AudioSource>();
    source->clip = engine.resources().LoadClip(clip);
    source->volume = 0.1f;
    source->playOnAwake = onCreation;
    engine.resources().AddTemplate(std::string("Prefabs/Sound/") + name, sound);
}

void AddSoundObjects(engine::Engine& engine) {
    // Copies of the punch sounds are played by whoever makes them.
    AddSoundObject(engine, "PunchSound", "Sound/Effect/Punch", false);
    AddSoundObject(engine, "PunchSound 2", "Sound/Effect/Punch", false);
    // A collected gem only makes the copy; it must chime by itself.
    AddSoundObject(engine, "GemSound", "Sound/Effect/Gem", true);
}

engine::RectTransform* AddRect(engine::GameObject* g, glm::vec2 size) {
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    return rect;
}

engine::Text* AddLabel(engine::Engine& engine, engine::GameObject* parent, std::string text, float fontSize, Color color) {
    engine::GameObject* label = engine.CreateTemplate("Text", parent);
    AddRect(label, {0, 0})->Stretch();
    auto* t = label->AddComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->bold = true;
    t->color = color;
    t->outlineColor = Color::Rgb255(40, 10, 10);
    t->outlineWidth = 4;
    return t;
}

void AddDamagePopup(engine::Engine& engine) {
    engine::GameObject* popup = engine.CreateTemplate("DamagePopup");
    AddRect(popup, {320, 110});
    // Shown as is when no number is written (the special skill).
    AddLabel(engine, popup, "필살!", 64, Color::Rgb255(255, 214, 64));
    popup->AddComponent<game::RisingPopup>();
    engine.resources().AddTemplate("Prefabs/UI/DamagePopup", popup);
}

void AddHitPopup(engine::Engine& engine) {
    engine::GameObject* popup = engine.CreateTemplate("HitPopup");
    auto* rect = AddRect(popup, {420, 140});
    rect->anchorMin = rect->anchorMax = {0.82f, 0.72f};
    engine::GameObject* back = engine.CreateTemplate("Back", popup);
    AddRect(back, {0, 0})->Stretch();
    auto* plate = back->AddComponent<engine::Image>();
    plate->color = Color::Rgb255(20, 10, 30, 140);
    plate->cornerRadius = 24;
    plate->raycastTarget = false;
    AddLabel(engine, popup, "1 Hit!", 88, Color::Rgb255(255, 240, 120));
    engine.resources().AddTemplate("Prefabs/UI/HitPopup", popup);
}

}  // namespace

void RegisterEffectTemplates(engine::Engine& engine) {
    AddSparks(engine);
    AddSpecialEffect(engine);
    AddSoundObjects(engine);
    AddDamagePopup(engine);
    AddHitPopup(engine);
}

}  // namespace content
