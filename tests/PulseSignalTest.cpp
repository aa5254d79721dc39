// Pulses and wave packets of point and line exciters: the signal's reading,
// the time course in both modes, and how a pulse is armed again.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ExciterSignal.h"
#include "PulseSignal.h"
#include "UTarvoObjectProcedures.h"
#include "UTarvoRippleTankProcedures.h"
#include "support/TankFixture.h"

namespace {

constexpr int32_t Continuous = 0, Pulse = 1, Packet = 2;

tObjects PointExciter(int32_t signal, int32_t frequency = 40, int32_t phase = 0) {
  tObjectTable objects;
  AddSingleExciter(objects, u"E", 0, 50, 50, 50, frequency, phase, true);
  objects[0].Custom1Integer = signal;
  return objects[0];
}

tObjects LineExciter(int32_t signal, int32_t frequency = 40) {
  tObjectTable objects;
  AddParallelExciter(objects, u"L", 0, 20, 0, 30, 100, 30, frequency, 0, true);
  objects[0].Custom1Integer = signal;
  return objects[0];
}

// What the exciter writes into the cell under it in each of `steps` steps of
// the classic mode; NaN where it leaves the cell alone (the cell is set to
// NaN before every step, and the step's exciters alone run).
std::vector<float> DrivenValues(tObjects exciter, int steps) {
  auto tank = MakeTank();
  tObjectTable objects{exciter};
  const tGridCell cell = ExciterReach(*tank, objects[0]).Middle;
  std::vector<float> values;
  tTestEnvironment environment;
  for (int i = 0; i < steps; ++i) {
    tank->Velocity[cell.x][cell.y] = std::nanf("");
    ApplyExciters(*tank, objects, environment.Get());
    values.push_back(tank->Velocity[cell.x][cell.y]);
  }
  return values;
}

}  // namespace

// ---- Reading the fields ----

TEST(ExciterSignal, IsReadFromTheFirstIntegerOfPointAndLineExcitersOnly) {
  struct tCase {
    tObjects object;
    tExciterSignal expected;
  };
  tObjectTable others;
  AddDropExciter(others, u"D", 1, 50, 50, 50, 5000, false, 0, true);
  AddLinearWall(others, u"W", 1, 2, 10, 10, 90, 90, true);
  others[0].Custom1Integer = others[1].Custom1Integer = Pulse;
  const tCase cases[] = {
      {PointExciter(Continuous), tExciterSignal::Continuous},
      {PointExciter(Pulse), tExciterSignal::Pulse},
      {PointExciter(Packet), tExciterSignal::Packet},
      {LineExciter(Pulse), tExciterSignal::Pulse},
      {LineExciter(Packet), tExciterSignal::Packet},
      // Values no version writes stay the continuous wave of today.
      {PointExciter(3), tExciterSignal::Continuous},
      {LineExciter(-1), tExciterSignal::Continuous},
      // A wall's barrier or a drop's field is no signal.
      {others[0], tExciterSignal::Continuous},
      {others[1], tExciterSignal::Continuous},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(std::string(c.object.Category.begin(), c.object.Category.end()) + " " +
                 std::to_string(c.object.Custom1Integer));
    EXPECT_EQ(SignalOf(c.object), c.expected);
    EXPECT_EQ(IsPulseExciter(c.object), c.expected != tExciterSignal::Continuous);
  }
}

TEST(ExciterSignal, PacketPeriodsTakeTheSecondIntegerWithinItsRange) {
  const struct {
    int32_t stored, periods;
  } cases[] = {{0, DefaultPacketPeriods}, {1, 1}, {3, 3}, {MaxPacketPeriods, MaxPacketPeriods},
               {MaxPacketPeriods + 1, 4}, {-2, 4}};
  for (const auto& c : cases) {
    tObjects exciter = PointExciter(Packet);
    exciter.Custom2Integer = c.stored;
    EXPECT_EQ(PacketPeriods(exciter), c.periods) << c.stored;
  }
}

TEST(ExciterSignal, OnlyAPulseExciterThatTakesPartCountsAsEnabled) {
  tObjectTable objects{PointExciter(Continuous), LineExciter(Packet)};
  objects[1].Enabled = 0;
  EXPECT_FALSE(HasEnabledPulseExciter(objects));
  objects[1].Enabled = 2;  // shows a check mark, but takes no part in the tank
  EXPECT_FALSE(HasEnabledPulseExciter(objects));
  objects[1].Enabled = 1;
  EXPECT_TRUE(HasEnabledPulseExciter(objects));
  EXPECT_FALSE(HasEnabledPulseExciter({}));
}

// ---- The time course ----

TEST(PulseSignal, LastsTheStepsOfItsPeriodsAtMost) {
  const struct {
    int32_t signal, frequency, periods, steps;
  } cases[] = {
      {Pulse, 40, 0, 9},   {Pulse, 7, 0, 51},   {Pulse, 100, 0, 3},   {Pulse, 360, 0, 1},
      {Pulse, 361, 0, 0},  {Pulse, 0, 0, 0},    {Pulse, -30, 0, 0},   {Packet, 40, 0, 36},
      {Packet, 40, 2, 18}, {Packet, 7, 0, 205}, {Packet, 100, 3, 10}, {Continuous, 40, 0, 0},
  };
  for (const auto& c : cases) {
    tObjects exciter = PointExciter(c.signal, c.frequency);
    exciter.Custom2Integer = c.periods;
    EXPECT_EQ(PulseSteps(exciter), c.steps)
        << "signal " << c.signal << ", " << c.frequency << "° per step, " << c.periods;
  }
}

// A single pulse is the first period of the continuous wave, bit for bit,
// then the exciter leaves its cells alone.
TEST(PulseSignal, SinglePulseIsOnePeriodOfTheContinuousWaveThenNothing) {
  const struct {
    int32_t frequency, phase;
  } cases[] = {{40, 0}, {40, 90}, {7, 0}, {100, 30}, {45, 270}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frequency) + "° per step from " + std::to_string(c.phase) + "°");
    const int steps = 360 / c.frequency;
    const std::vector<float> wave =
        DrivenValues(PointExciter(Continuous, c.frequency, c.phase), steps);
    const std::vector<float> pulse =
        DrivenValues(PointExciter(Pulse, c.frequency, c.phase), 3 * steps);
    for (int k = 0; k < steps; ++k) EXPECT_EQ(pulse[k], wave[k]) << "step " << k + 1;
    for (int k = steps; k < 3 * steps; ++k) EXPECT_TRUE(std::isnan(pulse[k])) << "step " << k + 1;
  }
}

// A packet is the continuous wave under a Hann window over its periods: it
// starts and ends small, is strongest in its middle, and then rests.
TEST(PulseSignal, PacketIsTheContinuousWaveUnderAHannWindow) {
  const struct { int32_t frequency, periods; } cases[] = {{40, 0}, {30, 2}, {7, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.frequency) + "° per step, periods " + std::to_string(c.periods));
    tObjects packet = PointExciter(Packet, c.frequency);
    packet.Custom2Integer = c.periods;
    const int n = PacketPeriods(packet), steps = PulseSteps(packet);
    const std::vector<float> wave = DrivenValues(PointExciter(Continuous, c.frequency), steps);
    const std::vector<float> driven = DrivenValues(packet, steps + 40);
    for (int k = 1; k <= steps; ++k) {
      const double s = std::sin(std::numbers::pi * k * c.frequency / (360.0 * n));
      EXPECT_FLOAT_EQ(driven[k - 1], static_cast<float>(wave[k - 1] * (s * s))) << "step " << k;
      EXPECT_NEAR(PulseEnvelope(packet, k), s * s, 1e-12);
    }
    for (int k = steps + 1; k <= steps + 40; ++k) EXPECT_TRUE(std::isnan(driven[k - 1]));
    // The window: nothing before or after, near 0 at both ends, 1 in the middle.
    EXPECT_EQ(PulseEnvelope(packet, 0), 0.0);
    EXPECT_EQ(PulseEnvelope(packet, steps + 1), 0.0);
    EXPECT_LT(PulseEnvelope(packet, 1), 0.05);
    EXPECT_LT(PulseEnvelope(packet, steps), 0.05);
    EXPECT_NEAR(PulseEnvelope(packet, steps / 2), 1.0, 0.01);
  }
}

// In every mode, for a standing or moving point exciter and a line exciter,
// a pulse makes the water of a continuous wave that is switched off after
// its first period, bit for bit.
struct tModeCase {
  const char* name;
  tPhysicsMode mode;
  tObjects exciter;
};

void PrintTo(const tModeCase& c, std::ostream* os) { *os << c.name; }

class PulseInTheTank : public ::testing::TestWithParam<tModeCase> {};

TEST_P(PulseInTheTank, MakesTheWaterOfOnePeriodOfTheContinuousWave) {
  const tModeCase& c = GetParam();
  auto pulsed = MakeTank(), switched = MakeTank();
  pulsed->PhysicsMode = switched->PhysicsMode = c.mode;
  tObjectTable pulse{c.exciter}, wave{c.exciter};
  pulse[0].Custom1Integer = Pulse;
  wave[0].Custom1Integer = Continuous;
  ResetSimulation(*pulsed, pulse);
  ResetSimulation(*switched, wave);
  const int period = PulseSteps(pulse[0]);
  tTestEnvironment a, b;
  for (int step = 1; step <= 4 * period; ++step) {
    if (step == period + 1) wave[0].Enabled = 0;
    StepTank(*pulsed, pulse, a.Get());
    StepTank(*switched, wave, b.Get());
    ASSERT_TRUE(SameBits(pulsed->Height, switched->Height)) << "step " << step;
  }
  // The pulse moved the water, and it still moves after the pulse.
  EXPECT_FALSE(CellsWithVelocity(*pulsed).empty());
}

tObjects MovingPointExciter() {
  tObjects exciter = PointExciter(Continuous);
  exciter.Custom2Single = 0.5f;
  exciter.Custom3Single = 0.0f;
  return exciter;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PulseInTheTank,
    ::testing::Values(tModeCase{"classic point", tPhysicsMode::Classic, PointExciter(Continuous)},
                      tModeCase{"classic line", tPhysicsMode::Classic, LineExciter(Continuous)},
                      tModeCase{"classic moving", tPhysicsMode::Classic, MovingPointExciter()},
                      tModeCase{"faithful point", tPhysicsMode::Faithful, PointExciter(Continuous)},
                      tModeCase{"faithful line", tPhysicsMode::Faithful, LineExciter(Continuous)},
                      tModeCase{"faithful moving", tPhysicsMode::Faithful, MovingPointExciter()}));

// A moving point exciter goes on moving while its pulse rests, as it would
// with a continuous wave.
TEST(PulseSignal, MovingExciterMovesOnWhileItsPulseRests) {
  auto pulsed = MakeTank(), waving = MakeTank();
  tObjectTable pulse{MovingPointExciter()}, wave{MovingPointExciter()};
  pulse[0].Custom1Integer = Pulse;
  tTestEnvironment a, b;
  for (int step = 0; step < 30; ++step) {
    StepTank(*pulsed, pulse, a.Get());
    StepTank(*waving, wave, b.Get());
  }
  EXPECT_EQ(pulse[0].PulseStep, PulseOver);
  EXPECT_NE(pulse[0].CurrentPosition, pulse[0].Position1);
  EXPECT_EQ(pulse[0].CurrentPosition, wave[0].CurrentPosition);
}

// ---- Arming ----

TEST(PulseSignal, RestartOfTheWaterArmsThePulseAgain) {
  tObjectTable objects{PointExciter(Pulse, 40, 30)};
  auto tank = MakeTank();
  tTestEnvironment environment;
  for (int i = 0; i < 20; ++i) ApplyExciters(*tank, objects, environment.Get());
  EXPECT_EQ(objects[0].PulseStep, PulseOver);
  ResetSimulation(*tank, objects);
  EXPECT_EQ(objects[0].PulseStep, 0);
  // It fires in the next step, from its start phase.
  EXPECT_EQ(DrivenValues(objects[0], 9), DrivenValues(PointExciter(Continuous, 40, 30), 9));
}

TEST(PulseSignal, FiringArmsEveryPulseExciterThatTakesPartAndNoOther) {
  tObjectTable objects{PointExciter(Pulse), LineExciter(Packet), PointExciter(Pulse),
                       PointExciter(Continuous)};
  objects[2].Enabled = 0;
  auto tank = MakeTank();
  tTestEnvironment environment;
  for (int i = 0; i < 5; ++i) ApplyExciters(*tank, objects, environment.Get());
  objects[2].PulseStep = PulseOver;  // an earlier pulse of the switched-off one
  const tObjects continuous = objects[3];
  // The pulse is still running, the packet too: both start over.
  ASSERT_EQ(objects[0].PulseStep, 5);
  ASSERT_EQ(objects[1].PulseStep, 5);
  FirePulses(objects);
  EXPECT_EQ(objects[0].PulseStep, 0);
  EXPECT_EQ(objects[1].PulseStep, 0);
  EXPECT_EQ(objects[2].PulseStep, PulseOver);
  EXPECT_EQ(objects[3].PulseStep, continuous.PulseStep);
  EXPECT_EQ(objects[3].CurrentAngle, continuous.CurrentAngle);
  // The next step is the first of the pulse again, from the start phase.
  ApplyExciters(*tank, objects, environment.Get());
  EXPECT_EQ(objects[0].PulseStep, 1);
  EXPECT_EQ(objects[0].CurrentAngle, 40);
}

// A pulse exciter that was a continuous one a moment ago fires from its
// start phase, wherever the continuous wave's phase had got to.
TEST(PulseSignal, FiresFromItsStartPhaseWhateverThePhaseRanTo) {
  tObjects exciter = PointExciter(Pulse, 40, 90);
  exciter.CurrentAngle = 250;
  EXPECT_EQ(DrivenValues(exciter, 9), DrivenValues(PointExciter(Continuous, 40, 90), 9));
}
