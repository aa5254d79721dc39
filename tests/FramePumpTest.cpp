// The frame pump's timing.

#include <gtest/gtest.h>

#include "FramePump.h"
#include "ZoomSlider.h"

TEST(FramePump, DecidesByUnsignedElapsedTimesTakenBeforeTheWork) {
  struct tCase {
    uint32_t lastCamera, lastTank, now;
    bool animations, stepAndRender;
  };
  const tCase cases[] = {
      {0, 0, 1000000, true, true},                    // start: both counters 0
      {1000, 1000, 1015, false, false},               // 15 ms: not yet
      {1000, 1000, 1016, true, false},                // more than 15 ms: animations
      {1000, 1000, 1025, true, false},                // 25 ms: no step yet
      {1000, 1000, 1026, true, true},                 // more than 25 ms: step and render
      {0xFFFFFFF0u, 0xFFFFFFF0u, 0x20, true, true},   // across the wrap: 48 ms
      {0xFFFFFFF0u, 0xFFFFFFF0u, 0x05, true, false},  // across the wrap: 21 ms
  };
  for (const tCase& c : cases) {
    tPumpTicks ticks{c.lastCamera, c.lastTank};
    const tPumpDecision d = DecidePump(ticks, c.now);
    EXPECT_EQ(d.AdvanceAnimations, c.animations) << c.now;
    EXPECT_EQ(d.StepAndRender, c.stepAndRender) << c.now;
    EXPECT_EQ(ticks.LastCameraTick, c.animations ? c.now : c.lastCamera);
    EXPECT_EQ(ticks.LastTankTick, c.stepAndRender ? c.now : c.lastTank);
  }
}

// A frame that took longer than a step's interval is paid back in steps, up
// to four per tick; late ticks add up to a step now and then.
TEST(FramePump, OwesAStepForEveryIntervalPassedUpToFour) {
  struct tCase {
    uint32_t elapsed, steps;
  };
  for (const tCase c : {tCase{26, 1}, tCase{51, 1}, tCase{52, 2}, tCase{100, 3}, tCase{104, 4},
                        tCase{300, 4}, tCase{1000000, 4}}) {
    tPumpTicks ticks{0, 5000};
    EXPECT_EQ(DecidePump(ticks, 5000 + c.elapsed).StepsDue, c.steps) << c.elapsed;
  }
  tPumpTicks ticks{0, 5000};
  EXPECT_EQ(DecidePump(ticks, 5010).StepsDue, 0u);  // nothing due

  // 26 ticks 27 ms apart: 27 steps, one step's worth of lateness paid.
  tPumpTicks late{0, 0};
  uint32_t steps = 0;
  for (uint32_t now = 27; now <= 26 * 27; now += 27) steps += DecidePump(late, now).StepsDue;
  EXPECT_EQ(steps, 27u);
  // A long stall pays four steps and carries less than a step.
  tPumpTicks stalled{0, 0};
  EXPECT_EQ(DecidePump(stalled, 100000).StepsDue, 4u);
  EXPECT_LT(stalled.StepDebt, 26u);
}

TEST(FramePump, WaitsExactlyUntilTheEarlierWorkIsDue) {
  tPumpTicks ticks;
  DecidePump(ticks, 5000);
  EXPECT_EQ(MillisecondsUntilDue(ticks, 5000), 16u);  // animations after more than 15 ms
  DecidePump(ticks, 5016);                            // animations only
  EXPECT_EQ(MillisecondsUntilDue(ticks, 5016), 10u);  // the step is due at 5026
  EXPECT_EQ(MillisecondsUntilDue(ticks, 5030), 0u);
  tPumpTicks wrapped{0xFFFFFFFFu, 0xFFFFFFFFu};
  EXPECT_EQ(MillisecondsUntilDue(wrapped, 3), 12u);
}

TEST(ZoomSlider, SpeedGrowsWithTheCubeOfTheDistanceFromTheMiddle) {
  struct tCase {
    int y, top, speed;
  };
  // A strip 200 high, a handle 24 high: the middle is 100, y clamps to 12..187.
  for (const tCase c : {tCase{100, 88, 0}, tCase{130, 118, 22}, tCase{70, 58, -22},
                        tCase{0, 0, -110}, tCase{500, 175, 108}}) {
    const tZoomSliderMove move = ZoomSliderMove(c.y, 200, 24);
    EXPECT_EQ(move.HandleTop, c.top) << c.y;
    EXPECT_EQ(move.Speed, c.speed) << c.y;
  }
}
