// The PNG writer of the command-line tool: what a standard reader reads back.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QImage>

#include "PngWriter.h"
#include "ZlibStream.h"

TEST(PngWriter, AStandardReaderGetsEveryPixelBack) {
  // Odd sizes, every channel on its own, black and white.
  for (auto [width, height] : {std::pair{1, 1}, {7, 3}, {300, 2}, {2, 257}}) {
    std::vector<tColor> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels.push_back(
            static_cast<tColor>((x * 37 % 256) << 16 | (y * 11 % 256) << 8 | (x ^ y) % 256));
    pixels.front() = 0xFFFFFF;
    pixels.back() = 0x000000;
    const std::vector<uint8_t> png = PngBytes(width, height, pixels);
    QImage image;
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"))
        << width << "x" << height;
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(image.pixel(x, y) & 0xFFFFFFu, pixels[static_cast<size_t>(y) * width + x])
            << x << "," << y << " of " << width << "x" << height;
  }
}

TEST(PngWriter, PixelsThatDoNotFillThePictureAreRefused) {
  EXPECT_THROW(PngBytes(2, 2, std::vector<tColor>(3)), std::invalid_argument);
  EXPECT_THROW(PngBytes(0, 5, {}), std::invalid_argument);
}

// Where a compiler has no zlib, the rows go into stored blocks: zlib itself
// must read them back, across the 65,535-byte limit of a block, and the CRC
// of the chunks must be zlib's.
TEST(PngWriter, StoredBlocksAndTheCrcAreWhatZlibReads) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{200001}}) {
    std::vector<uint8_t> data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 131 + i / 7);
    const std::vector<uint8_t> stream = StoredZlibStream(data);
    std::vector<uint8_t> back(size + 1);
    uLongf length = static_cast<uLongf>(back.size());
    ASSERT_EQ(uncompress(back.data(), &length, stream.data(), static_cast<uLong>(stream.size())),
              Z_OK)
        << size;
    back.resize(length);
    EXPECT_EQ(back, data) << size;
    EXPECT_EQ(Crc32(data.data(), size), crc32(0L, data.data(), static_cast<uInt>(size))) << size;
  }
}
