#pragma once
// The zlib stream that a PNG's image data is, and the CRC its chunks end in.
// With zlib at hand the stream is compressed by it; where a compiler has no
// zlib (Debian's em++ ships no port of it) the stream holds the data in
// stored (uncompressed) deflate blocks, which every PNG reader reads as well:
// the same pixels, a larger file. Implemented in ZlibStream.cpp.

#include <cstddef>
#include <cstdint>
#include <vector>

// The zlib stream of `data`: compressed with zlib where the build has it,
// else StoredZlibStream. Throws std::runtime_error when zlib fails (out of
// memory, or more data than zlib takes in one piece).
std::vector<uint8_t> ZlibStream(const std::vector<uint8_t>& data);

// The zlib stream of `data` in stored blocks of at most 65,535 bytes: a
// two-byte header, the blocks, and the Adler-32 of the data.
std::vector<uint8_t> StoredZlibStream(const std::vector<uint8_t>& data);

// The CRC-32 (ISO 3309, as PNG and zlib compute it) of `size` bytes.
uint32_t Crc32(const uint8_t* bytes, size_t size);
