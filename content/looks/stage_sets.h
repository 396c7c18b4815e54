#pragma once
// One builder per place (internal to the looks library); BuildStageSet picks by stage number.
#include "content/looks/set_kit.h"

namespace content::looks::sets {

// The stage strip: x from about -10 to 160, fighting depth z 0..10, camera at (x, 5, -10).
inline constexpr float kStart = -25.f, kEnd = 175.f;

void School(kit::SetBuilder& b);
void Schoolyard(kit::SetBuilder& b);
void Coast(kit::SetBuilder& b);
void Boat(kit::SetBuilder& b);
void Mountain(kit::SetBuilder& b);
void Graveyard(kit::SetBuilder& b);
void Mine(kit::SetBuilder& b);
void Cave(kit::SetBuilder& b);
void Wasteland(kit::SetBuilder& b);
void MilitaryBase(kit::SetBuilder& b);
void Factory(kit::SetBuilder& b);

}  // namespace content::looks::sets
