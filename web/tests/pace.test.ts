import { describe, expect, it } from 'vitest';
import { MaxCatchUpSteps, MillisecondsPerStep, pausePace, startPace, stepsDue } from '../src/pace';

// Frame times (ms) and the steps each frame pays, from a start.
const cases: { name: string; frames: number[]; steps: number[] }[] = [
  { name: 'the first frame steps at once', frames: [1000], steps: [1] },
  {
    name: 'frames at 60 Hz pay one step per 26 ms, the rest owed on',
    frames: [0, 16.7, 33.4, 50.1, 66.8, 83.5, 100.2],
    steps: [1, 0, 1, 0, 1, 1, 0],
  },
  { name: 'slow frames pay several steps', frames: [0, 60, 140], steps: [1, 2, 3] },
  {
    name: 'a stall pays at most the catch-up and forgets the rest',
    frames: [0, 5000, 5026],
    steps: [1, MaxCatchUpSteps, 1],
  },
  { name: 'a clock that goes back pays nothing', frames: [100, 50, 76], steps: [1, 0, 1] },
];

describe('the pace of the steps', () => {
  it.each(cases)('$name', ({ frames, steps }) => {
    const pace = startPace();
    expect(frames.map((now) => stepsDue(pace, now))).toEqual(steps);
  });

  it('keeps one step per 26 ms over a long run at 60 Hz', () => {
    const pace = startPace();
    let steps = 0;
    for (let frame = 0; frame <= 600; frame++) steps += stepsDue(pace, (frame * 1000) / 60);
    expect(steps).toBe(1 + Math.floor(10000 / MillisecondsPerStep));
  });

  it('starts afresh after a pause: the first frame steps at once, the pause is not paid', () => {
    const pace = startPace();
    stepsDue(pace, 0);
    stepsDue(pace, 20);
    pausePace(pace);
    expect([stepsDue(pace, 10000), stepsDue(pace, 10020), stepsDue(pace, 10026)]).toEqual([1, 0, 1]);
  });
});
