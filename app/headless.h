#pragma once
#include "app/options.h"

namespace app {

// Runs the game with no window, 60 frames per game second, as fast as the machine allows.
// Returns the process exit code.
int RunHeadless(const Options& options);

}  // namespace app
