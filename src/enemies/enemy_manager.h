#pragma once
// EnemyManager: spawns one enemy template at a fixed spot on request (a test helper of the
// scenes; the stage flow spawns the real waves).
#include "core/engine.h"

namespace game {

class EnemyManager : public Behaviour<EnemyManager> {
public:
    static constexpr const char* kTypeName = "EnemyManager";

    Ref<GameObject> enemy1;  // an enemy template

    void RespawnEnemy();
    bool Invoke(std::string_view operation) override;
    void Inspect(Inspector& out) const override { out.Field("enemy1", enemy1); }
};

}  // namespace game
