#pragma once
// A fingerprint of a field of the tank: FNV-1a (64 bits) over the bits of
// every cell of the active area with its rim, column by column. Two builds
// (native, WebAssembly, Windows) that compute the same bits give the same
// hash; the portable tool and the browser edition print it. Header only.

#include <cstddef>
#include <cstdint>

#include "UTarvoRippleTankProcedures.h"

class tFnvHash {
 public:
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;
};

inline uint64_t FieldHash(const tTankGrid<float>& field, const tRippleTank& tank) {
  tFnvHash hash;
  for (int32_t x = 0; x <= tank.SizeX; ++x)
    for (int32_t y = 0; y <= tank.SizeY; ++y) hash.Add(&field[x][y], sizeof(float));
  return hash.Value();
}
