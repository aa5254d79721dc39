// Moving point exciters: which records move, the way per step and its
// direction, the restart at the tank's edges and with the water, and that
// every record at rest drives the water exactly as before.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "MovingExciter.h"
#include "ObjectKinds.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// A tank of `size` cells with one point exciter at (x, y), frequency 50
// degrees per step (a travelling wave in both modes), moving at `mach`
// towards `direction`.
struct tMovingScene {
  std::unique_ptr<tRippleTank> tank;
  tObjectTable objects;
  tTestEnvironment environment;

  tMovingScene(float x, float y, float mach, float direction, int32_t width = 0,
               tPhysicsMode mode = tPhysicsMode::Classic, int size = 100)
      : tank(MakeTank(size)) {
    tank->PhysicsMode = mode;
    AddSingleExciter(objects, u"E", width, 50, x, y, 50, 0, true);
    objects[0].Custom2Single = mach;
    objects[0].Custom3Single = direction;
    ResetSimulation(*tank, objects);
  }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) StepTank(*tank, objects, environment.Get());
  }
  // The tank units a wave of the exciter travels per step where it stands.
  double PhaseSpeed() const {
    const double cells = *AxisWavelength(*tank, tank->PhysicsMode, 50, tank->SpeedMap[50][50]);
    return cells * 100.0 / tank->SizeX * 50.0 / 360.0;
  }
};

// The cells the exciter drives in one more step, on still water.
std::set<std::pair<int, int>> DrivenCells(tMovingScene& scene) {
  ClearTank(*scene.tank);
  ApplyExciters(*scene.tank, scene.objects, scene.environment.Get());
  return CellsWithVelocity(*scene.tank);
}

}  // namespace

TEST(MachNumber, OnlyAFiniteSpeedUpToTwoOfAPointExciterMoves) {
  struct tCase {
    float stored;
    std::optional<float> mach;
  };
  const tCase cases[] = {
      {0.0f, std::nullopt}, {-0.0f, std::nullopt}, {-0.5f, std::nullopt}, {NaN, std::nullopt},
      {Inf, std::nullopt},  {-Inf, std::nullopt},  {3.5f, std::nullopt},  {2.0001f, std::nullopt},
      {0.05f, 0.05f},       {0.5f, 0.5f},          {2.0f, 2.0f}};
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.stored);
    tObjectTable objects;
    AddSingleExciter(objects, u"E", 0, 50, 50, 50, 50, 0, true);
    objects[0].Custom2Single = c.stored;
    EXPECT_EQ(MachNumber(objects[0]), c.mach);
  }
  // No other kind reads the fields.
  tObjectTable others;
  AddParallelExciter(others, u"P", 0, 20, 0, 10, 100, 10, 40, 0, true);
  AddDropExciter(others, u"D", 1, 200, 50, 50, 500, false, 0, true);
  for (tObjects& o : others) {
    o.Custom2Single = 0.5f;
    EXPECT_FALSE(MachNumber(o));
  }
}

// Each direction moves the driven cell the right way by M x the phase speed per step.
struct tDirectionCase {
  float direction;
  double dx, dy;  // unit direction in tank coordinates (y down the top view)
};

class MovingExciterDirection
    : public ::testing::TestWithParam<std::tuple<tDirectionCase, tPhysicsMode>> {};

TEST_P(MovingExciterDirection, MovesTheDrivenCellsByMachTimesThePhaseSpeed) {
  const auto [c, mode] = GetParam();
  tMovingScene scene(50, 50, 0.5f, c.direction, 0, mode);
  const double way = 0.5 * scene.PhaseSpeed();
  ASSERT_GT(way, 0.1);
  const int steps = 20;
  scene.Step(steps);
  const double x = 50 + steps * way * c.dx, y = 50 + steps * way * c.dy;
  EXPECT_NEAR(scene.objects[0].CurrentPosition.x, x, 1e-3);
  EXPECT_NEAR(scene.objects[0].CurrentPosition.y, y, 1e-3);
  // Measurements and overlays follow it.
  const tExciterReach reach = ExciterReach(*scene.tank, scene.objects[0]);
  if (mode == tPhysicsMode::Classic) {
    const std::pair<int, int> cell{static_cast<int>(std::nearbyint(0.99 * x)),
                                   static_cast<int>(std::nearbyint(0.99 * y))};
    ASSERT_EQ(reach.Cells.size(), 1u);
    EXPECT_EQ(std::make_pair(reach.Cells[0].x, reach.Cells[0].y), cell);
    EXPECT_EQ(DrivenCells(scene), (std::set{cell}));  // the classic step writes its velocity
  } else {
    // The faithful one acts where it is, between cells too (FaithfulSourcesTest.cpp).
    EXPECT_EQ(reach.Centre, scene.objects[0].CurrentPosition);
  }
  EXPECT_EQ(scene.objects[0].Position1, (tVector2f{50, 50}));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, MovingExciterDirection,
    ::testing::Combine(::testing::Values(tDirectionCase{0, 1, 0}, tDirectionCase{90, 0, -1},
                                         tDirectionCase{180, -1, 0}, tDirectionCase{270, 0, 1},
                                         tDirectionCase{45, std::numbers::sqrt2 / 2,
                                                        -std::numbers::sqrt2 / 2}),
                       ::testing::Values(tPhysicsMode::Classic, tPhysicsMode::Faithful)));

// At each edge it starts again at its start point in the step its square
// (half-width 2 cells) would cross the edge: the centre cell would pass 97
// (or 2), Round(0.99 p) in the classic mode, Round(p) in the faithful one.
// The water stays as it is.
struct tEdgeCase {
  float direction;
  float x, y;
  bool alongX;
  double limit;  // the square leaves the tank at p >= limit (sign +1) or p < limit (sign -1)
  int sign;
  tPhysicsMode mode = tPhysicsMode::Classic;
};

class MovingExciterEdge : public ::testing::TestWithParam<tEdgeCase> {};

TEST_P(MovingExciterEdge, StartsAgainAtItsStartPointWhenItsSquareWouldLeave) {
  const tEdgeCase& c = GetParam();
  tMovingScene scene(c.x, c.y, 2.0f, c.direction, 2, c.mode);
  const double way = 2.0 * scene.PhaseSpeed();
  int restarts = 0;
  for (int i = 0; i < 200; ++i) {
    const tVector2f before = scene.objects[0].CurrentPosition;
    scene.Step();
    const tVector2f after = scene.objects[0].CurrentPosition;
    const double p = c.alongX ? before.x : before.y;
    const double next = p + c.sign * way;
    const bool leaves = c.sign > 0 ? next >= c.limit : next < c.limit;
    if (leaves) {
      ++restarts;
      EXPECT_EQ(after, (tVector2f{c.x, c.y}));
    } else {
      EXPECT_NEAR(c.alongX ? after.x : after.y, next, 1e-3);
    }
  }
  EXPECT_GE(restarts, 2);
  EXPECT_EQ(scene.objects[0].Position1, (tVector2f{c.x, c.y}));
  EXPECT_FALSE(CellsWithVelocity(*scene.tank).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, MovingExciterEdge,
    ::testing::Values(tEdgeCase{0, 60, 50, true, 97.5 / 0.99, +1},
                      tEdgeCase{180, 40, 50, true, 1.5 / 0.99, -1},
                      tEdgeCase{90, 50, 40, false, 1.5 / 0.99, -1},
                      tEdgeCase{270, 50, 60, false, 97.5 / 0.99, +1},
                      tEdgeCase{0, 60, 50, true, 97.5, +1, tPhysicsMode::Faithful},
                      tEdgeCase{90, 50, 40, false, 1.5, -1, tPhysicsMode::Faithful}));

TEST(MovingExciter, TheWaterRestartingPutsItBackAtItsStartPoint) {
  tMovingScene scene(30, 50, 1.0f, 0);
  scene.Step(10);
  EXPECT_GT(scene.objects[0].CurrentPosition.x, 31.0f);
  ResetSimulation(*scene.tank, scene.objects);
  EXPECT_EQ(scene.objects[0].CurrentPosition, (tVector2f{30, 50}));
  // A new grid restarts the objects too.
  scene.Step(10);
  SetGridSize(*scene.tank, 200);
  ResetObjectStates(scene.objects);
  EXPECT_EQ(scene.objects[0].CurrentPosition, (tVector2f{30, 50}));
}

TEST(MovingExciter, WhereTheLawGivesNoWaveItStands) {
  struct tCase {
    int32_t frequency;
    tPhysicsMode mode;
  };
  // Frequency 0, and 2 degrees per step: below the classic law's lowest frequency.
  for (const tCase& c : {tCase{0, tPhysicsMode::Faithful}, tCase{2, tPhysicsMode::Classic}}) {
    tMovingScene scene(30, 50, 1.0f, 0, 0, c.mode);
    scene.objects[0].Frequency = c.frequency;
    ASSERT_FALSE(AxisWavelength(*scene.tank, c.mode, c.frequency, 7.0f));
    EXPECT_TRUE(StandsForLackOfWave(*scene.tank, scene.objects[0]));
    scene.Step(10);
    EXPECT_EQ(scene.objects[0].CurrentPosition, (tVector2f{30, 50}));
  }
  tMovingScene moving(30, 50, 1.0f, 0);
  EXPECT_FALSE(StandsForLackOfWave(*moving.tank, moving.objects[0]));
}

// Every value that means "at rest", with any direction, drives the water bit
// for bit as a record of the earlier versions (both fields 0), and the fields
// keep their bits.
TEST(MovingExciter, EveryValueAtRestIsTheOldBehaviourBitForBit) {
  for (tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    tMovingScene old(37.3f, 61.8f, 0.0f, 0.0f, 1, mode);
    old.Step(30);
    for (float mach : {0.0f, -0.0f, -0.5f, NaN, Inf, -Inf, 3.5f, 2.0001f}) {
      SCOPED_TRACE(mach);
      tMovingScene scene(37.3f, 61.8f, mach, 33.0f, 1, mode);
      scene.Step(30);
      EXPECT_TRUE(SameBits(scene.tank->Velocity, old.tank->Velocity));
      EXPECT_TRUE(SameBits(scene.tank->Height, old.tank->Height));
      EXPECT_EQ(scene.objects[0].CurrentAngle, old.objects[0].CurrentAngle);
      EXPECT_EQ(std::bit_cast<uint32_t>(scene.objects[0].Custom2Single),
                std::bit_cast<uint32_t>(mach));
      EXPECT_EQ(scene.objects[0].Custom3Single, 33.0f);
      EXPECT_EQ(scene.objects[0].CurrentPosition, scene.objects[0].Position1);
    }
  }
}

// A moving exciter that starts where a standing one stands drives the same
// cells in its first step: the motion begins after it.
TEST(MovingExciter, ItsFirstStepDrivesItsStartPoint) {
  tMovingScene standing(40, 40, 0.0f, 0.0f, 1);
  tMovingScene moving(40, 40, 1.5f, 0.0f, 1);
  standing.Step();
  moving.Step();
  EXPECT_TRUE(SameBits(moving.tank->Velocity, standing.tank->Velocity));
  EXPECT_GT(moving.objects[0].CurrentPosition.x, 40.0f);
}
