#pragma once
// Event types of the combo managers. The attack-box event is a plain list of handlers that each
// return a routine: the manager starts every one and keeps the handles of the current move.
#include <functional>
#include <string>
#include <vector>

#include "core/engine.h"

namespace game {

using ComboEvent = Event<int>;                                      // node number
using HitColliderEvent = std::vector<std::function<Routine(int)>>;  // node number → pulse routine
using CommandEvent = Event<const std::string&>;                     // input word ("" = none)
using CancelCommandEvent = Event<>;
using ThrowEvent = Event<float, bool>;                              // direction, isMove

}  // namespace game
