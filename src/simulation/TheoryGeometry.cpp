/*
 * Converts between grid cells and tank units and turns sampled curves into drawable lines. Rays
 * and segments are first sampled at most half a cell apart, then AddClippedLines cuts each pair of
 * neighbouring samples at the tank's edge, tests the ends against the wall map and joins what
 * remains into polylines. Nothing is kept between calls; the tank is only read.
 */
#include "TheoryGeometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "UTarvoRippleTankProcedures.h"

namespace {

constexpr double TankEdge = 100.0;

// The part [t0, t1] of the segment a + t (b - a), 0 <= t <= 1, inside the
// tank (Liang-Barsky); nothing when it misses the tank.
std::optional<std::pair<double, double>> InsideTank(tPlanePoint a, tPlanePoint b) {
  double t0 = 0.0, t1 = 1.0;
  const tPlanePoint d = b - a;
  // p t <= q for each of the four sides.
  const double p[] = {-d.x, d.x, -d.y, d.y};
  const double q[] = {a.x, TankEdge - a.x, a.y, TankEdge - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side: it is either wholly beyond it or not limited by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across this side. From x = -10 to x = 30, p = -40 and
    // q = -10 give t0 = 0.25, which is x = 0.
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  if (t0 > t1) return std::nullopt;
  return std::make_pair(t0, t1);
}

tVector2f Stored(tPlanePoint p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

}  // namespace

double UnitsPerCell(const tRippleTank& tank) { return 100.0 / tank.SizeX; }

std::optional<double> ExciterWavelengthUnits(const tRippleTank& tank, const tObjects& exciter,
                                             tPhysicsMode mode) {
  const std::optional<double> cells = ExciterWavelength(tank, exciter, mode);
  if (!cells) return std::nullopt;
  return *cells * UnitsPerCell(tank);
}

bool InWall(const tRippleTank& tank, tPlanePoint p) {
  const auto cell = [](double v, int32_t size) {
    // On 200 cells v = 100 gives 200, clamped to the last active cell 199.
    const double c = std::nearbyint(v * size / 100.0);
    return static_cast<int32_t>(std::clamp(c, 0.0, static_cast<double>(size - 1)));
  };
  // NaN would pass through the clamp, and casting it to an integer is undefined.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return tank.WallMap[cell(p.x, tank.SizeX)][cell(p.y, tank.SizeY)] != 0;
}

void AddClippedLines(const tRippleTank& tank, const std::vector<tPlanePoint>& samples,
                     tTheoryKind kind, int32_t m, const std::u16string& label,
                     std::vector<tTheoryLine>& lines) {
  tTheoryLine piece{kind, m, {}, label};
  // Only the points are cleared, so kind, order and label carry over to the next piece.
  const auto finish = [&] {
    if (piece.Points.size() >= 2) lines.push_back(piece);
    piece.Points.clear();
  };
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    const tPlanePoint a = samples[i], b = samples[i + 1];
    const auto inside = InsideTank(a, b);
    if (!inside) {
      finish();
      continue;
    }
    const tPlanePoint from = a + inside->first * (b - a);
    const tPlanePoint to = a + inside->second * (b - a);
    // Only the two ends are tested, so samples set far apart could step over a thin wall.
    if (InWall(tank, from) || InWall(tank, to)) {
      finish();
      continue;
    }
    // A segment that enters from outside starts a new piece; otherwise its start is the point
    // stored last.
    if (piece.Points.empty() || inside->first > 0.0) {
      finish();
      piece.Points.push_back(Stored(from));
    }
    piece.Points.push_back(Stored(to));
    if (inside->second < 1.0) finish();
  }
  finish();
}

double DistanceToTankEdge(tPlanePoint from, tPlanePoint direction) {
  double distance = 0.0;
  const auto along = [&](double start, double d) {
    if (d > 0.0) return (TankEdge - start) / d;
    if (d < 0.0) return -start / d;
    // No motion on this axis, so the other one decides in the minimum. From (20, 50) along (0.6,
    // 0.8) the distances are 133.3 and 62.5, giving 62.5.
    return std::numeric_limits<double>::infinity();
  };
  distance = std::min(along(from.x, direction.x), along(from.y, direction.y));
  return std::max(distance, 0.0);
}

std::vector<tPlanePoint> SampleSegment(const tRippleTank& tank, tPlanePoint a, tPlanePoint b) {
  const double step = 0.5 * UnitsPerCell(tank);
  // Rounding up keeps the spacing within the step: length 1.2 at step 0.25 gives 5 parts of 0.24.
  // If a equals b, the result is that point twice.
  const auto count = static_cast<int>(std::ceil(Length(b - a) / step));
  std::vector<tPlanePoint> samples;
  samples.push_back(a);
  for (int i = 1; i < count; ++i) samples.push_back(a + (static_cast<double>(i) / count) * (b - a));
  samples.push_back(b);
  return samples;
}

std::vector<tPlanePoint> RayToTankEdge(const tRippleTank& tank, tPlanePoint from,
                                       tPlanePoint direction) {
  const double distance = DistanceToTankEdge(from, direction);
  // Written negated so that a NaN distance also yields no samples.
  if (!(distance > 0.0)) return {};
  return SampleSegment(tank, from, from + distance * direction);
}
