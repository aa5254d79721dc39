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
#include "support/BandMeasurements.h"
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

double BandReflection(tPhysicsMode mode, int32_t degreesPerStep) {
  return PlaneWave(mode, degreesPerStep, 101).Reflection();
}

}  // namespace

class FaithfulBand : public ::testing::TestWithParam<int32_t> {};

TEST_P(FaithfulBand, ReflectsUnderThreePercentAtItsDefaults) {
  EXPECT_LT(BandReflection(tPhysicsMode::Faithful, GetParam()), 0.03);
}

INSTANTIATE_TEST_SUITE_P(DegreesPerStep, FaithfulBand, ::testing::Values(30, 40, 60));

class FaithfulBandLongWaves : public ::testing::TestWithParam<tPhaseSpeedCase> {};

// Plane waves up to 73 units long (Speed 12 at 5 degrees per step), seven
// times the band's width: a band that only damped would stop them like a wall.
TEST_P(FaithfulBandLongWaves, ReflectUnderTwoPercent) {
  const tPhaseSpeedCase c = GetParam();
  const double reflection =
      PlaneWave(tPhysicsMode::Faithful, c.degreesPerStep, 100, c.speed, true).Reflection();
  EXPECT_LT(reflection, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaithfulBandLongWaves,
                         ::testing::Values(tPhaseSpeedCase{7, 5}, tPhaseSpeedCase{7, 10},
                                           tPhaseSpeedCase{7, 20}, tPhaseSpeedCase{12, 5},
                                           tPhaseSpeedCase{12, 10}, tPhaseSpeedCase{12, 20},
                                           tPhaseSpeedCase{12, 40}));

class FaithfulBandPulse : public ::testing::TestWithParam<int32_t> {};

TEST_P(FaithfulBandPulse, ReflectsUnderTwoPercentAtNormalAnd45Degrees) {
  const tPulseReflection r = PulseReflection(100, GetParam());
  EXPECT_LT(r.normal, 0.02);
  EXPECT_LT(r.oblique, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FaithfulBandPulse, ::testing::Values(7, 12));

// On the finest grid, whose reference could not be three times as wide: the
// reference lies beyond the edge instead.
class FaithfulBandPulseOnTheFinestGrid : public ::testing::TestWithParam<int32_t> {};

TEST_P(FaithfulBandPulseOnTheFinestGrid, ReflectsUnderTwoPercentAtNormalAnd45Degrees) {
  const tPulseReflection r = PulseReflectionAtTheEdge(MaxGridSize, GetParam());
  EXPECT_LT(r.normal, 0.02);
  EXPECT_LT(r.oblique, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FaithfulBandPulseOnTheFinestGrid, ::testing::Values(7, 12));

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
