// The faithful mode's waves, measured as a physics teacher would measure them:
// wavelengths and phase speeds from the locked-in field of a point exciter,
// the reflection of the absorbing band from a fitted incident and reflected
// plane wave, and the short waves a drop leaves. Each scene is small and runs
// a few hundred steps.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "FaithfulScheme.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"
#include "support/WaveMeasurements.h"

namespace {

constexpr double Pi = std::numbers::pi;

// The tank the phase speeds are measured in: 151 x 151 cells.
constexpr int32_t MeasuringGrid = 151;

// Phase speeds (cells per step) of the waves of a point exciter in the middle
// of a tank of 151 x 151 cells with the band on, along an axis and a diagonal.
struct tPhaseSpeeds {
  double axis, diagonal, wavelength;  // wavelength along the axis, cells
};

tPhaseSpeeds MeasurePhaseSpeeds(int32_t speed, int32_t degreesPerStep,
                                tPhysicsMode mode = tPhysicsMode::Faithful) {
  auto tank = MakeTank(MeasuringGrid);
  tank->PhysicsMode = mode;
  tank->Speed = speed;
  FillSpeedMap(*tank, speed);
  tank->BorderDamping = true;
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 20, 50, 50, degreesPerStep, 0, true);  // cell (75, 75)
  const tLockedField field = LockIn(*tank, objects, degreesPerStep, 450, 3);
  const double w = degreesPerStep * Pi / 180.0;
  // From 8 cells out (past the exciter's near field) to the band.
  const double kAxis = RayWavenumber(field, 75, 75, 1, 0, 8, 60);
  const double kDiagonal = RayWavenumber(field, 75, 75, 1, 1, 6, 42);
  return {w / kAxis, w / kDiagonal, 2.0 * Pi / kAxis};
}

// The phase speed the faithful step is made for, in cells per step of the measuring grid.
double NominalSpeed(int32_t speed) { return FaithfulCellSpeedPerSpeed(MeasuringGrid) * speed; }

}  // namespace

struct tPhaseSpeedCase {
  int32_t speed, degreesPerStep;
};

void PrintTo(const tPhaseSpeedCase& c, std::ostream* os) {
  *os << "speed " << c.speed << " at " << c.degreesPerStep << " degrees per step";
}

class FaithfulPhaseSpeed : public ::testing::TestWithParam<tPhaseSpeedCase> {};

// Wavelengths of 6 cells and more: along the axis and the diagonal alike, and
// the phase speed the speed value asks for.
TEST_P(FaithfulPhaseSpeed, IsTheSameAlongAxisAndDiagonalAndAsNominal) {
  const tPhaseSpeedCase c = GetParam();
  const tPhaseSpeeds v = MeasurePhaseSpeeds(c.speed, c.degreesPerStep);
  ASSERT_GE(v.wavelength, 6.0);
  EXPECT_NEAR(v.diagonal / v.axis, 1.0, 0.01);
  EXPECT_NEAR(v.axis / NominalSpeed(c.speed), 1.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaithfulPhaseSpeed,
                         ::testing::Values(tPhaseSpeedCase{7, 20}, tPhaseSpeedCase{7, 30},
                                           tPhaseSpeedCase{3, 15}, tPhaseSpeedCase{12, 45}));

TEST(FaithfulWaves, PhaseSpeedHardlyDependsOnTheFrequency) {
  const double at20 = MeasurePhaseSpeeds(7, 20).axis;
  const double at30 = MeasurePhaseSpeeds(7, 30).axis;
  EXPECT_NEAR(at30 / at20, 1.0, 0.02);
}

TEST(FaithfulWaves, ClassicPhaseSpeedDependsOnTheFrequency) {
  // The fault the faithful mode removes (0.97 against 0.63 cells per step).
  const double at30 = MeasurePhaseSpeeds(7, 30, tPhysicsMode::Classic).axis;
  const double at40 = MeasurePhaseSpeeds(7, 40, tPhysicsMode::Classic).axis;
  EXPECT_GT(at30 / at40, 1.3);
}

TEST(FaithfulWaves, PhaseSpeedIsProportionalToTheSpeedValue) {
  const double perSpeed3 = MeasurePhaseSpeeds(3, 15).axis / 3.0;
  const double perSpeed7 = MeasurePhaseSpeeds(7, 15).axis / 7.0;
  const double perSpeed12 = MeasurePhaseSpeeds(12, 15).axis / 12.0;
  EXPECT_NEAR(perSpeed3 / perSpeed7, 1.0, 0.03);
  EXPECT_NEAR(perSpeed12 / perSpeed7, 1.0, 0.03);
}

TEST(FaithfulWaves, Speed7At40DegreesHasTheClassicWavelength) {
  // Classic waves are as many cells long on every grid; faithful ones are as
  // many tank units long (a cell of the 100-cell grid).
  const double classic = MeasurePhaseSpeeds(7, 40, tPhysicsMode::Classic).wavelength;
  const double faithful = MeasurePhaseSpeeds(7, 40).wavelength * 100.0 / MeasuringGrid;
  EXPECT_NEAR(classic, 5.6, 0.2);
  EXPECT_NEAR(faithful / classic, 1.0, 0.1);
}

// ---- The absorbing band ----

namespace {

// A plane wave from a line exciter across the whole width of an n-cell tank
// at y = 30, running towards the band at the far side (the defaults: width
// 10, factor 1.2, switched on; no other loss), locked in.
struct tPlaneWave {
  int32_t n;
  tLockedField field;
  int32_t Cells(double units) const { return static_cast<int32_t>(std::lround(units * n / 100.0)); }
  // Along the middle column from 6 tank units past the exciter to 3 before the band.
  int32_t Row() const { return static_cast<int32_t>(std::lround(30.0 * (n - 1) / 100.0)); }
  int32_t From() const { return Cells(6); }
  int32_t To() const { return n - Cells(10) - Cells(3) - Row(); }
  double Reflection() const {
    return RayReflection(field, n / 2, Row(), 0, 1, From(), To(), false);
  }
  // The wavelength in tank units.
  double Wavelength() const {
    return 2.0 * Pi / RayWavenumber(field, n / 2, Row(), 0, 1, From(), To()) * 100.0 / n;
  }
};

// `channel`: between two walls along y at the inner edges of the band along x,
// which mirror it, the wave is plane however long it is (otherwise it is a
// beam 80 units wide, and a long one spreads from its sides).
tPlaneWave PlaneWave(tPhysicsMode mode, int32_t degreesPerStep, int32_t n, int32_t speed = 7,
                     bool channel = false) {
  auto tank = MakeTank(n);
  tank->PhysicsMode = mode;
  FillSpeedMap(*tank, speed);
  const int32_t band = static_cast<int32_t>(std::lround(10.0 * n / 100.0));
  for (int32_t y = 0; channel && y < n; ++y) {
    SetWallCell(*tank, band, y, 1);
    SetWallCell(*tank, n - 1 - band, y, 1);
  }
  tank->Fluidity = 1.0f;
  tank->BorderDamping = true;
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 20, 0, 30, 100, 30, degreesPerStep, 0, true);
  return {n, LockIn(*tank, objects, degreesPerStep, 600, 4)};
}

double BandReflection(tPhysicsMode mode, int32_t degreesPerStep) {
  return PlaneWave(mode, degreesPerStep, 101).Reflection();
}

}  // namespace

class FaithfulBand : public ::testing::TestWithParam<int32_t> {};

TEST_P(FaithfulBand, ReflectsUnderThreePercentAtItsDefaults) {
  EXPECT_LT(BandReflection(tPhysicsMode::Faithful, GetParam()), 0.03);
}

INSTANTIATE_TEST_SUITE_P(DegreesPerStep, FaithfulBand, ::testing::Values(30, 40, 60));

struct tLongWaveCase {
  int32_t speed, degreesPerStep;
};

void PrintTo(const tLongWaveCase& c, std::ostream* os) {
  *os << "speed " << c.speed << " at " << c.degreesPerStep << " degrees per step";
}

class FaithfulBandLongWaves : public ::testing::TestWithParam<tLongWaveCase> {};

// Plane waves up to 73 units long (Speed 12 at 5 degrees per step), seven
// times the band's width: a band that only damped would stop them like a wall.
TEST_P(FaithfulBandLongWaves, ReflectUnderTwoPercent) {
  const tLongWaveCase c = GetParam();
  const double reflection =
      PlaneWave(tPhysicsMode::Faithful, c.degreesPerStep, 100, c.speed, true).Reflection();
  EXPECT_LT(reflection, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaithfulBandLongWaves,
                         ::testing::Values(tLongWaveCase{7, 5}, tLongWaveCase{7, 10},
                                           tLongWaveCase{7, 20}, tLongWaveCase{12, 5},
                                           tLongWaveCase{12, 10}, tLongWaveCase{12, 20},
                                           tLongWaveCase{12, 40}));

namespace {

// The largest reflection of a pulse at two points 3 cells before the band
// along y = 0 of a 100-cell tank (the band's defaults): below the pulse
// (normal incidence) and where the path by the tank's edge meets it at 45
// degrees. The pulse is a smooth bump (its spectrum mostly waves longer than
// 20 cells) at cell (20, 30). The reflection is what the tank has beyond a
// reference: the same bump in a tank 3 times as wide without band, centred,
// whose speed values are a third (so the same cells per step and every cell
// steps the same way), run only until the reference's own edges could answer.
// Each maximum over time is divided by the largest height of the reference
// at the image point behind the tank's edge, where the reflected pulse would
// be if the edge were a mirror.
struct tPulseReflection {
  double normal = 0.0, oblique = 0.0;
};

tPulseReflection PulseReflection(int32_t speed) {
  constexpr int32_t n = 100, scale = 3, shift = n;  // tank cell (x, y) is (x + shift, y + shift)
  auto tank = MakeTank(n);
  auto reference = MakeTank(scale * n);
  for (auto* t : {tank.get(), reference.get()}) {
    t->PhysicsMode = tPhysicsMode::Faithful;
    t->Fluidity = 1.0f;
  }
  tank->BorderDamping = true;
  FillSpeedMap(*tank, speed);
  for (int32_t x = 0; x < scale * n; ++x)
    for (int32_t y = 0; y < scale * n; ++y)
      reference->SpeedMap[x][y] = static_cast<float>(speed) / scale;
  for (int32_t x = 0; x < n; ++x)
    for (int32_t y = 0; y < n; ++y) {
      const double r2 = (x - 20.0) * (x - 20.0) + (y - 30.0) * (y - 30.0);
      tank->Height[x][y] = static_cast<float>(1000.0 * std::exp(-r2 / 18.0));
      reference->Height[x + shift][y + shift] = tank->Height[x][y];
    }
  struct tPoint {
    int32_t x, y;
  };
  const tPoint points[] = {{20, 13}, {64, 13}};  // the image of (x, y) is (x, -1 - y)
  double reflected[2] = {}, image[2] = {};
  for (int32_t t = 0; t < 210; ++t) {  // the reference's edges answer after 235 steps at Speed 12
    StepField(*tank);
    StepField(*reference);
    for (int i = 0; i < 2; ++i) {
      const tPoint p = points[i];
      const double difference =
          tank->Height[p.x][p.y] - reference->Height[p.x + shift][p.y + shift];
      reflected[i] = std::max(reflected[i], std::fabs(difference));
      image[i] =
          std::max(image[i], std::fabs(double(reference->Height[p.x + shift][shift - 1 - p.y])));
    }
  }
  return {reflected[0] / image[0], reflected[1] / image[1]};
}

}  // namespace

class FaithfulBandPulse : public ::testing::TestWithParam<int32_t> {};

TEST_P(FaithfulBandPulse, ReflectsUnderTwoPercentAtNormalAnd45Degrees) {
  const tPulseReflection r = PulseReflection(GetParam());
  EXPECT_LT(r.normal, 0.02);
  EXPECT_LT(r.oblique, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FaithfulBandPulse, ::testing::Values(7, 12));

TEST(ClassicBand, ReflectsMuchMore) {
  // The fault the graded band removes (about 17 % at 40 degrees per step).
  EXPECT_GT(BandReflection(tPhysicsMode::Classic, 40), 0.1);
}

// ---- Drops ----

namespace {

// The share of power at wavelengths under 2.6 cells, 150 steps after a drop
// in the middle of a default tank (no band, Fluidity 0.99).
double ShortWaveShareAfterADrop(tPhysicsMode mode) {
  auto tank = MakeTank(100);
  tank->PhysicsMode = mode;
  tObjectTable objects;
  // Timed: the first step drops (the clock stands at 5026 ms), the next one
  // would fall 4 s later, after the 150 steps.
  AddDropExciter(objects, u"T", 0, 50, 50, 50, 4000, false, 0, true);
  tTestEnvironment environment;
  for (int i = 0; i < 150; ++i) {
    environment.clock.Advance(26);
    StepTank(*tank, objects, environment.Get());
  }
  EXPECT_NE(tank->Height[50][60], 0.0f);  // the drop fell and its waves spread
  return ShortWavePowerShare(*tank, 2.6);
}

}  // namespace

TEST(FaithfulDrops, LeaveAlmostNoWavesShorterThanTheGridCarries) {
  EXPECT_LT(ShortWaveShareAfterADrop(tPhysicsMode::Faithful), 0.02);
  // The classic block of cells leaves a lingering checkerboard.
  EXPECT_GT(ShortWaveShareAfterADrop(tPhysicsMode::Classic), 0.1);
}

// ---- The same scene on every grid ----

// The faithful mode is defined in tank units: the plane wave of Speed 7 at 40
// degrees per step is as long in the tank on 100, 200 and 500 cells, and the
// band on the finest grid reflects still less.
TEST(FaithfulGrids, WavelengthInTheTankIsTheSameOnEveryGrid) {
  const tPlaneWave coarse = PlaneWave(tPhysicsMode::Faithful, 40, 100);
  const tPlaneWave finer = PlaneWave(tPhysicsMode::Faithful, 40, 200);
  const tPlaneWave finest = PlaneWave(tPhysicsMode::Faithful, 40, 500);
  const double nominal = FaithfulPhaseSpeedPerSpeed * 7 * 360.0 / 40.0;  // 5.355 units
  std::printf(
      "faithful wavelength at 100, 200, 500 cells: %.4f %.4f %.4f units (nominal %.4f);"
      " band reflection at 500 cells: %.4f\n",
      coarse.Wavelength(), finer.Wavelength(), finest.Wavelength(), nominal, finest.Reflection());
  EXPECT_NEAR(finer.Wavelength() / coarse.Wavelength(), 1.0, 0.01);
  EXPECT_NEAR(finest.Wavelength() / coarse.Wavelength(), 1.0, 0.01);
  EXPECT_LT(finest.Reflection(), 0.01);
}

// The classic mode keeps its law per cell: its waves are as many cells long
// on every grid, so they get shorter in the tank.
TEST(ClassicGrids, WavelengthInCellsIsTheSameOnEveryGrid) {
  const double coarse = PlaneWave(tPhysicsMode::Classic, 40, 100).Wavelength();
  const double finer = PlaneWave(tPhysicsMode::Classic, 40, 200).Wavelength();
  EXPECT_NEAR(finer * 2.0 / coarse, 1.0, 0.02);
}
