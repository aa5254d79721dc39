#include "TheoryOptics.h"

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"
#include "UTarvoRippleTankProcedures.h"

namespace {

// The smallest distance along a ray at which it may meet an outline again
// (its start lies on the outline it turned at).
constexpr double Ahead = 1e-6;

void AddPolygonEdges(const tObjects& prism, int32_t corners, std::vector<tPrismEdge>& edges) {
  const tVector2f slots[] = {prism.Position1, prism.Position2, prism.Position3, prism.Position4,
                             prism.Position5};
  for (int32_t i = 0; i < corners; ++i) {
    const tPrismEdge edge{PlanePoint(slots[i]), PlanePoint(slots[(i + 1) % corners])};
    if (Length(edge.To - edge.From) > 0.0) edges.push_back(edge);
  }
}

// The ellipse the raster paints into cells first..last - 1 of each axis
// (the box's right and bottom edges lie just outside it); nothing when
// the box is less than two cells wide or high.
std::optional<tPrismOval> DrawnOval(const tRippleTank& tank, const tObjects& prism,
                                    int32_t object) {
  const int32_t x1 = TankToCellX(tank, prism.Position1.x),
                x2 = TankToCellX(tank, prism.Position2.x);
  const int32_t y1 = TankToCellY(tank, prism.Position1.y),
                y2 = TankToCellY(tank, prism.Position2.y);
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (right - left < 2.0 || bottom - top < 2.0) return std::nullopt;
  // Cell c covers c - 1/2 .. c + 1/2 cells.
  const double ux = 100.0 / tank.SizeX, uy = 100.0 / tank.SizeY;
  return tPrismOval{{(left + right - 1.0) / 2.0 * ux, (top + bottom - 1.0) / 2.0 * uy},
                    (right - left) / 2.0 * ux,
                    (bottom - top) / 2.0 * uy,
                    object};
}

// The nearest crossing ahead of `from` along `direction` with the segment.
std::optional<double> EdgeCrossing(const tPrismEdge& edge, tPlanePoint from,
                                   tPlanePoint direction) {
  const tPlanePoint side = edge.To - edge.From;
  const double denominator = Cross(direction, side);
  if (std::fabs(denominator) < 1e-12) return std::nullopt;  // parallel
  const double t = Cross(edge.From - from, side) / denominator;
  const double s = Cross(edge.From - from, direction) / denominator;
  if (t > Ahead && s >= 0.0 && s <= 1.0) return t;
  return std::nullopt;
}

// The nearest crossing ahead of `from` along `direction` with the ellipse:
// the smaller root of |((p - centre) / (A, B))|^2 = 1 beyond `Ahead`.
std::optional<double> OvalCrossing(const tPrismOval& oval, tPlanePoint from,
                                   tPlanePoint direction) {
  const tPlanePoint p{(from.x - oval.Centre.x) / oval.A, (from.y - oval.Centre.y) / oval.B};
  const tPlanePoint d{direction.x / oval.A, direction.y / oval.B};
  const double a = Dot(d, d), b = 2.0 * Dot(p, d), c = Dot(p, p) - 1.0;
  const double discriminant = b * b - 4.0 * a * c;
  if (!(discriminant >= 0.0)) return std::nullopt;
  const double root = std::sqrt(discriminant);
  for (const double t : {(-b - root) / (2.0 * a), (-b + root) / (2.0 * a)})
    if (t > Ahead) return t;
  return std::nullopt;
}

tPlanePoint OvalNormal(const tPrismOval& oval, tPlanePoint at) {
  return Unit(
      {(at.x - oval.Centre.x) / (oval.A * oval.A), (at.y - oval.Centre.y) / (oval.B * oval.B)});
}

// The end of a straight leg from `from` to `to`: the first wall's edge on the
// way, found a quarter cell at a time and then by halving; nothing when the
// leg stays in open water. The start itself is not tested.
std::optional<tPlanePoint> WallOnLeg(const tRippleTank& tank, tPlanePoint from, tPlanePoint to) {
  const double length = Length(to - from);
  if (!(length > 0.0)) return std::nullopt;
  const double step = 0.25 * UnitsPerCell(tank);
  const auto count = static_cast<int64_t>(std::ceil(length / step));
  const auto at = [&](double s) { return from + (s / length) * (to - from); };
  for (int64_t i = 1; i <= count; ++i) {
    const double s = std::min(static_cast<double>(i) * step, length);
    if (!InWall(tank, at(s))) continue;
    double open = s - step, wall = s;
    for (int k = 0; k < 30; ++k) {
      const double middle = 0.5 * (open + wall);
      (InWall(tank, at(middle)) ? wall : open) = middle;
    }
    return at(std::max(open, 0.0));
  }
  return std::nullopt;
}

}  // namespace

tPrismOutlines PrismOutlines(const tRippleTank& tank, const tObjectTable& objects) {
  tPrismOutlines outlines;
  for (size_t i = 0; i < objects.size(); ++i) {
    const tObjects& prism = objects[i];
    if (!TakesPart(prism)) continue;
    if (const int32_t corners = PrismCorners(KindOf(prism)); corners > 0) {
      AddPolygonEdges(prism, corners, outlines.Edges);
    } else if (KindOf(prism) == tObjectKind::EllipsePrism) {
      if (const auto oval = DrawnOval(tank, prism, static_cast<int32_t>(i)))
        outlines.Ovals.push_back(*oval);
    }
  }
  return outlines;
}

float SpeedAt(const tRippleTank& tank, tPlanePoint p) {
  const auto cell = [](double v, int32_t size) {
    const double c = std::nearbyint(v * size / 100.0);
    return static_cast<int32_t>(std::clamp(c, 0.0, static_cast<double>(size - 1)));
  };
  return tank.SpeedMap[cell(p.x, tank.SizeX)][cell(p.y, tank.SizeY)];
}

std::optional<tInterface> NextInterface(const tRippleTank& tank, const tPrismOutlines& outlines,
                                        tPlanePoint from, tPlanePoint direction) {
  const double probe = 1.5 * UnitsPerCell(tank);  // where the two waters are read
  for (int passed = 0; passed <= 4 * MaxRayInterfaces; ++passed) {
    const double toEdge = DistanceToTankEdge(from, direction);
    std::optional<double> nearest;
    tPlanePoint normal{};
    int32_t oval = -1;
    for (const tPrismEdge& edge : outlines.Edges) {
      const std::optional<double> t = EdgeCrossing(edge, from, direction);
      if (t && (!nearest || *t < *nearest)) {
        nearest = t;
        normal = Unit(Perpendicular(edge.To - edge.From));
        oval = -1;
      }
    }
    for (size_t i = 0; i < outlines.Ovals.size(); ++i) {
      const std::optional<double> t = OvalCrossing(outlines.Ovals[i], from, direction);
      if (t && (!nearest || *t < *nearest)) {
        nearest = t;
        normal = OvalNormal(outlines.Ovals[i], from + *t * direction);
        oval = static_cast<int32_t>(i);
      }
    }
    if (!nearest || *nearest >= toEdge) return std::nullopt;
    const tPlanePoint at = from + *nearest * direction;
    if (Dot(normal, direction) > 0.0) normal = -1.0 * normal;
    // Read across the outline, where the raster has painted each side's water
    // whatever the ray's angle (its edge pixels belong to the prism).
    const float before = SpeedAt(tank, at + probe * normal);
    const float after = SpeedAt(tank, at - probe * normal);
    if (before != after) return tInterface{at, normal, before, after, oval};
    from = at;
  }
  return std::nullopt;
}

tPlanePoint Turn(tPlanePoint direction, tPlanePoint normal, double ratio, bool& reflected) {
  const double cos1 = -Dot(normal, direction);
  const double k = 1.0 - ratio * ratio * (1.0 - cos1 * cos1);
  reflected = ratio <= 0.0 || k < 0.0;
  if (reflected) return direction + (2.0 * cos1) * normal;
  return Unit(ratio * direction + (ratio * cos1 - std::sqrt(k)) * normal);
}

tPlanePoint Mirrored(tPlanePoint direction, tPlanePoint normal) {
  return direction + (-2.0 * Dot(normal, direction)) * normal;
}

double WavelengthIn(const tRippleTank& tank, tPhysicsMode mode, int32_t frequency, float speed) {
  return AxisWavelength(tank, mode, frequency, speed).value_or(0.0) * UnitsPerCell(tank);
}

double tRayScene::Wavelength(float speed) const {
  for (const auto& [known, lambda] : Known)
    if (known == speed) return lambda;
  Known.emplace_back(speed, WavelengthIn(Tank, Mode, Frequency, speed));
  return Known.back().second;
}

bool tTracedRay::TotallyReflected() const {
  return std::find(Reflected.begin(), Reflected.end(), true) != Reflected.end();
}

tTracedRay TraceRay(const tRayScene& scene, tPlanePoint from, tPlanePoint heading,
                    int32_t maxInterfaces) {
  tTracedRay ray;
  ray.Corners.push_back(from);
  ray.Heading = heading;
  ray.Water = SpeedAt(scene.Tank, from);
  tPlanePoint at = from;
  // Adds the leg from `at` to `to` in the ray's water; false when a wall ends it first.
  const auto leg = [&](tPlanePoint to) {
    const std::optional<tPlanePoint> wall = WallOnLeg(scene.Tank, at, to);
    const tPlanePoint end = wall.value_or(to);
    ray.Corners.push_back(end);
    at = end;
    ray.StoppedByWall = wall.has_value();
    return !ray.StoppedByWall;
  };
  for (int32_t turn = 0; turn < maxInterfaces; ++turn) {
    const std::optional<tInterface> next = NextInterface(scene.Tank, scene.Outlines, at, heading);
    if (!next) break;
    if (!leg(next->At)) return ray;
    const double lambda = scene.Wavelength(ray.Water);
    if (lambda > 0.0) ray.Phase += Length(ray.Corners.back() - ray.Corners.end()[-2]) / lambda;
    const double before = scene.Wavelength(next->Before);
    const double after = scene.Wavelength(next->After);
    bool reflected = false;
    heading = Turn(heading, next->Normal, before > 0.0 ? after / before : 0.0, reflected);
    ray.Interfaces.push_back(*next);
    ray.Reflected.push_back(reflected);
    ray.Heading = heading;
    ray.Water = reflected ? next->Before : next->After;
  }
  const double toEdge = DistanceToTankEdge(at, heading);
  if (toEdge > 0.0) leg(at + toEdge * heading);
  return ray;
}

std::vector<tPlanePoint> RaySamples(const tRippleTank& tank,
                                    const std::vector<tPlanePoint>& corners) {
  std::vector<tPlanePoint> samples;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    if (!(Length(corners[i + 1] - corners[i]) > 0.0)) continue;
    const std::vector<tPlanePoint> segment = SampleSegment(tank, corners[i], corners[i + 1]);
    samples.insert(samples.end(), segment.begin() + (samples.empty() ? 0 : 1), segment.end());
  }
  return samples;
}
