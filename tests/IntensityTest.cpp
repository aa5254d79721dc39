// The intensity: the running mean of the squared heights, its time constant
// and its restart with the water.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Intensity.h"
#include "StepThreads.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

tObjectTable PointExciterAt(int32_t frequency, bool enabled = true) {
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 1, 50, 40, 50, frequency, 0, enabled);
  return objects;
}

}  // namespace

struct tTimeConstantCase {
  const char* what;
  tObjectTable objects;
  double steps;
};

TEST(Intensity, TimeConstantIsThreePeriodsOfTheSlowestPeriodicExciter) {
  tObjectTable two = PointExciterAt(20);
  AddParallelExciter(two, u"L", 1, 50, 10, 10, 10, 90, 5, 0, true);
  tObjectTable disabledSlow = PointExciterAt(20);
  AddSingleExciter(disabledSlow, u"S", 1, 50, 60, 50, 2, 0, false);
  tObjectTable drops;
  AddDropExciter(drops, u"D", 1, 50, 50, 50, 10, false, 50, true);
  const std::vector<tTimeConstantCase> cases{
      {"nothing", {}, 100.0},
      {"one point exciter, 10 degrees per step", PointExciterAt(10), 108.0},
      {"fast: at least 30 steps", PointExciterAt(90), 30.0},
      {"the slowest of a point and a line exciter", two, 216.0},
      {"a disabled exciter does not count", disabledSlow, 54.0},
      {"frequency 0 makes no period", PointExciterAt(0), 100.0},
      {"frequency 180 is no wave", PointExciterAt(180), 100.0},
      {"drops only", drops, 100.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(IntensityTimeConstant(c.objects), c.steps) << c.what;
}

// Every step takes the step's final heights into the mean once, with the
// weight of the time constant that holds in that step — also in the faithful
// mode, whose substeps must not each count — and a change of the exciters
// changes the weight from the next step on without a restart.
TEST(Intensity, TheMeanFollowsTheRecurrenceOverTheStepsFinalHeights) {
  for (const tPhysicsMode mode : {tPhysicsMode::Classic, tPhysicsMode::Faithful}) {
    auto tank = MakeTank(24);
    tank->PhysicsMode = mode;
    tank->Speed = 12;  // two faithful substeps
    FillSpeedMap(*tank, 12);
    ClearTank(*tank);
    tObjectTable objects = PointExciterAt(30);
    tTestEnvironment environment;
    tStepThreads threads(2);
    std::vector<double> expected(24 * 24, 0.0);
    for (int step = 0; step < 80; ++step) {
      if (step == 40) objects[0].Frequency = 5;  // a longer time constant from here on
      const double w = IntensityWeight(IntensityTimeConstant(objects));
      StepTank(*tank, objects, environment.Get(), step % 2 ? &threads : nullptr);
      for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) {
          double& m = expected[x * 24 + y];
          const double h = tank->Height[x][y];
          m += w * (h * h - m);
        }
    }
    double largest = 0;
    for (int x = 0; x < 24; ++x)
      for (int y = 0; y < 24; ++y) {
        const double rms = std::sqrt(expected[x * 24 + y]);
        largest = std::max(largest, rms);
        EXPECT_NEAR(RootMeanSquareHeight(*tank, x, y), rms, 1e-4 * rms + 1e-6)
            << "mode " << static_cast<int>(mode) << " cell " << x << "," << y;
      }
    EXPECT_GT(largest, 1.0) << "the exciter made waves";
    EXPECT_EQ(tank->StepsSinceRestart, 80u);
  }
}

// By hand: heights 2, 0, 2 with w = 1 - exp(-1/30): m = w 4, m (1 - w),
// then that plus w (4 - m). A steady sine of amplitude A settles at A / sqrt 2,
// give or take the ripple the mean keeps of H^2's own period (about 1.6 % for
// a period of 12 steps and the shortest time constant).
TEST(Intensity, HandComputedSequenceAndTheSteadySine) {
  auto tank = MakeTank(4);
  const double w = 1.0 - std::exp(-1.0 / 30.0);
  const auto takeRow = [&](float h) {
    BeginIntensityStep(*tank, 30.0);
    for (int y = 0; y < 4; ++y) tank->Height[1][y] = h;
    AverageIntensityRow(*tank, 1);
    EndIntensityStep(*tank);
  };
  takeRow(2);
  double m = 4 * w;
  EXPECT_NEAR(RootMeanSquareHeight(*tank, 1, 2), std::sqrt(m), 1e-6);
  takeRow(0);
  m = m * (1 - w);
  EXPECT_NEAR(RootMeanSquareHeight(*tank, 1, 2), std::sqrt(m), 1e-6);
  takeRow(2);
  m = m + w * (4 - m);
  EXPECT_NEAR(RootMeanSquareHeight(*tank, 1, 2), std::sqrt(m), 1e-6);
  EXPECT_EQ(RootMeanSquareHeight(*tank, 0, 2), 0.0f) << "other rows untouched";

  AverageIntensityRow(*tank, 1);  // outside a step: nothing
  EXPECT_NEAR(RootMeanSquareHeight(*tank, 1, 2), std::sqrt(m), 1e-6);

  ClearIntensity(*tank);
  for (int step = 0; step < 2000; ++step)
    takeRow(static_cast<float>(3.0 * std::sin(2 * 3.14159265358979 * step / 12.0)));
  EXPECT_NEAR(RootMeanSquareHeight(*tank, 1, 0), 3.0 / std::sqrt(2.0),
              0.025 * 3.0 / std::sqrt(2.0));
}

// The mean restarts with the water, and a new grid size lays it out anew.
TEST(Intensity, RestartsWithTheWater) {
  auto tank = MakeTank(30);
  FillSpeedMap(*tank, 7);
  ClearTank(*tank);
  tObjectTable objects = PointExciterAt(30);
  for (int step = 0; step < 20; ++step) StepTank(*tank, objects, tTestEnvironment().Get());
  ASSERT_GT(RootMeanSquareHeight(*tank, 12, 15), 0.0f);
  ResetSimulation(*tank, objects);
  EXPECT_EQ(RootMeanSquareHeight(*tank, 12, 15), 0.0f);
  EXPECT_EQ(tank->StepsSinceRestart, 0u);

  for (int step = 0; step < 20; ++step) StepTank(*tank, objects, tTestEnvironment().Get());
  ASSERT_TRUE(SetGridSize(*tank, 60));
  EXPECT_EQ(RootMeanSquareHeight(*tank, 12, 15), 0.0f);
  StepTank(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(tank->Intensity.MeanSquare.size(), 60u * 60u);

  tank->Intensity.Kept = false;  // the headless tool without intensity output
  ResetSimulation(*tank, objects);
  for (int step = 0; step < 20; ++step) StepTank(*tank, objects, tTestEnvironment().Get());
  EXPECT_EQ(RootMeanSquareHeight(*tank, 24, 30), 0.0f);
}

// A screen's second curve: the running mean of the squared velocity it
// samples, step by step with the tank's weight; a moved screen starts anew.
TEST(Intensity, ScreensKeepTheMeanOfWhatTheySample) {
  auto tank = MakeTank(40);
  FillSpeedMap(*tank, 7);
  ClearTank(*tank);
  tank->Intensity.Kept = false;  // the screens' means do not depend on it
  tObjectTable objects = PointExciterAt(30);
  AddScreen(objects, u"S", true, 70, 10, 70, 90, 1.0f);
  std::vector<double> expected;
  for (int step = 0; step < 90; ++step) {
    const double w = IntensityWeight(IntensityTimeConstant(objects));
    StepTank(*tank, objects, tTestEnvironment().Get());
    const std::vector<float> samples = SampleScreen(*tank, objects, 1);
    expected.resize(samples.size(), 0.0);
    for (size_t j = 0; j < samples.size(); ++j)
      expected[j] += w * (double{samples[j]} * samples[j] - expected[j]);
  }
  const std::vector<float> rms = ScreenRootMeanSquare(*tank, objects, 1);
  ASSERT_EQ(rms.size(), expected.size());
  for (size_t j = 0; j < rms.size(); ++j)
    EXPECT_NEAR(rms[j], std::sqrt(expected[j]), 1e-4 * std::sqrt(expected[j]) + 1e-6) << j;
  EXPECT_GT(*std::max_element(rms.begin(), rms.end()), 1.0f);

  objects[1].Position1.x = objects[1].Position2.x = 60;
  for (float value : ScreenRootMeanSquare(*tank, objects, 1)) EXPECT_EQ(value, 0.0f);
  StepTank(*tank, objects, tTestEnvironment().Get());
  EXPECT_GT(*std::max_element(tank->Intensity.Screens[1].MeanSquare.begin(),
                              tank->Intensity.Screens[1].MeanSquare.end()),
            0.0f);
}
