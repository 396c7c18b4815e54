#pragma once
// Manager: a container with no behaviour of its own that exists once and survives scene loads.
#include "core/engine.h"
#include "game/persistent_single.h"

namespace game {

class Manager : public Behaviour<Manager> {
public:
    static constexpr const char* kTypeName = "Manager";
    void Awake() override { KeepSingle(*this); }
};

}  // namespace game
