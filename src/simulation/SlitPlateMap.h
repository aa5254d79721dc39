#pragma once
// A slit plate on the grid: its line walked cell by cell from Position1 (the
// line walk of LineWalk.h, between the cells TankToCellX/Y give its ends),
// with the slits of its plan (SlitPlate.h) left open and the rest drawn as
// wall as thick as a linear wall's pen. The slits are whole cells of the
// walk, so a plate across the tank has openings of exactly Round(w N / 100)
// cells at every grid size N; on a slanted plate the slits count cells
// along the walked axis (w N / 100 times the cosine of the slant).
// Implemented in SlitPlateMap.cpp.

#include <cstdint>

#include "SlitPlate.h"
#include "TarvoCanvas.h"
#include "TarvoRecords.h"

// The plate's line on this tank's grid.
struct tPlateLine {
  int64_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the end cells, Position1 first
  int64_t Cells = 1;                       // cells of the walk: the longer axis's length + 1
  double CellsPerUnit = 1;                 // cells of the walk per tank unit along the plate
  bool AlongX = true;                      // the walk steps along x
};
tPlateLine PlateLineOnGrid(const tRippleTank& tank, const tObjects& plate);

// Where the plate's slits lie on this tank's grid.
tSlitPlan MappedSlitPlan(const tRippleTank& tank, const tObjects& plate);

// Draws the plate's wall cells in `color` into `raster`, a pixel per cell,
// `penWidth` cells thick across the walked axis; cells outside are clipped.
void DrawSlitPlate(tCanvas& raster, const tRippleTank& tank, const tObjects& plate,
                   int32_t penWidth, tColor color);
