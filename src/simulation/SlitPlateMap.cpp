/*
 * Maps a plate's two ends to grid cells, has its slits planned in cells of that walk, and paints
 * the cells the plan leaves closed. Planning and drawing both start from the same line, so cell
 * numbers in the plan match the cells walked.
 */
#include "SlitPlateMap.h"

#include <cmath>
#include <cstdlib>

#include "CellRounding.h"
#include "LineWalk.h"
#include "UTarvoRippleTankProcedures.h"

tPlateLine PlateLineOnGrid(const tRippleTank& tank, const tObjects& plate) {
  tPlateLine line;
  line.X1 = TankToCellX(tank, plate.Position1.x);
  line.Y1 = TankToCellY(tank, plate.Position1.y);
  line.X2 = TankToCellX(tank, plate.Position2.x);
  line.Y2 = TankToCellY(tank, plate.Position2.y);
  const int64_t dx = std::llabs(line.X2 - line.X1), dy = std::llabs(line.Y2 - line.Y1);
  line.AlongX = dy <= dx;  // as the walk decides
  const int64_t steps = line.AlongX ? dx : dy;
  // Both end cells count: from cell 10 to 14 is 4 steps but 5 cells.
  line.Cells = steps + 1;
  const double units = std::hypot(static_cast<double>(plate.Position2.x) - plate.Position1.x,
                                  static_cast<double>(plate.Position2.y) - plate.Position1.y);
  // Coinciding ends give no ratio, so the grid's own scale stands in: 4 for 400 cells.
  line.CellsPerUnit =
      units > 0 && std::isfinite(units) ? static_cast<double>(steps) / units : tank.SizeX / 100.0;
  return line;
}

tSlitPlan MappedSlitPlan(const tRippleTank& tank, const tObjects& plate) {
  const tPlateLine line = PlateLineOnGrid(tank, plate);
  return PlanPlateSlits(plate, line.Cells, line.CellsPerUnit);
}

void DrawSlitPlate(tCanvas& raster, const tRippleTank& tank, const tObjects& plate,
                   int32_t penWidth, tColor color) {
  const tPlateLine line = PlateLineOnGrid(tank, plate);
  const tSlitPlan plan = PlanPlateSlits(plate, line.Cells, line.CellsPerUnit);
  // Slit cells are numbered from Position1; the absolute distance from it holds whichever way the
  // line runs.
  const int64_t start = line.AlongX ? line.X1 : line.Y1;
  // The pen lies across the walked axis, centred on the line as a linear
  // wall's does: offsets -width/2 .. width - 1 - width/2.
  for (int32_t offset = -(penWidth / 2); offset < penWidth - penWidth / 2; ++offset) {
    // Shifting only across the walked axis keeps each slit aligned through the thickness; width 4
    // gives offsets -2 to 1.
    const int64_t ox = line.AlongX ? 0 : offset, oy = line.AlongX ? offset : 0;
    WalkLine(line.X1 + ox, line.Y1 + oy, line.X2 + ox, line.Y2 + oy, raster.Width() - 1,
             raster.Height() - 1, [&](int32_t x, int32_t y) {
               const int64_t cell = std::llabs((line.AlongX ? x : y) - start);
               if (!InSlit(plan, cell)) raster.SetPixel(x, y, color);
             });
  }
}
