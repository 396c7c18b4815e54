#pragma once
// Talk: every line of dialogue, one list per conversation, shown one line per talk-key press.
// "\n" inside a line is a line break within that line. STAGE1_NPC6 and STAGE1_NPC7 belong to
// no character.
#include <string>
#include <vector>

namespace game {

class Talk {
public:
    static const std::vector<std::string> STAGE1_NPC1;
    static const std::vector<std::string> STAGE1_NPC2;
    static const std::vector<std::string> STAGE1_NPC3;
    static const std::vector<std::string> STAGE1_NPC4;
    static const std::vector<std::string> STAGE1_NPC5;
    static const std::vector<std::string> STAGE1_NPC6;
    static const std::vector<std::string> STAGE1_NPC7;
    static const std::vector<std::string> STAGE2_NPC1;
    static const std::vector<std::string> STAGE3_NPC1;
    static const std::vector<std::string> STAGE4_NPC1;
    static const std::vector<std::string> STAGE5_NPC1;
    static const std::vector<std::string> STAGE6_NPC1;
    static const std::vector<std::string> STAGE7_NPC1;
    static const std::vector<std::string> STAGE8_NPC1;
    static const std::vector<std::string> STAGE9_NPC1;
    static const std::vector<std::string> STAGE10_NPC1;
    static const std::vector<std::string> STAGE11_NPC1;
    static const std::vector<std::string> STAGE1_BOSS_MEET;
    static const std::vector<std::string> STAGE1_BOSS_CLEAR;
    static const std::vector<std::string> STAGE2_BOSS_MEET;
    static const std::vector<std::string> STAGE2_BOSS_CLEAR;
    static const std::vector<std::string> STAGE3_BOSS_MEET;
    static const std::vector<std::string> STAGE3_BOSS_CLEAR;
    static const std::vector<std::string> STAGE4_BOSS_MEET;
    static const std::vector<std::string> STAGE4_BOSS_CLEAR;
    static const std::vector<std::string> STAGE5_BOSS_MEET;
    static const std::vector<std::string> STAGE5_BOSS_CLEAR;
    static const std::vector<std::string> STAGE6_BOSS_MEET;
    static const std::vector<std::string> STAGE6_BOSS_CLEAR;
    static const std::vector<std::string> STAGE7_BOSS_MEET;
    static const std::vector<std::string> STAGE7_BOSS_CLEAR;
    static const std::vector<std::string> STAGE8_BOSS_MEET;
    static const std::vector<std::string> STAGE8_BOSS_CLEAR;
    static const std::vector<std::string> STAGE9_BOSS_MEET;
    static const std::vector<std::string> STAGE9_BOSS_CLEAR;
    static const std::vector<std::string> STAGE10_BOSS_MEET;
    static const std::vector<std::string> STAGE10_BOSS_CLEAR;
    static const std::vector<std::string> STAGE11_BOSS_MEET;
    static const std::vector<std::string> STAGE11_BOSS_CLEAR;

    // The friend's opening lines of stage slot n (0..10: STAGE1_NPC1 .. STAGE11_NPC1); empty
    // for any other slot.
    static const std::vector<std::string>& NpcLines(int stageSlot);
    // The boss's meeting and clearing lines of stage slot n (0..10); empty for any other slot.
    static const std::vector<std::string>& BossMeet(int stageSlot);
    static const std::vector<std::string>& BossClear(int stageSlot);
};

}  // namespace game
