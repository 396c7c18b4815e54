// The scene renderer read back from real pixels: a nearer box hides a huge ground slab where it
// stands (the slab's centre lies far outside the view, so culling must keep it), the floor under
// the camera keeps its colour in fog, and see-through parts show the sky behind them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/look.h"
#include "platform/platform.h"
#include "tests/platform/png_read.h"

namespace {

using engine::Color;

// Adds an object whose model is a single part. It casts no shadow, so no block darkens the pixel
// another test reads.
engine::GameObject* Block(engine::Engine& e, const char* name, engine::Shape shape, glm::vec3 at, glm::vec3 size, Color c) {
    auto model = std::make_shared<engine::Model>();
    engine::Part p;
    p.shape = shape;
    p.size = size;
    p.color = c;
    model->parts.push_back(p);
    auto* g = e.CreateObject(name);
    g->transform().localPosition = at;
    auto* look = g->AddComponent<engine::Look>();
    look->model = model;
    look->castShadow = false;
    return g;
}

// The tests' points are chosen for this view. The pane's centre is 1 up over 30 ahead, 1.9 degrees
// above level, and with the 14 degree tilt 15.9 from the axis, just inside half of 32. Moving or
// tilting the camera can push it out of the picture.
engine::Camera* StageCamera(engine::Engine& e, float x) {
    auto* cam = e.CreateObject("Main Camera");
    cam->transform().localPosition = {x, 5, -10};
    cam->transform().SetLocalEulerAngles({14, 0, 0});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 32;
    return camera;
}

// Renders one frame to a file and reads it back. The checks are EXPECT because gtest's ASSERT
// cannot be used in a function that returns a value; if the file cannot be opened the image keeps
// width 0, so callers assert the width before they read a pixel.
platform_fixture::Image Shoot(engine::Engine& e, const std::string& name) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("COMBOHEART_NO_TEXT", "1", 1);
    platform::WindowOptions o;
    o.screenshotPath = platform_fixture::TempPath(name);
    o.frames = 1;
    EXPECT_EQ(platform::RunWindowed(e, o), 0);
    unsetenv("COMBOHEART_NO_TEXT");
    platform_fixture::Image img;
    std::string error;
    EXPECT_TRUE(platform_fixture::ReadPng(o.screenshotPath, img, error)) << error;
    return img;
}

// Screen y counts up from the bottom while image rows count down from the top, hence the flip: y 0
// is row height - 1. The point must be in view, since Pixel does not check its range.
uint32_t PixelAt(const platform_fixture::Image& img, const engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    return img.Pixel(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
}

struct DepthCase {
    const char* name;  // also names its picture: ctest runs the cases side by side
    engine::Shape groundShape;
    glm::vec3 groundSize, groundAt;
    glm::vec3 boxAt, boxSize;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }  // ctest's listing

class SceneDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(SceneDepth, TheNearerBoxShowsInFrontOfAHugeGround) {
    const DepthCase& c = GetParam();
    engine::Engine e;
    const engine::Camera* camera = StageCamera(e, 0);
    Block(e, "Ground", c.groundShape, c.groundAt, c.groundSize, Color::Rgb255(40, 200, 40));
    Block(e, "Box", engine::Shape::Box, c.boxAt, c.boxSize, Color::Rgb255(230, 30, 30));
    std::string file = "depth_";
    for (const char* p = c.name; *p; ++p) file += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    const platform_fixture::Image img = Shoot(e, file + ".png");
    ASSERT_GT(img.width, 0);
    const uint32_t px = PixelAt(img, *camera, c.boxAt);
    // Comparing red with green, not exact colours, leaves room for lighting: the box is mostly red
    // and the ground mostly green.
    EXPECT_GT((px >> 16) & 255, (px >> 8) & 255) << c.name << ": the ground covers the box (pixel " << std::hex << px << ")";
}

// The slab's top is at -0.2 + 0.2 = 0, and the mat lies from 0 to 0.01, so that case needs fine
// depth precision. The strip's top is only 0.045 above the sea's.
const DepthCase kDepthCases[] = {
    {"slab", engine::Shape::Box, {200, 0.4f, 25}, {80, -0.2f, 0.5f}, {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}},
    {"thin mat on the slab", engine::Shape::Box, {200, 0.4f, 25}, {80, -0.2f, 0.5f}, {0, 0.005f, 2}, {2, 0.01f, 2}},
    {"far strip on the sea", engine::Shape::Box, {260, 0.2f, 120}, {80, -0.22f, 70}, {0, -0.1f, 40}, {30, 0.05f, 0.4f}},
    {"sphere hill", engine::Shape::Sphere, {200, 8, 60}, {0, -3, 60}, {0, 0.5f, 20}, {1, 1, 1}},
};

// gtest allows only letters, digits and underscores in these names, and they must be unique, so
// two cases may not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(Shapes, SceneDepth, ::testing::ValuesIn(kDepthCases), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

TEST(SceneFog, AFloorFarLongerThanTheFogKeepsItsColourUnderTheCamera) {
    // Its corners are deep in the fog on both sides; the patch under the fighters is not.
    engine::Engine e;
    const engine::Camera* camera = StageCamera(e, 0);
    auto* env = e.CreateObject("Environment")->AddComponent<engine::Environment>();
    env->fogColor = Color::Rgb255(20, 40, 240);
    env->fogStart = 30;
    env->fogEnd = 60;
    Block(e, "Ground", engine::Shape::Box, {0, -0.2f, 0.5f}, {400, 0.4f, 25}, Color::Rgb255(60, 220, 60));
    const platform_fixture::Image img = Shoot(e, "fog_floor.png");
    ASSERT_GT(img.width, 0);
    // This point is 12 ahead of the camera and 5 below it, 13 away and well short of the fog's
    // start at 30. Fog worked out at the corners and spread across the floor would turn it blue.
    const uint32_t near = PixelAt(img, *camera, {0, 0, 2});
    EXPECT_GT((near >> 8) & 255, near & 255) << "the floor under the camera is fogged (pixel " << std::hex << near << ")";
}

TEST(SceneSky, ASeeThroughPaneShowsTheSkyBehindIt) {
    // The sky fills only what the opaque world left uncovered, so glass and nets must come after it.
    engine::Engine e;
    const engine::Camera* camera = StageCamera(e, 0);
    auto* env = e.CreateObject("Environment")->AddComponent<engine::Environment>();
    env->skyTop = env->skyBottom = Color::Rgb255(230, 240, 250);
    env->fogStart = 500;
    env->fogEnd = 600;
    Block(e, "Pane", engine::Shape::Box, {0, 6, 20}, {8, 6, 0.05f}, Color::Rgb255(200, 30, 30, 80));
    const platform_fixture::Image img = Shoot(e, "pane_sky.png");
    ASSERT_GT(img.width, 0);
    const uint32_t px = PixelAt(img, *camera, {0, 6, 20});
    // With alpha 80 of 255, plain blending gives green about 0.31 * 30 + 0.69 * 240 = 174 over the
    // sky, but only about 9 over black.
    EXPECT_GT((px >> 8) & 255, 120u) << "the pane shows black behind it (pixel " << std::hex << px << ")";
    // The bare sky has less red than green, 230 against 240, so only the pane's tint can turn this
    // round.
    EXPECT_GT((px >> 16) & 255, (px >> 8) & 255) << "the pane is missing (pixel " << std::hex << px << ")";
}

}  // namespace
