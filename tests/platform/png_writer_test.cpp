/*
 * Checks the PNG writer from three sides: its checksums against known values, its images by
 * decoding them again, and its errors by giving it input it must refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/png_writer.h"
#include "tests/platform/png_read.h"

namespace {

TEST(PngWriter, ChecksumsMatchTheirStandardCheckValues) {
    const std::string nine = "123456789";
    EXPECT_EQ(platform::Crc32(reinterpret_cast<const uint8_t*>(nine.data()), nine.size()), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(platform::Adler32(reinterpret_cast<const uint8_t*>(wiki.data()), wiki.size()), 0x11E60398u);
    // Checksums continue across calls, as a chunk written in pieces needs.
    const auto* d = reinterpret_cast<const uint8_t*>(nine.data());
    // The first four bytes' result seeds the call for the other five, and must equal the one-call
    // value.
    EXPECT_EQ(platform::Crc32(d + 4, 5, platform::Crc32(d, 4)), 0xCBF43926u);
}

TEST(PngWriter, ImagesRoundTripIncludingOnesLargerThanOneStoredBlock) {
    // The larger image is 200 rows of 1201 bytes, 240200 in all, while a stored block's 16-bit
    // length ends at 65535, so it takes at least four.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{300, 200}}) {  // 240 kB needs several 64 kB blocks
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 13);
        platform_fixture::Image back;
        std::string error;
        ASSERT_TRUE(platform_fixture::DecodePng(platform::EncodePng(w, h, rgba), back, error)) << error;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.rgba, rgba);
    }
}

TEST(PngWriter, AnUnwritablePathOrEmptyImageIsAClearError) {
    std::string error;
    EXPECT_FALSE(platform::WritePng("/nonexistent-dir/x.png", 1, 1, {0, 0, 0, 255}, error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
    // A 4 x 4 image needs 64 bytes and gets none.
    EXPECT_FALSE(platform::WritePng("/tmp/x.png", 4, 4, {}, error));
}

}  // namespace
