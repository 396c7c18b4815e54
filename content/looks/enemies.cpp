// The enemy catalogue: every kind's palette, proportions, dress and props.
#include <map>

#include "engine/object.h"

#include "content/looks/enemy_kit.h"
#include "content/looks/enemy_looks.h"

namespace content::looks {

using namespace enemy;
using engine::Color;

namespace {

// Holds the enemy kinds as plain data and answers lookups by name. Catalogue() lists the Kind
// records, Entries() turns them into finished models and scales on the first lookup and keeps them
// for the rest of the run, and Find() strips an instance suffix before searching that map.
// EnemyModel, EnemyLookScale and AddEnemyLook all go through Find, so a model and its scale come
// from the same record. A name with no record gets one shared thug model at scale 1. Models are
// handed out as shared pointers to const, so many figures can use one model.
Color C(int r, int g, int b) { return Color::Rgb255(r, g, b); }

// Plain namespace-scope objects built through a non-constexpr function, so they may be filled in
// at start-up. A lookup made from another file's static initialiser could run Catalogue() before
// these skin tones exist.
const Color kFair = C(252, 222, 200), kTan = C(214, 160, 112), kDark = C(134, 86, 56), kPale = C(236, 214, 200);

// A base figure; the catalogue changes what makes each kind its own.
Kind Man(std::string name) {
    // Fields not set below, such as hair, face, frame, sleeves, height, bulk and the two props,
    // keep the defaults given in Kind's own declaration. Changing a default there changes the
    // kinds that rely on it.
    Kind k;
    k.name = std::move(name);
    k.skin = kFair;
    k.hairColor = C(40, 32, 30);
    k.topColor = C(90, 90, 96);
    k.trim = C(60, 60, 66);
    k.bottom = C(50, 60, 90);
    k.shoes = C(40, 36, 34);
    k.accent = C(200, 40, 40);
    return k;
}
// Starts from Man, so skin, top colour and accent are the same until a kind changes them. The
// female flag is separate from the dress: the figure builder uses it for a narrower torso, thinner
// bare legs and the tilt of the anime brows, so it still counts for a girl in shorts.
Kind Girl(std::string name) {
    Kind k = Man(std::move(name));
    k.female = true;
    k.face = Face::Anime;
    k.hair = Hair::Long;
    k.legs = Legs::Skirt;
    k.shoes = C(80, 46, 30);
    return k;
}

// Builds a fresh list on each call, in the order written here, and EnemyKindNames keeps that
// order. Names must be unique: Entries() lets a later record replace an earlier one of the same
// name, while the name list would show both. Variants reuse one local: add it, change some fields,
// add it again, so whatever is not reassigned carries over.
std::vector<Kind> Catalogue() {
    std::vector<Kind> v;
    // The parameter is taken by value, so passing a named Kind copies it and only the copy is
    // moved into the list. That is what lets a local be edited and added again without touching
    // the stored one.
    auto add = [&v](Kind k) { v.push_back(std::move(k)); };

    // School: black gakuran boys, delinquents in white shirts, track-suit boys.
    Kind sb = Man("SchoolBoy_1_1");
    // Trim equals the jacket colour, so the cuffs that long sleeves get in trim do not stand out.
    // The gold buttons come from the Gakuran case itself.
    sb.top = Top::Gakuran; sb.topColor = C(30, 32, 44); sb.trim = C(30, 32, 44); sb.bottom = C(30, 32, 44); sb.face = Face::Anime;
    sb.hair = Hair::Spiky;
    add(sb);
    // The uniform and anime face carry over. The accent is set together with the bandana because
    // Headgear paints the cloth in it.
    sb.name = "SchoolBoy_1_2"; sb.hairColor = C(150, 90, 40); sb.hat = Hat::Bandana; sb.accent = C(210, 40, 40); sb.hair = Hair::Short;
    add(sb);
    Kind sd = Man("SchoolBoy_2_1");
    // Short sleeves have no cuff and the shirt's details are shades of topColor, so trim does not
    // show on this kind.
    sd.top = Top::Shirt; sd.topColor = C(245, 245, 240); sd.trim = C(245, 245, 240); sd.bottom = C(110, 112, 120); sd.sleeves = Sleeves::Short;
    sd.hair = Hair::Pompadour; sd.hairColor = C(236, 196, 80); sd.face = Face::Anime;
    add(sd);
    sd.name = "SchoolBoy_2_2"; sd.face = Face::Shades; sd.hairColor = C(200, 60, 40); sd.bottom = C(40, 40, 46);
    add(sd);
    Kind st = Man("SchoolBoy_3_1");
    // On a jacket, trim is the front zip line and the side stripes, hence white against green.
    st.top = Top::Jacket; st.topColor = C(40, 150, 80); st.trim = C(250, 250, 250); st.bottom = C(40, 150, 80); st.hat = Hat::Headband;
    st.accent = C(240, 240, 240); st.face = Face::Anime; st.shoes = C(240, 240, 240);
    add(st);
    // The hat has to be cleared by hand, or this variant would inherit the first one's headband.
    st.name = "SchoolBoy_3_2"; st.topColor = C(40, 90, 200); st.bottom = C(40, 90, 200); st.hair = Hair::Spiky; st.hat = Hat::None;
    add(st);

    // Schoolgirls: sailor, blazer, gym kit, the long-skirted delinquent, and their leader.
    Kind sg = Girl("SchoolGirl_1_1");
    // For a sailor top, trim paints the collar and accent the knot at the front. Trim and skirt
    // share one green so they read as a set.
    sg.top = Top::Sailor; sg.topColor = C(240, 244, 240); sg.trim = C(40, 110, 70); sg.bottom = C(40, 110, 70); sg.accent = C(250, 200, 60);
    sg.hair = Hair::TwinTails; sg.hairColor = C(230, 120, 150);
    add(sg);
    Kind bl = Girl("SchoolGirl_2_1");
    // For a blazer or suit, accent is the tie; the white shirt front is fixed in the figure
    // builder.
    bl.top = Top::Blazer; bl.topColor = C(40, 50, 110); bl.trim = C(40, 50, 110); bl.bottom = C(160, 40, 50); bl.accent = C(200, 40, 40);
    bl.hair = Hair::Bob; bl.hairColor = C(60, 40, 30);
    add(bl);
    bl.name = "SchoolGirl_2_2"; bl.hair = Hair::Ponytail; bl.hairColor = C(200, 150, 80); bl.bottom = C(60, 60, 70);
    add(bl);
    Kind gym = Girl("SchoolGirl_3_1");
    // Replaces the skirt that Girl() sets. Hips and Limbs both read legs, so this one field
    // changes the pelvis and the thighs together.
    gym.top = Top::Shirt; gym.sleeves = Sleeves::Short; gym.topColor = C(250, 250, 250); gym.trim = C(250, 80, 80); gym.legs = Legs::Shorts;
    gym.bottom = C(190, 30, 50); gym.hair = Hair::Ponytail; gym.hairColor = C(30, 30, 40); gym.shoes = C(240, 240, 240);
    add(gym);
    // The headband takes the accent, so the accent set on the following line is needed to match
    // the blue shorts; without it the band would be Man()'s red.
    gym.name = "SchoolGirl_3_2"; gym.bottom = C(30, 50, 150); gym.hair = Hair::Bob; gym.hairColor = C(130, 70, 40); gym.hat = Hat::Headband;
    gym.accent = C(30, 50, 150);
    add(gym);
    Kind sk = Girl("SchoolGirl_4_1");
    // LongSkirt also makes Limbs build the legs in a darkened bottom colour instead of bare skin.
    sk.top = Top::Sailor; sk.topColor = C(30, 30, 40); sk.trim = C(30, 30, 40); sk.accent = C(220, 30, 40); sk.legs = Legs::LongSkirt;
    sk.bottom = C(30, 30, 40); sk.hairColor = C(230, 190, 90); sk.hat = Hat::Bandana;
    add(sk);
    Kind sgb = Girl("SchoolGirl_Boss");
    // With boss set, Extras adds a cape in accent and shoulder guards in trim, so those two
    // colours do more work here than on an ordinary kind. The headband shares the cape's dark red.
    sgb.top = Top::Jacket; sgb.topColor = C(250, 250, 250); sgb.trim = C(200, 30, 40); sgb.bottom = C(30, 30, 40); sgb.legs = Legs::LongSkirt;
    sgb.hairColor = C(200, 30, 50); sgb.hair = Hair::Long; sgb.accent = C(120, 20, 30); sgb.boss = true; sgb.hat = Hat::Headband;
    add(sgb);

    // Teachers: brown suit and glasses; the head teacher in black with a moustache and a pointer.
    Kind tm = Man("TeacherMan_1_1");
    tm.top = Top::Suit; tm.topColor = C(130, 96, 60); tm.trim = C(130, 96, 60); tm.bottom = C(110, 80, 50); tm.face = Face::Glasses;
    tm.hair = Hair::Short; tm.hairColor = C(90, 90, 90); tm.accent = C(40, 90, 160); tm.right = Prop::Pointer;
    add(tm);
    // Copied from the ordinary teacher, so the suit and the pointer come along.
    Kind tb = tm;
    tb.name = "TeacherMan_Boss"; tb.topColor = C(36, 36, 44); tb.trim = C(70, 70, 80); tb.bottom = C(36, 36, 44); tb.face = Face::Moustache;
    // hairColor still matters with Hair::None: it paints the moustache, and a darker shade of it
    // the brows. A bulk of 1.1 widens the body by a tenth but leaves the head alone.
    tb.hair = Hair::None; tb.skin = kPale; tb.hairColor = C(60, 50, 50); tb.accent = C(150, 20, 30); tb.boss = true; tb.bulk = 1.1f;
    add(tb);

    // Beach: tanned boys in trunks, girls in bikinis.
    Kind bb = Man("BikiniBoy_1_1");
    // A bare top is drawn in the skin colour, so topColor plays no part. Trunks also count as
    // barefoot, so the feet take the skin colour and not the shoes'.
    bb.top = Top::Bare; bb.legs = Legs::Trunks; bb.skin = kTan; bb.bottom = C(250, 120, 30); bb.hair = Hair::Spiky; bb.hairColor = C(60, 40, 20);
    add(bb);
    bb.name = "BikiniBoy_1_2"; bb.bottom = C(40, 170, 220); bb.face = Face::Shades; bb.hairColor = C(236, 200, 100); bb.hair = Hair::Short;
    add(bb);
    Kind bg = Girl("BikiniGirl_1_1");
    bg.top = Top::Bikini; bg.legs = Legs::Bikini; bg.skin = C(240, 190, 150); bg.topColor = C(250, 60, 130); bg.bottom = C(250, 60, 130);
    bg.hairColor = C(240, 200, 110); bg.hair = Hair::Ponytail;
    add(bg);
    bg.name = "BikiniGirl_1_2"; bg.topColor = C(60, 200, 200); bg.bottom = C(60, 200, 200); bg.hair = Hair::Long; bg.hairColor = C(50, 30, 20);
    // The sun hat is accent with a ribbon in trim, so trim repeats the bikini's colour.
    bg.hat = Hat::SunHat; bg.accent = C(250, 230, 170); bg.trim = C(60, 200, 200);
    add(bg);

    // The ship: a sailor in white, the captain in navy with a beard.
    Kind sa = Man("Captain_1_1");
    // Accent shows twice here, as the scarf knot and as the band of the cap, while the cap itself
    // is a fixed white.
    sa.top = Top::Sailor; sa.topColor = C(250, 250, 250); sa.trim = C(30, 60, 150); sa.bottom = C(250, 250, 250); sa.accent = C(30, 60, 150);
    sa.hat = Hat::SailorCap; sa.skin = kTan;
    add(sa);
    Kind cb = Man("Captain_Boss");
    // The boss flag turns the captain's hat navy. Gold trim gives the cuffs and shoulder guards,
    // and the navy accent gives the tie and cape.
    cb.top = Top::Suit; cb.topColor = C(30, 40, 80); cb.trim = C(220, 180, 60); cb.bottom = C(30, 40, 80); cb.hat = Hat::CaptainHat;
    cb.face = Face::Beard; cb.hairColor = C(200, 200, 200); cb.accent = C(30, 40, 80); cb.bulk = 1.15f; cb.boss = true; cb.right = Prop::Sword;
    add(cb);

    // The wild: elves with bows, a barbarian archer, witch doctors, kobolds, a cow, slugs, a monster.
    Kind elf = Man("ElfBow_1_1");
    elf.top = Top::Tunic; elf.topColor = C(60, 140, 60); elf.trim = C(120, 80, 40); elf.bottom = C(90, 70, 40); elf.pointyEars = true;
    elf.hair = Hair::Long; elf.hairColor = C(240, 220, 140); elf.left = Prop::Bow; elf.shoes = C(100, 70, 40); elf.face = Face::Anime;
    add(elf);
    elf.name = "ElfBow_1_2"; elf.topColor = C(40, 100, 90); elf.hairColor = C(200, 200, 210); elf.hair = Hair::Ponytail; elf.hat = Hat::Hood;
    elf.accent = C(40, 100, 90);
    add(elf);
    // Taken after the second elf's edits, so the hood and teal tunic are the starting point. Each
    // field that variant changed is set again below; a new change made to it would reach the boss
    // as well.
    Kind eb = elf;
    eb.name = "ElfBow_Boss"; eb.hat = Hat::Crown; eb.topColor = C(240, 240, 245); eb.trim = C(220, 180, 60); eb.hairColor = C(250, 240, 200);
    // Set on a figure that began as Man(), so the skirt has to be chosen here too; the flag alone
    // only slims the body.
    eb.hair = Hair::Long; eb.accent = C(40, 140, 70); eb.boss = true; eb.female = true; eb.legs = Legs::Skirt; eb.bottom = C(240, 240, 245);
    add(eb);
    Kind ba = Man("BarbarianBow_1_1");
    // A loincloth leaves the legs bare but does not count as barefoot, so the shoe colour is still
    // used.
    ba.top = Top::Bare; ba.legs = Legs::Loincloth; ba.skin = kTan; ba.bottom = C(140, 100, 60); ba.hat = Hat::HornedHelm; ba.face = Face::Beard;
    ba.hairColor = C(200, 90, 30); ba.left = Prop::Bow; ba.bulk = 1.2f; ba.shoes = C(110, 80, 50);
    add(ba);
    Kind wd = Man("WitchDoctor_1_1");
    // The mask stands in for a face, so both face and hair are None. The grass skirt makes the
    // feet bare.
    wd.top = Top::Bare; wd.legs = Legs::GrassSkirt; wd.skin = kDark; wd.bottom = C(160, 150, 60); wd.hat = Hat::TribalMask; wd.hair = Hair::None;
    wd.accent = C(230, 210, 160); wd.face = Face::None; wd.right = Prop::SkullStaff;
    add(wd);
    Kind wdb = wd;
    // With a bare top, trim first becomes visible on the boss's shoulder guards. The boss flag
    // also lengthens the mask's feathers.
    wdb.name = "WitchDoctor_Boss"; wdb.accent = C(240, 180, 60); wdb.trim = C(200, 50, 40); wdb.boss = true; wdb.bulk = 1.1f;
    add(wdb);
    Kind ko = Man("Kobold_1_1");
    // The Kobold frame gets a snout in place of a human face. Its muzzle takes the accent, and
    // hairColor paints ears, hands and tail even though there is no hair.
    ko.frame = Frame::Kobold; ko.top = Top::Armour; ko.topColor = C(140, 110, 70); ko.trim = C(100, 80, 50); ko.legs = Legs::Loincloth;
    ko.bottom = C(100, 70, 40); ko.skin = C(170, 110, 60); ko.hairColor = C(150, 95, 50); ko.accent = C(200, 150, 100); ko.hair = Hair::None;
    ko.right = Prop::Spear; ko.height = 0.8f;
    add(ko);
    Kind cow = Man("Cow_1_1");
    // Face::Muzzle selects the fixed pink muzzle colour. The Beast frame brings the horns, hooves,
    // patches, bell and tail.
    cow.frame = Frame::Beast; cow.top = Top::Bare; cow.legs = Legs::Shorts; cow.skin = C(250, 250, 250); cow.hairColor = C(250, 250, 250);
    cow.bottom = C(70, 90, 160); cow.accent = C(250, 180, 190); cow.hair = Hair::None; cow.face = Face::Muzzle; cow.bulk = 1.25f; cow.height = 1.05f;
    add(cow);
    Kind slug = Man("MonsterSlug_1_1");
    // The Slug frame skips head, torso, hips and limbs, so skin, bottom and accent are the colours
    // that count and clothing fields have no effect.
    slug.frame = Frame::Slug; slug.skin = C(140, 200, 80); slug.bottom = C(200, 230, 140); slug.accent = C(90, 150, 50);
    add(slug);
    // The gold accent paints both the back spots and the spikes. A slug boss wears a crown and
    // gets no cape.
    slug.name = "MonsterSlug_Boss"; slug.skin = C(150, 80, 170); slug.bottom = C(220, 180, 230); slug.accent = C(250, 200, 60);
    slug.spikes = true; slug.boss = true;
    add(slug);
    Kind jug = Man("MonsterJuggernaut_1_1");
    jug.frame = Frame::Brute; jug.top = Top::Armour; jug.topColor = C(80, 70, 90); jug.trim = C(150, 150, 160); jug.legs = Legs::Loincloth;
    jug.bottom = C(70, 50, 40); jug.skin = C(120, 150, 110); jug.hair = Hair::None; jug.height = 1.2f; jug.bulk = 1.45f; jug.spikes = true;
    jug.right = Prop::Club;
    add(jug);

    // Under the city: skeletons, blade skeletons, a zombie, mages, a warrior.
    Kind skel = Man("Skeleton_1_1");
    // Here skin is the bone colour. A skeleton in rags gets just a ragged cone at the pelvis,
    // painted in bottom.
    skel.frame = Frame::Skeleton; skel.skin = C(236, 228, 204); skel.face = Face::Skull; skel.hair = Hair::None; skel.top = Top::Rags;
    skel.bottom = C(90, 70, 60);
    add(skel);
    skel.name = "Skeleton_1_2"; skel.hat = Hat::Helmet; skel.accent = C(120, 100, 80); skel.right = Prop::Club;
    add(skel);
    // Copied after the helmet and club were added, so the next line has to clear the hat and
    // replace the right-hand prop.
    Kind sbl = skel;
    sbl.name = "SkeletonBlade_1_1"; sbl.hat = Hat::None; sbl.right = Prop::Blade; sbl.left = Prop::Blade; sbl.top = Top::Armour;
    sbl.topColor = C(110, 110, 120); sbl.bottom = C(70, 70, 80);
    add(sbl);
    // The boss flag also turns the glowing eyes from blue to red.
    sbl.name = "SkeletonBlade_Boss"; sbl.hat = Hat::Crown; sbl.topColor = C(40, 30, 50); sbl.trim = C(120, 30, 40); sbl.accent = C(90, 20, 40);
    sbl.bottom = C(40, 30, 50); sbl.boss = true;
    add(sbl);
    Kind zo = Man("Zombie_1_1");
    zo.top = Top::Rags; zo.topColor = C(110, 100, 80); zo.skin = C(140, 180, 120); zo.bottom = C(70, 70, 90); zo.face = Face::Zombie;
    zo.hair = Hair::Messy; zo.hairColor = C(50, 50, 40); zo.sleeves = Sleeves::None; zo.right = Prop::Claws; zo.left = Prop::Claws;
    add(zo);
    Kind mage = Man("Mage_1_1");
    // The robe is two settings, one for the torso and one for the hips. Their colours must match
    // for it to look like one garment; trim gives belt, front line, hem and hat band.
    mage.top = Top::Robe; mage.legs = Legs::Robe; mage.topColor = C(90, 60, 170); mage.bottom = C(90, 60, 170); mage.trim = C(230, 200, 80);
    mage.hat = Hat::WizardHat; mage.accent = C(70, 40, 140); mage.hairColor = C(200, 200, 210); mage.face = Face::Beard; mage.left = Prop::Staff;
    mage.pointyEars = true;
    add(mage);
    mage.name = "Mage_Boss"; mage.topColor = C(30, 24, 40); mage.bottom = C(30, 24, 40); mage.trim = C(200, 40, 50); mage.accent = C(20, 16, 30);
    mage.boss = true;
    add(mage);
    Kind wa = Man("Warrior_1_1");
    wa.top = Top::Armour; wa.topColor = C(170, 176, 186); wa.trim = C(120, 70, 40); wa.bottom = C(90, 60, 40); wa.hat = Hat::Helmet;
    wa.accent = C(170, 176, 186); wa.face = Face::Beard; wa.hairColor = C(120, 60, 30); wa.right = Prop::Greatsword; wa.bulk = 1.15f;
    add(wa);

    // Killers and knife men.
    Kind ki = Man("Killer_1_1");
    ki.top = Top::Suit; ki.topColor = C(24, 24, 28); ki.trim = C(24, 24, 28); ki.bottom = C(24, 24, 28); ki.face = Face::Shades;
    ki.accent = C(200, 20, 30); ki.hair = Hair::Short; ki.right = Prop::Knife; ki.skin = kPale;
    add(ki);
    Kind k2 = Man("Killer_2_1");
    // The mask has its own fixed colours and eye holes, so the face beneath is None.
    k2.top = Top::Jacket; k2.topColor = C(70, 76, 60); k2.trim = C(50, 54, 44); k2.hat = Hat::HockeyMask; k2.face = Face::None;
    k2.bottom = C(40, 40, 50); k2.right = Prop::Knife; k2.bulk = 1.1f;
    add(k2);
    // Starts again from Man(), so the mask, knife and bulk of the previous killer do not carry
    // over.
    Kind k22 = Man("Killer_2_2");
    k22.top = Top::Jacket; k22.topColor = C(170, 20, 30); k22.trim = C(30, 30, 30); k22.bottom = C(30, 30, 36); k22.hair = Hair::Spiky;
    k22.hairColor = C(240, 240, 240); k22.face = Face::Shades;
    add(k22);
    Kind kn = Man("KnifeMan_1_1");
    // A tank top counts as uncovered, so the arms are bare whatever sleeves says.
    kn.top = Top::Tank; kn.topColor = C(200, 190, 160); kn.bottom = C(80, 70, 60); kn.hat = Hat::Bandana; kn.accent = C(150, 30, 120);
    kn.skin = kTan; kn.right = Prop::Knife; kn.left = Prop::Knife; kn.face = Face::Moustache;
    add(kn);
    // Prop::None takes away the left knife inherited from the first knife man.
    kn.name = "KnifeMan_1_2"; kn.accent = C(30, 120, 160); kn.topColor = C(60, 60, 60); kn.face = Face::Plain; kn.left = Prop::None;
    add(kn);
    Kind rm = Man("RushMan_1_1");
    rm.top = Top::Armour; rm.topColor = C(230, 120, 30); rm.trim = C(250, 250, 250); rm.bottom = C(250, 250, 250); rm.hat = Hat::FootballHelmet;
    rm.accent = C(230, 120, 30); rm.bulk = 1.3f; rm.sleeves = Sleeves::Short;
    add(rm);
    Kind ryu = Man("ryu2");
    ryu.top = Top::Gi; ryu.topColor = C(245, 245, 240); ryu.trim = C(245, 245, 240); ryu.bottom = C(245, 245, 240); ryu.sleeves = Sleeves::Short;
    // Shoes in the skin colour make the feet look nearly bare; Pants would otherwise show the
    // default dark shoes.
    ryu.hat = Hat::Headband; ryu.accent = C(220, 30, 30); ryu.legs = Legs::Pants; ryu.skin = kTan; ryu.shoes = kTan;
    add(ryu);

    // Soldiers and samurai.
    Kind so = Man("Soldier_1_1");
    so.top = Top::Jacket; so.topColor = C(90, 110, 60); so.trim = C(70, 84, 50); so.bottom = C(90, 110, 60); so.hat = Hat::Helmet;
    so.accent = C(80, 96, 56); so.shoes = C(40, 34, 28); so.right = Prop::Rifle;
    add(so);
    Kind sob = so;
    sob.name = "Soldier_Boss"; sob.hat = Hat::Beret; sob.accent = C(150, 20, 30); sob.topColor = C(60, 70, 50); sob.trim = C(220, 180, 60);
    sob.face = Face::Shades; sob.boss = true; sob.bulk = 1.15f;
    add(sob);
    Kind sam = Man("Samurai_1_1");
    sam.top = Top::Armour; sam.topColor = C(180, 40, 36); sam.trim = C(40, 30, 30); sam.bottom = C(50, 40, 40); sam.hat = Hat::Kabuto;
    sam.accent = C(150, 30, 30); sam.right = Prop::Katana;
    add(sam);
    // The boss flag makes the helmet's crest horns longer, 0.3 against 0.18.
    sam.name = "Samurai_Boss"; sam.topColor = C(30, 30, 36); sam.trim = C(220, 180, 60); sam.accent = C(30, 30, 36); sam.boss = true;
    sam.face = Face::Beard;
    add(sam);

    // Robots: the fighter, the gunner, the soldier, and the boss in gold.
    Kind rb = Man("Robot Brax");
    // This name contains a space and is a separate key from the "RobotBrax" kinds below. On robots
    // the accent is what glows: the eye strip, the chest core and the tip of the antenna.
    rb.frame = Frame::Robot; rb.skin = C(170, 176, 186); rb.topColor = C(200, 50, 40); rb.trim = C(230, 230, 236); rb.accent = C(80, 220, 255);
    rb.hair = Hair::None; rb.face = Face::RobotEye; rb.hat = Hat::Visor;
    add(rb);
    // Each robot copy starts from rb and not from its neighbour, so the gun arm stays with this
    // kind.
    Kind rg = rb;
    rg.name = "RobotGun_1_1"; rg.topColor = C(60, 120, 200); rg.accent = C(255, 170, 40); rg.right = Prop::GunArm;
    add(rg);
    Kind rbx = rb;
    rbx.name = "RobotBrax_1_1"; rbx.topColor = C(230, 180, 40); rbx.trim = C(40, 40, 44); rbx.accent = C(255, 60, 60);
    add(rbx);
    rbx.name = "RobotBrax_Boss"; rbx.topColor = C(240, 196, 60); rbx.trim = C(30, 30, 34); rbx.skin = C(60, 60, 66); rbx.accent = C(255, 40, 40);
    rbx.boss = true; rbx.bulk = 1.15f;
    add(rbx);
    Kind rs = rb;
    rs.name = "RobotSoldier_1_1"; rs.topColor = C(90, 110, 60); rs.trim = C(60, 70, 44); rs.skin = C(120, 126, 110); rs.accent = C(120, 255, 120);
    // The helmet replaces the antenna and takes the bright green accent.
    rs.hat = Hat::Helmet;
    add(rs);

    // The practice shooter: an orange jumpsuit with a pistol.
    Kind ts = Man("testShotman");
    ts.top = Top::Jacket; ts.topColor = C(240, 130, 30); ts.trim = C(60, 60, 60); ts.bottom = C(240, 130, 30); ts.right = Prop::Gun;
    add(ts);
    return v;
}

// Keeps a model next to the scale worked out from the same record.
struct Entry {
    std::shared_ptr<const engine::Model> model;
    float scale = 1.f;
};

// Filled once, on first use, by a function-local static, which C++ makes safe for threads arriving
// together. The map is never changed afterwards, so pointers into it stay valid. The transparent
// comparator lets Find search with a string_view without building a string.
const std::map<std::string, Entry, std::less<>>& Entries() {
    static const auto entries = [] {
        std::map<std::string, Entry, std::less<>> m;
        // The temporary list lives until the loop ends, so the reference k is good throughout.
        for (const Kind& k : Catalogue()) m[k.name] = {BuildEnemy(k), LookScale(k)};
        return m;
    }();
    return entries;
}

// Removes one exact suffix from the end: "Cow_1_1(Clone)" becomes "Cow_1_1", while
// "Cow_1_1(Clone)(Clone)" keeps one and is then not found. The result is a view into the caller's
// text and must not outlive it.
std::string_view WithoutClone(std::string_view name) {
    constexpr std::string_view kClone = "(Clone)";
    if (name.ends_with(kClone)) name.remove_suffix(kClone.size());
    return name;
}

// Returns null for an unknown name, and both callers turn that into a fallback. Matching is exact,
// including upper and lower case.
const Entry* Find(std::string_view name) {
    const auto& entries = Entries();
    auto it = entries.find(WithoutClone(name));
    return it == entries.end() ? nullptr : &it->second;
}

// Anyone the catalogue does not know: a street thug in a grey tank top and jeans.
std::shared_ptr<const engine::Model> Thug() {
    // Built on the first unknown name and shared from then on. It lives outside Entries(), so
    // "thug" is not listed among the kinds.
    static const auto model = [] {
        Kind k = Man("thug");
        k.top = Top::Tank;
        k.topColor = C(150, 150, 150);
        k.hair = Hair::Short;
        return BuildEnemy(k);
    }();
    return model;
}

}  // namespace

// Runs Catalogue() again instead of reading Entries(), which keeps the written order, where the
// map would be sorted, and avoids building models just to list names.
const std::vector<std::string>& EnemyKindNames() {
    static const auto names = [] {
        std::vector<std::string> n;
        for (const Kind& k : Catalogue()) n.push_back(k.name);
        return n;
    }();
    return names;
}

// A misspelt name shows up as the grey thug and not as an error or a null model.
std::shared_ptr<const engine::Model> EnemyModel(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->model : Thug();
}

// The fallback of 1 goes with the thug, whose Kind is never passed to LookScale.
float EnemyLookScale(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->scale : 1.f;
}

// Adds a new component on each call without checking for an existing Look, so call it once per
// object. Here "model" is the object that gets dressed, and the scale is the same on all three
// axes.
engine::Look* AddEnemyLook(engine::GameObject& model, std::string_view name) {
    auto* look = model.AddComponent<engine::Look>();
    look->model = EnemyModel(name);
    look->scale = glm::vec3(EnemyLookScale(name));
    return look;
}

}  // namespace content::looks
