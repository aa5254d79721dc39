// Walls in the faithful mode reflect as the edge of a water tank does: the
// water's slope across a wall is 0, so a crest comes back as a crest, a
// standing wave has its antinode at the wall, and an opening carries the
// wave to its edges. Measured on the locked-in field of a plane wave; the
// last test checks the discrete energy that this reflection keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "FaithfulScheme.h"
#include "ObjectKinds.h"
#include "RasterCanvas.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"
#include "support/WallMeasurements.h"
#include "support/WaveMeasurements.h"

namespace {

constexpr double Pi = std::numbers::pi;

// An n-cell faithful tank without loss, the band on (it swallows the line
// exciter's wave towards y = 0), and a plane wave from a line exciter across
// the whole width at y = 30 running towards +y.
struct tWallScene {
  std::unique_ptr<tRippleTank> tank;
  tObjectTable objects;
  int32_t n;
  int32_t Cells(double units) const { return static_cast<int32_t>(std::lround(units * n / 100.0)); }
  int32_t ExciterRow() const { return TankToCellY(*tank, 30.0f); }
};

tWallScene WallScene(int32_t n, int32_t speed, int32_t degreesPerStep) {
  tWallScene scene{MakeTank(n), {}, n};
  scene.tank->PhysicsMode = tPhysicsMode::Faithful;
  scene.tank->Fluidity = 1.0f;
  scene.tank->BorderDamping = true;
  FillSpeedMap(*scene.tank, speed);
  AddParallelExciter(scene.objects, u"L", 0, 20, 0, 30, 100, 30, degreesPerStep, 0, true);
  return scene;
}

// Wall cells in rows [y0, y1) of every column outside [gapFrom, gapTo).
void WallRows(tRippleTank& tank, int32_t y0, int32_t y1, int32_t gapFrom = 0, int32_t gapTo = 0) {
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = y0; y < y1; ++y)
      if (x < gapFrom || x >= gapTo) SetWallCell(tank, x, y, 1);
}

}  // namespace

// ---- The standing wave in front of a wall ----

struct tStandingCase {
  int32_t n, speed, degreesPerStep;
};

void PrintTo(const tStandingCase& c, std::ostream* os) {
  *os << c.n << " cells, speed " << c.speed << " at " << c.degreesPerStep << " degrees per step";
}

class FaithfulWallStandingWave : public ::testing::TestWithParam<tStandingCase> {};

// A wall reflecting like water turns the wave back in phase: the incident and
// the reflected wave agree at the wall's face (an antinode). A wall held at
// height 0 would put a node there, a quarter wavelength from the antinode.
TEST_P(FaithfulWallStandingWave, HasItsAntinodeAtTheWall) {
  const tStandingCase c = GetParam();
  tWallScene scene = WallScene(c.n, c.speed, c.degreesPerStep);
  const int32_t wallRow = TankToCellY(*scene.tank, 70.0f);
  WallRows(*scene.tank, wallRow, c.n);
  const tLockedField field = LockIn(*scene.tank, scene.objects, c.degreesPerStep, 500, 3);

  const int32_t x = c.n / 2, start = scene.ExciterRow();
  const tRayWaves waves = FitRayWaves(field, x, start, 0, 1, scene.Cells(6), wallRow - 1 - start);
  // Most comes back: the beam is 80 units wide (the band takes its sides),
  // so a long wave spreads a little on its way there and back.
  ASSERT_GT(std::abs(waves.reflected), 0.75 * std::abs(waves.incident));
  // Antinodes lie at r with arg(A) - k r = arg(B) + k r (mod 2 pi); the
  // wall's face is half a cell past its last water cell.
  const double face = wallRow - 0.5 - start;
  const double antinode = std::arg(waves.incident / waves.reflected) / (2.0 * waves.k);
  const double halfWavelength = Pi / waves.k;
  double offset = std::fmod(antinode - face, halfWavelength);
  if (offset > halfWavelength / 2) offset -= halfWavelength;
  if (offset < -halfWavelength / 2) offset += halfWavelength;
  EXPECT_LT(std::fabs(offset) / (2.0 * halfWavelength), 0.1)
      << "antinode " << offset << " cells from the wall, wavelength " << 2.0 * halfWavelength;
}

INSTANTIATE_TEST_SUITE_P(Cases, FaithfulWallStandingWave,
                         ::testing::Values(tStandingCase{100, 7, 40}, tStandingCase{100, 12, 20},
                                           tStandingCase{200, 7, 30}));

// ---- An opening ----

// Between the walls of an opening the wave passes as in open water: the cells
// beside the walls move nearly as much as the middle (a wall held at 0 would
// pin them to a third of it in this opening of 8 cells).
TEST(FaithfulWallOpening, CarriesTheWaveToItsEdges) {
  tWallScene scene = WallScene(100, 7, 30);
  const int32_t wallRow = TankToCellY(*scene.tank, 60.0f);
  const int32_t from = 46, to = 54;  // the opening's cells
  WallRows(*scene.tank, wallRow, wallRow + 2, from, to);
  const tLockedField field = LockIn(*scene.tank, scene.objects, 30, 400, 3);
  for (const int32_t y : {wallRow, wallRow + 1}) {
    const double middle = 0.5 * (std::abs(field.At(49, y)) + std::abs(field.At(50, y)));
    EXPECT_GT(std::abs(field.At(from, y)), 0.7 * middle) << "row " << y;
    EXPECT_GT(std::abs(field.At(to - 1, y)), 0.7 * middle) << "row " << y;
  }
}

// ---- Energy ----

namespace {

// The isotropic 9-point stencil -lap of `h` at water cell (x, y), a wall
// neighbour counting with the cell's own value (the mirror), cells beyond
// the tank's edge with 0.
double MirrorStencil(const tRippleTank& tank, const std::vector<double>& h, int32_t x, int32_t y) {
  const int32_t n = tank.SizeY;
  const double own = h[x * n + y];
  double sum = 0.0;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const int32_t nx = x + dx, ny = y + dy;
      const double weight = (dx == 0 || dy == 0) ? 4.0 : 1.0;
      double value = 0.0;
      if (nx >= 0 && ny >= 0 && nx < tank.SizeX && ny < n)
        value = tank.WallMap[nx][ny] != 0 ? own : h[nx * n + ny];
      sum += weight * value;
    }
  return (20.0 * own - sum) / 6.0;
}

// -lap applied to a whole field (0 on walls).
std::vector<double> MirrorStencil(const tRippleTank& tank, const std::vector<double>& h) {
  std::vector<double> out(h.size(), 0.0);
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < tank.SizeY; ++y)
      if (tank.WallMap[x][y] == 0) out[x * tank.SizeY + y] = MirrorStencil(tank, h, x, y);
  return out;
}

std::vector<double> Heights(const tRippleTank& tank) {
  std::vector<double> h;
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < tank.SizeY; ++y) h.push_back(tank.Height[x][y]);
  return h;
}

// The energy a lossless step of one substep keeps exactly: with the step
// H' = H - s V', V' = V + kappa^2 s M H, M = K(S) - S nu^2 S / 12, it is
// sum V'^2 + kappa^2 H' . M H, for S the mirrored stencil. `before` holds
// the heights before the step.
double StepEnergy(const tRippleTank& tank, const std::vector<double>& before) {
  const int32_t n = tank.SizeY;
  const double kappa = FaithfulCellSpeedPerSpeed(tank.SizeX);
  const std::vector<double> a = MirrorStencil(tank, before);
  std::vector<double> t1(a.size()), t2(a.size());
  for (size_t i = 0; i < a.size(); ++i) t1[i] = FaithfulK2 * before[i] + FaithfulK3 * a[i];
  const std::vector<double> b = MirrorStencil(tank, t1);
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < n; ++y) {
      const size_t i = x * n + y;
      const double nu = kappa * FaithfulCellSpeed(tank.SpeedMap[x][y]);
      t2[i] = tank.WallMap[x][y] != 0 ? 0.0 : before[i] + b[i] - nu * nu * a[i] / 12.0;
    }
  const std::vector<double> u = MirrorStencil(tank, t2);
  double energy = 0.0;
  for (int32_t x = 0; x < tank.SizeX; ++x)
    for (int32_t y = 0; y < n; ++y) {
      if (tank.WallMap[x][y] != 0) continue;
      const double v = tank.Velocity[x][y];
      energy += v * v + kappa * kappa * tank.Height[x][y] * u[x * n + y];
    }
  return energy;
}

}  // namespace

// Walls of every shape (a barrier with a slit, a lone cell, a diagonal line
// whose cells touch at corners) beside the largest speed contrast (1 and 12),
// no loss, no band: the step's energy stays within 1e-3 over 1000 steps. A
// reflection that were not the same from both sides of each cell pair (a
// mirror in one application of the stencil and not in another) would let it
// drift or grow.
TEST(FaithfulWallEnergy, IsKeptWithWallsAndSpeedJumps) {
  constexpr int32_t n = 48;  // speed 12 is 0.49 cells per step: one substep
  auto tank = MakeTank(n);
  tank->PhysicsMode = tPhysicsMode::Faithful;
  tank->Fluidity = 1.0f;
  for (int32_t x = 0; x < n; ++x)
    for (int32_t y = 0; y < n; ++y) {
      SetSpeedCell(*tank, x, y, ((x / 6 + y / 5) % 2) ? 12.0f : 1.0f);
      const bool barrier = y == 30 && (x < 20 || x > 24);
      const bool diagonal = x == y && x > 5 && x < 20;
      const bool lone = x == 35 && y == 12;
      SetWallCell(*tank, x, y, (barrier || diagonal || lone) ? 1 : 0);
      const double r2 = (x - 28.0) * (x - 28.0) + (y - 18.0) * (y - 18.0);
      tank->Height[x][y] =
          tank->WallMap[x][y] != 0 ? 0.0f : static_cast<float>(1000.0 * std::exp(-r2 / 8.0));
    }
  ASSERT_EQ(FaithfulSubsteps(*tank), 1);
  std::vector<double> before = Heights(*tank);
  StepField(*tank);
  const double start = StepEnergy(*tank, before);
  ASSERT_GT(start, 0.0);
  double largestDrift = 0.0;
  for (int32_t i = 0; i < 1000; ++i) {
    before = Heights(*tank);
    StepField(*tank);
    largestDrift = std::max(largestDrift, std::fabs(StepEnergy(*tank, before) / start - 1.0));
  }
  EXPECT_LT(largestDrift, 1e-3);
}

// ---- Swallowing walls ----

// A straight swallowing wall in the faithful mode (WallMeasurements.h):
// little of a plane wave comes back, and most of the rest is swallowed in
// the pen; the pen is 2 cells wide at N = 100 and 4 at N = 200, so the
// layer falls steeply there and reflects what these bounds allow (the
// measured figures, also at N = 500, are in docs/physics.md). A reflecting
// wall measured the same way gives 1, so the measurement itself holds.
struct tSwallowingWallCase {
  int32_t n, degrees;
  bool oblique;
  double reflected, through;  // the largest allowed
};

void PrintTo(const tSwallowingWallCase& c, std::ostream* os) {
  *os << "N " << c.n << ", " << c.degrees << " degrees per step, "
      << (c.oblique ? "45 degrees" : "normal");
}

class FaithfulSwallowingWall : public ::testing::TestWithParam<tSwallowingWallCase> {};

TEST_P(FaithfulSwallowingWall, ReflectsLittleOfAPlaneWave) {
  const tSwallowingWallCase c = GetParam();
  const tWallReflection r =
      SwallowingWallReflection(tPhysicsMode::Faithful, c.n, c.degrees, c.oblique);
  EXPECT_LE(r.reflected, c.reflected);
  EXPECT_LE(r.transmitted, c.through);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaithfulSwallowingWall,
                         ::testing::Values(tSwallowingWallCase{100, 20, false, 0.05, 0.40},
                                           tSwallowingWallCase{100, 60, false, 0.11, 0.45},
                                           tSwallowingWallCase{100, 20, true, 0.05, 0.52},
                                           tSwallowingWallCase{100, 60, true, 0.06, 0.55},
                                           tSwallowingWallCase{200, 20, false, 0.07, 0.14},
                                           tSwallowingWallCase{200, 60, false, 0.07, 0.14},
                                           tSwallowingWallCase{200, 20, true, 0.05, 0.25},
                                           tSwallowingWallCase{200, 60, true, 0.05, 0.25}));

// The faithful step's rows without a swallowing cell step as they did: a
// swallowing wall far away from a patch of water changes none of its bits
// until the wave from the wall could have reached it.
TEST(FaithfulSwallowingWall, LeavesTheRestOfTheWaterAsItWas) {
  auto with = MakeTank(100), without = MakeTank(100);
  for (auto* tank : {with.get(), without.get()}) {
    tank->PhysicsMode = tPhysicsMode::Faithful;
    tank->BorderDamping = true;
    for (int x = 20; x < 40; ++x)
      for (int y = 20; y < 40; ++y)
        tank->Height[x][y] = static_cast<float>(
            std::exp(-((x - 30) * (x - 30) + (y - 30) * (y - 30)) / 20.0) * 1000.0);
  }
  tObjectTable walls;
  AddLinearWall(walls, u"W", 0, 0, 0, 90, 100, 90, true);
  walls.back().Custom3Integer = SwallowingEdge;
  tRasterCanvas raster;
  BuildWallMap(*with, walls, raster);
  for (int step = 0; step < 5; ++step) {
    StepField(*with);
    StepField(*without);
  }
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 60; ++y)
      ASSERT_EQ(with->Height[x][y], without->Height[x][y]) << x << "," << y;
}
