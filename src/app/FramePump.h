#pragma once
// The frame pump's timing, as plain functions of a millisecond tick. Camera
// and scene animations advance when more than 15 ms have passed since their
// last advance; the simulation steps (unless paused) and a frame is rendered
// when more than 25 ms have passed since the last step. Both elapsed times are
// unsigned 32-bit differences taken before any work, so the counter's
// wrap-around never stops the pump and a slow tick does not delay the other.
// Implemented in FramePump.cpp.

#include <cstdint>

struct tPumpTicks {
  uint32_t LastCameraTick = 0;  // when the animations last advanced
  uint32_t LastTankTick = 0;    // when the tank last stepped and a frame was rendered
  uint32_t StepDebt = 0;        // ms of running time not yet paid in steps (under 26)
};

struct tPumpDecision {
  bool AdvanceAnimations = false;
  bool StepAndRender = false;
  // With StepAndRender: the steps owed at the plain pace of one step per
  // TankInterval + 1 ms of running time, at least 1 and at most
  // MaxCatchUpSteps; what is left under a step's time is owed on (StepDebt).
  // A machine that draws a frame within the interval takes one step per tick
  // (and now and then a second one for the ticks' lateness); one whose frames
  // take longer (a fine grid on a software renderer) keeps the simulated time
  // running at its pace instead of slowing it down with the frames, and a
  // long stall (a dialog) brings no burst of steps.
  uint32_t StepsDue = 0;
};

inline constexpr uint32_t MaxCatchUpSteps = 4;

inline constexpr uint32_t AnimationInterval = 15;  // ms; more than this advances
inline constexpr uint32_t TankInterval = 25;       // ms; more than this steps and renders

// What the pump does at `now`; the ticks of the chosen work are set to `now`.
tPumpDecision DecidePump(tPumpTicks& ticks, uint32_t now);

// Milliseconds from `now` until the earlier of the two kinds of work is due
// (0 when one is due already).
uint32_t MillisecondsUntilDue(const tPumpTicks& ticks, uint32_t now);
