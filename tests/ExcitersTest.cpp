// The exciters: cell mapping, phase, drop decision, rain and restart.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

using tCells = std::set<std::pair<int, int>>;

tCells Square(int x0, int x1, int y0, int y1) {
  tCells cells;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) cells.insert({x, y});
  return cells;
}

// The cells a point exciter at (x, y) with `width` drives in one step; its
// phase is set so that the value is not 0.
tCells PointExciterCells(float x, float y, int32_t width, int size = 100) {
  auto tank = MakeTank(size);
  tObjectTable objects;
  AddSingleExciter(objects, u"E", width, 50, x, y, 90, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  return CellsWithVelocity(*tank);
}

}  // namespace

struct tPointCase {
  float x, y;
  int32_t width;
  tCells expected;
};

void PrintTo(const tPointCase& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ") width " << c.width;
}

class PointExciterMapping : public ::testing::TestWithParam<tPointCase> {};

TEST_P(PointExciterMapping, DrivesTheCellsOfTheScaledSquare) {
  const tPointCase& c = GetParam();
  EXPECT_EQ(PointExciterCells(c.x, c.y, c.width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointExciterMapping,
    ::testing::Values(
        // Round(0.99 * 50) = Round(49.5) = 50 (halves to even).
        tPointCase{50, 50, 0, {{50, 50}}},
        // 0.99 * 80 = 79.2: cell 79, not 80.
        tPointCase{80, 80, 0, {{79, 79}}},
        // Width 5: 11 offsets, but 49.5 and 50.49 both land on 50: 10 x 10 cells.
        tPointCase{50, 50, 5, Square(45, 54, 45, 54)},
        // Near the corners: cells beyond the grid are skipped; the rim (100) is driven.
        tPointCase{0, 0, 2, Square(0, 2, 0, 2)}, tPointCase{100, 100, 2, Square(97, 100, 97, 100)},
        // Entirely outside: nothing.
        tPointCase{-50, 50, 5, {}}, tPointCase{300, 300, 2, {}}));

TEST(PointExciter, AnyWidthCoversAtMostTheWholeGridAndReturns) {
  EXPECT_EQ(PointExciterCells(50, 50, 2000000000), Square(0, 100, 0, 100));
  EXPECT_EQ(PointExciterCells(50, 50, std::numeric_limits<int32_t>::max()), Square(0, 100, 0, 100));
  EXPECT_EQ(PointExciterCells(-1.0e30f, 50, 2000000000), tCells{});
  EXPECT_EQ(PointExciterCells(50, 50, -1), tCells{});
  // A one-cell grid: the square is filled, so it covers the cell and its rim.
  EXPECT_EQ(PointExciterCells(50, 50, 2000000000, 1), Square(0, 1, 0, 1));
}

TEST(PointExciter, PositionsThatAreNotFiniteDriveNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(PointExciterCells(nan, 50, 3), tCells{});
  EXPECT_EQ(PointExciterCells(50, inf, 3), tCells{});
  EXPECT_EQ(PointExciterCells(-inf, -inf, 3), tCells{});
}

TEST(PeriodicExciter, PhaseAdvancesBeforeTheValueAndWrapsOnce) {
  auto tank = MakeTank();
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 50, 50, 50, 30, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(objects[0].CurrentAngle, 30);  // the first step uses InitPhase + Frequency
  EXPECT_NEAR(tank->Velocity[50][50], 25000.0f, 0.01f);

  objects[0].CurrentAngle = 350;
  objects[0].Frequency = 40;
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(objects[0].CurrentAngle, 30);
}

TEST(PeriodicExciter, FrequencyZeroHoldsTheStartValue) {
  auto tank = MakeTank();
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 10, 50, 50, 0, 270, true);
  for (int i = 0; i < 3; ++i) {
    ApplyExciters(*tank, objects, tTestEnvironment().Get());
    EXPECT_NEAR(tank->Velocity[50][50], -10000.0f, 0.01f);
  }
}

TEST(PeriodicExciter, DisabledExciterNeitherWritesNorAdvances) {
  auto tank = MakeTank();
  tObjectTable objects;
  AddSingleExciter(objects, u"Aus", 0, 50, 50, 50, 30, 0, false);
  AddSingleExciter(objects, u"Zwei", 0, 50, 20, 20, 30, 0, true);
  objects[1].Enabled = 2;  // only the byte 1 counts as enabled
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(objects[0].CurrentAngle, 0);
  EXPECT_EQ(objects[1].CurrentAngle, 0);
  EXPECT_TRUE(CellsWithVelocity(*tank).empty());
}

TEST(PeriodicExciter, LaterExciterWinsASharedCell) {
  auto tank = MakeTank();
  tObjectTable objects;
  AddSingleExciter(objects, u"A", 0, 50, 50, 50, 90, 0, true);
  AddSingleExciter(objects, u"B", 0, 20, 50, 50, 90, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(tank->Velocity[50][50], 20000.0f);
}

struct tLineCase {
  tVector2f p1, p2;
  std::vector<std::pair<int, int>> cells;  // in walk order
};

void PrintTo(const tLineCase& c, std::ostream* os) {
  *os << "(" << c.p1.x << ", " << c.p1.y << ") to (" << c.p2.x << ", " << c.p2.y << ")";
}

class LineExciterCells : public ::testing::TestWithParam<tLineCase> {};

TEST_P(LineExciterCells, DrivesOneCellThickLineBetweenTheScaledEnds) {
  const tLineCase& c = GetParam();
  auto tank = MakeTank();
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 5, 20, c.p1.x, c.p1.y, c.p2.x, c.p2.y, 90, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  const tCells expected(c.cells.begin(), c.cells.end());
  EXPECT_EQ(CellsWithVelocity(*tank), expected);  // Width is not used
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineExciterCells,
    ::testing::Values(
        // Coinciding ends: one cell.
        tLineCase{{50, 50}, {50, 50}, {{50, 50}}},
        // Vertical: walked along y.
        tLineCase{{20, 10}, {20, 14}, {{20, 10}, {20, 11}, {20, 12}, {20, 13}, {20, 14}}},
        // Ends beyond the grid: only the cells inside are driven.
        tLineCase{{98, 50}, {110, 50}, {{97, 50}, {98, 50}, {99, 50}, {100, 50}}},
        tLineCase{{-1.0e9f, 50}, {1, 50}, {{0, 50}, {1, 50}}}));

TEST(LineExciter, FallingLineIsWalkedAlongXWithYDecreasing) {
  // (10, 80) to (90, 20) maps to cells (10, 79) .. (89, 20): 80 cells along x.
  auto tank = MakeTank();
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 20, 10, 80, 90, 20, 90, 0, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  const tCells cells = CellsWithVelocity(*tank);
  EXPECT_EQ(cells.size(), 80u);
  EXPECT_TRUE(cells.count({10, 79}));
  EXPECT_TRUE(cells.count({89, 20}));
  int lastY = 80;
  for (const auto& [x, y] : cells) {  // ordered by x
    EXPECT_LE(y, lastY);
    lastY = y;
  }
}

TEST(DropExciter, TimedDropFallsAtOnceAfterRestartThenByTheInterval) {
  tTestEnvironment env;
  auto tank = MakeTank();
  tObjectTable objects;
  AddDropExciter(objects, u"T", 0, 50, 50, 50, 100, false, 0, true);
  auto dropsAt = [&](uint32_t now) {
    env.clock.Set(now);
    ClearTank(*tank);
    ApplyExciters(*tank, objects, env.Get());
    return tank->Velocity[50][50] != 0.0f;
  };
  EXPECT_TRUE(dropsAt(5000));  // LastTimer 0
  EXPECT_EQ(objects[0].LastTimer, 5000u);
  EXPECT_FALSE(dropsAt(5100));  // not more than 100 ms
  EXPECT_TRUE(dropsAt(5101));
  EXPECT_EQ(tank->Velocity[50][50], 50000.0f);  // Amplitude * 1000, no phase
}

TEST(DropExciter, TimerSurvivesTheWrapAroundOfTheTickCounter) {
  tTestEnvironment env;
  auto tank = MakeTank();
  tObjectTable objects;
  AddDropExciter(objects, u"T", 0, 50, 50, 50, 30, false, 0, true);
  objects[0].LastTimer = 0xFFFFFFF0u;
  env.clock.Set(0x10u);  // 32 ms later, across the wrap
  ApplyExciters(*tank, objects, env.Get());
  EXPECT_EQ(tank->Velocity[50][50], 50000.0f);
  EXPECT_EQ(objects[0].LastTimer, 0x10u);

  objects[0].Frequency = 40;
  objects[0].LastTimer = 0xFFFFFFF0u;
  ClearTank(*tank);
  ApplyExciters(*tank, objects, env.Get());
  EXPECT_EQ(tank->Velocity[50][50], 0.0f);
}

TEST(DropExciter, FrequencyZeroDropsEveryStepOfTheRunningClock) {
  tTestEnvironment env;
  auto tank = MakeTank();
  tObjectTable objects;
  AddDropExciter(objects, u"T", 0, 50, 50, 50, 0, false, 0, true);
  for (int i = 0; i < 5; ++i) {
    env.clock.Advance(26);
    ClearTank(*tank);
    ApplyExciters(*tank, objects, env.Get());
    EXPECT_NE(tank->Velocity[50][50], 0.0f) << i;
  }
}

TEST(DropExciter, RandomModeFollowsTheProbability) {
  struct tCase {
    int32_t probability;
    tBoolean dropRandom;
    int expectedDrops;  // of 200 steps; -1: some but not all
  };
  for (const tCase c : {tCase{0, 1, 0}, tCase{100, 1, 200}, tCase{50, 1, -1}, tCase{100, 2, 0}}) {
    tTestEnvironment env;
    auto tank = MakeTank();
    tObjectTable objects;
    AddDropExciter(objects, u"R", 0, 50, 50, 50, 0, true, c.probability, true);
    objects[0].DropRandom = c.dropRandom;
    int drops = 0;
    for (int i = 0; i < 200; ++i) {
      ClearTank(*tank);
      ApplyExciters(*tank, objects, env.Get());
      drops += tank->Velocity[50][50] != 0.0f;
    }
    if (c.expectedDrops >= 0) {
      EXPECT_EQ(drops, c.expectedDrops) << c.probability << " " << int(c.dropRandom);
    } else {
      EXPECT_GT(drops, 50);
      EXPECT_LT(drops, 150);
    }
    EXPECT_EQ(objects[0].LastTimer, 0u);  // random mode never touches the timer
  }
}

TEST(DropExciter, HugeAmplitudeGivesTheTrueValue) {
  auto tank = MakeTank();
  tObjectTable objects;
  AddDropExciter(objects, u"T", 0, 3000000, 50, 50, 0, true, 100, true);
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(tank->Velocity[50][50], 3.0e9f);
}

struct tRainCase {
  tVector2f p, q;
  tCells allowed;   // every drop must land in here
  size_t distinct;  // how many distinct cells 400 drops reach
};

void PrintTo(const tRainCase& c, std::ostream* os) {
  *os << "P (" << c.p.x << ", " << c.p.y << "), Q (" << c.q.x << ", " << c.q.y << ")";
}

class RainArea : public ::testing::TestWithParam<tRainCase> {};

TEST_P(RainArea, DropsFallInsideTheRectangleFromPTowardsQ) {
  const tRainCase& c = GetParam();
  tTestEnvironment env;
  auto tank = MakeTank();
  tObjectTable objects;
  AddRandomExciter(objects, u"Regen", 0, 50, c.p.x, c.p.y, c.q.x, c.q.y, 0, true, 100, true);
  tCells reached;
  for (int i = 0; i < 400; ++i) {
    ClearTank(*tank);
    ApplyExciters(*tank, objects, env.Get());
    const tCells cells = CellsWithVelocity(*tank);
    ASSERT_EQ(cells.size(), 1u);
    reached.insert(*cells.begin());
  }
  for (const auto& cell : reached)
    EXPECT_TRUE(c.allowed.count(cell)) << cell.first << "," << cell.second;
  EXPECT_EQ(reached.size(), c.distinct);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RainArea,
    ::testing::Values(
        // Unscaled: tank coordinates are cell indices; the far edges are excluded.
        tRainCase{{10, 20}, {14, 23}, Square(10, 13, 20, 22), 12},
        // Shared x: only that line.
        tRainCase{{30, 10}, {30, 15}, Square(30, 30, 10, 14), 5},
        // Same point: always there.
        tRainCase{{40, 40}, {40, 40}, Square(40, 40, 40, 40), 1},
        // Q left of P at the same height: along the segment between them.
        tRainCase{{60, 50}, {55, 50}, Square(56, 60, 50, 50), 5}));

TEST(RainArea, WidthSpreadsEachDropOverASquare) {
  tTestEnvironment env;
  auto tank = MakeTank();
  tObjectTable objects;
  AddRandomExciter(objects, u"Regen", 2, 50, 40, 40, 40, 40, 0, true, 100, true);
  ApplyExciters(*tank, objects, env.Get());
  EXPECT_EQ(CellsWithVelocity(*tank), Square(38, 42, 38, 42));
}

TEST(ResetObjectStates, RestartsEveryObjectWhateverItsKind) {
  tObjectTable objects;
  AddSingleExciter(objects, u"A", 0, 50, 50, 50, 30, 45, false);
  AddDropExciter(objects, u"B", 0, 50, 50, 50, 100, false, 0, true);
  AddLinearWall(objects, u"W", 10, 0, 0, 0, 10, 10, true);
  objects[0].CurrentAngle = 300;
  objects[1].LastTimer = 1234;
  objects[2].InitPhase = 7;
  objects[2].LastTimer = 99;
  ResetObjectStates(objects);
  EXPECT_EQ(objects[0].CurrentAngle, 45);
  EXPECT_EQ(objects[1].LastTimer, 0u);
  EXPECT_EQ(objects[2].CurrentAngle, 7);
  EXPECT_EQ(objects[2].LastTimer, 0u);
}

// ---- Where an exciter acts, and its wavelength ----

struct tReachCase {
  const char* name;
  int size;
  float x, y;
  int32_t width;
  size_t cells;
  float centreX, centreY;
};

void PrintTo(const tReachCase& c, std::ostream* os) { *os << c.name; }

class ExciterReachCases : public ::testing::TestWithParam<tReachCase> {};

// The cells a point exciter drives in the classic mode are the step's own
// (Round(x (N - 1) / 100)), and their middle in tank coordinates is where
// measurements start from (the faithful mode: FaithfulSourcesTest.cpp).
TEST_P(ExciterReachCases, AreTheCellsTheStepDrives) {
  const tReachCase c = GetParam();
  auto tank = MakeTank(c.size);
  tObjectTable objects;
  AddSingleExciter(objects, u"E", c.width, 50, c.x, c.y, 90, 0, true);
  const tExciterReach reach = ExciterReach(*tank, objects[0]);
  EXPECT_EQ(reach.Cells.size(), c.cells);
  EXPECT_FLOAT_EQ(reach.Centre.x, c.centreX);
  EXPECT_FLOAT_EQ(reach.Centre.y, c.centreY);
  // The step drives exactly these cells (the rim aside, which the reach leaves out).
  tank->PhysicsMode = tPhysicsMode::Classic;
  ApplyExciters(*tank, objects, tTestEnvironment().Get());
  std::set<std::pair<int, int>> driven;
  for (const auto& cell : CellsWithVelocity(*tank))
    if (cell.first < c.size && cell.second < c.size) driven.insert(cell);
  std::set<std::pair<int, int>> reached;
  for (const tGridCell& cell : reach.Cells) reached.insert({cell.x, cell.y});
  EXPECT_EQ(reached, driven);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExciterReachCases,
                         ::testing::Values(
                             // "Zwei punktförmige Erreger": x = 45 and 55 drive cells 45 and 54.
                             tReachCase{"left of two", 100, 45, 50, 0, 1, 45, 50},
                             tReachCase{"right of two", 100, 55, 50, 0, 1, 54, 50},
                             tReachCase{"right of two on 500", 500, 55, 50, 0, 1, 54.8f, 50},
                             // Width 1 at 50: 0.99 x (49, 50, 51) rounds to 49, 50, 50.
                             tReachCase{"square", 100, 50, 50, 1, 4, 49.5f, 49.5f},
                             tReachCase{"filled square on 200", 200, 50, 50, 1, 25, 50,
                                        50},  // around Round(99.5) = 100
                             tReachCase{"off the grid", 100, -40, 50, 0, 0, 0, 0}));

TEST(ExciterReach, LineExciterDrivesItsWalkAndRainNothingFixed) {
  auto tank = MakeTank(100);
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 20, 0, 30, 100, 30, 40, 0, true);
  AddRandomExciter(objects, u"R", 0, 10, 20, 20, 40, 40, 0, true, 50, true);
  const tExciterReach line = ExciterReach(*tank, objects[0]);
  EXPECT_EQ(line.Cells.size(), 100u);  // x = 0..99 at row Round(29.7) = 30
  EXPECT_FLOAT_EQ(line.Centre.x, 49.5f);
  EXPECT_FLOAT_EQ(line.Centre.y, 30.0f);
  EXPECT_TRUE(ExciterReach(*tank, objects[1]).Cells.empty());
}

// The one wavelength law: the faithful mode's in tank units at every grid,
// the classic mode's per cell with no wave below its cutoff.
TEST(WavelengthLaw, FollowsTheModeTheGridAndTheFrequency) {
  auto coarse = MakeTank(100), fine = MakeTank(200);
  const auto faithful100 = AxisWavelength(*coarse, tPhysicsMode::Faithful, 40, 7.0f);
  const auto faithful200 = AxisWavelength(*fine, tPhysicsMode::Faithful, 40, 7.0f);
  ASSERT_TRUE(faithful100 && faithful200);
  EXPECT_NEAR(*faithful100, 0.085 * 7 * 9, 0.1);  // c x 360 / 40 cells
  EXPECT_NEAR(*faithful200 / *faithful100, 2.0, 0.02);
  const auto classic100 = AxisWavelength(*coarse, tPhysicsMode::Classic, 40, 7.0f);
  const auto classic200 = AxisWavelength(*fine, tPhysicsMode::Classic, 40, 7.0f);
  ASSERT_TRUE(classic100 && classic200);
  EXPECT_NEAR(*classic100, 5.6, 0.2);
  EXPECT_DOUBLE_EQ(*classic200, *classic100);
  EXPECT_FALSE(AxisWavelength(*coarse, tPhysicsMode::Classic, 20, 7.0f));  // below the cutoff
  for (const int32_t frequency : {0, -10, 180, 200, 360})
    EXPECT_FALSE(AxisWavelength(*coarse, tPhysicsMode::Faithful, frequency, 7.0f)) << frequency;
  EXPECT_FALSE(AxisWavelength(*coarse, tPhysicsMode::Faithful, 40, 0.0f));  // still water

  // An exciter's own: at the speed where it acts (a prism of speed 3 there).
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 50, 50, 50, 40, 0, true);
  for (int x = 40; x < 60; ++x)
    for (int y = 40; y < 60; ++y) coarse->SpeedMap[x][y] = 3.0f;
  const auto own = ExciterWavelength(*coarse, objects[0], tPhysicsMode::Faithful);
  ASSERT_TRUE(own);
  EXPECT_DOUBLE_EQ(*own, *AxisWavelength(*coarse, tPhysicsMode::Faithful, 40, 3.0f));
}

// A loose drop (Ctrl + click) falls in the next step exactly as a new drop
// exciter's drop at that point would, in both modes, and once only; the
// object table stays as it was, and a reset forgets drops not yet fallen.
TEST(LooseDrop, FallsOnceAsANewDropExcitersDropWouldWithoutAnObject) {
  tRandomGenerator random(3);
  tObjectTable reference;
  AddDefaultDropExciter(reference, random);
  reference[0].Position1 = {30, 70};
  ASSERT_EQ(reference[0].Width, LooseDropWidth);
  ASSERT_EQ(reference[0].Amplitude, LooseDropStrength);
  for (const tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    SCOPED_TRACE(static_cast<int>(mode));
    auto loose = MakeTank(100), byObject = MakeTank(100);
    loose->PhysicsMode = byObject->PhysicsMode = mode;
    tObjectTable none;
    LetDropFall(*loose, {30, 70});
    tTestEnvironment environment;
    StepTank(*loose, none, environment.Get());
    // The drop exciter's own drop: applied alone, then the same step.
    tObjectTable drops = reference;
    drops[0].DropRandom = 1;
    drops[0].DropProbability = 100;  // falls in this step
    StepTank(*byObject, drops, environment.Get());
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(loose->LooseDrops.empty());
    for (int x = 0; x <= 100; ++x)
      for (int y = 0; y <= 100; ++y)
        ASSERT_EQ(loose->Height[x][y], byObject->Height[x][y]) << x << "," << y;
    EXPECT_NE(loose->Height[30][70], 0.0f);
  }
  auto reset = MakeTank(100);
  LetDropFall(*reset, {50, 50});
  ClearTank(*reset);
  tObjectTable none;
  StepTank(*reset, none, tTestEnvironment().Get());
  EXPECT_EQ(reset->Height[50][50], 0.0f);
}
