// The nodal lines of two point exciters: where their waves arrive half a
// period apart, r1 - r2 = (m + 1/2 + (phi1 - phi2) / 360) lambda, a branch of
// the hyperbola with the two exciters as foci.

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryGeometry.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

namespace {

// Every point of the tank lies within this distance of a point inside it.
constexpr double BeyondTank = 150.0;

// The branch r1 - r2 = delta of the hyperbola with foci f1 and f2 (|delta| <
// |f2 - f1|), sampled at most `step` apart from one end beyond the tank to
// the other. With a = delta / 2, c = |f2 - f1| / 2 and b^2 = c^2 - a^2 the
// branch is a cosh(t) along the axis from f1 to f2 and b sinh(t) across it,
// measured from the middle between the foci.
std::vector<tPlanePoint> HyperbolaBranch(tPlanePoint f1, tPlanePoint f2, double delta,
                                         double step) {
  const tPlanePoint middle = 0.5 * (f1 + f2);
  const tPlanePoint u = Unit(f2 - f1), v = Perpendicular(u);
  const double a = delta / 2.0, c = Length(f2 - f1) / 2.0;
  const double b = std::sqrt(std::max(c * c - a * a, 0.0));
  const auto at = [&](double t) {
    return middle + (a * std::cosh(t)) * u + (b * std::sinh(t)) * v;
  };
  // The branch runs out symmetrically; one half is sampled and mirrored in t.
  std::vector<double> ts{0.0};
  for (double t = 0.0; Length(at(t) - middle) <= BeyondTank;) {
    const double speed = std::hypot(a * std::sinh(t), b * std::cosh(t));
    t += std::min(step / std::max(speed, 1e-9), 0.05);
    ts.push_back(t);
  }
  std::vector<tPlanePoint> points;
  for (auto it = ts.rbegin(); it != ts.rend(); ++it) points.push_back(at(-*it));
  for (size_t i = 1; i < ts.size(); ++i) points.push_back(at(ts[i]));
  return points;
}

bool IsPointExciter(const tObjects& object) {
  return TakesPart(object) && KindOf(object) == tObjectKind::SingleExciter &&
         object.Frequency >= 1 && object.Frequency <= 179;
}

}  // namespace

tTheoryPart PredictNodalLines(const tRippleTank& tank, const tObjectTable& objects,
                              tPhysicsMode mode) {
  tTheoryPart part;
  if (!HasValidTankSize(tank)) return part;
  const double step = 0.5 * UnitsPerCell(tank);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!IsPointExciter(objects[i])) continue;
    for (size_t j = i + 1; j < objects.size(); ++j) {
      const tObjects &first = objects[i], &second = objects[j];
      if (!IsPointExciter(second) || second.Frequency != first.Frequency) continue;
      const std::optional<double> lambda = ExciterWavelengthUnits(tank, first, mode);
      // The same law at the same frequency: the wavelengths differ only when
      // the waters where the two stand do, and then no hyperbola holds.
      if (!lambda || lambda != ExciterWavelengthUnits(tank, second, mode)) continue;
      const tPlanePoint f1 = PlanePoint(ExciterReach(tank, first).Centre);
      const tPlanePoint f2 = PlanePoint(ExciterReach(tank, second).Centre);
      const double distance = Length(f2 - f1);
      if (!(distance > 0.0)) continue;
      const double shift = 0.5 + (first.InitPhase - second.InitPhase) / 360.0;
      const auto lowest = static_cast<int64_t>(std::floor(-distance / *lambda - shift));
      const auto highest = static_cast<int64_t>(std::ceil(distance / *lambda - shift));
      const size_t before = part.Lines.size();
      for (int64_t m = lowest; m <= highest; ++m) {
        const double delta = (static_cast<double>(m) + shift) * *lambda;
        if (!(std::fabs(delta) < distance)) continue;
        AddClippedLines(tank, HyperbolaBranch(f1, f2, delta, step), tTheoryKind::Nodal,
                        static_cast<int32_t>(m), u"", part.Lines);
      }
      const std::u16string legend =
          tText(VELMORA_TEXT("Theory", "Knotenlinien (λ = %1)"), {tText::Decimal(*lambda, 2)})
              .Shown();
      if (part.Lines.size() > before &&
          std::find(part.Legend.begin(), part.Legend.end(), legend) == part.Legend.end())
        part.Legend.push_back(legend);
    }
  }
  return part;
}
