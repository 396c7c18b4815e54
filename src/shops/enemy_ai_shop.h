#pragma once
// EnemyAiShop: the combo shop's practice target. It only stands there: the demonstrator reads
// its state to decide the reaction, and nothing in the arena ever holds it.
#include "core/engine.h"

namespace game {

class EnemyAiShop : public Behaviour<EnemyAiShop> {
public:
    static constexpr const char* kTypeName = "EnemyAiShop";
    enum STATE { NORMAL = 0, HOLD = 1 };

    STATE enemyState = NORMAL;

    void Inspect(Inspector& out) const override { out.Field("enemyState", enemyState == HOLD ? "HOLD" : "NORMAL"); }
};

}  // namespace game
