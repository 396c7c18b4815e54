#pragma once
#include "app/options.h"

namespace app {

// --autoplay --headless: the bot plays a new game from "Main" through the last stage, printing
// one line per cleared stage. 0 when the last stage is cleared; 1, after a line naming the
// stage, its step and the reason, when play stops making progress.
int RunAutoplayHeadless(const Options& options);

}  // namespace app
