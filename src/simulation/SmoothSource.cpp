#include "SmoothSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FaithfulScheme.h"

namespace {

constexpr double ExtraRadius = 2.5;  // cells beyond the block's half-width

// A point exciter's radius: in tank units, and at least in cells.
constexpr double PointRadiusUnits = 1.5;
constexpr double PointRadiusCells = 1.5;

// Up to this radius (cells) the bump's volume is summed cell by cell; beyond
// it the integral serves: the two differ by less than 1e-6 of it there, and a
// wide drop need not take a cosine for every cell of its square twice.
constexpr double SampledRadiusLimit = 32.0;

// The integral of the raised cosine over its disc: pi R^2 (1/2 - 2/pi^2).
double BumpIntegral(double radius) {
  constexpr double pi = std::numbers::pi;
  return pi * radius * radius * (0.5 - 2.0 / (pi * pi));
}

// The length of (dx, dy). Every caller's offsets are finite floats' worth
// (tank positions stay within a float's range), so their squares cannot
// overflow a double and the plain root serves; std::hypot cost a fifth of
// a band's time.
double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// The raised cosine at distance r from the centre, 0 from the radius on.
double BumpWeight(double r, double radius) {
  return r < radius ? 0.5 * (1.0 + std::cos(std::numbers::pi * r / radius)) : 0.0;
}

// The sum of the weights over the whole disc sampled at the cells' centres,
// for a centre at (x, y): it depends only on where the centre lies within its
// cell. A moving source thus keeps its volume whatever cells it covers, and
// does not pulse from cell to cell.
double BumpSum(double x, double y, double radius) {
  if (radius > SampledRadiusLimit) return BumpIntegral(radius);
  const double fx = x - std::floor(x), fy = y - std::floor(y);
  const double reach = std::ceil(radius) + 1.0;
  double sum = 0.0;
  for (double i = -reach; i <= reach; i += 1.0)
    for (double j = -reach; j <= reach; j += 1.0) sum += BumpWeight(Length(i - fx, j - fy), radius);
  return sum;
}

bool IsPlaceable(const tRippleTank& tank, double x, double y, double radius) {
  return HasValidTankSize(tank) && std::isfinite(x) && std::isfinite(y) && std::isfinite(radius) &&
         radius > 0.0;
}

// Calls visit(cx, cy, w) for every cell of the active area within the disc,
// ascending in x, then in y. Only the cells the disc can touch are visited.
template <typename tVisit>
void ForEachBumpCell(const tRippleTank& tank, double x, double y, double radius, tVisit visit) {
  const auto first = [](double c, double r) { return std::max(0.0, std::ceil(c - r)); };
  const auto last = [](double c, double r, int32_t size) {
    return std::min(static_cast<double>(size - 1), std::floor(c + r));
  };
  const double x0 = first(x, radius), x1 = last(x, radius, tank.SizeX);
  const double y0 = first(y, radius), y1 = last(y, radius, tank.SizeY);
  for (double cx = x0; cx <= x1; cx += 1.0) {
    for (double cy = y0; cy <= y1; cy += 1.0) {
      const double w = BumpWeight(Length(cx - x, cy - y), radius);
      if (w > 0.0) visit(static_cast<int32_t>(cx), static_cast<int32_t>(cy), w);
    }
  }
}

bool IsPlaceableBand(const tRippleTank& tank, double x1, double y1, double x2, double y2,
                     double radius) {
  return IsPlaceable(tank, x1, y1, radius) && IsPlaceable(tank, x2, y2, radius);
}

// The distance from (x, y) to the segment from (x1, y1) to (x2, y2).
double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0.0 ? ((x - x1) * dx + (y - y1) * dy) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return Length(x - (x1 + t * dx), y - (y1 + t * dy));
}

// Calls visit(cx, cy, w) for every cell of the active area within `radius`
// of the segment, ascending in x, then in y. Each column visits only the rows
// the segment passes within `radius` of it, so a band costs its own cells.
template <typename tVisit>
void ForEachBandCell(const tRippleTank& tank, double x1, double y1, double x2, double y2,
                     double radius, tVisit visit) {
  const double x0 = std::max(0.0, std::ceil(std::min(x1, x2) - radius));
  const double xEnd =
      std::min(static_cast<double>(tank.SizeX - 1), std::floor(std::max(x1, x2) + radius));
  const double dx = x2 - x1;
  for (double cx = x0; cx <= xEnd; cx += 1.0) {
    // The part of the segment whose x lies within the radius of the column.
    double t0 = 0.0, t1 = 1.0;
    if (dx != 0.0) {
      const double ta = (cx - radius - x1) / dx, tb = (cx + radius - x1) / dx;
      t0 = std::max(0.0, std::min(ta, tb));
      t1 = std::min(1.0, std::max(ta, tb));
      if (t0 > t1) continue;
    }
    const double ya = y1 + t0 * (y2 - y1), yb = y1 + t1 * (y2 - y1);
    const double y0 = std::max(0.0, std::ceil(std::min(ya, yb) - radius));
    const double yEnd =
        std::min(static_cast<double>(tank.SizeY - 1), std::floor(std::max(ya, yb) + radius));
    for (double cy = y0; cy <= yEnd; cy += 1.0) {
      const double w = BumpWeight(DistanceToSegment(cx, cy, x1, y1, x2, y2), radius);
      if (w > 0.0) visit(static_cast<int32_t>(cx), static_cast<int32_t>(cy), w);
    }
  }
}

}  // namespace

double SmoothDropRadius(int32_t width, double cellsPerUnit) {
  return ExtraRadius + std::max(0, width) * cellsPerUnit;
}

double PointSourceRadius(int32_t width, double cellsPerUnit) {
  return std::max(PointRadiusCells, (PointRadiusUnits + std::max(0, width)) * cellsPerUnit);
}

void PlaceSmoothBump(tRippleTank& tank, double x, double y, double radius, double volume) {
  if (!IsPlaceable(tank, x, y, radius)) return;
  const double peak = volume / BumpSum(x, y, radius);
  ForEachBumpCell(tank, x, y, radius, [&](int32_t cx, int32_t cy, double w) {
    float& v = FaithfulSourceRow(tank, cx)[cy];
    v = static_cast<float>(v + w * peak);
  });
}

std::vector<tGridCell> SmoothBumpCells(const tRippleTank& tank, double x, double y, double radius) {
  std::vector<tGridCell> cells;
  if (!IsPlaceable(tank, x, y, radius)) return cells;
  ForEachBumpCell(tank, x, y, radius, [&](int32_t cx, int32_t cy, double) {
    cells.push_back({cx, cy});
  });
  return cells;
}

void PlaceSmoothBand(tRippleTank& tank, double x1, double y1, double x2, double y2, double radius,
                     double density) {
  if (!IsPlaceableBand(tank, x1, y1, x2, y2, radius)) return;
  const double perWeight = density / radius;
  ForEachBandCell(tank, x1, y1, x2, y2, radius, [&](int32_t cx, int32_t cy, double w) {
    float& v = FaithfulSourceRow(tank, cx)[cy];
    v = static_cast<float>(v + w * perWeight);
  });
}

std::vector<tGridCell> SmoothBandCells(const tRippleTank& tank, double x1, double y1, double x2,
                                       double y2, double radius) {
  std::vector<tGridCell> cells;
  if (!IsPlaceableBand(tank, x1, y1, x2, y2, radius)) return cells;
  ForEachBandCell(tank, x1, y1, x2, y2, radius, [&](int32_t cx, int32_t cy, double) {
    cells.push_back({cx, cy});
  });
  return cells;
}
