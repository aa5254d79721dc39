// A line exciter's plane wave through an ellipse prism: the rays at heights h
// across the wave (h measured along the exciter from the foot of the prism's
// middle), the opening they pass, the paraxial focus and the brightest point
// of the wave behind.

#include "TheoryLens.h"

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"

namespace {

constexpr int32_t ScanSteps = 64;       // heights tried on each side before halving
constexpr int32_t WaveRays = 256;       // rays of the Huygens sum across the opening
constexpr double ParaxialShare = 1e-4;  // of the opening: the rays beside the central one
// The heights drawn on each side, as shares of the opening's half; the
// outermost stays just inside it, where the exit is not yet grazing.
constexpr double DrawnShares[] = {0.25, 0.5, 0.75, 0.97};

// The wave of one line exciter at one ellipse prism.
struct tLensLight {
  const tRayScene& scene;
  int32_t oval;         // index in the outlines
  tPlanePoint foot;     // where the ray through the prism's middle starts
  tPlanePoint along;    // unit, along the exciter: h grows this way
  tPlanePoint heading;  // unit, towards the prism
  double low, high;     // the exciter's ends as heights, low < 0 < high
  float outside = 0;    // the water the central ray ends in

  tTracedRay Trace(double h) const { return TraceRay(scene, foot + h * along, heading); }

  // The ray met this prism first and left it, forwards and into the water
  // the central ray ends in, without a total reflection on the way and
  // without a wall before (a wall ends a ray in the water where it stands).
  bool Passes(const tTracedRay& ray) const {
    return ray.Interfaces.size() >= 2 && ray.Interfaces.front().Oval == oval &&
           !ray.TotallyReflected() && ray.Water == outside && Dot(ray.Heading, heading) > 0.0;
  }
  bool Enters(const tTracedRay& ray) const {
    return !ray.Interfaces.empty() && ray.Interfaces.front().Oval == oval;
  }
};

std::optional<tLensLight> LightOf(const tRayScene& scene, const tObjects& exciter, int32_t oval) {
  const tPlanePoint p1 = PlanePoint(exciter.Position1), p2 = PlanePoint(exciter.Position2);
  const tExciterReach reach = ExciterReach(scene.Tank, exciter);
  if (!(Length(p2 - p1) > 0.0) || reach.Cells.empty()) return std::nullopt;
  const tPlanePoint along = Unit(p2 - p1), normal = Perpendicular(along);
  const tPlanePoint centre = scene.Outlines.Ovals[static_cast<size_t>(oval)].Centre;
  const tPlanePoint line = PlanePoint(reach.Centre);
  const tPlanePoint foot = line + Dot(centre - line, along) * along;
  const double side = Dot(centre - foot, normal);
  const double a = Dot(p1 - foot, along), b = Dot(p2 - foot, along);
  const double low = std::min(a, b), high = std::max(a, b);
  if (std::fabs(side) < 1e-9 || !(low < 0.0 && high > 0.0)) return std::nullopt;
  tLensLight light{scene, oval, foot, along, side > 0.0 ? normal : -1.0 * normal, low, high};
  const tTracedRay central = light.Trace(0.0);
  light.outside = central.Water;
  if (!light.Passes(central)) return std::nullopt;
  return light;
}

// How far out from the central ray (towards `sign`) the rays still pass: the
// first height that does not, found on a scan within the prism's shadow and
// the exciter, then halved down to the edge. Also a height on the scan whose
// ray enters the prism and is totally reflected, when there is one beyond.
struct tOpeningSide {
  double reach = 0;                       // > 0, the outermost passing height's distance
  std::optional<double> totalReflection;  // a signed height
};

tOpeningSide OpeningSide(const tLensLight& light, double sign) {
  const tPrismOval& oval = light.scene.Outlines.Ovals[static_cast<size_t>(light.oval)];
  const double shadow = std::hypot(oval.A * light.along.x, oval.B * light.along.y);
  const double limit = std::min(shadow, sign > 0.0 ? light.high : -light.low);
  const double step = limit / ScanSteps;
  tOpeningSide side;
  double passing = 0.0;
  std::vector<double> reflected;
  bool open = true;
  for (int32_t k = 1; k < ScanSteps; ++k) {
    const double h = k * step;
    const tTracedRay ray = light.Trace(sign * h);
    if (open && light.Passes(ray)) {
      passing = h;
      continue;
    }
    if (open) {
      double blocked = h;
      for (int i = 0; i < 30; ++i) {
        const double middle = 0.5 * (passing + blocked);
        (light.Passes(light.Trace(sign * middle)) ? passing : blocked) = middle;
      }
      open = false;
    }
    if (light.Enters(ray) && ray.TotallyReflected()) reflected.push_back(sign * h);
  }
  side.reach = passing;
  if (!reflected.empty()) side.totalReflection = reflected[reflected.size() / 2];
  return side;
}

// Where the lines from a and b along da and db cross, ahead of both.
std::optional<tPlanePoint> Crossing(tPlanePoint a, tPlanePoint da, tPlanePoint b, tPlanePoint db) {
  const double denominator = Cross(da, db);
  if (std::fabs(denominator) < 1e-15) return std::nullopt;
  const double t = Cross(b - a, db) / denominator, u = Cross(b - a, da) / denominator;
  if (!(t > 0.0 && u > 0.0)) return std::nullopt;
  return a + t * da;
}

// Where two rays cross after their last interfaces; nothing unless both met one.
std::optional<tPlanePoint> ExitCrossing(const tTracedRay& a, const tTracedRay& b) {
  if (a.Interfaces.empty() || b.Interfaces.empty()) return std::nullopt;
  return Crossing(a.Interfaces.back().At, a.Heading, b.Interfaces.back().At, b.Heading);
}

bool InOpenWater(const tRippleTank& tank, tPlanePoint p) {
  return p.x >= 0.0 && p.x <= 100.0 && p.y >= 0.0 && p.y <= 100.0 && !InWall(tank, p);
}

void AddRay(const tRippleTank& tank, const tTracedRay& ray, const std::u16string& label,
            std::vector<tTheoryLine>& lines) {
  if (ray.Corners.size() < 2) return;
  AddClippedLines(tank, SampleSegment(tank, ray.Corners[0], ray.Corners[1]), tTheoryKind::Ray, 0,
                  u"", lines);
  const std::vector<tPlanePoint> beyond(ray.Corners.begin() + 1, ray.Corners.end());
  AddClippedLines(tank, RaySamples(tank, beyond), tTheoryKind::Ray, 2, label, lines);
}

// The focus m at `at` with its label, and its legend line, whose %1 is the
// focus's distance from the prism's middle.
void MarkFocus(int32_t m, tPlanePoint at, tTextSource label, tTextSource legend, tPlanePoint middle,
               tTheoryPart& part) {
  part.Lines.push_back({tTheoryKind::Focus,
                        m,
                        {{static_cast<float>(at.x), static_cast<float>(at.y)}},
                        tText(label).Shown()});
  AddLegendLine(tText(legend, {tText::Decimal(Length(at - middle), 2)}).Shown(), part);
}

// The brightest point of the wave through the opening -low..high, on the
// central ray's way on behind the prism.
std::optional<tPlanePoint> WaveFocus(const tLensLight& light, const tTracedRay& central, double low,
                                     double high) {
  const double spacing = (high - low) / WaveRays;
  std::vector<tExitRay> rays;
  for (int32_t k = 0; k < WaveRays; ++k) {
    const tTracedRay ray = light.Trace(low + (k + 0.5) * spacing);
    if (light.Passes(ray)) rays.push_back({ray.Interfaces.back().At, ray.Heading, ray.Phase});
  }
  const tRayScene& scene = light.scene;
  const double lambda = scene.Wavelength(light.outside);
  const tPlanePoint exit = central.Interfaces.back().At;
  if (!(lambda > 0.0) || rays.size() < 3) return std::nullopt;
  return BrightestOnAxis(rays, spacing, lambda, exit, central.Heading,
                         Length(central.Corners.back() - exit));
}

}  // namespace

void AddLensRays(const tRayScene& scene, const tObjects& exciter, tTheoryPart& part) {
  const tRippleTank& tank = scene.Tank;
  for (size_t i = 0; i < scene.Outlines.Ovals.size(); ++i) {
    const std::optional<tLensLight> light = LightOf(scene, exciter, static_cast<int32_t>(i));
    if (!light) continue;
    const tOpeningSide low = OpeningSide(*light, -1.0), high = OpeningSide(*light, 1.0);
    const tTracedRay central = light->Trace(0.0);

    // The drawn bundle.
    AddRay(tank, central, u"", part.Lines);
    for (const double share : DrawnShares)
      for (const double h : {-share * low.reach, share * high.reach})
        if (h != 0.0) AddRay(tank, light->Trace(h), u"", part.Lines);
    for (const std::optional<double> h : {low.totalReflection, high.totalReflection})
      if (h)
        AddRay(tank, light->Trace(*h), tText(VELMORA_TEXT("Theory", "Totalreflexion")).Shown(),
               part.Lines);
    const tInterface& entry = central.Interfaces.front();
    AddLegendLine(SnellLegend(scene.Wavelength(entry.Before), scene.Wavelength(entry.After), false),
                  part);

    // The foci, with their distances from the prism's middle.
    const tPlanePoint middle = scene.Outlines.Ovals[i].Centre;
    const double paraxial = ParaxialShare * std::min(low.reach, high.reach);
    const std::optional<tPlanePoint> focus =
        paraxial > 0.0 ? ExitCrossing(light->Trace(-paraxial), light->Trace(paraxial))
                       : std::nullopt;
    if (focus && InOpenWater(tank, *focus)) {
      MarkFocus(0, *focus, VELMORA_TEXT("Theory", "F"),
                VELMORA_TEXT("Theory", "F: achsennaher Brennpunkt, %1 ab der Mitte"), middle, part);
      // The marginal rays drawn cross the central ray nearer: spherical aberration.
      const double outer = DrawnShares[std::size(DrawnShares) - 1];
      const std::optional<tPlanePoint> marginal =
          ExitCrossing(light->Trace(-outer * low.reach), light->Trace(outer * high.reach));
      if (marginal && Length(*marginal - middle) < 0.99 * Length(*focus - middle))
        AddLegendLine(tText(VELMORA_TEXT("Theory", "Randstrahlen: sphärische Aberration")).Shown(),
                      part);
    }
    // Only a converging prism focuses; behind a diverging one the brightest
    // point of the wave is the opening's diffraction, not a focus.
    const std::optional<tPlanePoint> brightest =
        focus ? WaveFocus(*light, central, -low.reach, high.reach) : std::nullopt;
    if (brightest && InOpenWater(tank, *brightest))
      MarkFocus(1, *brightest, VELMORA_TEXT("Theory", "F (Welle)"),
                VELMORA_TEXT("Theory", "F (Welle): hellster Punkt, %1 ab der Mitte"), middle, part);
  }
}
