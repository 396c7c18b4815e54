#pragma once
// Resources by path: templates, audio clips, sprites and animation controllers that content
// registers. Loading an unknown path returns null and logs one warning per path.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
struct AudioClip;
struct Sprite;
struct AnimatorController;

class ResourceStore {
public:
    void AddTemplate(std::string path, GameObject* root);  // root made by Engine::CreateTemplate
    void AddClip(std::string path, std::shared_ptr<const AudioClip> clip);
    void AddSprite(std::string path, std::shared_ptr<const Sprite> sprite);
    // An image painted the first time it is loaded, so start-up pays only for what is shown.
    using SpritePainter = std::function<std::shared_ptr<const Sprite>()>;
    void AddSprite(std::string path, SpritePainter paint);
    void AddController(std::string path, std::shared_ptr<const AnimatorController> controller);

    GameObject* LoadTemplate(std::string_view path) const;
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path) const;
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path) const;
    std::shared_ptr<const AnimatorController> LoadController(std::string_view path) const;

    bool Has(std::string_view path) const;
    std::set<std::string> Paths() const;
    // Every clip, for a mixer that makes their samples ahead of their first play.
    std::vector<std::shared_ptr<const AudioClip>> Clips() const;

private:
    void Missing(std::string_view path) const;
    std::map<std::string, GameObject*, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    mutable std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    mutable std::map<std::string, SpritePainter, std::less<>> painters_;  // not painted yet
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    mutable std::set<std::string, std::less<>> warned_;
};

// Static facade.
class Resources {
public:
    static GameObject* LoadTemplate(std::string_view path);
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    static std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
};

}  // namespace engine
