// comboheart: the game in a window, or headless with --headless (see --help).
#include "app/autoplay.h"
#include "app/headless.h"
#include "app/options.h"
#include "app/windowed.h"

#include <csignal>

int main(int argc, char** argv) {
    // A write past `ulimit -f` (the save, the trace, a screenshot) fails with EFBIG and is reported
    // like a full disk, instead of SIGXFSZ ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    app::Options options;
    int exitCode = 0;
    if (!app::ParseCommandLine(argc, argv, options, exitCode)) return exitCode;
    if (options.headless) return options.autoplay ? app::RunAutoplayHeadless(options) : app::RunHeadless(options);
    return app::RunWindow(options);
}
