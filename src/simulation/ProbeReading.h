#pragma once
// What a probe's recent heights say: the period of the wave passing it, its
// frequency and its peak-to-peak height. Implemented in ProbeReading.cpp.

#include <cstdint>
#include <optional>
#include <span>

struct tProbeReading {
  // The mean time between upward crossings of the heights' mean, in steps;
  // nothing until two whole periods lie between the first crossing and the
  // last (still water, a wave only arriving, a wave slower than the heights span).
  std::optional<double> PeriodSteps;
  // The highest minus the lowest height, in grid values; 0 without heights.
  double PeakToPeak = 0;

  // The period in seconds and the frequency in Hz at `msPerStep` ms of
  // simulated time per step.
  std::optional<double> PeriodSeconds(uint32_t msPerStep) const;
  std::optional<double> Frequency(uint32_t msPerStep) const;
};

// Reads heights taken at consecutive steps, oldest first. A crossing lies
// where the heights rise through their mean, placed between the two steps by
// linear interpolation. Ripples smaller than a quarter of the half
// peak-to-peak height around the mean do not count twice: after a crossing the heights
// must fall that far below the mean before the next one counts.
tProbeReading ReadProbe(std::span<const float> heights);
