// Probes: the cell a tank point samples, their numbers, the ring of recent
// heights, the reading of period, frequency and peak-to-peak height, and the
// CSV table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "AmplitudeUnit.h"
#include "ProbeGraph.h"
#include "ProbeReading.h"
#include "ProbeTable.h"
#include "Probes.h"
#include "TableDialect.h"
#include "UTarvoObjectProcedures.h"
#include "support/TankFixture.h"

namespace {

// Heights of a wave of `period` steps sampled at `count` consecutive steps.
std::vector<float> Wave(double period, size_t count, double amplitude, double offset = 0,
                        double phase = 0, double ripple = 0) {
  std::vector<float> heights;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i);
    // The ripple flips sign every step: the fastest noise the grid can make.
    const double noise = (i % 2 == 0 ? ripple : -ripple);
    heights.push_back(static_cast<float>(
        offset + amplitude * std::sin(2 * std::numbers::pi * t / period + phase) + noise));
  }
  return heights;
}

}  // namespace

TEST(Probes, ATankPointSamplesTheCellItLiesInClampedToTheGrid) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct tCase {
    int n;
    tVector2f point;
    int x, y;
  };
  const tCase cases[] = {
      {100, {30, 40}, 30, 40},
      {100, {12.5f, 13.5f}, 12, 14},  // halves to the even neighbour, as the walls
      {100, {100, 100}, 99, 99},      // the far rim samples the last cell
      {100, {-5, 250}, 0, 99},
      {100, {nan, 50}, 0, 50},
      {50, {45, 55}, 22, 28},  // 22.5 and 27.5
      {500, {45, 55}, 225, 275},
      {1, {70, 20}, 0, 0},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << ": " << c.point.x << ", " << c.point.y);
    const auto tank = MakeTank(c.n);
    const tGridCell cell = ProbeCell(*tank, c.point);
    EXPECT_EQ(cell.x, c.x);
    EXPECT_EQ(cell.y, c.y);
  }
}

TEST(Probes, TakeTheLowestFreeNumberAtMostFourAndKeepTheirNumbersWhenOneGoes) {
  tProbes probes;
  for (int32_t k = 1; k <= MaxProbes; ++k) EXPECT_EQ(probes.Add({10.0f * k, 50}), k);
  EXPECT_EQ(probes.Add({90, 90}), std::nullopt);  // a fifth: nothing changes
  EXPECT_EQ(probes.Count(), 4);

  EXPECT_TRUE(probes.Remove(2));
  EXPECT_FALSE(probes.Remove(2));
  EXPECT_EQ(probes.Numbers(), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_EQ(probes.Position(3).x, 30.0f);
  EXPECT_EQ(probes.Add({77, 66}), 2);
  EXPECT_EQ(probes.Position(2).x, 77.0f);

  EXPECT_FALSE(probes.Move(0, {1, 1}));
  EXPECT_FALSE(probes.Move(5, {1, 1}));
  probes.RemoveAll();
  EXPECT_EQ(probes.Count(), 0);
  EXPECT_FALSE(probes.Move(1, {1, 1}));
}

TEST(Probes, TheTraceKeepsTheNewestHeightsOfConsecutiveStepsOnly) {
  tProbeTrace trace(5);
  EXPECT_TRUE(trace.Empty());
  EXPECT_EQ(trace.At(0), std::nullopt);
  for (uint64_t step = 1; step <= 8; ++step) trace.Add(step, static_cast<float>(step) / 10);
  // The ring went round once and a half: steps 4..8 are kept.
  EXPECT_EQ(trace.Count(), 5u);
  EXPECT_EQ(trace.FirstStep(), 4u);
  EXPECT_EQ(trace.LastStep(), 8u);
  EXPECT_EQ(trace.Heights(), (std::vector<float>{0.4f, 0.5f, 0.6f, 0.7f, 0.8f}));
  EXPECT_EQ(trace.At(3), std::nullopt);
  EXPECT_EQ(trace.At(4), 0.4f);
  EXPECT_EQ(trace.At(8), 0.8f);
  EXPECT_EQ(trace.At(9), std::nullopt);

  trace.Add(10, 1.0f);  // a missed step starts over
  EXPECT_EQ(trace.Heights(), (std::vector<float>{1.0f}));
  trace.Add(11, 1.1f);
  trace.Add(1, 0.1f);  // the water restarted
  EXPECT_EQ(trace.Heights(), (std::vector<float>{0.1f}));
  EXPECT_EQ(trace.FirstStep(), 1u);
}

TEST(Probes, RecordTheHeightOfTheirCellAfterEveryStepAndStartOverWithTheWater) {
  auto tank = MakeTank(200);
  tProbes probes(ProbeHistorySteps);
  ASSERT_EQ(probes.Add({25, 75}), 1);  // cell (50, 150) of 200
  ASSERT_EQ(probes.Add({80, 10}), 2);  // cell (160, 20)
  for (uint64_t step = 1; step <= 3; ++step) {
    tank->StepsSinceRestart = step;
    tank->Height[50][150] = static_cast<float>(step);
    tank->Height[160][20] = -static_cast<float>(step);
    probes.Record(*tank);
  }
  EXPECT_EQ(probes.Trace(1).Heights(), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(probes.Trace(2).Heights(), (std::vector<float>{-1, -2, -3}));
  EXPECT_EQ(probes.Trace(1).LastStep(), 3u);

  probes.Follow(*tank);  // the same water: nothing changes
  EXPECT_EQ(probes.Trace(1).Count(), 3u);
  // A moved probe's graph starts over; the other's goes on.
  probes.Move(2, {80, 11});
  EXPECT_TRUE(probes.Trace(2).Empty());
  EXPECT_EQ(probes.Trace(1).Count(), 3u);

  ClearTank(*tank);  // a reset: the graphs go, the probes stay
  probes.Follow(*tank);
  EXPECT_TRUE(probes.Trace(1).Empty());
  EXPECT_EQ(probes.Count(), 2);

  // Ten seconds of simulated time are kept.
  EXPECT_EQ(ProbeHistorySteps, 385u);
  for (uint64_t step = 1; step <= 1000; ++step) {
    tank->StepsSinceRestart = step;
    probes.Record(*tank);
  }
  EXPECT_EQ(probes.Trace(1).Count(), 385u);
  EXPECT_EQ(probes.Trace(1).FirstStep(), 616u);
}

TEST(ProbeReading, ReadsPeriodFrequencyAndPeakToPeakOfAWave) {
  struct tCase {
    const char* what;
    std::vector<float> heights;
    double period, peakToPeak;
  };
  const tCase cases[] = {
      {"24 steps, ten seconds", Wave(24, 385, 0.42), 24, 0.84},
      {"a period between whole steps", Wave(23.7, 385, 1.0), 23.7, 2.0},
      {"above a raised level, late phase", Wave(40, 385, 0.3, 5.0, 2.0), 40, 0.6},
      // Four samples a period miss the crests: cos 0.3 each side.
      {"fast: four steps", Wave(4, 385, 1.0, 0, 0.3), 4, 2 * 0.9553},
      {"slow: three periods and a bit", Wave(120, 385, 1.0), 120, 2.0},
      // From a trough: rises at 2.25, 11.25 and 20.25 steps.
      {"two whole periods", Wave(9, 22, 1.0, 0, -std::numbers::pi / 2), 9, 1.9397},
      // A ripple flipping every step adds crossings near the mean unless the
      // reading waits for the heights to fall well below it.
      {"with a ripple", Wave(36, 385, 1.0, 0, 0, 0.15), 36, 2.285},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    const tProbeReading reading = ReadProbe(c.heights);
    ASSERT_TRUE(reading.PeriodSteps.has_value());
    EXPECT_NEAR(*reading.PeriodSteps, c.period, 0.01 * c.period);
    EXPECT_NEAR(*reading.PeriodSeconds(26), c.period * 0.026, 0.01 * c.period * 0.026);
    EXPECT_NEAR(*reading.Frequency(26), 1 / (c.period * 0.026), 0.01 / (c.period * 0.026));
    EXPECT_NEAR(reading.PeakToPeak, c.peakToPeak, 0.01 * c.peakToPeak);
  }
}

// A period is read only once two whole ones lie between the first upward
// crossing and the last: before that a wave still arriving, or ripples
// ahead of it, would read a frequency that is not there.
TEST(ProbeReading, GivesNoPeriodBeforeTwoWholePeriods) {
  struct tCase {
    const char* what;
    std::vector<float> heights;
    double peakToPeak;
  };
  const tCase cases[] = {
      {"nothing recorded", {}, 0},
      {"still water", std::vector<float>(385, 0.0f), 0},
      {"one height", {0.5f}, 0},
      {"a single rise", {-1, -0.5f, 0, 0.5f, 1}, 2},
      {"slower than the heights span", Wave(500, 385, 1.0), 2},
      {"two and a half periods, the first rise not seen", Wave(150, 385, 1.0), 2},
      {"one and a half periods", Wave(9, 14, 1.0), 1.9696},
      {"two periods less a step", Wave(9, 18, 1.0, 0, -std::numbers::pi / 2), 1.9397},
      {"one crossing of a rippled wave", Wave(300, 385, 1.0, 0, std::numbers::pi, 0.05), 2.1},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    const tProbeReading reading = ReadProbe(c.heights);
    EXPECT_EQ(reading.PeriodSteps, std::nullopt);
    EXPECT_EQ(reading.PeriodSeconds(26), std::nullopt);
    EXPECT_EQ(reading.Frequency(26), std::nullopt);
    EXPECT_NEAR(reading.PeakToPeak, c.peakToPeak, 0.02);
  }
}

TEST(ProbeTable, HasALinePerKeptStepWithTheTimeAndAColumnPerProbe) {
  auto tank = MakeTank(100);
  tProbes probes(3);
  EXPECT_EQ(ProbeTable(probes, 26), "Schritt,Zeit\n");
  probes.Add({10, 10});
  probes.Add({20, 20});
  probes.Add({30, 30});
  probes.Remove(2);  // the columns keep the probes' numbers
  for (uint64_t step = 1; step <= 4; ++step) {
    tank->StepsSinceRestart = step;
    tank->Height[10][10] = 0.25f * static_cast<float>(step);
    tank->Height[30][30] = -1.0f / 3;
    probes.Record(*tank);
    if (step == 2) probes.Move(3, {30, 30});  // probe 3 starts over at step 3
  }
  EXPECT_EQ(ProbeTable(probes, 26),
            "Schritt,Zeit,Messpunkt 1 x=10.0 y=10.0 (mAE),Messpunkt 3 x=30.0 y=30.0 (mAE)\n"
            "2,0.052,0.5,\n"
            "3,0.078,0.75,-0.33333334\n"
            "4,0.104,1,-0.33333334\n");
  EXPECT_EQ(ProbeTableLine(probes, 4, 40), "4,0.16,1,-0.33333334\n");
  probes.Move(1, {12.54f, 7.25f});  // the header names where each probe stands
  EXPECT_EQ(ProbeTableHeader(probes),
            "Schritt,Zeit,Messpunkt 1 x=12.5 y=7.2 (mAE),Messpunkt 3 x=30.0 y=30.0 (mAE)\n");
}

// The table keeps every step for an hour of simulated time (the graphs show
// only their last ten seconds at most); then the oldest steps drop.
TEST(ProbeTable, KeepsAnHourOfSteps) {
  EXPECT_EQ(ProbeTableSteps, 138462u);  // 3600 s of 26 ms steps
  auto tank = MakeTank(100);
  tProbes probes;
  probes.Add({10, 10});
  const uint64_t steps = 2 * ProbeHistorySteps;
  for (uint64_t step = 1; step <= steps; ++step) {
    tank->StepsSinceRestart = step;
    probes.Record(*tank);
  }
  EXPECT_EQ(probes.Trace(1).Count(), steps);
  EXPECT_EQ(probes.Trace(1).FirstStep(), 1u);
  EXPECT_EQ(RecentHeights(probes.Trace(1), ProbeHistorySteps).size(), ProbeHistorySteps);

  tProbes small(5);  // the same ring, smaller: the oldest steps drop
  small.Add({10, 10});
  for (uint64_t step = 1; step <= 8; ++step) {
    tank->StepsSinceRestart = step;
    small.Record(*tank);
  }
  EXPECT_EQ(small.Trace(1).FirstStep(), 4u);
  const std::string table = ProbeTable(small, 26);
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 6);  // the header and steps 4 to 8
}

// German spreadsheets read semicolons and decimal commas; programs, the
// English interface and the headless tool keep commas and points.
TEST(TableDialect, GermanSpreadsheetsGetSemicolonsAndDecimalCommas) {
  const std::string csv = "Schritt,Zeit,Messpunkt 1 x=12.5 y=7 (mAE)\n3,0.078,-1.5e-05,NaN,\n";
  EXPECT_EQ(TableForSpreadsheet(csv, u','),
            "Schritt;Zeit;Messpunkt 1 x=12,5 y=7 (mAE)\n3;0,078;-1,5e-05;NaN;\n");
  EXPECT_EQ(TableForSpreadsheet(csv, u'.'), csv);
}

// The graphs span eight periods of the slowest periodic exciter that takes
// part, one second (39 steps) at least, the ten seconds kept at most and
// without one.
TEST(ProbeGraph, SpansEightPeriodsOfTheSlowestPeriodicExciter) {
  struct tExciter {
    enum { Point, Line, Rain } kind;
    int32_t frequency;
    bool enabled = true;
  };
  struct tCase {
    const char* what;
    std::vector<tExciter> exciters;
    size_t steps;
  };
  const tCase cases[] = {
      {"nothing on the tank", {}, 385},
      {"40 degrees a step: 9 steps a period", {{tExciter::Point, 40}}, 72},
      {"the slower of two", {{tExciter::Point, 40}, {tExciter::Line, 30}}, 96},
      {"7 degrees: 411 steps, ten seconds at most", {{tExciter::Line, 7}}, 385},
      {"120 degrees: 24 steps, one second at least", {{tExciter::Point, 120}}, 39},
      {"whole steps: 2880 / 23 = 125.2", {{tExciter::Point, 23}}, 125},
      {"one switched off", {{tExciter::Point, 40}, {tExciter::Point, 10, false}}, 72},
      {"rain has no period", {{tExciter::Rain, 10}}, 385},
      {"no period at 0 or 180 degrees", {{tExciter::Point, 0}, {tExciter::Line, 180}}, 385},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    tObjectTable objects;
    for (const tExciter& e : c.exciters) {
      if (e.kind == tExciter::Point)
        AddSingleExciter(objects, u"P", 2, 50, 40, 40, e.frequency, 0, e.enabled);
      else if (e.kind == tExciter::Line)
        AddParallelExciter(objects, u"L", 2, 50, 10, 10, 90, 10, e.frequency, 0, e.enabled);
      else
        AddRandomExciter(objects, u"R", 0, 50, 20, 20, 60, 60, e.frequency, true, 20, e.enabled);
    }
    EXPECT_EQ(ProbeGraphSteps(objects), c.steps);
  }
}

// Every graph draws the same range, the largest magnitude any probe reached
// over the steps shown, so that a probe on a nodal line stays small.
TEST(ProbeGraph, AllProbesShareTheLargestRecentMagnitude) {
  auto tank = MakeTank(100);
  tProbes probes;
  probes.Add({10, 10});
  probes.Add({20, 20});
  EXPECT_EQ(ProbeGraphRange(probes, 72), 0.0);  // nothing recorded yet
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> first = {900, -5000, 40, -30, nan, 20};  // oldest first
  const std::vector<float> second = {1, -2, 3, -700, 60, -10};
  for (size_t i = 0; i < first.size(); ++i) {
    tank->StepsSinceRestart = i + 1;
    tank->Height[10][10] = first[i];
    tank->Height[20][20] = second[i];
    probes.Record(*tank);
  }
  EXPECT_EQ(RecentHeights(probes.Trace(2), 3), (std::vector<float>{-700, 60, -10}));
  EXPECT_EQ(RecentHeights(probes.Trace(2), 100), second);
  struct tCase {
    size_t steps;
    double range;
  };
  // -5000 is older than the last four steps; not-a-number draws nothing.
  for (const tCase c : {tCase{100, 5000}, tCase{4, 700}, tCase{2, 60}, tCase{1, 20}})
    EXPECT_EQ(ProbeGraphRange(probes, c.steps), c.range) << c.steps;
  probes.Remove(2);
  EXPECT_EQ(ProbeGraphRange(probes, 4), 40.0);
}

// Heights and velocities show in the unit of the exciters' Amplitude slider:
// 1 AE is 1000 of the grids' values, three significant digits.
TEST(AmplitudeUnit, ShowsGridValuesInAmplitudeUnits) {
  EXPECT_EQ(InAmplitudeUnits(98625), 98.625);
  struct tCase {
    double gridValue;
    const char16_t* text;
  };
  const tCase cases[] = {
      {98625, u"98,6 AE"},   {563189.6, u"563 AE"}, {99949, u"99,9 AE"}, {99950, u"100 AE"},
      {7709.49, u"7,71 AE"}, {9995, u"10,0 AE"},    {500, u"0,50 AE"},   {0.84, u"0,00 AE"},
      {0, u"0,00 AE"},       {-2500, u"-2,50 AE"},
  };
  for (const tCase& c : cases) EXPECT_EQ(AmplitudeText(c.gridValue), c.text) << c.gridValue;
  EXPECT_EQ(AmplitudeUnitSymbol(), u"AE");
}
