// The directions behind a straight barrier with openings, lit by a line
// exciter parallel to it: the maxima d sin(theta) = m lambda of two openings
// d apart, or of a grating (three or more openings evenly spaced d apart, its
// principal maxima), the minima a sin(theta) = m lambda (m != 0) of one
// opening a wide, theta measured from the barrier's normal towards its
// direction.

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryGeometry.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

namespace {

constexpr double OnTheLine = 0.5;  // tank units: how far a wall's end may lie off the line
// How far a grating's spacing may differ from the mean: a cell (the wall
// map's rounding of the ends of evenly placed walls stays within it), or this
// share of the mean if more.
constexpr double GratingSpread = 0.03;
// The sine of the largest angle between an exciter and a barrier still parallel (1 degree).
const double ParallelSine = std::sin(1.0 * 3.14159265358979323846 / 180.0);

// A straight wall whose openings the wall map holds: a linear wall (its
// dashes) or a slit plate (its slits).
bool IsStraightWall(const tObjects& object) {
  const tObjectKind kind = KindOf(object);
  return TakesPart(object) && (kind == tObjectKind::LinearWall || kind == tObjectKind::SlitPlate);
}

// The distance of `p` from the line through `start` along the unit `u`.
double OffLine(tPlanePoint p, tPlanePoint start, tPlanePoint u) { return Cross(u, p - start); }

// The parameter range [low, high] of start + s u inside the tank, if any.
std::optional<std::pair<double, double>> LineInTank(tPlanePoint start, tPlanePoint u) {
  double low = -INFINITY, high = INFINITY;
  const double from[] = {start.x, start.y}, along[] = {u.x, u.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (along[axis] == 0.0) {
      if (from[axis] < 0.0 || from[axis] > 100.0) return std::nullopt;
      continue;
    }
    const double s0 = -from[axis] / along[axis], s1 = (100.0 - from[axis]) / along[axis];
    low = std::max(low, std::min(s0, s1));
    high = std::min(high, std::max(s0, s1));
  }
  if (!(low < high)) return std::nullopt;
  return std::make_pair(low, high);
}

// The openings along the line between `low` and `high`: runs of open water
// closed by wall on both sides, sampled a quarter cell apart; an opening ends
// where the wall map's cell changes, found by halving between two samples.
std::vector<tSlitOpening> OpeningsAlong(const tRippleTank& tank, tPlanePoint start, tPlanePoint u,
                                        double low, double high) {
  const double step = 0.25 * UnitsPerCell(tank);
  const auto count = static_cast<int64_t>(std::floor((high - low) / step));
  const auto wallAt = [&](double s) { return InWall(tank, start + s * u); };
  const auto edge = [&](double wallSide, double openSide) {
    for (int i = 0; i < 30; ++i) {
      const double middle = 0.5 * (wallSide + openSide);
      (wallAt(middle) ? wallSide : openSide) = middle;
    }
    const tPlanePoint p = start + (0.5 * (wallSide + openSide)) * u;
    return tVector2f{static_cast<float>(p.x), static_cast<float>(p.y)};
  };
  std::vector<tSlitOpening> openings;
  bool open = false;     // within a run of open water that began after a wall
  tVector2f openFrom{};  // where that run began
  bool wallSeen = false;
  for (int64_t i = 0; i <= count; ++i) {
    const double s = low + static_cast<double>(i) * step;
    const bool wall = wallAt(s);
    if (wall && open) openings.push_back({openFrom, edge(s, s - step)});
    if (wall) {
      open = false;
      wallSeen = true;
    } else if (!open && wallSeen) {
      open = true;
      openFrom = edge(s - step, s);
    }
  }
  return openings;
}

struct tLitBarrier {
  const tSlitBarrier* barrier;
  tPlanePoint farSide;  // unit normal of the barrier pointing away from the exciter
  double lambda;        // tank units
};

// The first enabled line exciter parallel to the barrier and off its line,
// whose water at the openings is the water where it stands.
std::optional<tLitBarrier> LitBy(const tRippleTank& tank, const tObjectTable& objects,
                                 const tSlitBarrier& barrier, tPhysicsMode mode) {
  const tPlanePoint start = PlanePoint(barrier.Start), u = PlanePoint(barrier.Direction);
  for (const tObjects& exciter : objects) {
    if (!TakesPart(exciter) || KindOf(exciter) != tObjectKind::ParallelExciter) continue;
    const tPlanePoint along = PlanePoint(exciter.Position2) - PlanePoint(exciter.Position1);
    if (!(Length(along) > 0.0) || std::fabs(Cross(Unit(along), u)) > ParallelSine) continue;
    const tPlanePoint centre = PlanePoint(ExciterReach(tank, exciter).Centre);
    const double side = OffLine(centre, start, u);
    if (std::fabs(side) <= OnTheLine) continue;
    const std::optional<double> lambda = ExciterWavelengthUnits(tank, exciter, mode);
    if (!lambda) continue;
    for (const tSlitOpening& opening : barrier.Openings) {
      const tPlanePoint middle = 0.5 * (PlanePoint(opening.From) + PlanePoint(opening.To));
      const int32_t x =
          std::clamp(TankToCellX(tank, static_cast<float>(middle.x)), 0, tank.SizeX - 1);
      const int32_t y =
          std::clamp(TankToCellY(tank, static_cast<float>(middle.y)), 0, tank.SizeY - 1);
      const std::optional<double> there =
          AxisWavelength(tank, mode, exciter.Frequency, tank.SpeedMap[x][y]);
      if (!there || *there * UnitsPerCell(tank) != *lambda) return std::nullopt;
    }
    // Perpendicular(u) lies on the side of positive OffLine.
    const tPlanePoint farSide = side > 0.0 ? -1.0 * Perpendicular(u) : Perpendicular(u);
    return tLitBarrier{&barrier, farSide, *lambda};
  }
  return std::nullopt;
}

std::u16string OrderLabel(int64_t m) {
  return m < 0 ? u"m = −" + GermanDecimal(static_cast<double>(-m), 0)
               : u"m = " + GermanDecimal(static_cast<double>(m), 0);
}

// The lines from `origin` at the angles asin(m lambda / width), |m lambda| <
// width, m != 0 unless `withZero`.
void AddDirections(const tRippleTank& tank, const tLitBarrier& lit, tPlanePoint origin,
                   double width, bool withZero, tTheoryKind kind, std::vector<tTheoryLine>& lines) {
  const tPlanePoint u = PlanePoint(lit.barrier->Direction);
  const auto highest = static_cast<int64_t>(std::floor(width / lit.lambda));
  for (int64_t m = -highest; m <= highest; ++m) {
    const double sine = static_cast<double>(m) * lit.lambda / width;
    if ((m == 0 && !withZero) || !(std::fabs(sine) < 1.0)) continue;
    const double cosine = std::sqrt(1.0 - sine * sine);
    const tPlanePoint direction = cosine * lit.farSide + sine * u;
    AddClippedLines(tank, RayToTankEdge(tank, origin, direction), kind, static_cast<int32_t>(m),
                    OrderLabel(m), lines);
  }
}

tPlanePoint MiddleOf(const tSlitOpening& opening) {
  return 0.5 * (PlanePoint(opening.From) + PlanePoint(opening.To));
}

// The grating's spacing d: the mean distance of neighbouring openings' middles
// when every one lies within the spread of it; nothing for uneven openings.
std::optional<double> GratingSpacing(const tRippleTank& tank,
                                     const std::vector<tSlitOpening>& openings) {
  const double d = Length(MiddleOf(openings.back()) - MiddleOf(openings.front())) /
                   static_cast<double>(openings.size() - 1);
  const double spread = std::max(UnitsPerCell(tank), GratingSpread * d) + 1e-9;
  for (size_t i = 1; i < openings.size(); ++i)
    if (std::fabs(Length(MiddleOf(openings[i]) - MiddleOf(openings[i - 1])) - d) > spread)
      return std::nullopt;
  return d;
}

}  // namespace

std::vector<tSlitBarrier> FindSlitBarriers(const tRippleTank& tank, const tObjectTable& objects) {
  std::vector<tSlitBarrier> barriers;
  if (!HasValidTankSize(tank)) return barriers;
  std::vector<bool> taken(objects.size(), false);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (taken[i] || !IsStraightWall(objects[i])) continue;
    const tPlanePoint p1 = PlanePoint(objects[i].Position1), p2 = PlanePoint(objects[i].Position2);
    if (!(Length(p2 - p1) > OnTheLine)) continue;  // too short to give a line
    tPlanePoint u = Unit(p2 - p1);
    if (std::fabs(u.x) >= std::fabs(u.y) ? u.x < 0.0 : u.y < 0.0) u = -1.0 * u;
    tSlitBarrier barrier{
        objects[i].Position1, {static_cast<float>(u.x), static_cast<float>(u.y)}, {}, {}};
    double low = INFINITY, high = -INFINITY;
    for (size_t j = i; j < objects.size(); ++j) {
      if (taken[j] || !IsStraightWall(objects[j])) continue;
      const tPlanePoint e1 = PlanePoint(objects[j].Position1);
      const tPlanePoint e2 = PlanePoint(objects[j].Position2);
      if (std::fabs(OffLine(e1, p1, u)) > OnTheLine || std::fabs(OffLine(e2, p1, u)) > OnTheLine)
        continue;
      taken[j] = true;
      barrier.Walls.push_back(static_cast<int32_t>(j));
      for (const tPlanePoint e : {e1, e2}) {
        low = std::min(low, Dot(e - p1, u));
        high = std::max(high, Dot(e - p1, u));
      }
    }
    if (const auto inTank = LineInTank(p1, u)) {
      low = std::max(low, inTank->first);
      high = std::min(high, inTank->second);
      if (low < high) barrier.Openings = OpeningsAlong(tank, p1, u, low, high);
    }
    barriers.push_back(std::move(barrier));
  }
  return barriers;
}

tTheoryPart PredictSlits(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode) {
  tTheoryPart part;
  for (const tSlitBarrier& barrier : FindSlitBarriers(tank, objects)) {
    const size_t openings = barrier.Openings.size();
    if (openings < 1) continue;
    double grating = 0.0;  // the grating's spacing; 0 for one or two openings
    if (openings >= 3) {
      const std::optional<double> spacing = GratingSpacing(tank, barrier.Openings);
      if (!spacing) continue;
      grating = *spacing;
    }
    const std::optional<tLitBarrier> lit = LitBy(tank, objects, barrier, mode);
    if (!lit) continue;
    const tText lambda = tText::Decimal(lit->lambda, 2);
    const size_t before = part.Lines.size();
    std::u16string legend;
    if (grating > 0.0) {
      const tPlanePoint middle =
          0.5 * (MiddleOf(barrier.Openings.front()) + MiddleOf(barrier.Openings.back()));
      AddDirections(tank, *lit, middle, grating, true, tTheoryKind::Maximum, part.Lines);
      legend = tText(VELMORA_TEXT("Theory", "Gitter: Hauptmaxima d·sin θ = m·λ (d = %1, λ = %2)"),
                     {tText::Decimal(grating, 2), lambda})
                   .Shown();
    } else if (openings == 2) {
      const tPlanePoint m1 = MiddleOf(barrier.Openings[0]), m2 = MiddleOf(barrier.Openings[1]);
      const double d = Length(m2 - m1);
      AddDirections(tank, *lit, 0.5 * (m1 + m2), d, true, tTheoryKind::Maximum, part.Lines);
      legend = tText(VELMORA_TEXT("Theory", "Maxima d·sin θ = m·λ (d = %1, λ = %2)"),
                     {tText::Decimal(d, 2), lambda})
                   .Shown();
    } else {
      const tSlitOpening& opening = barrier.Openings[0];
      const double a = Length(PlanePoint(opening.To) - PlanePoint(opening.From));
      AddDirections(tank, *lit, MiddleOf(opening), a, false, tTheoryKind::Minimum, part.Lines);
      legend = tText(VELMORA_TEXT("Theory", "Minima a·sin θ = m·λ (a = %1, λ = %2)"),
                     {tText::Decimal(a, 2), lambda})
                   .Shown();
    }
    if (part.Lines.size() > before) part.Legend.push_back(legend);
  }
  return part;
}
