#pragma once
// A tiny PNG writer: RGBA8, stored (uncompressed) deflate blocks. SDL2 has no PNG writer and a
// screenshot does not need compression, so this stays dependency-free.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

// Encodes rows top to bottom, 4 bytes a pixel.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);
// Writes the file; on failure returns false and `error` says why.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string& error);

}  // namespace platform
