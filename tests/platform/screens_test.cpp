// Screenshots taken the way CI can (SDL's offscreen driver, no X server): the picture must be
// a real scene, not a flat fill, and the Korean text must have drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include <sys/wait.h>

#include "engine/engine.h"
#include "platform/platform.h"
#include "tests/platform/fixture_scene.h"
#include "tests/platform/png_read.h"

namespace {

using platform_fixture::Image;

void UseOffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

// Share of the picture taken by its most common colour.
double LargestColourShare(const Image& img) {
    std::unordered_map<uint32_t, size_t> counts;
    size_t best = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) best = std::max(best, ++counts[img.Pixel(x, y)]);
    return static_cast<double>(best) / (static_cast<double>(img.width) * img.height);
}

// Pixels that differ clearly between two pictures of the same size.
size_t Differences(const Image& a, const Image& b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) + std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
        n += d > 60 ? 1 : 0;
    }
    return n;
}

Image ShootFixture(bool text, const std::string& name) {
    UseOffscreenVideo();
    if (text) unsetenv("COMBOHEART_NO_TEXT");
    else setenv("COMBOHEART_NO_TEXT", "1", 1);
    engine::Engine e;
    platform_fixture::BuildScene(e);
    platform::WindowOptions o;
    o.screenshotPath = platform_fixture::TempPath(name);
    o.frames = 3;
    EXPECT_EQ(platform::RunWindowed(e, o), 0);
    unsetenv("COMBOHEART_NO_TEXT");
    Image img;
    std::string error;
    EXPECT_TRUE(platform_fixture::ReadPng(o.screenshotPath, img, error)) << error;
    return img;
}

TEST(Screens, AFixtureSceneDrawsShapesPanelsAndKoreanText) {
    const Image with = ShootFixture(true, "fixture_text.png");
    const Image without = ShootFixture(false, "fixture_notext.png");
    ASSERT_EQ(with.width, 1280);
    ASSERT_EQ(with.height, 720);
    ASSERT_EQ(without.width, 1280);
    ASSERT_EQ(without.height, 720);
    EXPECT_GT(platform_fixture::DistinctColours(with), 2000u);
    EXPECT_LT(LargestColourShare(with), 0.5);
    // The title (yellow on a dark panel at the top centre) only shows when text is drawn.
    auto yellow = [](const Image& img) {
        size_t n = 0;
        for (int y = 60; y < 180; ++y)
            for (int x = 360; x < 920; ++x) {
                const uint32_t p = img.Pixel(x, y);
                n += ((p >> 16) & 255) > 200 && ((p >> 8) & 255) > 190 && (p & 255) < 170 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(yellow(with), 2000u);
    EXPECT_EQ(yellow(without), 0u);
}

struct GameRun {
    int code = -1;
    std::string err;
};

GameRun RunGame(const std::string& scene, const std::string& png, bool text) {
    const char* bin = std::getenv("COMBOHEART_BIN");
    std::remove((png + ".db").c_str());  // every run starts from a fresh save
    const std::string errFile = png + ".stderr.txt";  // per run: ctest runs the scenes side by side
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + (text ? "" : "COMBOHEART_NO_TEXT=1 ") + "'" + bin +
                      "' --scene '" + scene + "' --seed 1 --save '" + png + ".db' --screenshot '" + png +
                      "' --frames 90 2>'" + errFile + "'";
    GameRun r;
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream f(errFile);
    std::stringstream s;
    s << f.rdbuf();
    r.err = s.str();
    return r;
}

class GameScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(GameScreens, TheGameScreenshotIsARichPictureWithText) {
    if (!std::getenv("COMBOHEART_BIN")) GTEST_SKIP() << "COMBOHEART_BIN is not set";
    const std::string scene = GetParam();
    const std::string dir = platform_fixture::TempPath("");
    std::string file;
    for (char c : scene) file += c == ' ' ? '_' : c;
    const GameRun on = RunGame(scene, dir + file + ".png", true);
    if (on.code == 2 && on.err.find("unknown scene") != std::string::npos) GTEST_SKIP() << on.err;
    ASSERT_EQ(on.code, 0) << on.err;
    const GameRun off = RunGame(scene, dir + file + "_notext.png", false);
    ASSERT_EQ(off.code, 0) << off.err;
    Image with, without;
    std::string error;
    ASSERT_TRUE(platform_fixture::ReadPng(dir + file + ".png", with, error)) << error;
    ASSERT_TRUE(platform_fixture::ReadPng(dir + file + "_notext.png", without, error)) << error;
    EXPECT_GT(platform_fixture::DistinctColours(with), 500u);
    EXPECT_LT(LargestColourShare(with), 0.6);
    // Same seed, same frames: only the text differs between the two runs.
    EXPECT_GT(Differences(with, without), 400u) << "no text seems to have drawn";
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameScreens, ::testing::Values("Main", "Stage 1"),
                         [](const auto& info) { return std::string(info.param) == "Main" ? std::string("Main") : std::string("Stage1"); });

// A new game owns no heart: the row of ten slots at the top left must not show a single
// bright heart (each slot of the scene drew a white heart glyph, owned or not).
TEST(Screens, ANewGameShowsNoHeartItDoesNotOwn) {
    if (!std::getenv("COMBOHEART_BIN")) GTEST_SKIP() << "COMBOHEART_BIN is not set";
    const std::string png = platform_fixture::TempPath("hearts_new_game.png");
    const GameRun run = RunGame("Stage 1", png, true);
    ASSERT_EQ(run.code, 0) << run.err;
    Image img;
    std::string error;
    ASSERT_TRUE(platform_fixture::ReadPng(png, img, error)) << error;
    ASSERT_EQ(img.width, 1280);
    // The heart row: reference x 54..734, 124..182 down from the top, at 2/3 scale; y of the
    // picture counts from the top.
    size_t bright = 0;
    for (int y = 80; y < 125; ++y)
        for (int x = 32; x < 492; ++x) {
            const uint32_t p = img.Pixel(x, y);
            bright += std::min({(p >> 16) & 255u, (p >> 8) & 255u, p & 255u}) > 200 ? 1 : 0;
        }
    EXPECT_LT(bright, 20u) << bright << " bright pixels: unowned slots read as hearts";
}

TEST(Screens, NoDisplayIsReportedInsteadOfFailingLater) {
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = oldDriver ? oldDriver : "";
    const char* oldDisplay = std::getenv("DISPLAY");
    const std::string savedDisplay = oldDisplay ? oldDisplay : "";
    struct Case {
        const char* display;  // nullptr: unset
        const char* driver;
        bool available;
        const char* why;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        // Set, but no server there: SDL would quietly take its offscreen driver.
        {":77", nullptr, false, "cannot reach the display DISPLAY=:77"},
        {nullptr, "offscreen", true, ""},
        {":77", "offscreen", true, ""},
    };
    unsetenv("WAYLAND_DISPLAY");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.display ? c.display : "(no DISPLAY)") + " " + (c.driver ? c.driver : "(no driver)"));
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        c.driver ? setenv("SDL_VIDEODRIVER", c.driver, 1) : unsetenv("SDL_VIDEODRIVER");
        std::string why;
        EXPECT_EQ(platform::DisplayAvailable(false, why), c.available) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    saved.empty() ? unsetenv("SDL_VIDEODRIVER") : setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    savedDisplay.empty() ? unsetenv("DISPLAY") : setenv("DISPLAY", savedDisplay.c_str(), 1);
}

}  // namespace
