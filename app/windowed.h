#pragma once
#include "app/options.h"

namespace app {

// Runs the game in a window (or says why it cannot). Returns the process exit code.
int RunWindow(const Options& options);

}  // namespace app
