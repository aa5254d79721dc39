/*
 * Decides from elapsed milliseconds which work is due and how long to wait for it.
 */
#include "FramePump.h"

#include <algorithm>

tPumpDecision DecidePump(tPumpTicks& ticks, uint32_t now) {
  const uint32_t sinceAnimation = now - ticks.LastCameraTick;
  const uint32_t sinceStep = now - ticks.LastTankTick;
  tPumpDecision decision;
  if (sinceAnimation > AnimationInterval) {
    ticks.LastCameraTick = now;
    decision.AdvanceAnimations = true;
  }
  if (sinceStep > TankInterval) {
    ticks.LastTankTick = now;
    decision.StepAndRender = true;
    constexpr uint32_t step = TankInterval + 1;
    // With no debt and 60 ms since the last step, 60 / 26 gives 2 steps; 52 ms are paid and 8 stay
    // owed.
    const uint64_t owed = static_cast<uint64_t>(ticks.StepDebt) + sinceStep;
    decision.StepsDue =
        static_cast<uint32_t>(std::clamp<uint64_t>(owed / step, 1, MaxCatchUpSteps));
    const uint64_t paid = static_cast<uint64_t>(decision.StepsDue) * step;
    // After a 1000 ms stall 4 steps pay 104 ms, and the remaining 896 are cut to 25.
    ticks.StepDebt =
        static_cast<uint32_t>(std::min<uint64_t>(owed > paid ? owed - paid : 0, step - 1));
  }
  return decision;
}

uint32_t MillisecondsUntilDue(const tPumpTicks& ticks, uint32_t now) {
  const auto untilAfter = [now](uint32_t last, uint32_t interval) -> uint32_t {
    const uint32_t elapsed = now - last;
    // Plus 1 because the interval itself isn't due yet: 10 of 15 ms elapsed leaves 6.
    return elapsed > interval ? 0 : interval + 1 - elapsed;
  };
  return std::min(untilAfter(ticks.LastCameraTick, AnimationInterval),
                  untilAfter(ticks.LastTankTick, TankInterval));
}
