#pragma once
// Rounding to a whole number as the program does it everywhere: halves to the
// even neighbour, the result saturated at the int32 limits, and NaN giving 0,
// so that any value a project file may bring yields a defined number.
// Header only.

#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t RoundHalfEven(long double value) {
  if (std::isnan(value)) return 0;
  const long double rounded = std::nearbyint(value);
  if (rounded <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (rounded >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}
