/*
 * Hands out and takes back slots of the process-wide table, reusing the most recently freed slot
 * before growing it.
 */
#include "engine/ref.h"

namespace engine {

uint32_t SlotTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t id;
    if (!free.empty()) {
        id = free.back();
        free.pop_back();
    } else {
        id = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    // The generation stays as Release left it, so handles to an earlier occupant do not match the
    // new one.
    slots[id].object = object;
    return id;
}

void SlotTable::Release(uint32_t id) {
    auto& slots = Slots();
    if (id == 0 || id >= slots.size()) return;
    slots[id].object = nullptr;
    ++slots[id].generation;  // every Ref to the old occupant now reads null
    FreeList().push_back(id);
}

}  // namespace engine
