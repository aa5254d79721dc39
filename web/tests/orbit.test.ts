import { describe, expect, it } from 'vitest';
import { PinchPixelsPerStep, pinchSteps } from '../src/orbit';

describe('a pinch', () => {
  it.each([
    { from: 100, to: 100, steps: 0 },
    { from: 100, to: 100 + PinchPixelsPerStep - 1, steps: 0 },
    { from: 100, to: 100 + PinchPixelsPerStep, steps: -1 }, // spread: in
    { from: 100, to: 100 + 3 * PinchPixelsPerStep + 5, steps: -3 },
    { from: 200, to: 200 - PinchPixelsPerStep, steps: 1 }, // closed: out
    { from: 200, to: 200 - 2.5 * PinchPixelsPerStep, steps: 2 },
  ])('from $from to $to pixels zooms $steps steps', ({ from, to, steps }) => {
    expect(pinchSteps(from, to) + 0).toBe(steps);
  });
});
