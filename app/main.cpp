// comboheart: the game in a window, or headless with --headless (see --help).
#include "app/headless.h"
#include "app/options.h"
#include "app/windowed.h"

int main(int argc, char** argv) {
    app::Options options;
    int exitCode = 0;
    if (!app::ParseCommandLine(argc, argv, options, exitCode)) return exitCode;
    return options.headless ? app::RunHeadless(options) : app::RunWindow(options);
}
