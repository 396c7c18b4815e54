/*
 * Turns PNG bytes into pixels in three steps: walk the chunks and join the IDAT data, unwrap the
 * stored blocks into raw rows, then drop each row's filter byte. Reading from disk only loads the
 * bytes and hands them to the same decoder. A failure returns false with its reason in the error
 * string, and the image may by then already carry the new width and height.
 */
#include "tests/platform/png_read.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/png_writer.h"

namespace platform_fixture {
namespace {
uint32_t U32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
}  // namespace

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

bool DecodePng(const std::vector<uint8_t>& png, Image& out, std::string& error) {
    static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(kSig, kSig + 8, png.begin())) return error = "not a PNG", false;
    std::vector<uint8_t> z;
    size_t pos = 8;
    bool ended = false;
    // Twelve bytes is the smallest chunk: length, type and CRC at four bytes each, with no data.
    while (pos + 12 <= png.size()) {
        const uint32_t len = U32(&png[pos]);
        if (pos + 12 + len > png.size()) return error = "chunk runs past the end", false;
        const std::string type(png.begin() + pos + 4, png.begin() + pos + 8);
        const uint32_t crc = U32(&png[pos + 8 + len]);
        // The CRC covers the type and the data but not the length field, hence len + 4 bytes from
        // the type onwards.
        if (platform::Crc32(&png[pos + 4], len + 4) != crc) return error = "bad CRC in " + type, false;
        const uint8_t* data = &png[pos + 8];
        if (type == "IHDR") {
            out.width = static_cast<int>(U32(data));
            out.height = static_cast<int>(U32(data + 4));
            if (data[8] != 8 || data[9] != 6) return error = "not RGBA8", false;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so it is parsed only after
            // all are joined.
            z.insert(z.end(), data, data + len);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    if (!ended) return error = "no IEND", false;
    if (z.size() < 6 || z[0] != 0x78) return error = "no zlib header", false;
    std::vector<uint8_t> raw;
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return error = "truncated deflate", false;
        last = z[p] & 1;
        // After the last-block bit, both type bits must be zero (stored), and so must the padding
        // bits.
        if ((z[p] >> 1) != 0) return error = "not a stored block", false;
        const uint16_t n = uint16_t(z[p + 1] | (z[p + 2] << 8)), nn = uint16_t(z[p + 3] | (z[p + 4] << 8));
        if (uint16_t(~n) != nn) return error = "bad stored length", false;
        p += 5;
        if (p + n > z.size()) return error = "truncated block", false;
        raw.insert(raw.end(), z.begin() + p, z.begin() + p + n);
        p += n;
    }
    if (p + 4 > z.size() || U32(&z[p]) != platform::Adler32(raw.data(), raw.size())) return error = "bad Adler-32", false;
    const size_t row = static_cast<size_t>(out.width) * 4;
    // Each row has one filter byte before its pixels: a 3 x 2 image gives (12 + 1) * 2 = 26 bytes.
    if (raw.size() != (row + 1) * out.height) return error = "wrong image size", false;
    out.rgba.clear();
    for (int y = 0; y < out.height; ++y) {
        if (raw[y * (row + 1)] != 0) return error = "unexpected filter", false;
        out.rgba.insert(out.rgba.end(), raw.begin() + y * (row + 1) + 1, raw.begin() + (y + 1) * (row + 1));
    }
    return true;
}

bool ReadPng(const std::string& path, Image& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return error = "cannot open " + path, false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return DecodePng(bytes, out, error);
}

// Pixel leaves out alpha, so colours that differ only in alpha count once.
size_t DistinctColours(const Image& img) {
    std::unordered_set<uint32_t> seen;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) seen.insert(img.Pixel(x, y));
    return seen.size();
}

}  // namespace platform_fixture
