#pragma once
// The enemy figure builder (internal to the looks library): a description of one kind and the
// function that turns it into a rigged model.
#include <memory>
#include <string>

#include "engine/look.h"

namespace content::looks::enemy {

enum class Frame : uint8_t { Human, Skeleton, Robot, Slug, Brute, Beast, Kobold };
enum class Top : uint8_t { Shirt, Gakuran, Sailor, Blazer, Suit, Jacket, Gi, Tank, Bare, Bikini, Robe, Armour, Tunic, Rags };
enum class Legs : uint8_t { Pants, Shorts, Skirt, LongSkirt, Trunks, Bikini, Loincloth, Robe, GrassSkirt };
enum class Sleeves : uint8_t { Long, Short, None };
enum class Hair : uint8_t { None, Short, Spiky, Pompadour, Long, Ponytail, TwinTails, Bob, Messy };
enum class Hat : uint8_t {
    None, Headband, Bandana, SailorCap, CaptainHat, Helmet, Beret, Kabuto, WizardHat, Hood,
    TribalMask, HornedHelm, HockeyMask, SunHat, FootballHelmet, Crown, Visor,
};
enum class Face : uint8_t { Anime, Plain, Glasses, Shades, Beard, Moustache, Skull, Zombie, Snout, Muzzle, RobotEye, None };
enum class Prop : uint8_t { None, Bow, Knife, Sword, Greatsword, Katana, Gun, Rifle, Staff, SkullStaff, Pointer, Spear, Blade, GunArm, Club, Claws };

struct Kind {
    std::string name;
    Frame frame = Frame::Human;
    Top top = Top::Shirt;
    Legs legs = Legs::Pants;
    Sleeves sleeves = Sleeves::Long;
    Hair hair = Hair::Short;
    Hat hat = Hat::None;
    Face face = Face::Plain;
    Prop right = Prop::None, left = Prop::None;
    engine::Color skin, hairColor, topColor, trim, bottom, shoes, accent;
    float height = 1.f;  // the look's scale (1 = the heroines' size); poses scale with it
    float bulk = 1.f;    // extra width of the body (props keep theirs)
    bool female = false;
    bool boss = false;   // 1.3 times the size, cape and shoulder guards
    bool pointyEars = false;
    bool spikes = false; // spikes along the back and shoulders
};

// The figure at the heroines' size; the kind's height (and a boss's 1.3) is the look's scale,
// so that poses that lower the hips (lying, crouching) scale with the body.
std::shared_ptr<const engine::Model> BuildEnemy(const Kind& kind);
// Adds a held prop to a hand (enemies_props.cpp).
void AddHeld(engine::Model& model, engine::Joint hand, Prop prop, const Kind& kind);

// Appends parts to a model.
class Parts {
public:
    explicit Parts(engine::Model& m) : m_(m) {}
    engine::Part& Add(engine::Joint j, engine::Shape s, glm::vec3 offset, glm::vec3 size, engine::Color color,
                     glm::vec3 rotation = glm::vec3(0.f)) {
        engine::Part p;
        p.joint = j;
        p.shape = s;
        p.offset = offset;
        p.size = size;
        p.color = color;
        p.rotation = rotation;
        m_.parts.push_back(p);
        return m_.parts.back();
    }
    size_t Count() const { return m_.parts.size(); }
    engine::Model& model() { return m_; }

private:
    engine::Model& m_;
};

inline float LookScale(const Kind& kind) { return kind.height * (kind.boss ? 1.3f : 1.f); }

}  // namespace content::looks::enemy
