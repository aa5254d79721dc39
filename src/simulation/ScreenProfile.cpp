/*
 * Turns the cells under a screen's line into points of distance, sample and root mean square, and
 * writes them as CSV. The cells from ScreenCells and the values from ScreenRootMeanSquare are
 * paired by index, so both must keep the same order and length.
 */
#include "ScreenProfile.h"

#include <cmath>

#include "FloatText.h"
#include "Intensity.h"

std::vector<tScreenProfilePoint> ScreenProfile(const tRippleTank& tank, const tObjectTable& objects,
                                               int32_t objectIndex) {
  std::vector<tScreenProfilePoint> points;
  const std::vector<tGridCell> cells = ScreenCells(tank, objects, objectIndex);
  if (cells.empty()) return points;
  const tObjects& screen = objects[objectIndex];
  // Cell c lies at c · 100 / (n − 1) tank units (the inverse of LineEndToCell).
  const std::vector<float> rms = ScreenRootMeanSquare(tank, objects, objectIndex);
  const int32_t n = tank.SizeX;
  const double unitsPerCell = n > 1 ? 100.0 / (n - 1) : 0.0;
  const double x1 = screen.Position1.x, y1 = screen.Position1.y;
  const double dx = screen.Position2.x - x1, dy = screen.Position2.y - y1;
  const double length = std::hypot(dx, dy);
  for (size_t j = 0; j < cells.size(); ++j) {
    const tGridCell& cell = cells[j];
    const double px = cell.x * unitsPerCell - x1, py = cell.y * unitsPerCell - y1;
    // The dot product with the line's direction, divided by its length. From (0, 0) to (30, 40), a
    // cell centre at (30, 40) gives (900 + 1600) / 50 = 50. A screen whose ends coincide gets 0
    // instead of a division by zero.
    const double along = length > 0 ? (px * dx + py * dy) / length : 0.0;
    points.push_back({along, tank.Velocity[cell.x][cell.y], rms[j]});
  }
  return points;
}

std::string ScreenProfileCsv(const tRippleTank& tank, const tObjectTable& objects,
                             int32_t objectIndex) {
  std::string out = "Position,Höhe,Intensität\n";
  for (const tScreenProfilePoint& point : ScreenProfile(tank, objects, objectIndex))
    out += FloatText(static_cast<float>(point.Position)) + "," + FloatText(point.Height) + "," +
           FloatText(point.Intensity) + "\n";
  return out;
}
