// The training room, its move list and its controls panel drawn at a phone's 16:9, a tall
// phone's 21:9 and a tablet's 4:3: a real picture each time, with the panels' text on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "platform/platform.h"
#include "tests/platform/png_read.h"
#include "tests/world.h"

namespace {

// Counts only grow, so keeping the maximum while counting saves a second pass. A flat picture
// gives 1.
double LargestColourShare(const platform_fixture::Image& img) {
    std::unordered_map<uint32_t, size_t> counts;
    size_t best = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) best = std::max(best, ++counts[img.Pixel(x, y)]);
    return static_cast<double>(best) / (static_cast<double>(img.width) * img.height);
}

TEST(TrainingScreens, TheRoomAndItsPanelsDrawAtEveryScreenShape) {
    // Must be set before RunWindowed, as SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    struct Shape {
        const char* name;
        int width, height;
    };
    const Shape shapes[] = {{"16x9", 1280, 720}, {"21x9", 1680, 720}, {"4x3", 1024, 768}};
    const char* const opens[] = {"", "ButtonMoveList", "ButtonControls"};
    for (const auto& shape : shapes)
        for (const char* open : opens) {
            // A fresh world for each picture, so a panel opened for one can't show up in the next.
            testing_world::World w;
            ASSERT_TRUE(w.Boot("Training"));
            w.Press("j");
            w.Step(20);
            // An entry with no characters clicks nothing: the room is drawn as it is, and the file
            // name gets no suffix.
            if (*open) {
                ASSERT_TRUE(w.Click(open));
            }
            platform::WindowOptions o;
            o.width = shape.width;
            o.height = shape.height;
            o.frames = 2;
            // Shape and button both go into the name, as in training_21x9_ButtonMoveList.png, so
            // no picture overwrites another.
            o.screenshotPath = ::testing::TempDir() + "training_" + shape.name + (*open ? std::string("_") + open : "") + ".png";
            ASSERT_EQ(platform::RunWindowed(w.engine(), o), 0);
            platform_fixture::Image img;
            std::string error;
            ASSERT_TRUE(platform_fixture::ReadPng(o.screenshotPath, img, error)) << error;
            EXPECT_EQ(img.width, shape.width);
            // Looser than a flat fill, which would score 1: up to four fifths of the picture may
            // share one colour.
            EXPECT_LT(LargestColourShare(img), 0.8) << o.screenshotPath;
        }
}

}  // namespace
