#include "MotionPaths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ObjectKinds.h"

namespace {

constexpr double TankEdge = 100.0;

bool InsideTank(tVector2f p) { return p.x >= 0 && p.x <= TankEdge && p.y >= 0 && p.y <= TankEdge; }

// The distance along the unit step `d` from `s` to the edge 0..TankEdge on one axis.
double ToEdge(double s, double d) {
  if (d > 0) return (TankEdge - s) / d;
  if (d < 0) return -s / d;
  return std::numeric_limits<double>::infinity();
}

}  // namespace

tVector2f PathEnd(tVector2f start, float degrees) {
  if (!std::isfinite(degrees) || !InsideTank(start)) return start;
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  // Counter-clockwise on a picture whose y axis points down.
  const double dx = std::cos(radians), dy = -std::sin(radians);
  const double t = std::min(ToEdge(start.x, dx), ToEdge(start.y, dy));
  const auto onEdge = [](double v) { return static_cast<float>(std::clamp(v, 0.0, TankEdge)); };
  return {onEdge(start.x + t * dx), onEdge(start.y + t * dy)};
}

std::vector<tMotionPath> MotionPaths(const tObjectTable& objects) {
  std::vector<tMotionPath> paths;
  for (const tObjects& object : objects) {
    if (!ShowsEnabled(object) || !MachNumber(object)) continue;
    paths.push_back({object.Position1, PathEnd(object.Position1, MotionDirection(object)),
                     object.CurrentPosition});
  }
  return paths;
}
