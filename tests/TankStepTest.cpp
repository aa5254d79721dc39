// The time step, the surface and the tank grid operations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "LiteralStep.h"
#include "RasterCanvas.h"
#include "StepThreads.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/BusyScene.h"
#include "support/TankFixture.h"

TEST(TankGrid, ClearedDefaultTankIsAFlatSquareFromMinusTenToTen) {
  auto tank = MakeTank();
  // Values left in both fields beforehand, the velocity in the rim row at index 100, make sure the
  // zeros below come from ClearTank and not from a fresh tank.
  tank->Height[5][5] = 3.0f;
  tank->Velocity[100][100] = 2.0f;
  ClearTank(*tank);
  UpdateSurface(*tank);
  // A tank of 100 cells has 101 vertices a side, so the loop runs to 100 inclusive.
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) ASSERT_EQ(GetVertexZ(*tank, x, y), 0.0f) << x << "," << y;
  EXPECT_EQ(tank->Velocity[100][100], 0.0f);
  EXPECT_EQ(GetVertexX(*tank, 0, 0), -10.0f);
  EXPECT_EQ(GetVertexY(*tank, 0, 0), -10.0f);
  EXPECT_EQ(GetVertexX(*tank, 100, 100), 10.0f);
  EXPECT_EQ(GetVertexY(*tank, 100, 100), 10.0f);
  EXPECT_FLOAT_EQ(GetVertexX(*tank, 51, 0), 0.2f);  // 0.2 world units per cell
}

TEST(TankGrid, SurfaceHeightIsHeightOverSpeedAndZeroWhereSpeedIsZero) {
  auto tank = MakeTank();
  // With speed 1 a stored height of 51200 becomes a vertex height of 1.0. The same height over
  // speed 0 would be infinite if it were divided, so it has to come out as 0.
  tank->Height[10][10] = 51200.0f;
  tank->SpeedMap[10][10] = 1.0f;
  tank->Height[20][20] = 51200.0f;
  tank->SpeedMap[20][20] = 0.0f;  // only a broken file brings this
  UpdateSurface(*tank);
  EXPECT_FLOAT_EQ(GetVertexZ(*tank, 10, 10), 1.0f);
  EXPECT_EQ(GetVertexZ(*tank, 20, 20), 0.0f);
}

TEST(TankGrid, FillSpeedMapCoversActiveAreaAndRimOnly) {
  // The arrays are larger than this tank's 50 cells. Indices 0..50 take the new speed, the rim at
  // 50 included, while 51 keeps the 7 that MakeTank put there.
  auto tank = MakeTank(50);
  FillSpeedMap(*tank, 3);
  EXPECT_EQ(tank->SpeedMap[0][0], 3.0f);
  EXPECT_EQ(tank->SpeedMap[50][50], 3.0f);
  EXPECT_EQ(tank->SpeedMap[51][0], 7.0f);
  EXPECT_EQ(tank->SpeedMap[0][51], 7.0f);
}

TEST(TankStep, SingleCellVelocityMovesOnlyItsOwnHeightInTheFirstStep) {
  auto tank = MakeTank();
  tank->Velocity[50][50] = 1.0f;
  StepField(*tank);
  // The velocity is multiplied by the fluidity first, then by the speed 7.
  EXPECT_EQ(tank->Height[50][50], -(0.99f * 7.0f));
  EXPECT_FLOAT_EQ(tank->Height[50][50], -6.93f);
  // Velocities are worked out from the heights as they stood before the step. All heights were 0
  // then, so the neighbours have nothing to react to yet.
  EXPECT_EQ(tank->Velocity[51][50], 0.0f);
  EXPECT_EQ(tank->Height[51][50], 0.0f);
  StepField(*tank);
  // The centre now lies at -6.93. A lower neighbour gives a positive velocity, and a positive
  // velocity lowers the cell's own height in turn.
  EXPECT_GT(tank->Velocity[51][50], 0.0f);  // the neighbours follow one step later
  // The diagonal cell reacts in the same step as the direct neighbour, so the step reads diagonal
  // neighbours as well.
  EXPECT_GT(tank->Velocity[51][51], 0.0f);
}

TEST(TankStep, WallCellStaysStillButItsNeighboursReadItsHeight) {
  auto tank = MakeTank();
  tank->WallMap[50][50] = 1;
  tank->Height[50][50] = 100.0f;
  // The starting velocity must be zeroed before heights are moved; otherwise the first step would
  // already shift the wall's height away from 100.
  tank->Velocity[50][50] = 5.0f;
  for (int i = 0; i < 3; ++i) {
    StepField(*tank);
    EXPECT_EQ(tank->Velocity[50][50], 0.0f);
    EXPECT_EQ(tank->Height[50][50], 100.0f);
  }
  EXPECT_NE(tank->Velocity[51][50], 0.0f);
}

TEST(TankStep, VelocityIsClampedFromAboveOnlyAndNaNBecomesTheLimit) {
  auto tank = MakeTank();
  // Fluidity 1 keeps damping out of the way: at 0.99 the -5.0e9 would shrink, and the exact
  // comparison below would fail.
  tank->Fluidity = 1.0f;
  tank->Velocity[20][20] = 2.0e6f;
  tank->Velocity[30][30] = -5.0e9f;
  // Ordered comparisons with NaN are false, so a clamp of the form "if v > limit" would let it
  // through. The form of the comparison in the step therefore matters, in a vectorised version
  // too.
  tank->Velocity[40][40] = std::numeric_limits<float>::quiet_NaN();
  StepField(*tank);
  EXPECT_EQ(tank->Velocity[20][20], 1000000.0f);
  EXPECT_EQ(tank->Velocity[30][30], -5.0e9f);
  EXPECT_EQ(tank->Velocity[40][40], 1000000.0f);
}

struct tBandCase {
  int32_t borderWidth;
  float factor;
  // The expected band as a plain function pointer, which the lambdas below convert to because they
  // capture nothing.
  bool (*damped)(int x, int y);  // on a 100-cell grid
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failing case prints as raw bytes.
void PrintTo(const tBandCase& c, std::ostream* os) {
  *os << "width " << c.borderWidth << ", factor " << c.factor;
}

class TankDampingBand : public ::testing::TestWithParam<tBandCase> {};

TEST_P(TankDampingBand, DividesExactlyTheCellsOfTheBand) {
  const tBandCase c = GetParam();
  auto tank = MakeTank();
  tank->Fluidity = 1.0f;
  tank->BorderDamping = true;
  tank->BorderWidth = c.borderWidth;
  tank->BorderDampingFactor = c.factor;
  tank->WallMap[0][50] = 1;  // a wall cell in the band is divided too (0 / f stays 0)
  // Heights are all 0 and the fluidity is 1, so the division by the factor is the one thing that
  // can change these velocities: factor 2 gives exactly 0.5. A second step would mix in height
  // differences.
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) tank->Velocity[x][y] = 1.0f;
  StepField(*tank);
  for (int x = 0; x < 100; ++x) {
    for (int y = 0; y < 100; ++y) {
      if (x == 0 && y == 50) continue;
      const float expected = c.damped(x, y) ? 1.0f / c.factor : 1.0f;
      ASSERT_EQ(tank->Velocity[x][y], expected) << "cell " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TankDampingBand,
    ::testing::Values(
        // Width 10: 11 cells on the low sides (0..10), 10 on the high sides (90..99).
        tBandCase{10, 2.0f, [](int x, int y) { return x <= 10 || y <= 10 || x >= 90 || y >= 90; }},
        // Width 0: the first row and the first column only.
        tBandCase{0, 2.0f, [](int x, int y) { return x == 0 || y == 0; }},
        // Factor 1 leaves the band as it is.
        tBandCase{10, 1.0f, [](int, int) { return false; }},
        // A negative width (a file can say so) has no band; a huge one covers all.
        tBandCase{-3, 2.0f, [](int, int) { return false; }},
        tBandCase{2000000000, 2.0f, [](int, int) { return true; }}));

TEST(TankStep, RimKeepsHeightZeroThroughAnyNumberOfSteps) {
  auto tank = MakeTank();
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 2, 200, 99, 99, 30, 0, true);
  for (int i = 0; i < 200; ++i) StepTank(*tank, objects, tTestEnvironment().Get());
  UpdateSurfaceIfStale(*tank);
  for (int i = 0; i <= 100; ++i) {
    ASSERT_EQ(tank->Height[100][i], 0.0f);
    ASSERT_EQ(tank->Height[i][100], 0.0f);
    ASSERT_EQ(GetVertexZ(*tank, 100, i), 0.0f);
    ASSERT_EQ(GetVertexZ(*tank, i, 100), 0.0f);
  }
  EXPECT_NE(tank->Height[99][99], 0.0f);
}

TEST(TankStep, StaleHeightBeyondTheActiveAreaReadsAsZero) {
  // A tank that shrank keeps old values outside; the step must not see them.
  auto tank = MakeTank();
  // An untouched twin supplies the expected velocities of the cells bordering the rim.
  auto reference = MakeTank();
  tank->Height[100][50] = 1000.0f;  // the rim
  tank->Height[50][100] = 1000.0f;
  StepField(*tank);
  StepField(*reference);
  EXPECT_EQ(tank->Velocity[99][50], reference->Velocity[99][50]);
  EXPECT_EQ(tank->Velocity[50][99], reference->Velocity[50][99]);
}

TEST(TankStep, SizesOutsideTheGridsLeaveTheTankUntouched) {
  for (int size : {0, -5, 501}) {
    auto tank = MakeTank(size);
    tank->Velocity[3][3] = 1.0f;
    tObjectTable objects;
    AddSingleExciter(objects, u"E", 0, 50, 50, 50, 30, 0, true);
    StepTank(*tank, objects, tTestEnvironment().Get());
    ClearTank(*tank);
    UpdateSurface(*tank);
    FillSpeedMap(*tank, 3);
    EXPECT_EQ(tank->Velocity[3][3], 1.0f) << size;
    EXPECT_EQ(tank->SpeedMap[3][3], 7.0f) << size;
    // The angle has not advanced either, so the size must be checked before the exciters run, not
    // just before the field is stepped.
    EXPECT_EQ(objects[0].CurrentAngle, 0) << size;
  }
}

// ---- The optimised step against the literal one on a busy field ----

namespace {

// One side of the comparison. Each run owns a clock and a generator with equal start values, so
// both draw the same random numbers at the same times, provided both make the same calls in the
// same order.
struct tRun {
  std::unique_ptr<tRippleTank> tank;
  tObjectTable objects;
  tManualClock clock{1000000};
  tRandomGenerator random{42};
};

}  // namespace

struct tLiteralCase {
  int size;
  int steps;
  int threads;              // of the optimised step's pool; 0: no pool
  bool swallowing = false;  // a swallowing wall across the busy scene too
};

void PrintTo(const tLiteralCase& c, std::ostream* os) {
  *os << "N " << c.size << ", " << c.steps << " steps, " << c.threads << " threads"
      << (c.swallowing ? ", swallowing wall" : "");
}

class TankStepAgainstLiteral : public ::testing::TestWithParam<tLiteralCase> {};

// The surface as a frame last built it.
struct tDrawnSurface {
  tTankGrid<tVector3f> Vertices;
};

// The literal step rebuilds the surface after every step; the optimised one
// leaves it to the frame, which builds it after its last step (here every
// third step, as a frame of the pump's fast-forward or catching up after
// several steps): the frame's surface has the literal bits of that step, and
// the steps between frames write no vertex.
TEST_P(TankStepAgainstLiteral, GivesTheSameBitsEveryStep) {
  const auto [size, steps, threadCount, swallowing] = GetParam();
  std::unique_ptr<tStepThreads> threads;
  if (threadCount > 0) threads = std::make_unique<tStepThreads>(threadCount);
  tRun fast, literal;
  fast.tank = MakeTank(size);
  MakeBusyScene(*fast.tank, fast.objects);
  if (swallowing) AddSwallowingWall(*fast.tank);
  literal.tank = std::make_unique<tRippleTank>(*fast.tank);
  literal.objects = fast.objects;
  auto drawn = std::make_unique<tDrawnSurface>();
  std::memcpy(drawn->Vertices, fast.tank->Vertices, sizeof(drawn->Vertices));
  for (int i = 0; i < steps; ++i) {
    fast.clock.Advance(26);
    literal.clock.Advance(26);
    StepTank(*fast.tank, fast.objects, {fast.clock, fast.random}, threads.get());
    ApplyExciters(*literal.tank, literal.objects, {literal.clock, literal.random});
    LiteralStepField(*literal.tank);
    ASSERT_TRUE(SameBits(fast.tank->Velocity, literal.tank->Velocity)) << "step " << i;
    ASSERT_TRUE(SameBits(fast.tank->Height, literal.tank->Height)) << "step " << i;
    ASSERT_TRUE(fast.tank->SurfaceStale) << "step " << i;
    ASSERT_TRUE(SameBits(fast.tank->Vertices, drawn->Vertices)) << "step " << i;
    if (i % 3 != 2 && i + 1 != steps) continue;
    UpdateSurfaceIfStale(*fast.tank);  // a frame
    EXPECT_FALSE(fast.tank->SurfaceStale);
    ASSERT_TRUE(SameBits(fast.tank->Vertices, literal.tank->Vertices)) << "step " << i;
    std::memcpy(drawn->Vertices, fast.tank->Vertices, sizeof(drawn->Vertices));
  }
  if (size >= 17) {
    EXPECT_NE(fast.tank->Height[size / 3][size / 3], 0.0f);
  }
}

// N = 500 on two threads runs long enough for the waves to cross the strip edge.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TankStepAgainstLiteral,
    ::testing::Values(tLiteralCase{1, 40, 0}, tLiteralCase{2, 40, 0}, tLiteralCase{3, 40, 0},
                      tLiteralCase{17, 150, 0}, tLiteralCase{100, 300, 0}, tLiteralCase{500, 40, 0},
                      tLiteralCase{100, 300, 3}, tLiteralCase{150, 200, 3},
                      tLiteralCase{500, 120, 2}, tLiteralCase{100, 300, 0, true},
                      tLiteralCase{100, 300, 3, true}, tLiteralCase{500, 120, 2, true}));

// A swallowing wall's cells step as open water and then lose the band's
// factor, whether the band is on or not, once inside the band: one step
// from the same heights beside a tank whose wall cells are open water.
struct tSwallowingCellsCase {
  bool band;
  float factor;
};

class TankSwallowingCells : public ::testing::TestWithParam<tSwallowingCellsCase> {};

TEST_P(TankSwallowingCells, AreWaterDividedByTheBandsFactor) {
  const tSwallowingCellsCase c = GetParam();
  auto walled = MakeTank();
  walled->BorderDamping = c.band;
  walled->BorderWidth = 10;
  walled->BorderDampingFactor = c.factor;
  tObjectTable walls;
  AddLinearWall(walls, u"W", 0, 0, 0, 60, 100, 60, true);
  walls.back().Custom3Integer = SwallowingEdge;
  tRasterCanvas raster;
  BuildWallMap(*walled, walls, raster);
  auto open = std::make_unique<tRippleTank>(*walled);
  for (int x = 0; x <= 100; ++x)
    for (int y = 0; y <= 100; ++y) open->WallMap[x][y] = 0, open->SwallowMap[x][y] = 0;
  std::fill(std::begin(open->SwallowRows), std::end(open->SwallowRows), uint8_t{0});
  int swallowing = 0;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) {
      const float h = static_cast<float>(std::sin(0.37 * x) * std::cos(0.21 * y) * 1000.0);
      walled->Height[x][y] = open->Height[x][y] = h;
      walled->Velocity[x][y] = open->Velocity[x][y] = 0.5f * h;
      swallowing += walled->SwallowMap[x][y];
    }
  ASSERT_EQ(swallowing, 200);  // the pen, 2 cells by the tank's width
  StepField(*walled);
  StepField(*open);
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) {
      const bool inBand = c.band && (x <= 10 || y <= 10 || x >= 90 || y >= 90);
      const float expected = walled->SwallowMap[x][y] != 0 && !inBand
                                 ? open->Velocity[x][y] / c.factor
                                 : open->Velocity[x][y];
      ASSERT_EQ(walled->Velocity[x][y], expected) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TankSwallowingCells,
                         ::testing::Values(tSwallowingCellsCase{false, 1.2f},
                                           tSwallowingCellsCase{true, 1.2f},
                                           tSwallowingCellsCase{false, 2.0f},
                                           tSwallowingCellsCase{true, 1.0f}));
