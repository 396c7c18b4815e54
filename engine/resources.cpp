/*
 * Keeps one map per kind of resource, so the same path may name a template, a clip, a sprite and a
 * controller at once. Each load looks in its own map and reports a null result through Missing.
 * Sprites have a second map of painters, and LoadSprite turns a painter into a stored sprite on
 * first use.
 */
#include "engine/resources.h"

#include "engine/engine.h"

namespace engine {

void ResourceStore::AddTemplate(std::string path, GameObject* root) { templates_[std::move(path)] = root; }
void ResourceStore::AddClip(std::string path, std::shared_ptr<const AudioClip> clip) { clips_[std::move(path)] = std::move(clip); }
void ResourceStore::AddSprite(std::string path, std::shared_ptr<const Sprite> s) {
    // A painter left at this path would run on the next load and overwrite the sprite added here.
    painters_.erase(path);
    sprites_[std::move(path)] = std::move(s);
}
void ResourceStore::AddSprite(std::string path, SpritePainter paint) {
    // Without this, a painter that returns null would let the older sprite at this path show
    // through.
    sprites_.erase(path);
    // An empty painter is not stored, because calling an empty std::function throws.
    if (paint) painters_[std::move(path)] = std::move(paint);
}
void ResourceStore::AddController(std::string path, std::shared_ptr<const AnimatorController> c) {
    controllers_[std::move(path)] = std::move(c);
}

void ResourceStore::Missing(std::string_view path) const {
    // insert reports true only for a new path. The set is shared by all kinds, so a path missing
    // both as a clip and as a sprite warns once.
    if (warned_.insert(std::string(path)).second) Log::Warning("resource not found: \"" + std::string(path) + "\"");
}

namespace {
// Returns a copy of the mapped pointer, or null when the path is absent.
template <class Map>
auto Lookup(const Map& m, std::string_view path) -> decltype(m.begin()->second) {
    auto it = m.find(path);
    if (it == m.end()) return {};
    return it->second;
}
}  // namespace

GameObject* ResourceStore::LoadTemplate(std::string_view path) const {
    auto* t = Lookup(templates_, path);
    if (!t) Missing(path);
    return t;
}
std::shared_ptr<const AudioClip> ResourceStore::LoadClip(std::string_view path) const {
    auto c = Lookup(clips_, path);
    if (!c) Missing(path);
    return c;
}
std::shared_ptr<const Sprite> ResourceStore::LoadSprite(std::string_view path) const {
    if (auto p = painters_.find(path); p != painters_.end()) {
        // The painter leaves the map before it runs, so it runs once even if it loads this same
        // path itself. When it returns null nothing is stored, and this load and later ones find
        // no sprite.
        SpritePainter paint = std::move(p->second);
        painters_.erase(p);
        if (auto painted = paint()) sprites_[std::string(path)] = std::move(painted);
    }
    auto s = Lookup(sprites_, path);
    if (!s) Missing(path);
    return s;
}
std::shared_ptr<const AnimatorController> ResourceStore::LoadController(std::string_view path) const {
    auto c = Lookup(controllers_, path);
    if (!c) Missing(path);
    return c;
}

bool ResourceStore::Has(std::string_view path) const {
    // A sprite not painted yet counts without being painted, so loading it can still give null.
    return templates_.count(path) || clips_.count(path) || sprites_.count(path) || painters_.count(path) ||
           controllers_.count(path);
}

std::vector<std::shared_ptr<const AudioClip>> ResourceStore::Clips() const {
    std::vector<std::shared_ptr<const AudioClip>> out;
    // Clips come in path order, and one registered under two paths appears twice.
    for (const auto& [path, clip] : clips_) out.push_back(clip);
    return out;
}

std::set<std::string> ResourceStore::Paths() const {
    std::set<std::string> out;
    for (auto& [k, v] : templates_) out.insert(k);
    for (auto& [k, v] : clips_) out.insert(k);
    for (auto& [k, v] : sprites_) out.insert(k);
    for (auto& [k, v] : painters_) out.insert(k);
    for (auto& [k, v] : controllers_) out.insert(k);
    return out;
}

GameObject* Resources::LoadTemplate(std::string_view p) { return Engine::Current().resources().LoadTemplate(p); }
std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view p) { return Engine::Current().resources().LoadClip(p); }
std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view p) { return Engine::Current().resources().LoadSprite(p); }
std::shared_ptr<const AnimatorController> Resources::LoadController(std::string_view p) {
    return Engine::Current().resources().LoadController(p);
}

}  // namespace engine
