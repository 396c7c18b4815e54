#pragma once
// Reads back the PNGs our writer makes (RGBA8, stored deflate blocks, filter 0), checking
// every chunk's CRC and the zlib Adler-32 on the way. Returns false on anything else.
#include <cstdint>
#include <string>
#include <vector>

namespace platform_fixture {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint32_t Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return (uint32_t(rgba[i]) << 16) | (uint32_t(rgba[i + 1]) << 8) | rgba[i + 2];
    }
};

bool DecodePng(const std::vector<uint8_t>& png, Image& out, std::string& error);
bool ReadPng(const std::string& path, Image& out, std::string& error);
// A path in the test temp folder that no other test process shares (suites run in parallel,
// and other builds' suites may run beside them).
std::string TempPath(const std::string& name);
// How many different RGB colours the image holds.
size_t DistinctColours(const Image& img);

}  // namespace platform_fixture
