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
    decision.StepsDue = std::clamp<uint32_t>(sinceStep / (TankInterval + 1), 1, MaxCatchUpSteps);
  }
  return decision;
}

uint32_t MillisecondsUntilDue(const tPumpTicks& ticks, uint32_t now) {
  const auto untilAfter = [now](uint32_t last, uint32_t interval) -> uint32_t {
    const uint32_t elapsed = now - last;
    return elapsed > interval ? 0 : interval + 1 - elapsed;
  };
  return std::min(untilAfter(ticks.LastCameraTick, AnimationInterval),
                  untilAfter(ticks.LastTankTick, TankInterval));
}
