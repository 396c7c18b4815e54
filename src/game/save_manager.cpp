/*
 * Stores the player's progress in PlayerPrefs and keeps loaded copies of gems, combo nodes and
 * skins in fields. Combo nodes and skins are lists made of a counter key plus entries numbered
 * from 1; the three combo kinds share SaveNode and LoadNodes and differ only in their ComboKeys.
 * Awake settles which copy survives, then Start writes the defaults if the stored version differs
 * and loads the fields. Loading tolerates damage: counts are limited, unreadable combo entries are
 * skipped, and a warning is logged.
 */
#include "game/save_manager.h"

#include <charconv>
#include <climits>

#include "game/persistent_single.h"

namespace game {

namespace {

// One stored combo kind: where its counter and entries live.
struct ComboKeys {
    const char* counterKey;
    const char* entryPrefix;
    const char* valuePrefix;
};
// Saving node 11 as the second normal entry sets "my_combo_node_num" to 2 and
// "my_combo_node_num_2" to "combo_node_11". Changing any of these strings cuts existing saves off
// from their entries.
constexpr ComboKeys kNormalKeys{"my_combo_node_num", "my_combo_node_num_", "combo_node_"};
constexpr ComboKeys kHoldKeys{"my_combo_node_hold_num", "my_combo_node_hold_num_", "combo_node_hold_"};
constexpr ComboKeys kRunKeys{"my_combo_node_run_num", "my_combo_node_run_num_", "combo_node_run_"};

bool Contains(const std::vector<int>& list, int node) {
    for (int n : list)
        if (n == node) return true;
    return false;
}

// Counters stop at the int limit instead of wrapping round.
int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum can overflow only when both numbers have the same sign, so the sign of `b` tells which
    // limit was passed: INT_MAX + 1 stays INT_MAX.
    return b > 0 ? INT_MAX : INT_MIN;
}

// A node already in `list` is not stored again. The entry is written before the counter, so a stop
// between the two leaves an entry nobody counts rather than a counter pointing at a missing entry.
void SaveNode(const ComboKeys& keys, std::vector<int>& list, int& count, int node) {
    if (Contains(list, node)) return;
    count = SaturatingAdd(count, 1);
    PlayerPrefs::SetString(keys.entryPrefix + std::to_string(count), keys.valuePrefix + std::to_string(node));
    PlayerPrefs::SetInt(keys.counterKey, count);
}

std::string EraseAll(std::string text, std::string_view what) {
    // The search resumes at the same position because erasing moves the rest of the text there.
    // `what` must not be empty, or the loop would never end; the value prefixes passed here are
    // not.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

// Far more entries than the shops could ever sell: a larger count is damage, and walking it would
// stall the game (or fill memory with empty skins).
constexpr int kMaxEntries = 1000;
// Damaged entries a warning names; the rest are counted.
constexpr size_t kNamedEntries = 3;

}  // namespace

// A count below 0 reads as none and one beyond what any player could buy as that many; either is
// damage, described in `damage`.
int SaveManager::ReadCount(const char* counterKey, std::string& damage) {
    const int count = PlayerPrefs::GetInt(counterKey);
    if (count < 0) {
        damage = "counts " + std::to_string(count) + " entries, read as none";
        return 0;
    }
    // A count of exactly 1000 is still accepted. `damage` stays empty on this path, which WarnList
    // takes as nothing to report.
    if (count <= kMaxEntries) return count;
    damage = "counts " + std::to_string(count) + " entries, reading only the first " + std::to_string(kMaxEntries);
    return kMaxEntries;
}

// Each damaged list is reported once a run, however often it is loaded again.
void SaveManager::WarnOnce(const std::string& key, const std::string& text) {
    // insert() reports true in `second` only when the key was not yet in the set, so one call both
    // tests and records it.
    if (warned_.insert(key).second) Log::Warning(text);
}

void SaveManager::WarnList(const char* counterKey, const std::string& damage, const std::vector<std::string>& skipped) {
    if (damage.empty() && skipped.empty()) return;
    std::string text = "save: list \"" + std::string(counterKey) + "\"";
    if (!damage.empty()) text += " " + damage;
    if (!skipped.empty()) {
        text += (damage.empty() ? " " : "; ") + std::string("skipped ") + std::to_string(skipped.size()) + " damaged " +
                (skipped.size() == 1 ? "entry: " : "entries: ");
        for (size_t i = 0; i < skipped.size() && i < kNamedEntries; ++i) text += (i ? ", " : "") + skipped[i];
        // With five damaged entries the text reads "skipped 5 damaged entries:", the first three,
        // then "and 2 more".
        if (skipped.size() > kNamedEntries) text += " and " + std::to_string(skipped.size() - kNamedEntries) + " more";
    }
    WarnOnce(counterKey, text);
}

// A damaged entry is skipped rather than ending the list: the entries after it are still the
// player's purchases. The store is left as it is.
void SaveManager::LoadNodes(const char* counterKey, const char* entryPrefix, const char* valuePrefix,
                            std::vector<int>& list, int& count) {
    std::string damage;
    std::vector<std::string> skipped;
    // The count is not lowered for skipped entries: SaveNode numbers the next entry from it, and a
    // lower value would overwrite purchases stored further on.
    count = ReadCount(counterKey, damage);
    // Emptied first so that loading again replaces the list instead of doubling it.
    list.clear();
    for (int i = 1; i <= count; ++i) {
        std::string key = entryPrefix + std::to_string(i);
        if (!PlayerPrefs::HasKey(key)) {
            skipped.push_back("\"" + key + "\" is missing");
            continue;
        }
        std::string raw = PlayerPrefs::GetString(key);
        std::string digits = EraseAll(raw, valuePrefix);
        int node = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), node);
        // The whole text must be a number that fits an int. "combo_node_11" becomes "11" and
        // passes; "12x" fails because parsing ends before the x; "combo_node_run_1" in the normal
        // list becomes "run_1" and fails at once.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            skipped.push_back("\"" + key + "\" holds \"" + raw + "\", not a node number");
            continue;
        }
        list.push_back(node);
    }
    WarnList(counterKey, damage, skipped);
}

Ref<SaveManager> SaveManager::instance;

SaveManager* SaveManager::s_instance() {
    if (!instance) instance = FindObjectOfType<SaveManager>();
    return instance.get();
}

void SaveManager::Awake() {
    duplicate_ = !KeepSingle(*this);
}

void SaveManager::Start() {
    // The surplus copy is only marked for destruction in Awake, so its Start may still run; the
    // flag keeps it from reading or writing the store.
    if (duplicate_) return;
    // Any difference counts, not just an older number, so raising VERSION makes Start write the
    // defaults into existing saves too.
    if (LoadVersion() != VERSION) {
        StoreTransaction defaults;  // all of them or none: a kill halfway must not leave no skin
        for (int node : {1, 11, 111, 1111, 2, 22, 222, 2222}) SaveCombo(NORMAL, node);
        SaveCombo(RUN, 1);
        SaveVersion();
        SaveSkin("heroine 1");
        SaveEquipSkin("heroine 1");
    }
    // The loads come after the transaction's block has closed, so a first run reads back the
    // defaults just written.
    LoadGem();
    LoadComboNormal();
    LoadComboHold();
    LoadComboRun();
    LoadSkin();
}

void SaveManager::SaveVersion() { PlayerPrefs::SetInt("version", VERSION); }
int SaveManager::LoadVersion() { return PlayerPrefs::GetInt("version"); }
// The stage is counted from 0: MySceneManager::LoadStageScene accepts 0 to 10 and opens "Stage 1"
// for 0.
void SaveManager::SaveStage(int stageNum) { PlayerPrefs::SetInt("stage", stageNum); }
int SaveManager::LoadStage() { return PlayerPrefs::GetInt("stage"); }

void SaveManager::SaveCombo(std::string_view kind, int node) {
    // The kinds are compared by their text. An unknown kind stores nothing and gives no warning.
    if (kind == NORMAL) SaveComboNormal(node);
    else if (kind == HOLD) SaveComboHold(node);
    else if (kind == RUN) SaveComboRun(node);
}

void SaveManager::SaveComboNormal(int node) { SaveNode(kNormalKeys, savedComboList, myComboNodeNum, node); }
void SaveManager::SaveComboHold(int node) { SaveNode(kHoldKeys, savedComboListHold, myComboNodeHoldNum, node); }
void SaveManager::SaveComboRun(int node) { SaveNode(kRunKeys, savedComboListRun, myComboNodeRunNum, node); }

void SaveManager::LoadCombo() {
    LoadComboNormal();
    LoadComboHold();
    LoadComboRun();
}

void SaveManager::LoadComboNormal() {
    LoadNodes(kNormalKeys.counterKey, kNormalKeys.entryPrefix, kNormalKeys.valuePrefix, savedComboList, myComboNodeNum);
}
void SaveManager::LoadComboHold() {
    LoadNodes(kHoldKeys.counterKey, kHoldKeys.entryPrefix, kHoldKeys.valuePrefix, savedComboListHold, myComboNodeHoldNum);
}
void SaveManager::LoadComboRun() {
    LoadNodes(kRunKeys.counterKey, kRunKeys.entryPrefix, kRunKeys.valuePrefix, savedComboListRun, myComboNodeRunNum);
}

void SaveManager::SaveSkin(const std::string& skin) {
    mySkinCount = SaturatingAdd(mySkinCount, 1);
    PlayerPrefs::SetInt("skin_count", mySkinCount);
    PlayerPrefs::SetString("skin_" + std::to_string(mySkinCount), skin);
    mySkinList.push_back(skin);
}

void SaveManager::LoadSkin() {
    std::string damage;
    mySkinCount = ReadCount("skin_count", damage);
    // The skipped list is empty because skin names are taken as stored; only the count is checked
    // here.
    WarnList("skin_count", damage, {});
    for (int i = 1; i <= mySkinCount; ++i) mySkinList.push_back(PlayerPrefs::GetString("skin_" + std::to_string(i)));
}

void SaveManager::SaveEquipSkin(const std::string& skin) { PlayerPrefs::SetString("my_skin", skin); }
// Returned unchecked; PlayManager::SelectModel falls back to the default skin when no model has
// this name.
std::string SaveManager::LoadEquipSkin() { return PlayerPrefs::GetString("my_skin"); }

void SaveManager::SaveAddGem(int value) {
    // Spending passes a negative value: 500 gems and -150 leave 350. There is no floor at zero
    // here, so the caller must check the balance first, as PlayManager::BuyItem does.
    myGem = SaturatingAdd(myGem, value);
    PlayerPrefs::SetInt("gem", myGem);
}
void SaveManager::LoadGem() { myGem = PlayerPrefs::GetInt("gem"); }

void SaveManager::SaveHeart(int heart) {
    myHeart = heart;
    PlayerPrefs::SetInt("heart", heart);
}
// Reads the store rather than myHeart, which only SaveHeart sets. The number comes back as stored;
// PlayManager::InitHeart brings it into range.
int SaveManager::LoadHeart() { return PlayerPrefs::GetInt("heart"); }
void SaveManager::SaveFullHeart(int heart) { PlayerPrefs::SetInt("full_heart", heart); }
int SaveManager::LoadFullHeart() { return PlayerPrefs::GetInt("full_heart"); }

void SaveManager::SaveDefault() {
    SaveCombo(NORMAL, 1);
    SaveCombo(RUN, 1);
    SaveCombo(HOLD, 3);
}

// Empties the store but not this object's fields, which keep what they hold.
void SaveManager::ClearSaveData() { PlayerPrefs::DeleteAll(); }

void SaveManager::Inspect(Inspector& out) const {
    out.Field("VERSION", VERSION);
    out.Field("savedComboList", savedComboList);
    out.Field("savedComboListHold", savedComboListHold);
    out.Field("savedComboListRun", savedComboListRun);
    out.Field("myGem", myGem);
    out.Field("myHeart", myHeart);
    out.Field("mySkinCount", mySkinCount);
    out.Field("mySkinList", mySkinList);
}

}  // namespace game
