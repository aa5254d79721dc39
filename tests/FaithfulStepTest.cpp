// The faithful step's mechanics: substeps, the graded band, the loss per
// step, walls, stability, switching the mode, the exciters in that mode, the
// resolution hint and the mode's names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "FaithfulScheme.h"
#include "PhysicsMode.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"
#include "support/WaveMeasurements.h"

namespace {

constexpr double Pi = std::numbers::pi;

std::unique_ptr<tRippleTank> FaithfulTank(int size = 100) {
  auto tank = MakeTank(size);
  tank->PhysicsMode = tPhysicsMode::Faithful;
  return tank;
}

// What the exciters added at cell (x, y) for the coming step.
float SourceAt(const tRippleTank& tank, int x, int y) {
  const tFaithfulScratch& b = tank.FaithfulScratch;
  if (!b.SourceUsed) return 0.0f;
  return b.Source[static_cast<size_t>(x) * b.SourceSizeY + y];
}

float LargestHeight(const tRippleTank& tank) {
  float largest = 0.0f;
  for (int x = 0; x < tank.SizeX; ++x)
    for (int y = 0; y < tank.SizeY; ++y) largest = std::max(largest, std::fabs(tank.Height[x][y]));
  return largest;
}

// The box mode sin(m pi (x+1)/(n+1)) sin(l pi (y+1)/(n+1)) of an n-cell tank:
// with uniform speed, no walls and no band it keeps its shape.
double Mode(int n, int m, int l, int x, int y) {
  return std::sin(m * Pi * (x + 1) / (n + 1)) * std::sin(l * Pi * (y + 1) / (n + 1));
}

double ModeAmplitude(const tRippleTank& tank, int m, int l) {
  double sum = 0.0, norm = 0.0;
  for (int x = 0; x < tank.SizeX; ++x)
    for (int y = 0; y < tank.SizeY; ++y) {
      const double shape = Mode(tank.SizeX, m, l, x, y);
      sum += shape * tank.Height[x][y];
      norm += shape * shape;
    }
  return sum / norm;
}

}  // namespace

// ---- Substeps ----

struct tSubstepCase {
  int32_t grid;     // cells per side
  float openWater;  // speed value of the whole tank
  float region;     // speed value of a small region (a prism)
  bool regionIsWall;
  int32_t expected;
};

void PrintTo(const tSubstepCase& c, std::ostream* os) {
  *os << c.grid << " cells, water " << c.openWater << ", region " << c.region
      << (c.regionIsWall ? " (wall)" : "");
}

class FaithfulSubstepCount : public ::testing::TestWithParam<tSubstepCase> {};

TEST_P(FaithfulSubstepCount, FollowsTheFastestOpenCell) {
  const tSubstepCase c = GetParam();
  auto tank = FaithfulTank(c.grid);
  FillSpeedMap(*tank, 0);
  for (int x = 0; x < c.grid; ++x)
    for (int y = 0; y < c.grid; ++y) tank->SpeedMap[x][y] = c.openWater;
  for (int x = 10; x < 15; ++x)
    for (int y = 10; y < 15; ++y) {
      tank->SpeedMap[x][y] = c.region;
      tank->WallMap[x][y] = c.regionIsWall ? 1 : 0;
    }
  tank->SpeedMap[c.grid][c.grid] = 12.0f;  // the rim is never stepped and does not count
  EXPECT_EQ(FaithfulSubsteps(*tank), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaithfulSubstepCount,
    ::testing::Values(tSubstepCase{100, 7, 7, false, 1}, tSubstepCase{100, 1, 4, false, 1},
                      tSubstepCase{100, 7, 8, false, 2}, tSubstepCase{100, 12, 12, false, 2},
                      tSubstepCase{100, 7, 12, true, 1},     // a wall does not move
                      tSubstepCase{100, 7, 1000, false, 2},  // faster than 12 counts as 12
                      tSubstepCase{100, 7, std::nanf(""), false, 1},
                      // The same speed is more cells per step on a finer grid.
                      tSubstepCase{40, 12, 12, false, 1}, tSubstepCase{200, 7, 7, false, 2},
                      tSubstepCase{500, 7, 7, false, 5}, tSubstepCase{500, 7, 12, false, 9}));

TEST(FaithfulStep, EveryCellStaysUnderTheCourantLimit) {
  // nu = kappa s dt under the limit at which the update stays stable.
  for (const int grid : {10, 100, 137, 500}) {
    for (int speed = 0; speed <= 12; ++speed) {
      auto tank = FaithfulTank(grid);
      FillSpeedMap(*tank, speed);
      const double nu = FaithfulCellSpeedPerSpeed(grid) * speed / FaithfulSubsteps(*tank);
      EXPECT_LE(nu, FaithfulCourantLimit) << grid << " " << speed;
      const double checkerboard = FaithfulUpdateSymbol(NinePointSymbol(Pi, Pi), nu);
      EXPECT_LE(checkerboard, 4.0) << grid << " " << speed;
    }
  }
}

// ---- The band and the loss ----

TEST(FaithfulBand, DampingRisesSmoothlyFromItsInnerEdgeToTheTankEdge) {
  // BorderWidth 10 counts cells of the 100-cell grid: 6 cells on 60, 20 on 200.
  for (const auto& [grid, band] : {std::pair{60, 6}, std::pair{100, 10}, std::pair{200, 20}}) {
    auto tank = FaithfulTank(grid);
    tank->Fluidity = 1.0f;
    tank->BorderDamping = true;
    tank->BorderWidth = 10;
    tank->BorderDampingFactor = 1.2f;
    // Velocity 1 everywhere and flat water: one step leaves the band's factor.
    for (int x = 0; x < grid; ++x)
      for (int y = 0; y < grid; ++y) tank->Velocity[x][y] = 1.0f;
    StepField(*tank);
    const int y = grid / 2;  // a row outside the band along y
    // Inside the band's inner edge nothing is damped (two substeps let the
    // band's first substep reach a cell or two further through the heights).
    for (int x = band; x < grid - band; ++x)
      ASSERT_NEAR(tank->Velocity[x][y], 1.0f, 1e-3) << grid << " " << x;
    EXPECT_LT(tank->Velocity[band - 1][y], 1.0f) << grid;  // the inner edge, gently
    EXPECT_GT(tank->Velocity[band - 1][y], 0.97f) << grid;
    for (int x = 1; x < band; ++x) EXPECT_LT(tank->Velocity[x - 1][y], tank->Velocity[x][y]) << x;
    EXPECT_EQ(tank->Velocity[0][y], tank->Velocity[grid - 1][y]);  // both sides alike
    // With one substep the heights stay flat, so the band's factor shows alone:
    // the outermost cell's rate, and its square in the corner.
    if (FaithfulSubsteps(*tank) > 1) continue;
    EXPECT_NEAR(tank->Velocity[0][y], std::exp(-5.0 * std::log(1.2)), 1e-6) << grid;
    EXPECT_FLOAT_EQ(tank->Velocity[0][0], tank->Velocity[0][y] * tank->Velocity[0][y]) << grid;
  }
}

TEST(FaithfulBand, IsOffWhenSwitchedOffOrWithFactorOne) {
  for (const auto& [damping, factor] : {std::pair{false, 2.0f}, std::pair{true, 1.0f}}) {
    auto tank = FaithfulTank(30);
    tank->Fluidity = 1.0f;
    tank->BorderDamping = damping;
    tank->BorderDampingFactor = factor;
    tank->Velocity[0][0] = 1.0f;
    StepField(*tank);
    EXPECT_EQ(tank->Velocity[0][0], 1.0f) << damping << " " << factor;
  }
}

TEST(FaithfulStep, FluidityTakesTheAmplitudeDownBySquareRootPerStep) {
  // A box mode oscillates as a(t) = r^t cos(w t + p); its recurrence
  // a(t+1) = 2 r cos(w) a(t) - r^2 a(t-1) gives r^2, which must be Fluidity.
  for (int speed : {7, 12}) {  // one and two substeps
    auto tank = FaithfulTank(40);
    FillSpeedMap(*tank, speed);
    tank->Fluidity = 0.95f;
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 40; ++y)
        tank->Height[x][y] = static_cast<float>(1e5 * Mode(40, 5, 3, x, y));
    std::vector<double> a;
    for (int t = 0; t < 40; ++t) {
      StepField(*tank);
      a.push_back(ModeAmplitude(*tank, 5, 3));
    }
    // Least squares for a(t+1) = p a(t) + q a(t-1).
    double s11 = 0, s12 = 0, s22 = 0, r1 = 0, r2 = 0;
    for (size_t t = 1; t + 1 < a.size(); ++t) {
      s11 += a[t] * a[t];
      s12 += a[t] * a[t - 1];
      s22 += a[t - 1] * a[t - 1];
      r1 += a[t + 1] * a[t];
      r2 += a[t + 1] * a[t - 1];
    }
    const double q = (s11 * r2 - s12 * r1) / (s11 * s22 - s12 * s12);
    EXPECT_NEAR(-q, 0.95, 1e-3) << speed;
  }
}

// ---- Walls and stability ----

TEST(FaithfulStep, WallOneCellThickLetsNothingThrough) {
  auto tank = FaithfulTank(60);
  for (int y = 0; y < 60; ++y) tank->WallMap[30][y] = 1;
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 1, 50, 25, 50, 40, 0, true);
  tTestEnvironment environment;
  for (int i = 0; i < 300; ++i) StepTank(*tank, objects, environment.Get());
  EXPECT_GT(LargestHeight(*tank), 1000.0f);
  for (int x = 30; x < 60; ++x)
    for (int y = 0; y < 60; ++y) {
      ASSERT_EQ(tank->Height[x][y], 0.0f) << x << "," << y;
      ASSERT_EQ(tank->Velocity[x][y], 0.0f) << x << "," << y;
    }
}

TEST(FaithfulStep, StaysBoundedWithSharpSpeedJumpsAndWalls) {
  // Speeds 1 and 12 side by side, walls, no loss at all: the waves must
  // neither grow nor turn into NaN over many steps.
  auto tank = FaithfulTank(64);
  tank->Fluidity = 1.0f;
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) {
      tank->SpeedMap[x][y] = ((x / 7 + y / 5) % 2) ? 12.0f : 1.0f;
      tank->WallMap[x][y] = (x == 40 && y % 9 < 6) ? 1 : 0;
      tank->Height[x][y] = static_cast<float>(((x * 37 + y * 91) % 23) - 11) * 100.0f;
      if (tank->WallMap[x][y]) tank->Height[x][y] = 0.0f;
    }
  const float start = LargestHeight(*tank);
  for (int i = 0; i < 3000; ++i) StepField(*tank);
  const float end = LargestHeight(*tank);
  EXPECT_TRUE(std::isfinite(end));
  EXPECT_LT(end, 4.0f * start);
}

// ---- Switching the mode ----

TEST(PhysicsModeSwitch, KeepsTheWaterAndGoesOnFromIt) {
  auto tank = MakeTank(80);
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 1, 50, 40, 40, 30, 0, true);
  tTestEnvironment environment;
  for (int i = 0; i < 60; ++i) StepTank(*tank, objects, environment.Get());
  const auto before = std::make_unique<tRippleTank>(*tank);

  tank->PhysicsMode = tPhysicsMode::Faithful;  // between two steps: nothing is reset
  EXPECT_TRUE(SameBits(tank->Height, before->Height));
  EXPECT_TRUE(SameBits(tank->Velocity, before->Velocity));
  StepTank(*tank, objects, environment.Get());
  // One step later the water has the same shape, a twelfth of a period on
  // (30 degrees per step): heights correlated like those of two classic steps.
  const auto correlation = [](const tRippleTank& p, const tRippleTank& q) {
    double cross = 0, a = 0, b = 0;
    for (int x = 0; x < 80; ++x)
      for (int y = 0; y < 80; ++y) {
        cross += double(p.Height[x][y]) * q.Height[x][y];
        a += double(p.Height[x][y]) * p.Height[x][y];
        b += double(q.Height[x][y]) * q.Height[x][y];
      }
    return cross / std::sqrt(a * b);
  };
  auto classicStep = std::make_unique<tRippleTank>(*before);
  tObjectTable classicObjects = objects;
  classicObjects[0].CurrentAngle -= 30;
  StepTank(*classicStep, classicObjects, environment.Get());
  EXPECT_GT(correlation(*tank, *before), 0.8);
  EXPECT_GT(correlation(*tank, *before), correlation(*classicStep, *before) - 0.1);
  EXPECT_NEAR(LargestHeight(*tank) / LargestHeight(*before), 1.0, 0.5);
  for (int i = 0; i < 200; ++i) StepTank(*tank, objects, environment.Get());
  EXPECT_TRUE(std::isfinite(LargestHeight(*tank)));
  EXPECT_GT(LargestHeight(*tank), 0.0f);

  tank->PhysicsMode = tPhysicsMode::Classic;  // and back
  for (int i = 0; i < 50; ++i) StepTank(*tank, objects, environment.Get());
  EXPECT_TRUE(std::isfinite(LargestHeight(*tank)));
}

// The band's fields hold the faithful water's past at the edge; after steps
// in the classic mode they would hold another water's. Back in the faithful
// mode the band starts afresh, as with a fresh scratch.
TEST(PhysicsModeSwitch, BackInTheFaithfulModeTheBandStartsAfresh) {
  auto tank = FaithfulTank(60);
  tank->BorderDamping = true;
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 60; ++y)
      tank->Height[x][y] = static_cast<float>(
          1000.0 * std::exp(-((x - 20) * (x - 20) + (y - 25) * (y - 25)) / 18.0));
  for (int i = 0; i < 60; ++i) StepField(*tank);  // the pulse reaches the band
  tank->PhysicsMode = tPhysicsMode::Classic;
  for (int i = 0; i < 3; ++i) StepField(*tank);
  tank->PhysicsMode = tPhysicsMode::Faithful;
  auto fresh = std::make_unique<tRippleTank>(*tank);
  fresh->FaithfulScratch = tFaithfulScratch{};
  for (int i = 0; i < 5; ++i) {
    StepField(*tank);
    StepField(*fresh);
  }
  EXPECT_TRUE(SameBits(tank->Height, fresh->Height));
  EXPECT_TRUE(SameBits(tank->Velocity, fresh->Velocity));
}

// ---- A new grid or restarted water ----

// What happens between the steps with an exciter and the step without one.
enum class tBetween {
  WindowGridChange,  // undo the exciter, "Auflösung": new size, maps refilled, water restarted
  SizeOnly,          // the size alone changes, nothing restarts
  Restart,           // the same size, water restarted ("Zurücksetzen")
};

struct tBetweenCase {
  const char* name;
  int32_t grid, speed;  // before
  tBetween between;
  int32_t newGrid;
};

void PrintTo(const tBetweenCase& c, std::ostream* os) { *os << c.name; }

class FaithfulSourceAcross : public ::testing::TestWithParam<tBetweenCase> {};

// The source a step keeps for the next one belongs to its grid and its water:
// after a grid change or a restart the next step (no exciter writing) must
// give the bits of the same tank with a fresh scratch, read nothing of the
// old source and nothing beyond it (spikes, or a report of the sanitizers).
TEST_P(FaithfulSourceAcross, AGridChangeOrARestartLeavesNothingOfTheOldSource) {
  const tBetweenCase& c = GetParam();
  auto tank = FaithfulTank(c.grid);
  FillSpeedMap(*tank, c.speed);
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 50, 50, 50, 40, 0, true);
  tTestEnvironment environment;
  for (int i = 0; i < 2; ++i) StepTank(*tank, objects, environment.Get());
  ASSERT_TRUE(tank->FaithfulScratch.PreviousUsed);

  objects.clear();
  if (c.between != tBetween::Restart) tank->SizeX = tank->SizeY = c.newGrid;
  if (c.between == tBetween::WindowGridChange) FillSpeedMap(*tank, tank->Speed);
  if (c.between != tBetween::SizeOnly) ResetSimulation(*tank, objects);
  ASSERT_GT(FaithfulSubsteps(*tank), 1) << "the step reads the previous source";
  auto fresh = std::make_unique<tRippleTank>(*tank);
  fresh->FaithfulScratch = tFaithfulScratch{};

  StepTank(*tank, objects, environment.Get());
  StepTank(*fresh, objects, environment.Get());
  EXPECT_TRUE(std::isfinite(LargestHeight(*tank)));
  EXPECT_TRUE(SameBits(tank->Height, fresh->Height));
  EXPECT_TRUE(SameBits(tank->Velocity, fresh->Velocity));
  if (c.between != tBetween::SizeOnly) {
    EXPECT_EQ(LargestHeight(*tank), 0.0f);  // still flat
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaithfulSourceAcross,
    ::testing::Values(tBetweenCase{"the window's 100 to 500", 100, 7, tBetween::WindowGridChange,
                                   500},
                      tBetweenCase{"141 to 300 alone", 141, 12, tBetween::SizeOnly, 300},
                      tBetweenCase{"300 to 200 alone", 300, 7, tBetween::SizeOnly, 200},
                      tBetweenCase{"a restart", 100, 12, tBetween::Restart, 100}));

// ---- The exciters in the faithful mode ----

// A point exciter's value is spread over a smooth bump around its position,
// a line exciter's across a smooth band along its line
// (FaithfulSourcesTest.cpp): two at one place add up, cell by cell.
TEST(FaithfulExciters, PointAndLineExcitersAddTheirValueOnTheActiveAreaOnly) {
  auto tank = FaithfulTank(100);
  tObjectTable objects;
  AddSingleExciter(objects, u"P", 0, 1, 50, 50, 90, 0, true);  // value 1000 at (50, 50)
  AddSingleExciter(objects, u"Q", 0, 2, 50, 50, 90, 0, true);  // 2000 more at the same place
  AddParallelExciter(objects, u"L", 0, 3, 0, 20, 100, 20, 90, 0, true);  // 3000 along row 20
  tank->Velocity[50][50] = 5.0f;
  tank->Velocity[30][20] = 7.0f;
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  double around = 0.0;
  for (int x = 45; x <= 55; ++x)
    for (int y = 45; y <= 55; ++y) around += SourceAt(*tank, x, y);
  EXPECT_NEAR(around, 3000.0, 3000.0 * 1e-6);
  EXPECT_GT(SourceAt(*tank, 50, 50), SourceAt(*tank, 51, 50));
  EXPECT_FLOAT_EQ(SourceAt(*tank, 51, 50), SourceAt(*tank, 49, 50));
  EXPECT_EQ(tank->Velocity[50][50], 5.0f);  // the velocity gains it in the step
  for (int x : {30, 99}) {
    EXPECT_FLOAT_EQ(SourceAt(*tank, x, 19) + SourceAt(*tank, x, 20) + SourceAt(*tank, x, 21),
                    3000.0f);
    EXPECT_FLOAT_EQ(SourceAt(*tank, x, 19), SourceAt(*tank, x, 21));
  }
  const float onLine = SourceAt(*tank, 30, 20);
  EXPECT_EQ(tank->Velocity[100][20], 0.0f);  // the rim
  // The step adds the source to the velocity (all of it with one substep) and clears it.
  StepField(*tank);
  EXPECT_NEAR(tank->Velocity[30][20], (7.0f + onLine) * tank->Fluidity, 30.0f);
  EXPECT_EQ(SourceAt(*tank, 30, 20), 0.0f);
}

// A step's source goes in over all its substeps: with many substeps a point
// exciter sends out its own wave and no short waves at the substep rate.
TEST(FaithfulExciters, SpreadTheirSourceOverTheSubsteps) {
  auto tank = FaithfulTank(300);
  FillSpeedMap(*tank, 12);
  ASSERT_GE(FaithfulSubsteps(*tank), 3);
  tObjectTable objects;
  AddSingleExciter(objects, u"P", 0, 20, 50, 50, 30, 0, true);
  tTestEnvironment environment;
  for (int i = 0; i < 40; ++i) StepTank(*tank, objects, environment.Get());
  EXPECT_LT(ShortWavePowerShare(*tank, 4.0), 0.01);
}

TEST(FaithfulExciters, DropIsASmoothBumpWithTheImpulseOfTheBlock) {
  for (int width : {0, 1, 3}) {
    auto tank = FaithfulTank(100);  // one cell per tank unit: the drop is centred on cell 50
    tObjectTable objects;
    AddDropExciter(objects, u"T", width, 10, 50, 50, 0, false, 0, true);
    ApplyExciters(*tank, objects, tTestEnvironment().Get());
    // The classic block: (2 width + 1)^2 cells of 10000.
    const double side = 2 * width + 1;
    double sum = 0;
    float centre = 0;
    for (int x = 0; x < 100; ++x)
      for (int y = 0; y < 100; ++y) {
        sum += SourceAt(*tank, x, y);
        centre = std::max(centre, SourceAt(*tank, x, y));
      }
    EXPECT_NEAR(sum / (10000.0 * side * side), 1.0, 0.03) << width;
    // At least 1.5 cells in radius, falling off smoothly: a neighbour of the
    // centre cell keeps more than half of the peak, nothing is negative.
    EXPECT_EQ(centre, SourceAt(*tank, 50, 50));
    EXPECT_GT(SourceAt(*tank, 51, 50), 0.5f * centre) << width;
    EXPECT_GT(SourceAt(*tank, 52, 50), 0.0f) << width;
    const std::vector<float>& source = tank->FaithfulScratch.Source;
    EXPECT_GE(*std::min_element(source.begin(), source.end()), 0.0f);
  }
}

TEST(FaithfulExciters, RainDropsAreBumpsToo) {
  auto tank = FaithfulTank(100);
  tObjectTable objects;
  AddRandomExciter(objects, u"R", 0, 10, 30, 30, 30, 30, 0, true, 100, true);  // always at (30, 30)
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  EXPECT_GT(SourceAt(*tank, 30, 30), 0.0f);
  EXPECT_GT(SourceAt(*tank, 31, 31), 0.0f);
  EXPECT_GT(SourceAt(*tank, 32, 30), 0.0f);
  EXPECT_EQ(SourceAt(*tank, 34, 30), 0.0f);
}

// ---- The resolution hint ----

struct tHintCase {
  const char* name;
  tPhysicsMode mode;
  int32_t speed;       // the open water
  int32_t prismSpeed;  // a slow region, 0 for none
  int32_t frequency;
  std::optional<double> wavelength;  // expected, cells (2 % tolerance)
  bool tooShort;
};

void PrintTo(const tHintCase& c, std::ostream* os) { *os << c.name; }

class ResolutionHint : public ::testing::TestWithParam<tHintCase> {};

TEST_P(ResolutionHint, ComesFromTheModesOwnDispersionLaw) {
  const tHintCase c = GetParam();
  auto tank = MakeTank(100);
  FillSpeedMap(*tank, c.speed);
  if (c.prismSpeed)
    for (int x = 0; x < 20; ++x)
      for (int y = 0; y < 20; ++y) tank->SpeedMap[x][y] = static_cast<float>(c.prismSpeed);
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 20, 50, 50, c.frequency, 0, true);
  AddDropExciter(objects, u"T", 0, 20, 50, 50, 1, true, 50, true);  // drops have no wavelength
  const std::optional<double> wavelength = ShortestWavelength(*tank, objects, c.mode);
  ASSERT_EQ(wavelength.has_value(), c.wavelength.has_value());
  if (wavelength) {
    EXPECT_NEAR(*wavelength / *c.wavelength, 1.0, 0.02) << *wavelength;
  }
  EXPECT_EQ(WaveTooShortForGrid(*tank, objects, c.mode), c.tooShort);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionHint,
    ::testing::Values(
        // The measured wavelengths (FaithfulWavesTest) of each mode.
        tHintCase{"classic_7_at_40", tPhysicsMode::Classic, 7, 0, 40, 5.64, false},
        tHintCase{"classic_7_at_60", tPhysicsMode::Classic, 7, 0, 60, 2.73, true},
        // Below the classic step's lowest frequency no wave travels at all.
        tHintCase{"classic_7_at_20", tPhysicsMode::Classic, 7, 0, 20, std::nullopt, false},
        // Above its highest: the grid cannot carry the wave (its shortest is a
        // checkerboard along a diagonal, sqrt 2 cells).
        tHintCase{"classic_1_at_40", tPhysicsMode::Classic, 1, 0, 40, std::numbers::sqrt2, true},
        tHintCase{"faithful_7_at_40", tPhysicsMode::Faithful, 7, 0, 40, 5.36, false},
        tHintCase{"faithful_7_at_30", tPhysicsMode::Faithful, 7, 0, 30, 7.12, false},
        // The slowest water counts: a prism of speed 4.
        tHintCase{"faithful_prism_4_at_40", tPhysicsMode::Faithful, 7, 4, 40, 3.06, true},
        // 320 degrees per step is 40 degrees the other way round.
        tHintCase{"faithful_7_at_320", tPhysicsMode::Faithful, 7, 0, 320, 5.36, false},
        tHintCase{"faithful_1_at_180", tPhysicsMode::Faithful, 1, 0, 180, std::numbers::sqrt2,
                  true},
        tHintCase{"still_exciter", tPhysicsMode::Faithful, 7, 0, 0, std::nullopt, false}));

TEST(ResolutionHint, IgnoresDisabledExcitersAndWalls) {
  auto tank = MakeTank(100);
  for (int x = 0; x < 10; ++x) {
    tank->SpeedMap[x][0] = 1.0f;  // slow, but a wall
    tank->WallMap[x][0] = 1;
  }
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 20, 50, 50, 60, 0, false);  // disabled: too short if on
  AddParallelExciter(objects, u"L", 0, 20, 0, 20, 100, 20, 30, 0, true);
  EXPECT_FALSE(WaveTooShortForGrid(*tank, objects, tPhysicsMode::Faithful));
  objects[0].Enabled = 1;
  EXPECT_TRUE(WaveTooShortForGrid(*tank, objects, tPhysicsMode::Faithful));
  EXPECT_FALSE(WaveTooShortHint.empty());
  EXPECT_EQ(ShortestWavelength(*tank, {}, tPhysicsMode::Classic), std::nullopt);
}

// ---- Names ----

TEST(PhysicsModeNames, AreGermanForTheUserAndEnglishForTheCommandLine) {
  EXPECT_EQ(PhysicsModeLabel, u"Ausbreitung");
  EXPECT_EQ(PhysicsModeDisplayName(tPhysicsMode::Classic), u"klassisch");
  EXPECT_EQ(PhysicsModeDisplayName(tPhysicsMode::Faithful), u"wellengetreu");
  for (tPhysicsMode mode : PhysicsModes) EXPECT_EQ(PhysicsModeFromKey(PhysicsModeKey(mode)), mode);
  EXPECT_EQ(PhysicsModeKey(tPhysicsMode::Faithful), "faithful");
  EXPECT_EQ(PhysicsModeFromKey("Faithful"), std::nullopt);
  EXPECT_EQ(PhysicsModeFromKey(""), std::nullopt);
  EXPECT_EQ(PhysicsModes[0], tPhysicsMode::Classic);  // the default comes first
  EXPECT_EQ(tRippleTank().PhysicsMode, tPhysicsMode::Classic);
}
