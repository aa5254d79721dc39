// The rays of a line exciter's plane wave at prisms. At a polygon prism's
// edge: the ray through the exciter's middle along its normal, and where it
// first meets an edge between waters of different speed, the reflected ray
// and the refracted ray, followed through the further outlines it meets
// (refracted again, or totally reflected inside). At an ellipse prism the
// wave meets first: a bundle of rays through it and its focal points
// (TheoryLens.h).

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryGeometry.h"
#include "TheoryLens.h"
#include "TheoryOptics.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

std::u16string SnellLegend(double lambda1, double lambda2, bool total) {
  return total || !(lambda2 > 0.0)
             ? tText(VELMORA_TEXT("Theory", "Strahlen nach Snellius (λ = %1, Totalreflexion)"),
                     {tText::Decimal(lambda1, 2)})
                   .Shown()
             : tText(VELMORA_TEXT("Theory", "Strahlen nach Snellius (λ = %1 → %2)"),
                     {tText::Decimal(lambda1, 2), tText::Decimal(lambda2, 2)})
                   .Shown();
}

namespace {

// The ray from the exciter's middle at the polygon edge its wave meets first:
// incident, reflected and refracted (followed on through further outlines).
void AddEdgeRays(const tRayScene& scene, const tObjects& exciter, tTheoryPart& part) {
  const tRippleTank& tank = scene.Tank;
  const tPlanePoint along = PlanePoint(exciter.Position2) - PlanePoint(exciter.Position1);
  const tExciterReach reach = ExciterReach(tank, exciter);
  if (!(Length(along) > 0.0) || reach.Cells.empty()) return;
  const tPlanePoint centre = PlanePoint(reach.Centre);
  // The wave leaves both sides; the ray goes to the side whose outline is nearer.
  const tPlanePoint normal = Unit(Perpendicular(along));
  tPlanePoint direction = normal;
  std::optional<tInterface> first = NextInterface(tank, scene.Outlines, centre, normal);
  const std::optional<tInterface> back = NextInterface(tank, scene.Outlines, centre, -1.0 * normal);
  if (back && (!first || Length(back->At - centre) < Length(first->At - centre))) {
    first = back;
    direction = -1.0 * normal;
  }
  // An ellipse met first gets its bundle of rays instead.
  if (!first || first->Oval >= 0) return;
  const double lambda1 = WavelengthIn(tank, scene.Mode, exciter.Frequency, first->Before);
  if (!(lambda1 > 0.0)) return;
  const double lambda2 = WavelengthIn(tank, scene.Mode, exciter.Frequency, first->After);

  AddClippedLines(tank, SampleSegment(tank, centre, first->At), tTheoryKind::Ray, 0, u"",
                  part.Lines);
  bool total = false;
  const tPlanePoint refracted = Turn(direction, first->Normal, lambda2 / lambda1, total);
  AddClippedLines(
      tank, RayToTankEdge(tank, first->At, Mirrored(direction, first->Normal)), tTheoryKind::Ray, 1,
      total ? tText(VELMORA_TEXT("Theory", "Totalreflexion")).Shown() : u"", part.Lines);
  if (!total) {
    const tTracedRay ray = TraceRay(scene, first->At, refracted);
    AddClippedLines(tank, RaySamples(tank, ray.Corners), tTheoryKind::Ray, 2, u"", part.Lines);
  }
  AddLegendLine(SnellLegend(lambda1, lambda2, total), part);
}

}  // namespace

tTheoryPart PredictRays(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode) {
  tTheoryPart part;
  if (!HasValidTankSize(tank)) return part;
  const tPrismOutlines outlines = PrismOutlines(tank, objects);
  if (outlines.Empty()) return part;
  for (const tObjects& exciter : objects) {
    if (!TakesPart(exciter) || KindOf(exciter) != tObjectKind::ParallelExciter) continue;
    const tRayScene scene{tank, outlines, mode, exciter.Frequency};
    AddEdgeRays(scene, exciter, part);
    AddLensRays(scene, exciter, part);
  }
  return part;
}
