#pragma once
// Lengths at grid sizes other than 100 cells per side. The rules of the maps
// and exciters were made for the 100-cell grid, where a tank unit is a cell
// and a pixel of the raster is a cell. At n = 100 every rule keeps that form
// bit for bit; at any other n a length given in tank units or in pixels of
// the 100-cell raster (a pen width, a dash, a square's half-width, the border
// band) counts n / 100 cells. Header only.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TarvoRecords.h"

// The pen every wall is drawn with, pixels of the 100-cell raster.
inline constexpr int32_t WallPenWidth = 2;

// True for the grid every stored project and example was made for.
inline bool IsBaseGrid(const tRippleTank& tank) { return tank.SizeX == 100 && tank.SizeY == 100; }

// Cells per tank unit along x: n / 100.
inline double CellsPerUnit(const tRippleTank& tank) { return tank.SizeX / 100.0; }

// `length` cells of the 100-cell grid in cells of a grid of n cells per side:
// Round(length n / 100), at least 1 for a positive length, so that a pen, a
// barrier or a gap never vanishes on a coarse grid. Zero and negative lengths
// (which the rules read as "none" or "solid") stay as they are.
inline int32_t ScaledLength(int32_t length, int32_t n) {
  if (length <= 0 || n == 100) return length;
  const double scaled = std::nearbyint(static_cast<double>(length) * n / 100.0);
  return static_cast<int32_t>(std::clamp(scaled, 1.0, 2147483647.0));
}
