// The theory over a parabolic mirror: its focus, and the rays of a plane
// wave reflected at its curve, against the law of reflection computed here
// from the curve's own geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "MirrorShape.h"
#include "TarvoStrings.h"
#include "Theory.h"
#include "UTarvoObjectProcedures.h"
#include "support/TheoryScene.h"

namespace {

constexpr double Radians = std::numbers::pi / 180;

struct tDirection {
  double x, y;
};

tDirection DirectionOf(const tTheoryLine& line) {
  const tVector2f a = line.Points.front(), b = line.Points.back();
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  return {(b.x - a.x) / length, (b.y - a.y) / length};
}

// The distance of point (px, py) from the straight line through `line`'s ends.
double DistanceFromLine(const tTheoryLine& line, double px, double py) {
  const tVector2f a = line.Points.front();
  const tDirection d = DirectionOf(line);
  return std::fabs(d.x * (py - a.y) - d.y * (px - a.x));
}

struct tAxisCase {
  int n;
  float vx, vy;
  double degrees;  // the axis, from the vertex towards the focus
  double f;
  float aperture;
};

void PrintTo(const tAxisCase& c, std::ostream* os) { *os << "N " << c.n << ", axis " << c.degrees; }

class MirrorAxisCases : public ::testing::TestWithParam<tAxisCase> {};

}  // namespace

// Without a line exciter the wave runs along the axis into the mirror: nine
// rays parallel to the axis, each reflected through the focus, which is
// marked "F"; the legend gives the focal length.
TEST_P(MirrorAxisCases, EveryReflectedRayPassesTheFocus) {
  const tAxisCase& c = GetParam();
  tTheoryScene scene(c.n);
  const double ax = std::cos(c.degrees * Radians), ay = std::sin(c.degrees * Radians);
  const double fx = c.vx + c.f * ax, fy = c.vy + c.f * ay;
  AddParabolicMirror(scene.objects, u"M", c.vx, c.vy, static_cast<float>(fx),
                     static_cast<float>(fy), c.aperture, true);
  scene.Build();
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, tPhysicsMode::Faithful);
  const std::vector<tTheoryLine> foci = LinesOf(theory, tTheoryKind::Focus);
  ASSERT_EQ(foci.size(), 1u);
  EXPECT_NEAR(foci[0].Points[0].x, fx, 1e-4);
  EXPECT_NEAR(foci[0].Points[0].y, fy, 1e-4);
  EXPECT_EQ(foci[0].Label, u"F");
  int incident = 0, reflected = 0;
  for (const tTheoryLine& ray : LinesOf(theory, tTheoryKind::Ray)) {
    const tDirection d = DirectionOf(ray);
    if (ray.M == 0) {
      ++incident;
      EXPECT_NEAR(d.x * -ax + d.y * -ay, 1.0, 1e-6);  // along the axis, into the mirror
    } else {
      ASSERT_EQ(ray.M, 1);
      ++reflected;
      EXPECT_LT(DistanceFromLine(ray, fx, fy), 0.05);
    }
  }
  EXPECT_EQ(incident, 9);
  EXPECT_GE(reflected, 9);  // a ray cut by the mirror's far arm goes on beyond it
  ASSERT_EQ(theory.Legend.size(), 1u);
  const std::string legend = ToUtf8(theory.Legend[0]);
  EXPECT_NE(legend.find("f = " + std::to_string(static_cast<int>(c.f)) + ",00"), std::string::npos)
      << legend;
}

INSTANTIATE_TEST_SUITE_P(Mirrors, MirrorAxisCases,
                         ::testing::Values(tAxisCase{100, 80, 50, 180, 20, 60},
                                           tAxisCase{500, 80, 50, 180, 20, 60},
                                           tAxisCase{100, 50, 90, 270, 15, 50},
                                           tAxisCase{500, 30, 25, 35, 25, 45},
                                           tAxisCase{200, 60, 60, 120, 8, 30}));

// A line exciter standing aslant: its rays leave it along its normal towards
// the mirror, over the part of the mirror its length covers, and each is
// reflected as the law of reflection has it at the curve's normal where it
// meets the curve.
TEST(MirrorRays, AnObliqueWaveIsReflectedAtTheCurvesNormal) {
  tTheoryScene scene(200);
  AddParabolicMirror(scene.objects, u"M", 80, 50, 60, 50, 60, true);
  // From (20, 10) to (10, 90): its normal runs about 7 degrees off the axis.
  AddParallelExciter(scene.objects, u"E", 0, 20, 20, 10, 10, 90, 40, 0, true);
  scene.Build();
  const tTheory theory = PredictTheory(*scene.tank, scene.objects, tPhysicsMode::Faithful);
  const double ex = -10, ey = 80, el = std::hypot(ex, ey);
  const tDirection heading{ey / el, -ex / el};  // towards the mirror (+x)
  const tMirrorShape shape = MirrorShapeOf(scene.objects[0]).value();
  int incident = 0, reflected = 0;
  for (const tTheoryLine& ray : LinesOf(theory, tTheoryKind::Ray)) {
    const tDirection d = DirectionOf(ray);
    if (ray.M == 0) {
      ++incident;
      EXPECT_NEAR(d.x * heading.x + d.y * heading.y, 1.0, 1e-6);
      // It starts on the exciter's line.
      const tVector2f a = ray.Points.front();
      EXPECT_LT(std::fabs(((a.x - 20) * ey - (a.y - 10) * ex) / el), 0.01);
      continue;
    }
    ++reflected;
    // The curve's point nearest the ray's start, where it left the wall.
    const tVector2f start = ray.Points.front();
    double best = 1e9, s = 0;
    for (double t = -30; t <= 30; t += 0.01) {
      const tVector2f p = shape.PointAt(t);
      const double distance = std::hypot(p.x - start.x, p.y - start.y);
      if (distance < best) best = distance, s = t;
    }
    EXPECT_LT(best, 2.0);
    double nx = 0, ny = 0;
    shape.NormalAt(s, nx, ny);
    const double k = 2 * (heading.x * nx + heading.y * ny);
    const double rx = heading.x - k * nx, ry = heading.y - k * ny;
    EXPECT_NEAR(d.x * rx + d.y * ry, 1.0, 2e-3) << "at s = " << s;
  }
  EXPECT_EQ(incident, 9);
  EXPECT_GE(reflected, 9);
}

// No mirror lines where there is nothing to draw: a disabled mirror, one of
// no aperture; a focus inside another wall is not marked, the rays still are.
TEST(MirrorRays, NothingForADisabledOrClosedMirrorAndNoMarkInAWall) {
  const auto lines = [](bool enabled, float aperture, bool wallOnFocus) {
    tTheoryScene scene;
    AddParabolicMirror(scene.objects, u"M", 80, 50, 60, 50, aperture, enabled);
    if (wallOnFocus) AddLinearWall(scene.objects, u"W", 10, 0, 55, 50, 65, 50, true);
    scene.Build();
    return PredictTheory(*scene.tank, scene.objects, tPhysicsMode::Faithful).Lines;
  };
  EXPECT_TRUE(lines(false, 60, false).empty());
  EXPECT_TRUE(lines(true, 0, false).empty());
  tTheory walled;
  walled.Lines = lines(true, 60, true);
  EXPECT_TRUE(LinesOf(walled, tTheoryKind::Focus).empty());
  EXPECT_FALSE(LinesOf(walled, tTheoryKind::Ray).empty());
}
