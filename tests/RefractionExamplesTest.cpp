// The law of refraction in the built-in refraction examples, measured in the
// faithful mode as a teacher would: a ray from the exciter to a point of the
// boundary of the slow region gives the angle of incidence; the refracted
// waves' fronts on the same ray behind the boundary give the angle of
// refraction (sin = kx / |k|, the boundary runs along x). Their sines' ratio
// must be the ratio of the speed values.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "HeadlessProject.h"
#include "ObjectKinds.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/WaveMeasurements.h"

namespace {

struct tRefractionCase {
  const char* example;
  int32_t fastSpeed, slowSpeed;
  int32_t x;  // column of the two patches
};

void PrintTo(const tRefractionCase& c, std::ostream* os) { *os << c.example; }

// The first row of the slow region below the open water in column x.
int32_t BoundaryRow(const tRippleTank& tank, int32_t x) {
  int32_t y = 0;
  while (y < tank.SizeY && tank.SpeedMap[x][y] == tank.SpeedMap[x][0]) ++y;
  return y;
}

double Sine(const tWaveVector& k) { return k.kx / std::hypot(k.kx, k.ky); }

// sin(theta) in a patch five columns wide and three rows high whose middle is
// at (x, row), linearly interpolated between whole columns.
double SineAt(const tLockedField& field, double x, int32_t row) {
  const auto at = [&](int32_t column) {
    return Sine(PatchWaveVector(field, column - 2, column + 2, row - 1, row + 1));
  };
  const int32_t left = static_cast<int32_t>(std::floor(x));
  const double t = x - left;
  return (1.0 - t) * at(left) + t * at(left + 1);
}

double Tangent(double sine) { return sine / std::sqrt(1.0 - sine * sine); }

// Both angles of one ray where it crosses the boundary (between the rows
// boundary - 1 and boundary), for the ray that reaches the boundary in column x0.
// sin(theta) of the refracted ray that leaves the boundary (between the rows
// boundary - 1 and boundary) in column x0, towards +x. sin(theta) stays the same
// along a ray in uniform water, so it is measured in a patch on the ray 6.5
// rows behind the boundary, where the stencil's reach across the change of
// speed no longer bends the field.
double RefractedSine(const tLockedField& field, int32_t boundary, double x0) {
  const int32_t row = boundary + 6;
  const double distance = row - (boundary - 0.5);
  double sine = SineAt(field, x0, row);
  for (int i = 0; i < 5; ++i) sine = SineAt(field, x0 + distance * Tangent(sine), row);
  return sine;
}

// sin(theta) of the incident ray at the boundary point (x0, boundary - 0.5):
// from a point exciter or drop straight to that point; for a line exciter its
// fronts' normal (the line as the grid draws it).
double IncidentSine(const tRippleTank& tank, const tObjects& exciter, double x0, int32_t boundary) {
  const auto cell = [&](float v) { return std::nearbyint(v * (tank.SizeX - 1) / 100.0); };
  if (KindOf(exciter) == tObjectKind::ParallelExciter) {
    const double dx = cell(exciter.Position2.x) - cell(exciter.Position1.x);
    const double dy = cell(exciter.Position2.y) - cell(exciter.Position1.y);
    return std::fabs(dy) / std::hypot(dx, dy);  // the normal (dy, -dx) against the y axis
  }
  // Point exciters and drops sit at (Size - 1) / 100 times their position.
  const double sx = exciter.Position1.x * (tank.SizeX - 1) / 100.0;
  const double sy = exciter.Position1.y * (tank.SizeY - 1) / 100.0;
  return (x0 - sx) / std::hypot(x0 - sx, boundary - 0.5 - sy);
}

// The field of the example in the faithful mode at its exciters' frequency;
// for a drop the spectrum of the first drop's waves at `degreesPerStep`.
tLockedField MeasuredField(tProgramData& data, int32_t degreesPerStep, bool drop) {
  tRippleTank& tank = *data.RippleTank;
  tank.PhysicsMode = tPhysicsMode::Faithful;
  if (!drop) return LockIn(tank, data.Objects, degreesPerStep, 400, 6);
  // One drop falls in the first step; the next one 5750 ms later, after the
  // window. The band keeps the tank's walls from echoing into the patches.
  tank.BorderDamping = true;
  return LockIn(tank, data.Objects, degreesPerStep, 0, 200 * degreesPerStep / 360);
}

}  // namespace

class RefractionExample : public ::testing::TestWithParam<tRefractionCase> {};

TEST_P(RefractionExample, SineRatioIsTheRatioOfTheSpeeds) {
  const tRefractionCase c = GetParam();
  auto data = LoadHeadless({c.example, ""});
  const bool drop = std::string(c.example) == "EXAMPLE_BRECHUNG_1";
  const tLockedField field = MeasuredField(*data, drop ? 30 : 40, drop);
  const int32_t boundary = BoundaryRow(*data->RippleTank, c.x);
  const double before = IncidentSine(*data->RippleTank, data->Objects.back(), c.x, boundary);
  const double behind = RefractedSine(field, boundary, c.x);
  const double ratio = before / behind;
  const double expected = static_cast<double>(c.fastSpeed) / c.slowSpeed;
  EXPECT_NEAR(ratio / expected, 1.0, 0.02)
      << "sin1 " << before << ", sin2 " << behind << ", ratio " << ratio;
}

INSTANTIATE_TEST_SUITE_P(Examples, RefractionExample,
                         ::testing::Values(tRefractionCase{"EXAMPLE_BRECHUNG_1", 12, 4, 35},
                                           tRefractionCase{"EXAMPLE_BRECHUNG_2", 12, 8, 68},
                                           tRefractionCase{"EXAMPLE_BRECHUNG_3", 7, 4, 50}));
