// The rays of a line exciter's plane wave at the edges of polygon prisms: the
// ray through the exciter's middle along its normal, and where it first meets
// an edge between waters of different speed, the reflected ray and the ray
// refracted by sin(theta1) / sin(theta2) = c1 / c2. The phase speed is
// lambda f, so at one frequency c1 / c2 = lambda1 / lambda2, both from the
// mode's law. The refracted ray is followed through the further edges it
// meets (refracted again, or totally reflected inside), up to a few edges.

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryGeometry.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

namespace {

constexpr int MaxEdges = 8;  // edges followed along one refracted ray

struct tEdge {
  tPlanePoint a, b;
};

// The outline of every enabled polygon prism, corner to corner in slot order.
std::vector<tEdge> PrismEdges(const tObjectTable& objects) {
  std::vector<tEdge> edges;
  for (const tObjects& prism : objects) {
    const int32_t corners = PrismCorners(KindOf(prism));
    if (!TakesPart(prism) || corners == 0) continue;
    const tVector2f slots[] = {prism.Position1, prism.Position2, prism.Position3, prism.Position4,
                               prism.Position5};
    for (int32_t i = 0; i < corners; ++i) {
      const tEdge edge{PlanePoint(slots[i]), PlanePoint(slots[(i + 1) % corners])};
      if (Length(edge.b - edge.a) > 0.0) edges.push_back(edge);
    }
  }
  return edges;
}

// The speed value of the water at `p` (the speed map's cell, clamped to the grid).
float SpeedAt(const tRippleTank& tank, tPlanePoint p) {
  const auto cell = [](double v, int32_t size) {
    const double c = std::nearbyint(v * size / 100.0);
    return static_cast<int32_t>(std::clamp(c, 0.0, static_cast<double>(size - 1)));
  };
  return tank.SpeedMap[cell(p.x, tank.SizeX)][cell(p.y, tank.SizeY)];
}

// Where a ray meets an edge between two waters.
struct tInterface {
  tPlanePoint at;
  tPlanePoint normal;   // unit, against the ray
  float before, after;  // speed values on either side
};

// The first edge the ray from `from` along the unit `direction` meets inside
// the tank with different water on its two sides (edges between equal waters
// are passed); nothing when it leaves the tank first.
std::optional<tInterface> NextInterface(const tRippleTank& tank, const std::vector<tEdge>& edges,
                                        tPlanePoint from, tPlanePoint direction) {
  const double probe = 1.5 * UnitsPerCell(tank);  // where the two waters are read
  for (int passed = 0; passed <= 4 * MaxEdges; ++passed) {
    const double toEdge = DistanceToTankEdge(from, direction);
    std::optional<double> nearest;
    tPlanePoint normal{};
    for (const tEdge& edge : edges) {
      const tPlanePoint side = edge.b - edge.a;
      const double denominator = Cross(direction, side);
      if (std::fabs(denominator) < 1e-12) continue;  // parallel
      const double t = Cross(edge.a - from, side) / denominator;
      const double s = Cross(edge.a - from, direction) / denominator;
      if (t > 1e-6 && s >= 0.0 && s <= 1.0 && (!nearest || t < *nearest)) {
        nearest = t;
        normal = Unit(Perpendicular(side));
      }
    }
    if (!nearest || *nearest >= toEdge) return std::nullopt;
    const tPlanePoint at = from + *nearest * direction;
    if (Dot(normal, direction) > 0.0) normal = -1.0 * normal;
    // Read across the edge, where the raster has painted each side's water
    // whatever the ray's angle (its edge pixels belong to the prism).
    const float before = SpeedAt(tank, at + probe * normal);
    const float after = SpeedAt(tank, at - probe * normal);
    if (before != after) return tInterface{at, normal, before, after};
    from = at;
  }
  return std::nullopt;
}

// The direction after the interface: refracted with lambda2 / lambda1 =
// `ratio`, or reflected when sin(theta2) would exceed 1 (or there is no wave
// beyond, ratio 0). `reflected` tells which.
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

// The wavelength of `frequency` in water of speed value `speed`, tank units; 0 without a wave.
double WavelengthIn(const tRippleTank& tank, tPhysicsMode mode, int32_t frequency, float speed) {
  return AxisWavelength(tank, mode, frequency, speed).value_or(0.0) * UnitsPerCell(tank);
}

// Appends the samples of the segment to `samples` without repeating its start.
void AppendSegment(const tRippleTank& tank, tPlanePoint a, tPlanePoint b,
                   std::vector<tPlanePoint>& samples) {
  const std::vector<tPlanePoint> segment = SampleSegment(tank, a, b);
  samples.insert(samples.end(), segment.begin() + (samples.empty() ? 0 : 1), segment.end());
}

}  // namespace

tTheoryPart PredictRays(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode) {
  tTheoryPart part;
  if (!HasValidTankSize(tank)) return part;
  const std::vector<tEdge> edges = PrismEdges(objects);
  if (edges.empty()) return part;
  for (const tObjects& exciter : objects) {
    if (!TakesPart(exciter) || KindOf(exciter) != tObjectKind::ParallelExciter) continue;
    const tPlanePoint along = PlanePoint(exciter.Position2) - PlanePoint(exciter.Position1);
    const tExciterReach reach = ExciterReach(tank, exciter);
    if (!(Length(along) > 0.0) || reach.Cells.empty()) continue;
    const tPlanePoint centre = PlanePoint(reach.Centre);
    // The wave leaves both sides; the ray goes to the side whose edge is nearer.
    const tPlanePoint normal = Unit(Perpendicular(along));
    tPlanePoint direction = normal;
    std::optional<tInterface> first = NextInterface(tank, edges, centre, normal);
    const std::optional<tInterface> back = NextInterface(tank, edges, centre, -1.0 * normal);
    if (back && (!first || Length(back->at - centre) < Length(first->at - centre))) {
      first = back;
      direction = -1.0 * normal;
    }
    if (!first) continue;
    const double lambda1 = WavelengthIn(tank, mode, exciter.Frequency, first->before);
    if (!(lambda1 > 0.0)) continue;
    const double lambda2 = WavelengthIn(tank, mode, exciter.Frequency, first->after);

    AddClippedLines(tank, SampleSegment(tank, centre, first->at), tTheoryKind::Ray, 0, u"",
                    part.Lines);
    bool total = false;
    const tPlanePoint refracted = Turn(direction, first->normal, lambda2 / lambda1, total);
    AddClippedLines(
        tank, RayToTankEdge(tank, first->at, Mirrored(direction, first->normal)), tTheoryKind::Ray,
        1, total ? tText(VELMORA_TEXT("Theory", "Totalreflexion")).Shown() : u"", part.Lines);
    if (!total) {
      // The refracted ray, turned again at every further edge between waters.
      std::vector<tPlanePoint> path;
      tPlanePoint at = first->at, heading = refracted;
      for (int edge = 0; edge < MaxEdges; ++edge) {
        const std::optional<tInterface> next = NextInterface(tank, edges, at, heading);
        if (!next) break;
        AppendSegment(tank, at, next->at, path);
        const double before = WavelengthIn(tank, mode, exciter.Frequency, next->before);
        const double after = WavelengthIn(tank, mode, exciter.Frequency, next->after);
        bool reflected = false;
        heading = Turn(heading, next->normal, before > 0.0 ? after / before : 0.0, reflected);
        at = next->at;
      }
      AppendSegment(tank, at, at + DistanceToTankEdge(at, heading) * heading, path);
      AddClippedLines(tank, path, tTheoryKind::Ray, 2, u"", part.Lines);
    }
    const std::u16string legend =
        total || !(lambda2 > 0.0)
            ? tText(VELMORA_TEXT("Theory", "Strahlen nach Snellius (λ = %1, Totalreflexion)"),
                    {tText::Decimal(lambda1, 2)})
                  .Shown()
            : tText(VELMORA_TEXT("Theory", "Strahlen nach Snellius (λ = %1 → %2)"),
                    {tText::Decimal(lambda1, 2), tText::Decimal(lambda2, 2)})
                  .Shown();
    if (std::find(part.Legend.begin(), part.Legend.end(), legend) == part.Legend.end())
      part.Legend.push_back(legend);
  }
  return part;
}
