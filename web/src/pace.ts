// The pace of the simulation in the page: one step per 26 ms of running time
// (the desktop pump's plain pace, MillisecondsPerStep), paid in whole steps
// at each animation frame, at most MaxCatchUpSteps at once so that a page
// that was hidden or stalled brings no burst of steps; what is left under a
// step's time is owed on.

export const MillisecondsPerStep = 26;
export const MaxCatchUpSteps = 4;

export interface Pace {
  last: number | null; // the frame's time (ms) of the last payment, null after a pause
  debt: number; // ms of running time not yet paid in steps (under one step)
}

export function startPace(): Pace {
  return { last: null, debt: 0 };
}

// The steps due at frame time `now` (ms) while running; the first frame after
// a start takes one step at once.
export function stepsDue(pace: Pace, now: number): number {
  if (pace.last === null) {
    pace.last = now;
    pace.debt = 0;
    return 1;
  }
  const elapsed = Math.max(0, now - pace.last) + pace.debt;
  pace.last = now;
  const steps = Math.floor(elapsed / MillisecondsPerStep);
  if (steps > MaxCatchUpSteps) {
    pace.debt = 0;
    return MaxCatchUpSteps;
  }
  pace.debt = elapsed - steps * MillisecondsPerStep;
  return steps;
}

// Paused: the next start begins afresh.
export function pausePace(pace: Pace): void {
  pace.last = null;
  pace.debt = 0;
}
