#pragma once
// A picture as PNG bytes without a toolkit: 8-bit RGB, no interlace, the
// rows in a zlib stream (ZlibStream.h). Implemented in PngWriter.cpp.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "TarvoCanvas.h"

// Thrown when the picture cannot be compressed (out of memory, or a picture
// larger than zlib takes in one piece).
struct tPngError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The PNG file of a picture of width x height pixels, 0x00RRGGBB each, row by
// row from the top. Width and height are at least 1; `pixels` holds them all.
std::vector<uint8_t> PngBytes(int32_t width, int32_t height, const std::vector<tColor>& pixels);
