#include "SmoothDrop.h"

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
// it the integral serves (the two differ by far less than a float's step there).
constexpr double SampledRadiusLimit = 64.0;

// The integral of the raised cosine over its disc: pi R^2 (1/2 - 2/pi^2).
double BumpIntegral(double radius) {
  constexpr double pi = std::numbers::pi;
  return pi * radius * radius * (0.5 - 2.0 / (pi * pi));
}

// The raised cosine at distance r from the centre, 0 from the radius on.
double BumpWeight(double r, double radius) {
  return r < radius ? 0.5 * (1.0 + std::cos(std::numbers::pi * r / radius)) : 0.0;
}

// The sum of the weights over the whole disc sampled at the cells' centres,
// for a centre at (x, y): it depends only on where the centre lies within its
// cell. A moving source thus keeps its volume to the last bit of a double
// whatever cells it covers, and does not pulse from cell to cell.
double BumpSum(double x, double y, double radius) {
  if (radius > SampledRadiusLimit) return BumpIntegral(radius);
  const double fx = x - std::floor(x), fy = y - std::floor(y);
  const double reach = std::ceil(radius) + 1.0;
  double sum = 0.0;
  for (double i = -reach; i <= reach; i += 1.0)
    for (double j = -reach; j <= reach; j += 1.0)
      sum += BumpWeight(std::hypot(i - fx, j - fy), radius);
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
      const double w = BumpWeight(std::hypot(cx - x, cy - y), radius);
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

void PlaceSmoothDrop(tRippleTank& tank, double x, double y, double radius, double volume) {
  if (!IsPlaceable(tank, x, y, radius)) return;
  const double peak = volume / BumpSum(x, y, radius);
  ForEachBumpCell(tank, x, y, radius, [&](int32_t cx, int32_t cy, double w) {
    float& v = FaithfulSourceRow(tank, cx)[cy];
    v = static_cast<float>(v + w * peak);
  });
}

std::vector<tGridCell> SmoothDropCells(const tRippleTank& tank, double x, double y, double radius) {
  std::vector<tGridCell> cells;
  if (!IsPlaceable(tank, x, y, radius)) return cells;
  ForEachBumpCell(tank, x, y, radius, [&](int32_t cx, int32_t cy, double) {
    cells.push_back({cx, cy});
  });
  return cells;
}
