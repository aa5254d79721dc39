/*
 * Wraps bytes as a zlib stream and computes CRC-32 checksums. ZlibStream compresses when the build
 * has zlib and otherwise hands over to StoredZlibStream, which needs no library: it copies the
 * data into stored blocks and appends their Adler-32. Crc32 stands apart from both and uses a
 * table built on its first call.
 */
#include "ZlibStream.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#ifdef VELMORA_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

constexpr size_t StoredBlockBytes = 65535;  // the most a stored block holds

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  constexpr uint32_t Modulus = 65521;
  uint32_t a = 1, b = 0;
  for (const uint8_t byte : data) {
    // Both sums are reduced at each byte, so they cannot overflow 32 bits. Empty data gives 1.
    a = (a + byte) % Modulus;
    b = (b + a) % Modulus;
  }
  return b << 16 | a;
}

std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

}  // namespace

std::vector<uint8_t> StoredZlibStream(const std::vector<uint8_t>& data) {
  // Header: deflate with a 32 KiB window, no dictionary, "fastest" level;
  // 0x7801 is a multiple of 31 as the header check asks.
  std::vector<uint8_t> out = {0x78, 0x01};
  // Room for 5 bytes of header per block, 2 for the stream's header and 4 for the checksum: 70000
  // bytes make two blocks and need 16 more.
  out.reserve(data.size() + data.size() / StoredBlockBytes * 5 + 11);
  size_t at = 0;
  // Runs once even for empty data, because the stream must have a final block.
  do {
    const size_t length = std::min(StoredBlockBytes, data.size() - at);
    const bool last = at + length == data.size();
    out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(~length));
    out.push_back(static_cast<uint8_t>(~length >> 8));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < data.size());
  PutBigEndian(out, Adler32(data));
  return out;
}

std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& data) {
#ifdef VELMORA_HAVE_ZLIB
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib");
  // compress2 has replaced the bound in `size` by the length really written.
  out.resize(size);
  return out;
#else
  return StoredZlibStream(data);
#endif
}

uint32_t Crc32(const uint8_t* bytes, size_t size) {
  static const std::array<uint32_t, 256> table = CrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}
