#pragma once
// Touch: a leftover of the touch controls; carries two axes and does nothing.
#include "core/engine.h"

namespace game {

class Touch : public Behaviour<Touch> {
public:
    static constexpr const char* kTypeName = "Touch";
    float horizontal = 0, vertical = 0;
    void Inspect(Inspector& out) const override {
        out.Field("horizontal", horizontal);
        out.Field("vertical", vertical);
    }
};

}  // namespace game
