// The theory over a parabolic mirror: its focus, and the rays of a plane
// wave reflected at its curve. The wave is each enabled line exciter's (its
// rays leave the exciter along its normal, towards the mirror's vertex, and
// cover the part of the mirror the exciter's length reaches); without a
// line exciter it is a plane wave along the axis into the mirror, whose
// reflected rays all pass the focus. Each ray is drawn from where it starts
// to where it meets the curve (incident, m 0) and from there on, mirrored at
// the curve's normal, to the next wall or the tank's edge (reflected, m 1).

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "MirrorShape.h"
#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryGeometry.h"
#include "TheoryOptics.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

namespace {

// Rays across the lit part of the mirror, evenly, none on its rims.
constexpr int32_t MirrorRays = 9;
// Chords the mirror's extent across a wave is read from.
constexpr int32_t ExtentChords = 128;

constexpr double Infinity = std::numeric_limits<double>::infinity();

tPlanePoint Axis(const tMirrorShape& m) { return {m.AxisX, m.AxisY}; }
tPlanePoint Vertex(const tMirrorShape& m) { return {m.VertexX, m.VertexY}; }

// A plane wave: its rays run along the unit `Heading` from the line through
// `Origin` across it, offsets `From`..`To` along Perpendicular(Heading); a
// ray starts on that line where `Start` is finite (an exciter), else at the
// tank's edge.
struct tPlaneWave {
  tPlanePoint Heading;
  tPlanePoint Origin;
  double From = -Infinity, To = Infinity;
  bool FromLine = false;
};

// Where the ray through `from` along the unit `heading` meets the curve at
// t >= `after` (from + t heading), the first such point, with the curve's
// distance s from the axis there.
struct tCurveHit {
  double T, S;
};
std::optional<tCurveHit> HitCurve(const tMirrorShape& m, tPlanePoint from, tPlanePoint heading,
                                  double after) {
  const tPlanePoint axis = Axis(m), across = Perpendicular(axis);
  const tPlanePoint b = from - Vertex(m);
  const double u0 = Dot(b, axis), du = Dot(heading, axis);
  const double w0 = Dot(b, across), dw = Dot(heading, across);
  const double f4 = 4 * m.FocalLength;
  // (w0 + t dw)^2 = 4 f (u0 + t du)
  const double qa = dw * dw, qb = 2 * w0 * dw - f4 * du, qc = w0 * w0 - f4 * u0;
  std::vector<double> roots;
  if (std::fabs(qa) < 1e-12) {
    if (std::fabs(qb) > 1e-12) roots.push_back(-qc / qb);
  } else {
    const double disc = qb * qb - 4 * qa * qc;
    if (disc >= 0) {
      const double r = std::sqrt(disc);
      roots.push_back((-qb - r) / (2 * qa));
      roots.push_back((-qb + r) / (2 * qa));
    }
  }
  std::optional<tCurveHit> first;
  for (const double t : roots) {
    const double s = w0 + t * dw;
    if (t < after || std::fabs(s) > m.HalfAperture()) continue;
    if (!first || t < first->T) first = tCurveHit{t, s};
  }
  return first;
}

// The walls' pen is 2 tank units wide on every grid, and on an even number
// of cells it lies a cell to one side: a ray leaving the curve at `normal`
// is clear of it after this distance, tank units (at most MaxPenCrossing,
// for a ray that grazes the curve).
constexpr double PenHalfWidth = 1.0;
constexpr double MaxPenCrossing = 8.0;
double PenCrossing(const tRippleTank& tank, tPlanePoint heading, tPlanePoint normal) {
  const double cosine = std::fabs(Dot(heading, normal));
  const double across = PenHalfWidth + UnitsPerCell(tank);
  return cosine * MaxPenCrossing > across ? across / cosine : MaxPenCrossing;
}

// Samples from `from`, a point of the curve, along the unit `heading`, half
// a cell apart: from where the ray is clear of the mirror's pen (`skip`) and
// of the wall cells it still meets there, to before the next wall cell or
// to the tank's edge, at most `reach` long.
std::vector<tPlanePoint> OpenLeg(const tRippleTank& tank, tPlanePoint from, tPlanePoint heading,
                                 double skip, double reach) {
  const double step = 0.5 * UnitsPerCell(tank);
  const double length = std::min(reach, DistanceToTankEdge(from, heading));
  std::vector<tPlanePoint> samples;
  for (double t = skip; t <= length; t += step) {
    const tPlanePoint p = from + t * heading;
    const bool wall = InWall(tank, p);
    if (wall && samples.empty()) continue;
    if (wall) return samples;
    samples.push_back(p);
  }
  const tPlanePoint end = from + length * heading;
  if (!samples.empty() && !InWall(tank, end)) samples.push_back(end);
  return samples;
}

// The mirror's extent across the wave: the smallest and largest offset of
// its curve along Perpendicular(heading) from `origin`.
std::pair<double, double> ExtentAcross(const tMirrorShape& m, tPlanePoint origin,
                                       tPlanePoint heading) {
  const tPlanePoint across = Perpendicular(heading);
  double low = Infinity, high = -Infinity;
  for (const tVector2f& p : MirrorCurve(m, ExtentChords)) {
    const double o = Dot(PlanePoint(p) - origin, across);
    low = std::min(low, o);
    high = std::max(high, o);
  }
  return {low, high};
}

void AddWaveRays(const tRippleTank& tank, const tMirrorShape& m, const tPlaneWave& wave,
                 tTheoryPart& part) {
  const tPlanePoint across = Perpendicular(wave.Heading);
  const auto [low, high] = ExtentAcross(m, wave.Origin, wave.Heading);
  const double from = std::max(low, wave.From), to = std::min(high, wave.To);
  if (!(to > from)) return;
  for (int32_t k = 0; k < MirrorRays; ++k) {
    const double offset = from + (to - from) * (k + 0.5) / MirrorRays;
    const tPlanePoint start = wave.Origin + offset * across;
    const std::optional<tCurveHit> hit =
        HitCurve(m, start, wave.Heading, wave.FromLine ? 0.0 : -Infinity);
    if (!hit) continue;
    const tPlanePoint at = start + hit->T * wave.Heading;
    tPlanePoint normal;
    m.NormalAt(hit->S, normal.x, normal.y);
    const tPlanePoint back = -1.0 * wave.Heading;
    const double reach = wave.FromLine ? hit->T : Infinity;
    std::vector<tPlanePoint> incident =
        OpenLeg(tank, at, back, PenCrossing(tank, back, normal), reach);
    std::reverse(incident.begin(), incident.end());
    AddClippedLines(tank, incident, tTheoryKind::Ray, 0, u"", part.Lines);
    const tPlanePoint reflected = Mirrored(wave.Heading, normal);
    AddClippedLines(tank,
                    OpenLeg(tank, at, reflected, PenCrossing(tank, reflected, normal), Infinity),
                    tTheoryKind::Ray, 1, u"", part.Lines);
  }
}

// The plane wave of a line exciter towards the mirror's vertex; nothing for
// an exciter of no length.
std::optional<tPlaneWave> ExciterWave(const tObjects& exciter, const tMirrorShape& m) {
  const tPlanePoint a = PlanePoint(exciter.Position1), b = PlanePoint(exciter.Position2);
  const double length = Length(b - a);
  if (!(length > 0.0) || !std::isfinite(length)) return std::nullopt;
  const tPlanePoint middle = 0.5 * (a + b);
  tPlanePoint heading = Unit(Perpendicular(b - a));
  if (Dot(heading, Vertex(m) - middle) < 0.0) heading = -1.0 * heading;
  // Offsets along Perpendicular(heading), the exciter's own direction up to
  // its sign: its ends lie at -+ length / 2.
  const double half = 0.5 * length;
  return tPlaneWave{heading, middle, -half, half, true};
}

void AddMirror(const tRippleTank& tank, const tObjectTable& objects, const tMirrorShape& m,
               tTheoryPart& part) {
  bool lit = false;
  for (const tObjects& exciter : objects) {
    if (!TakesPart(exciter) || KindOf(exciter) != tObjectKind::ParallelExciter) continue;
    if (const std::optional<tPlaneWave> wave = ExciterWave(exciter, m)) {
      AddWaveRays(tank, m, *wave, part);
      lit = true;
    }
  }
  if (!lit) AddWaveRays(tank, m, {-1.0 * Axis(m), Vertex(m)}, part);
  const tPlanePoint focus = Vertex(m) + m.FocalLength * Axis(m);
  const bool inTank = focus.x >= 0 && focus.x <= 100 && focus.y >= 0 && focus.y <= 100;
  if (inTank && !InWall(tank, focus))
    part.Lines.push_back({tTheoryKind::Focus,
                          0,
                          {{static_cast<float>(focus.x), static_cast<float>(focus.y)}},
                          u"F"});
  AddLegendLine(tText(VELMORA_TEXT("Theory", "Parabolspiegel: Brennweite f = %1"),
                      {tText::Decimal(m.FocalLength, 2)})
                    .Shown(),
                part);
}

}  // namespace

tTheoryPart PredictMirrors(const tRippleTank& tank, const tObjectTable& objects) {
  tTheoryPart part;
  if (!HasValidTankSize(tank)) return part;
  for (const tObjects& mirror : objects) {
    if (!TakesPart(mirror) || KindOf(mirror) != tObjectKind::ParabolicMirror) continue;
    const std::optional<tMirrorShape> shape = MirrorShapeOf(mirror);
    if (shape && shape->Aperture > 0.0) AddMirror(tank, objects, *shape, part);
  }
  return part;
}
