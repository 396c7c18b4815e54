#pragma once
// Portrait images by resource path ("Images/Portrait/..." for the enemy kinds, "Images/Portrait/Boss/..."
// for the stage bosses' talks, "Images/f024" for the friend), each painted when first asked for.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui.h"

namespace content::looks {

const std::vector<std::pair<std::string, std::function<std::shared_ptr<const engine::Sprite>()>>>& Portraits();

}  // namespace content::looks
