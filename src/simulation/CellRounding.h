#pragma once
// Turning tank coordinates into grid cells without undefined behaviour.
// Header only.

#include <cmath>
#include <cstdint>

#include "LineWalk.h"

// Round to the nearest integer, halves to the even neighbour. A value that is
// not finite or lies beyond +-LineWalkLimit becomes a cell far outside every
// grid (NaN goes to the negative side), which every caller skips.
inline int64_t RoundToCell(double v) {
  if (std::isnan(v)) return -LineWalkLimit;
  if (v <= -static_cast<double>(LineWalkLimit)) return -LineWalkLimit;
  if (v >= static_cast<double>(LineWalkLimit)) return LineWalkLimit;
  return static_cast<int64_t>(std::nearbyint(v));
}

// The line-exciter and screen mapping of a tank coordinate to a cell on an
// axis of n cells: Round(v * (n - 1) / 100).
inline int64_t LineEndToCell(float v, int32_t n) {
  return RoundToCell(static_cast<double>(v) * (n - 1) / 100.0);
}
