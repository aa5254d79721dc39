#include "ScreenProfile.h"

#include <algorithm>
#include <cmath>

#include "CellRounding.h"
#include "FloatText.h"
#include "Intensity.h"

namespace {

struct tCellPoint {
  double x, y;
};

}  // namespace

std::vector<tScreenProfilePoint> ScreenProfile(const tRippleTank& tank, const tObjectTable& objects,
                                               int32_t objectIndex) {
  std::vector<tScreenProfilePoint> points;
  const std::vector<tGridCell> cells = ScreenCells(tank, objects, objectIndex);
  if (cells.empty()) return points;
  const tObjects& screen = objects[objectIndex];
  const std::vector<float> rms = ScreenRootMeanSquare(tank, objects, objectIndex);
  const int32_t n = tank.SizeX;  // the grid is square
  const double length =
      std::hypot(screen.Position2.x - screen.Position1.x, screen.Position2.y - screen.Position1.y);
  // The walk runs between the ends' cells, from either end (LineWalk.h);
  // a cell beyond the grid is never visited, but it still marks its end.
  tCellPoint from{static_cast<double>(LineEndToCell(screen.Position1.x, n)),
                  static_cast<double>(LineEndToCell(screen.Position1.y, n))};
  tCellPoint to{static_cast<double>(LineEndToCell(screen.Position2.x, n)),
                static_cast<double>(LineEndToCell(screen.Position2.y, n))};
  const double ex = to.x - from.x, ey = to.y - from.y;
  const double walkedX = cells.back().x - cells.front().x,
               walkedY = cells.back().y - cells.front().y;
  if (walkedX * ex + walkedY * ey < 0) std::swap(from, to);
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double span = dx * dx + dy * dy;  // squared, in cells
  for (size_t j = 0; j < cells.size(); ++j) {
    const tGridCell& cell = cells[j];
    // The share of the way from the first end's cell to the last's, so that
    // the end cells stand for the screen's ends.
    const double share = span > 0 ? ((cell.x - from.x) * dx + (cell.y - from.y) * dy) / span : 0.0;
    points.push_back({std::clamp(share, 0.0, 1.0) * length, tank.Velocity[cell.x][cell.y], rms[j]});
  }
  return points;
}

std::string ScreenProfileCsv(const tRippleTank& tank, const tObjectTable& objects,
                             int32_t objectIndex) {
  std::string out = "Position,Geschwindigkeit,Intensität\n";
  for (const tScreenProfilePoint& point : ScreenProfile(tank, objects, objectIndex))
    out += FloatText(static_cast<float>(point.Position)) + "," + FloatText(point.Velocity) + "," +
           FloatText(point.Intensity) + "\n";
  return out;
}
