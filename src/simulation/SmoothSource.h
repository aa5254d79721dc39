#pragma once
// The smooth sources of the faithful step: a bump or a band of velocity
// instead of a block or a walk of cells, so that a source makes no waves
// shorter than the grid can carry, and one that may stand between cells, so
// that it acts where its object stands. Point exciters, drops and rain drops
// are bumps, line exciters bands. Implemented in SmoothSource.cpp.

#include <cstdint>
#include <vector>

#include "TarvoRecords.h"

// The cell coordinate, not rounded, of the tank coordinate v on an axis of n
// cells: v n / 100, the walls' mapping (cell c lies at c 100 / n units).
inline double FaithfulCellOf(double v, int32_t n) { return v * n / 100.0; }

// The radius of a faithful drop in cells for a drop or rain Width (tank
// units) at `cellsPerUnit` cells per tank unit: 2.5 cells plus the Width in
// cells, two cells beyond the classic block's edge, so that even a drop of
// Width 0 is smooth on the grid.
double SmoothDropRadius(int32_t width, double cellsPerUnit);

// The radius in cells of a faithful point exciter of Width `width` (tank
// units): 1.5 tank units plus the Width, and at least 1.5 cells. Fixed in tank
// units, so that the same exciter makes the same wave on every grid; wide
// enough in cells on fine grids that the ripple at the substep rate (waves of
// 3 to 4 cells) stays in the source; narrow enough that the exciter's own
// wave leaves it almost whole (a raised cosine passes about 83 % of the
// amplitude of a wave of 5.4 units).
double PointSourceRadius(int32_t width, double cellsPerUnit);

// Adds a raised cosine of radius `radius` cells centred on the point (x, y),
// in cells, to the faithful step's source on the active area (FaithfulSourceRow):
// q := q + peak w,
// w = (1 + cos(pi r / radius)) / 2 for r < radius. The peak is chosen so that
// the whole disc, sampled at the cells' centres as the step sees it, carries
// `volume` (the sum of its values); the part beyond the active area is lost,
// as a block's cells beyond it are.
void PlaceSmoothBump(tRippleTank& tank, double x, double y, double radius, double volume);

// The cells of the active area that PlaceSmoothBump gives a share of the
// bump, ascending in x, then in y; none for a bump that is not finite.
std::vector<tGridCell> SmoothBumpCells(const tRippleTank& tank, double x, double y, double radius);

// Adds a band along the segment from (x1, y1) to (x2, y2), in cells, to the
// faithful step's source on the active area: q := q + density w / radius, w
// the raised cosine of the cell's distance to the segment (as above), so that
// every cell of the band's length carries `density` (the cross-section of a
// raised cosine sums to its radius) and its ends are rounded. A segment of
// one point is a disc of that profile.
void PlaceSmoothBand(tRippleTank& tank, double x1, double y1, double x2, double y2, double radius,
                     double density);

// The cells of the active area that PlaceSmoothBand gives a share of the
// band, ascending in x, then in y; none for a band that is not finite.
std::vector<tGridCell> SmoothBandCells(const tRippleTank& tank, double x1, double y1, double x2,
                                       double y2, double radius);
