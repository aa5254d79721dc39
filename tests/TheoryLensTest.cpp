// The theory's rays through curved prisms and several prisms in a row: each
// turn against Snell's law at the outline's own normal, the symmetry of a
// circle, total reflection beyond the critical angle, walls that stop a ray;
// a ball lens's paraxial focus against the textbook's f = n R / (2 (n - 1))
// and the spherical aberration of the examples' lenses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "HeadlessProject.h"
#include "ObjectKinds.h"
#include "Theory.h"
#include "TheoryOptics.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "UserTexts.h"
#include "support/TheoryScene.h"

namespace {

constexpr double Degrees = 180.0 / std::numbers::pi;
constexpr auto Faithful = tPhysicsMode::Faithful;
constexpr int32_t Frequency = 40;  // degrees per step: lambda 5.37 in water of speed 7

double Lambda(const tRippleTank& tank, int32_t speed) {
  return *AxisWavelength(tank, Faithful, Frequency, static_cast<float>(speed)) * 100.0 / tank.SizeX;
}

// The ellipse prism of the box (x1, y1)..(x2, y2) on the 100-cell grid as the
// speed map paints it: cells x1..x2 - 1 and y1..y2 - 1, each a unit wide
// about its number, so the centre lies half a unit before the box's.
struct tDrawnOval {
  tPlanePoint centre;
  double a, b;
  static tDrawnOval Of(double x1, double y1, double x2, double y2) {
    return {{(x1 + x2 - 1.0) / 2.0, (y1 + y2 - 1.0) / 2.0}, (x2 - x1) / 2.0, (y2 - y1) / 2.0};
  }
  double Level(tPlanePoint p) const {
    return std::hypot((p.x - centre.x) / a, (p.y - centre.y) / b);
  }
  tPlanePoint Normal(tPlanePoint p) const {
    return Unit({(p.x - centre.x) / (a * a), (p.y - centre.y) / (b * b)});
  }
};

// The sine of the angle between a leg and the outline's normal.
double SineToNormal(tPlanePoint from, tPlanePoint to, tPlanePoint normal) {
  return std::fabs(Cross(Unit(to - from), normal));
}

// ---- One ray through an ellipse prism ----

struct tOvalRayCase {
  const char* name;
  double x1, y1, x2, y2;  // the prism's box; speed 4 in water of speed 7
  double height;          // the ray starts at (centre + height, 0) along +y
  enum { Through, TotallyReflected, Walled } fate;
};

class OvalRayCases : public ::testing::TestWithParam<tOvalRayCase> {};

// Walls along y = 50 outside x = 30..70, as in "Linse": a ray that meets
// them inside the prism ends at their edge.
TEST_P(OvalRayCases, EveryTurnFollowsSnellsLawAtTheEllipsesNormal) {
  const tOvalRayCase& c = GetParam();
  tTheoryScene scene;
  AddEllipsePrism(scene.objects, u"L", 4, true, static_cast<float>(c.x1), static_cast<float>(c.y1),
                  static_cast<float>(c.x2), static_cast<float>(c.y2));
  AddLinearWall(scene.objects, u"Wand", 10, 0, 0, 50, 30, 50, true);
  AddLinearWall(scene.objects, u"Wand", 10, 0, 70, 50, 100, 50, true);
  scene.Build();
  const tRippleTank& tank = *scene.tank;
  const tPrismOutlines outlines = PrismOutlines(tank, scene.objects);
  const tDrawnOval oval = tDrawnOval::Of(c.x1, c.y1, c.x2, c.y2);
  ASSERT_EQ(outlines.Ovals.size(), 1u);
  EXPECT_NEAR(outlines.Ovals[0].Centre.x, oval.centre.x, 1e-12);
  EXPECT_NEAR(outlines.Ovals[0].A, oval.a, 1e-12);
  const double lambda7 = Lambda(tank, 7), lambda4 = Lambda(tank, 4);

  const tRayScene rays{tank, outlines, Faithful, Frequency};
  const tTracedRay ray = TraceRay(rays, {oval.centre.x + c.height, 0.0}, {0.0, 1.0});
  const std::vector<tPlanePoint>& p = ray.Corners;
  ASSERT_GE(ray.Interfaces.size(), 1u);
  ASSERT_EQ(p.size(), ray.Interfaces.size() + 2);
  // In at the outline: sin(theta1) / sin(theta2) = lambda7 / lambda4, bent
  // towards the normal on the same side.
  const tPlanePoint n1 = oval.Normal(p[1]);
  EXPECT_NEAR(oval.Level(p[1]), 1.0, 1e-9);
  EXPECT_FALSE(ray.Reflected[0]);
  const double in = SineToNormal(p[0], p[1], n1), inside = SineToNormal(p[1], p[2], n1);
  if (oval.a == oval.b) {
    EXPECT_NEAR(in, std::fabs(c.height) / oval.a, 1e-9);
  }
  EXPECT_NEAR(in * lambda4, inside * lambda7, 1e-9);
  EXPECT_GT(Cross(p[1] - p[0], n1) * Cross(p[2] - p[1], n1), -1e-12) << "same side";

  if (c.fate == tOvalRayCase::Walled) {
    EXPECT_TRUE(ray.StoppedByWall);
    EXPECT_EQ(ray.Interfaces.size(), 1u);
    EXPECT_NEAR(p.back().y, 48.5, 1e-6) << "the wall cells' edge (rows 49 and 50)";
    EXPECT_FLOAT_EQ(ray.Water, 4.0f);
    return;
  }
  ASSERT_GE(ray.Interfaces.size(), 2u);
  const tPlanePoint n2 = oval.Normal(p[2]);
  EXPECT_NEAR(oval.Level(p[2]), 1.0, 1e-9);
  const double before = SineToNormal(p[1], p[2], n2), after = SineToNormal(p[2], p[3], n2);
  if (c.fate == tOvalRayCase::TotallyReflected) {
    EXPECT_TRUE(ray.Reflected[1]);
    EXPECT_TRUE(ray.TotallyReflected());
    EXPECT_GT(before, lambda4 / lambda7) << "beyond the critical angle";
    EXPECT_NEAR(after, before, 1e-9) << "mirrored";
    EXPECT_LT(Dot(Unit(p[3] - p[2]), n2) * Dot(Unit(p[2] - p[1]), n2), 0.0) << "back inside";
    return;
  }
  // Out again into the water of speed 7, the other way round.
  EXPECT_FALSE(ray.Reflected[1]);
  EXPECT_NEAR(before * lambda7, after * lambda4, 1e-9);
  EXPECT_FLOAT_EQ(ray.Water, 7.0f);
  EXPECT_FALSE(ray.StoppedByWall);
  if (oval.a == oval.b) {
    // A circle: the ray leaves at the angle it came in, turned by 2 (theta1 - theta2).
    EXPECT_NEAR(after, in, 1e-9);
    const double turned = 2.0 * (std::asin(in) - std::asin(inside)) * Degrees;
    const double angle = std::atan2(-(p[3].x - p[2].x), p[3].y - p[2].y) * Degrees;
    EXPECT_NEAR(angle, c.height >= 0.0 ? turned : -turned, 1e-6);
  }
}

// The circle of radius 20 about (49.5, 49.5) never reflects totally inside:
// the ray leaves at its refraction angle. The ellipse of "Linse" (semi-axes
// 20 and 10): beyond a height of 15.6 the ray meets its far side beyond the
// critical angle asin(lambda4 / lambda7) = 35 degrees; at 19.8 it meets the
// wall first.
INSTANTIATE_TEST_SUITE_P(
    Heights, OvalRayCases,
    ::testing::Values(tOvalRayCase{"CircleOnItsAxis", 30, 30, 70, 70, 0.0, tOvalRayCase::Through},
                      tOvalRayCase{"CircleLow", 30, 30, 70, 70, 5.0, tOvalRayCase::Through},
                      tOvalRayCase{"CircleHalfway", 30, 30, 70, 70, -10.0, tOvalRayCase::Through},
                      tOvalRayCase{"CircleFarOut", 30, 30, 70, 70, 18.5, tOvalRayCase::Through},
                      tOvalRayCase{"LensLow", 30, 40, 70, 60, 4.0, tOvalRayCase::Through},
                      tOvalRayCase{"LensFarOut", 30, 40, 70, 60, -14.0, tOvalRayCase::Through},
                      tOvalRayCase{"LensTotal", 30, 40, 70, 60, 17.0,
                                   tOvalRayCase::TotallyReflected},
                      tOvalRayCase{"LensWalled", 30, 40, 70, 60, -19.8, tOvalRayCase::Walled}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Several prisms in a row ----

struct tRowCase {
  const char* name;
  double incidence;  // degrees from +y
  int32_t second;    // the speed of the second slab
  // The legs' directions, degrees from +y, by the hand values' sines
  // sin(theta) lambda_here / lambda_there; each leg's water in `waters`.
  std::vector<int32_t> waters;
  std::vector<bool> reflected;
};

class PrismRowCases : public ::testing::TestWithParam<tRowCase> {};

// Two slabs across the tank, y 30..45 of speed 4 and y 60..75 of speed
// `second`, in water of speed 7; the ray starts at (20, 5). Each leg's
// direction follows from the first one's by Snell's law with the waters'
// wavelengths: sin(theta) / lambda is the same on every leg (the slabs'
// edges are parallel), and a leg going back up after a total reflection
// mirrors it.
TEST_P(PrismRowCases, TheRayTurnsAtEveryEdgeItMeets) {
  const tRowCase& c = GetParam();
  tTheoryScene scene;
  Add4SidedPrism(scene.objects, u"A", 4, true, 0, 30, 0, 45, 100, 45, 100, 30);
  Add4SidedPrism(scene.objects, u"B", c.second, true, 0, 60, 0, 75, 100, 75, 100, 60);
  scene.Build();
  const tRippleTank& tank = *scene.tank;
  const tPrismOutlines outlines = PrismOutlines(tank, scene.objects);
  const double t = c.incidence / Degrees;
  const tTracedRay ray =
      TraceRay({tank, outlines, Faithful, Frequency}, {20.0, 5.0}, {std::sin(t), std::cos(t)});
  ASSERT_EQ(ray.Reflected, c.reflected);
  ASSERT_EQ(ray.Corners.size(), c.waters.size() + 1);
  const double invariant = std::sin(t) / Lambda(tank, 7);
  bool up = false;
  for (size_t leg = 0; leg < c.waters.size(); ++leg) {
    if (leg > 0 && c.reflected[leg - 1]) up = !up;
    const double theta = std::asin(invariant * Lambda(tank, c.waters[leg])) * Degrees;
    const tPlanePoint d = ray.Corners[leg + 1] - ray.Corners[leg];
    EXPECT_NEAR(std::atan2(d.x, d.y) * Degrees, up ? 180.0 - theta : theta, 1e-6) << "leg " << leg;
  }
  EXPECT_FLOAT_EQ(ray.Water, 7.0f);

  // The overlay's ray from a line exciter across the same way follows it
  // through both slabs: its refracted line ends in the last leg's direction.
  AddParallelExciter(scene.objects, u"E", 0, 20, static_cast<float>(20 - 10 * std::cos(t)),
                     static_cast<float>(5 + 10 * std::sin(t)),
                     static_cast<float>(20 + 10 * std::cos(t)),
                     static_cast<float>(5 - 10 * std::sin(t)), Frequency, 0, true);
  scene.Build();
  const auto drawn = LinesOf(PredictTheory(tank, scene.objects, Faithful), tTheoryKind::Ray);
  const auto refracted =
      std::find_if(drawn.begin(), drawn.end(), [](const tTheoryLine& line) { return line.M == 2; });
  ASSERT_NE(refracted, drawn.end());
  const tVector2f a = refracted->Points.end()[-2], b = refracted->Points.back();
  const tPlanePoint last = ray.Corners.back() - ray.Corners.end()[-2];
  EXPECT_NEAR(std::atan2(b.x - a.x, b.y - a.y), std::atan2(last.x, last.y), 1e-4);
}

// 30 degrees: through both (speed 10: sin = 0.5 * 10 / 7 = 0.71). 45
// degrees into speed 12: sin = 0.71 * 12 / 7 > 1, totally reflected at the
// second slab, back up through the first.
INSTANTIATE_TEST_SUITE_P(
    Slabs, PrismRowCases,
    ::testing::Values(
        tRowCase{"ThroughBoth", 30, 10, {7, 4, 7, 10, 7}, {false, false, false, false}},
        tRowCase{
            "TotalAtTheSecond", 45, 12, {7, 4, 7, 7, 4, 7}, {false, false, true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A ball lens's paraxial focus ----

struct tBallCase {
  double radius;
  int32_t speed;  // inside, in water of speed 7
};

class BallLensCases : public ::testing::TestWithParam<tBallCase> {};

// A circle of radius R about (50, 35 or 40), lit by a line exciter along
// y = 2: the focus F of the rays close to the axis lies f = n R / (2 (n - 1))
// behind the circle's middle, n = lambda7 / lambda_inside.
TEST_P(BallLensCases, TheParaxialFocusLiesWhereTheTextbookPutsIt) {
  const tBallCase& c = GetParam();
  tTheoryScene scene;
  const double middle = c.radius > 25 ? 40.0 : 35.0;
  const auto r = static_cast<float>(c.radius), y = static_cast<float>(middle);
  AddParallelExciter(scene.objects, u"E", 0, 20, 0, 2, 100, 2, Frequency, 0, true);
  AddEllipsePrism(scene.objects, u"L", c.speed, true, 50 - r, y - r, 50 + r, y + r);
  scene.Build();
  const double n = Lambda(*scene.tank, 7) / Lambda(*scene.tank, c.speed);
  const double f = n * c.radius / (2.0 * (n - 1.0));
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, Faithful);
  const auto foci = LinesOf(theory, tTheoryKind::Focus);
  const auto paraxial =
      std::find_if(foci.begin(), foci.end(), [](const tTheoryLine& line) { return line.M == 0; });
  ASSERT_NE(paraxial, foci.end());
  ASSERT_EQ(paraxial->Points.size(), 1u);
  EXPECT_EQ(paraxial->Label, u"F");
  EXPECT_NEAR(paraxial->Points[0].x, 49.5, 1e-4);
  EXPECT_NEAR(paraxial->Points[0].y - (middle - 0.5), f, 1e-3 * f);
}

// n = 7/4 = 1.75: f = 1.17 R; n = 7/5: f = 1.75 R.
INSTANTIATE_TEST_SUITE_P(Radii, BallLensCases,
                         ::testing::Values(tBallCase{10, 4}, tBallCase{20, 4}, tBallCase{30, 4},
                                           tBallCase{15, 5}),
                         [](const auto& info) {
                           return "R" + std::to_string(static_cast<int>(info.param.radius)) +
                                  "Speed" + std::to_string(info.param.speed);
                         });

// ---- The examples' lenses ----

// Where a drawn ray's last straight piece crosses the vertical line x.
std::optional<double> CrossesAt(const tTheoryLine& line, double x) {
  const tVector2f a = line.Points.end()[-2], b = line.Points.back();
  if (!(std::fabs(b.x - a.x) > 1e-9)) return std::nullopt;
  return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
}

// "Linse" (semi-axes 20 and 10, speed 4 in 7, the opening between the walls
// along its middle): the outer rays cross the axis nearer than the inner
// ones, and all of them nearer than the paraxial focus F; the brightest
// point of the wave lies between the outermost rays' crossing and F; rays
// beyond the opening's reach are totally reflected. The legend names it all.
TEST(ExampleLenses, TheMarginalRaysOfLinseCrossNearerThanTheParaxialFocus) {
  const auto data = LoadHeadless({"EXAMPLE_LINSE", ""}, std::nullopt);
  const tRippleTank& tank = *data->RippleTank;
  const tTheory theory = PredictTheory(tank, data->Objects, Faithful);
  const double axis = 49.5;  // the middle of the ellipse's cells 30..69
  const auto foci = LinesOf(theory, tTheoryKind::Focus);
  ASSERT_EQ(foci.size(), 2u);
  EXPECT_EQ(foci[0].Label, u"F");
  EXPECT_EQ(foci[1].Label, u"F (Welle)");
  const double paraxial = foci[0].Points[0].y, brightest = foci[1].Points[0].y;
  EXPECT_NEAR(foci[0].Points[0].x, axis, 1e-4);

  // Each refracted ray with the height where it starts (its incident line's x).
  std::vector<std::pair<double, double>> crossings;  // |height|, y on the axis
  bool total = false;
  const auto rays = LinesOf(theory, tTheoryKind::Ray);
  for (size_t i = 0; i + 1 < rays.size(); ++i) {
    if (rays[i].M != 0 || rays[i + 1].M != 2) continue;
    ASSERT_EQ(rays[i].Points.back(), rays[i + 1].Points.front());
    total |= rays[i + 1].Label == u"Totalreflexion";
    const double height = std::fabs(rays[i].Points.front().x - axis);
    if (rays[i + 1].Label.empty() && height > 1e-3)
      if (const auto y = CrossesAt(rays[i + 1], axis)) crossings.push_back({height, *y});
  }
  EXPECT_TRUE(total);
  ASSERT_EQ(crossings.size(), 8u) << "four pairs beside the central ray";
  std::sort(crossings.begin(), crossings.end());
  for (size_t i = 1; i < crossings.size(); ++i)
    EXPECT_LE(crossings[i].second, crossings[i - 1].second + 1e-3) << "farther out, nearer";
  const double distance = paraxial - 49.5;  // from the ellipse's middle
  EXPECT_NEAR(crossings.front().second, paraxial, 0.05 * distance) << "the quarter-height rays";
  EXPECT_LT(crossings.back().second, paraxial - 0.3 * distance) << "visibly nearer";
  EXPECT_GT(brightest, crossings.back().second);
  EXPECT_LT(brightest, paraxial);

  const std::vector<std::u16string>& legend = theory.Legend;
  ASSERT_EQ(legend.size(), 4u);
  EXPECT_EQ(legend[0].substr(0, 20), u"Strahlen nach Snelli");
  const tText behind =
      tText::Decimal(Length(PlanePoint(foci[0].Points[0]) - tPlanePoint{axis, 49.5}), 2);
  EXPECT_EQ(legend[1], u"F: achsennaher Brennpunkt, " + behind.Shown() + u" ab der Mitte");
  EXPECT_EQ(legend[2], u"Randstrahlen: sphärische Aberration");
  EXPECT_EQ(legend[3].substr(0, 27), u"F (Welle): hellster Punkt, ");
}

// "Kreisförmiges Prisma": a ball of radius 20; its paraxial focus is the
// textbook's, behind the walls along its middle.
TEST(ExampleLenses, TheCircularPrismFocusesAtTheBallLensFocalLength) {
  const auto data = LoadHeadless({"EXAMPLE_KREISFOERMIGES_PRISMA", ""}, std::nullopt);
  const tRippleTank& tank = *data->RippleTank;
  const double n = Lambda(tank, 7) / Lambda(tank, 4);
  const auto foci = LinesOf(PredictTheory(tank, data->Objects, Faithful), tTheoryKind::Focus);
  ASSERT_FALSE(foci.empty());
  EXPECT_EQ(foci[0].M, 0);
  EXPECT_NEAR(foci[0].Points[0].y - 49.5, n * 20.0 / (2.0 * (n - 1.0)), 1e-2);
}

// Faster water inside spreads the rays: no real focus to mark, the rays are drawn.
TEST(ExampleLenses, ADivergingLensHasNoFocus) {
  tTheoryScene scene;
  AddParallelExciter(scene.objects, u"E", 0, 20, 0, 2, 100, 2, Frequency, 0, true);
  AddEllipsePrism(scene.objects, u"L", 12, true, 30, 30, 70, 50);
  scene.Build();
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, Faithful);
  EXPECT_TRUE(LinesOf(theory, tTheoryKind::Focus).empty());
  EXPECT_GE(LinesOf(theory, tTheoryKind::Ray).size(), 18u);
}

}  // namespace
