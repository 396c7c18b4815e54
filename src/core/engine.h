#pragma once
// The one header through which game code sees the host engine.
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/event.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/store.h"
#include "engine/ui.h"

namespace game {
using namespace ::engine;
}  // namespace game
