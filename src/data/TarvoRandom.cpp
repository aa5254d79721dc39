#include "TarvoRandom.h"

// Scales r / 2^32 by n: r = 2^31 and n = 6 give 3. The 64-bit product cannot overflow, and the
// result stays below n.
int32_t tRandomGenerator::Random(int32_t n) {
  if (n <= 0) return 0;
  const uint64_t r = engine_();  // 0 .. 2^32 - 1
  return static_cast<int32_t>((r * static_cast<uint64_t>(n)) >> 32);
}

tRandomGenerator& ProcessRandom() {
  static tRandomGenerator generator(std::random_device{}());
  return generator;
}
