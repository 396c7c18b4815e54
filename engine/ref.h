#pragma once
// Ref<T>: a generation-checked handle to an engine object. It reads as null once
// its target is destroyed, so components can keep one across frames safely.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

struct RefSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// One slot table for the whole process. Slot 0 is never used, so a default Ref is null.
class SlotTable {
public:
    static uint32_t Acquire(Object* object);
    static void Release(uint32_t id);
    static Object* Get(uint32_t id, uint32_t generation) {
        auto& slots = Slots();
        if (id == 0 || id >= slots.size()) return nullptr;
        const Slot& s = slots[id];
        return s.generation == generation ? s.object : nullptr;
    }
    static uint32_t Generation(uint32_t id) { return Slots()[id].generation; }

private:
    using Slot = RefSlot;
    // Plain globals, not function statics: Get runs for every Ref read and must stay cheap.
    static std::vector<Slot>& Slots() { return slots_; }
    static std::vector<uint32_t>& FreeList() { return free_; }
    static inline std::vector<RefSlot> slots_ = std::vector<RefSlot>(1);  // slot 0 stays empty
    static inline std::vector<uint32_t> free_;
};

// Every object a Ref can point at (GameObject, Component) derives from Object.
class Object {
public:
    Object() : slot_(SlotTable::Acquire(this)) {}
    Object(const Object&) : slot_(SlotTable::Acquire(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { SlotTable::Release(slot_); }
    uint32_t SlotId() const { return slot_; }
    uint32_t Generation() const { return SlotTable::Generation(slot_); }

private:
    uint32_t slot_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            id_ = static_cast<const Object*>(target)->SlotId();
            generation_ = static_cast<const Object*>(target)->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(SlotTable::Get(id_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { id_ = generation_ = 0; }

private:
    uint32_t id_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
