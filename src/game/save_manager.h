#pragma once
// SaveManager: the player's progress (gems, hearts, stage, bought combo nodes, skins) kept in the
// engine's key-value store. Every change is written at once; one copy lives for the whole run.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"

namespace game {

class SaveManager : public Behaviour<SaveManager> {
public:
    static constexpr const char* kTypeName = "SaveManager";

    const int VERSION = 2;
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* HOLD = "hold";
    static constexpr const char* RUN = "run";

    std::vector<int> savedComboList;
    std::vector<int> savedComboListHold;
    std::vector<int> savedComboListRun;
    int myGem = 0;
    int myHeart = 0;
    int mySkinCount = 0;
    std::vector<std::string> mySkinList;


    // The stored instance, else the first SaveManager among the loaded scene objects (then stored).
    static SaveManager* s_instance();

    void Awake() override;
    void Start() override;
    void Inspect(Inspector& out) const override;

    void SaveVersion();
    int LoadVersion();
    void SaveStage(int stageNum);
    int LoadStage();

    void SaveCombo(std::string_view kind, int node);
    void SaveComboNormal(int node);
    void SaveComboHold(int node);
    void SaveComboRun(int node);
    void LoadCombo();
    void LoadComboNormal();
    void LoadComboHold();
    void LoadComboRun();

    void SaveSkin(const std::string& skin);
    void LoadSkin();
    void SaveEquipSkin(const std::string& skin);
    std::string LoadEquipSkin();

    void SaveAddGem(int value);
    void LoadGem();
    void SaveHeart(int heart);
    int LoadHeart();
    void SaveFullHeart(int heart);
    int LoadFullHeart();

    void SaveDefault();
    void ClearSaveData();

private:
    int ReadCount(const char* counterKey, std::string& damage);
    void WarnOnce(const std::string& key, const std::string& text);
    void WarnList(const char* counterKey, const std::string& damage, const std::vector<std::string>& skipped);
    void LoadNodes(const char* counterKey, const char* entryPrefix, const char* valuePrefix, std::vector<int>& list,
                   int& count);

    int myComboNodeNum = 0;
    int myComboNodeHoldNum = 0;
    int myComboNodeRunNum = 0;
    bool duplicate_ = false;  // a second copy brought by reloading "Main": it removes itself
    std::set<std::string> warned_;  // counters of damaged lists already reported
    static Ref<SaveManager> instance;
};

}  // namespace game
