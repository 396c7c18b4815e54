#pragma once
// The enemies' move tables: for each kind, the rows its combo manager turns into ComboNodes.
#include <string_view>
#include <vector>

namespace game {

struct EnemyMoveRow {
    std::vector<int> nodes;  // each becomes its own node, in this order
    const char* animation = "";
    float start = 0;  // startCommandTime
    float end = 0;    // endCommandTime: for enemies, when the chain resets after the move began
    std::vector<float> pulses;  // colliderActiveTime
    int damageType = 1;
    float damage = 0;
    const char* body = nullptr;  // state on the body object's controller; null: none
};

struct EnemyMoveTable {
    std::vector<std::string_view> kinds;
    std::vector<EnemyMoveRow> rows;
};

// Every table, in the order a kind is looked up.
const std::vector<EnemyMoveTable>& EnemyMoveTables();
// The first table naming this kind exactly; null: the kind has no moves.
const EnemyMoveTable* FindEnemyMoveTable(std::string_view kind);

}  // namespace game
