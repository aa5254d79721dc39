#pragma once
// Where a tank position lies in the 3D view. Tank positions run 0..100
// (percent) on both axes whatever the grid; the water surface spans -10..+10
// world units with one vertex per cell, cell i of n at (i - n / 2) x 20 / n.
// Percent 0 lands on the first cell (-10) and percent 100 on the last
// (10 - 20 / n: 9.8 for 100 cells, 9.96 for 500), so an object stands over the
// cells it acts on (cell Round(p x n / 100)) to within one cell at every n.

#include <cstdint>

#include "TarvoRecords.h"

// The share of 0..100 percent in world units along an axis of `cells` cells:
// (cells - 1) / cells, exactly 0.99 for 100 cells. A count outside 1..500
// (no valid tank) counts as 100.
inline double TankAxisScale(int32_t cells) {
  if (cells < 1 || cells >= TankCapacity) cells = 100;
  return (cells - 1.0) / cells;
}

// Tank percent p in world units along an axis of that scale:
// p x scale / 10 x 2 - 10.
inline float TankAxisToWorld(double p, double scale) {
  return static_cast<float>(p * scale / 10 * 2 - 10);
}
