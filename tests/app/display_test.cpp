// The window on a machine whose display does not answer: a clear line and exit code 1, never
// an invisible game; a screenshot needs no display at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/binary.h"

using app_test::Result;
using app_test::RunGame;
using app_test::ScratchDir;

namespace {

// XDG_RUNTIME_DIR keeps the Wayland library quiet when SDL tries it after X11.
const std::vector<std::string> kNoServer = {"DISPLAY=:77", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                            "XDG_RUNTIME_DIR=/tmp"};

TEST(Display, AnUnreachableDisplayIsSaidAndExitsWithOne) {
    ScratchDir dir;
    Result r = RunGame({"--frames", "120", "--save", dir / "s.db"}, kNoServer);
    EXPECT_EQ(r.code, 1) << r.err;
    auto lines = r.ErrLines();
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("DISPLAY=:77"), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(dir / "s.db")) << "nothing is opened before the display is known";
}

TEST(Display, AScreenshotNeedsNoDisplay) {
    ScratchDir dir;
    Result r = RunGame({"--screenshot", dir / "x.png", "--frames", "3", "--save", dir / "s.db"}, kNoServer);
    if (r.code == 1 && r.err.find("this build has no window") != std::string::npos) GTEST_SKIP() << r.err;
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GT(std::filesystem::file_size(dir / "x.png"), 1000u);
}

}  // namespace
