/*
 * Builds a complete PNG in memory by appending to one byte vector: the signature, then the header,
 * picture data and end chunks. The colours become bytes in FilteredRows, are packed by Compressed
 * and only then framed by PutChunk, since a chunk's length and CRC need its final data. PngBytes
 * checks the sizes first, and the helpers rely on that.
 */
#include "PngWriter.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "ZlibStream.h"

namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// One chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  // An offset, not a pointer, because the inserts may reallocate the vector. It is taken after the
  // length, which the CRC must leave out.
  const size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// The rows as PNG takes them: each behind its filter byte (0, none), RGB.
std::vector<uint8_t> FilteredRows(int32_t width, int32_t height,
                                  const std::vector<tColor>& pixels) {
  std::vector<uint8_t> rows;
  // For 2 x 2 pixels this is 2 * (1 + 6) = 14 bytes. Widening before multiplying avoids 32-bit
  // overflow.
  rows.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
  for (int32_t y = 0; y < height; ++y) {
    rows.push_back(0);
    for (int32_t x = 0; x < width; ++x) {
      const tColor c = pixels[static_cast<size_t>(y) * width + x];
      rows.push_back(static_cast<uint8_t>(c >> 16));
      rows.push_back(static_cast<uint8_t>(c >> 8));
      rows.push_back(static_cast<uint8_t>(c));
    }
  }
  return rows;
}

std::vector<uint8_t> Compressed(const std::vector<uint8_t>& data) {
  try {
    return ZlibStream(data);
  } catch (const std::runtime_error&) {
    throw tPngError("zlib");
  }
}

}  // namespace

std::vector<uint8_t> PngBytes(int32_t width, int32_t height, const std::vector<tColor>& pixels) {
  // The sign is tested first, as a negative size cast to size_t would turn huge. The exact count
  // lets FilteredRows index without bounds checks.
  if (width < 1 || height < 1 ||
      pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument("PngBytes: the pixels do not fill the picture");
  constexpr std::array<uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> png(Signature.begin(), Signature.end());
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filter 0, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Compressed(FilteredRows(width, height, pixels)));
  PutChunk(png, "IEND", {});
  return png;
}
