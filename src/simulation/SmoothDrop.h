#pragma once
// The drop of the faithful step: a smooth bump of velocity instead of a block
// of cells, so that a drop makes no waves shorter than the grid can carry.
// Implemented in SmoothDrop.cpp.

#include <cstdint>

#include "TarvoRecords.h"

// The radius of a faithful drop in cells for a drop or rain Width (tank
// units) at `cellsPerUnit` cells per tank unit: 2.5 cells plus the Width in
// cells, two cells beyond the classic block's edge, so that even a drop of
// Width 0 is smooth on the grid.
double SmoothDropRadius(int32_t width, double cellsPerUnit);

// Adds a raised cosine of radius `radius` cells centred on the point (x, y),
// in cells, to the faithful step's source on the active area (FaithfulSourceRow):
// q := q + peak w,
// w = (1 + cos(pi r / radius)) / 2 for r < radius. The peak is chosen so that
// the bump carries `impulse` (the sum of its velocities over the whole disc).
void PlaceSmoothDrop(tRippleTank& tank, double x, double y, double radius, double impulse);
