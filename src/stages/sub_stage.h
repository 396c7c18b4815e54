#pragma once
// SubStage: a marker a stage scene may carry; it has no fields and does nothing.
#include "core/engine.h"

namespace game {

class SubStage : public Behaviour<SubStage> {
public:
    static constexpr const char* kTypeName = "SubStage";
};

}  // namespace game
