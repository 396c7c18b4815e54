#pragma once
// The combat vocabulary every fighter shares: input and skill words, sizes, combo states,
// reaction kinds and damage. Managers inherit it so the names read as ComboManager::PUNCH.
namespace game {

struct CombatConstants {
    // Input words.
    static constexpr const char* U = "up";
    static constexpr const char* D = "down";
    static constexpr const char* L = "left";
    static constexpr const char* R = "right";
    static constexpr const char* PUNCH = "punch";
    static constexpr const char* KICK = "kick";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* RUN = "run";
    static constexpr const char* ADOGEN = "adogen";  // reserved: no command makes it, no skill number

    // Skill words (PUNCH and KICK above are skills too).
    static constexpr const char* WARYUGEN = "waryugen";
    static constexpr const char* KWARYUGEN = "kick_waryugen";
    static constexpr const char* PHOOK = "punch_hook";
    static constexpr const char* KHOOK = "kick_hook";
    static constexpr const char* PSMASH = "punch_smash";
    static constexpr const char* KSMASH = "kick_smash";
    static constexpr const char* BADOGEN = "back_adogen";

    static constexpr int NUMBER_OF_SKILL = 10;  // skill numbers 0 (none) to 9
    static constexpr int MAX_COMBO = 10;

    // Scoped: RUN is also the input word above.
    enum class STATE { NORMAL = 0, RUN = 1, HOLD = 2 };
    enum DAMAGE_TYPE { DAMAGE1 = 1, DAMAGE2 = 2, DAMAGE3 = 3, DAMAGE4 = 4, DAMAGE5 = 5 };

    // Damage is a fraction of one health bar. The hit pop-up compares with these exact
    // quotients, so they are computed as base / RATE rather than written as decimals.
    static constexpr float RATE = 100.f;
    static constexpr float DAMAGE_NORMAL_1 = 10 / RATE;
    static constexpr float DAMAGE_CONTINUE_1 = 5 / RATE;
    static constexpr float DAMAGE_CONTINUE_2 = 1 / RATE;
    static constexpr float DAMAGE_POWER_1 = 20 / RATE;
    static constexpr float DAMAGE_THROW_1 = 20 / RATE;
    static constexpr float DAMAGE_SHOT_1 = 20 / RATE;

    static const char* StateName(STATE s) {
        switch (s) {
            case STATE::NORMAL: return "NORMAL";
            case STATE::RUN: return "RUN";
            case STATE::HOLD: return "HOLD";
        }
        return "NORMAL";
    }
    static const char* DamageTypeName(int type) {
        switch (type) {
            case DAMAGE1: return "DAMAGE1";
            case DAMAGE2: return "DAMAGE2";
            case DAMAGE3: return "DAMAGE3";
            case DAMAGE4: return "DAMAGE4";
            case DAMAGE5: return "DAMAGE5";
        }
        return "DAMAGE1";
    }
};

}  // namespace game
