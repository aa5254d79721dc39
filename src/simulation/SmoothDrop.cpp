#include "SmoothDrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FaithfulScheme.h"

namespace {

constexpr double ExtraRadius = 2.5;  // cells beyond the block's half-width

// The integral of the raised cosine over its disc: pi R^2 (1/2 - 2/pi^2).
double BumpVolume(double radius) {
  constexpr double pi = std::numbers::pi;
  return pi * radius * radius * (0.5 - 2.0 / (pi * pi));
}

}  // namespace

double SmoothDropRadius(int32_t width, double cellsPerUnit) {
  return ExtraRadius + std::max(0, width) * cellsPerUnit;
}

void PlaceSmoothDrop(tRippleTank& tank, double x, double y, double radius, double impulse) {
  if (!HasValidTankSize(tank) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius) ||
      !(radius > 0.0)) {
    return;
  }
  const double peak = impulse / BumpVolume(radius);
  // Only the cells of the active area that the disc touches are visited.
  const auto first = [](double c, double r) { return std::max(0.0, std::ceil(c - r)); };
  const auto last = [](double c, double r, int32_t size) {
    return std::min(static_cast<double>(size - 1), std::floor(c + r));
  };
  const double x0 = first(x, radius), x1 = last(x, radius, tank.SizeX);
  const double y0 = first(y, radius), y1 = last(y, radius, tank.SizeY);
  for (double cx = x0; cx <= x1; cx += 1.0) {
    for (double cy = y0; cy <= y1; cy += 1.0) {
      const double r = std::hypot(cx - x, cy - y);
      if (r >= radius) continue;
      const double w = 0.5 * (1.0 + std::cos(std::numbers::pi * r / radius));
      float& v = FaithfulSourceRow(tank, static_cast<int32_t>(cx))[static_cast<int32_t>(cy)];
      v = static_cast<float>(v + w * peak);
    }
  }
}
