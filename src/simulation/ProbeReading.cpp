#include "ProbeReading.h"

#include <algorithm>
#include <vector>

namespace {

// A quarter of the half peak-to-peak height: how far below the mean the
// heights must fall before the next upward crossing counts.
constexpr double HysteresisShare = 0.25;

// Three crossings span two whole periods: one alone may be a wave still
// arriving, or ripples passing before it, and reads a period that is not there.
constexpr size_t CrossingsForAPeriod = 3;

// The interpolated steps (0 = the oldest height) of the upward crossings.
std::vector<double> UpwardCrossings(std::span<const float> heights, double mean, double band) {
  std::vector<double> crossings;
  bool armed = false;
  for (size_t i = 0; i < heights.size(); ++i) {
    const double h = heights[i];
    if (h < mean - band) armed = true;
    if (!armed || i == 0 || h < mean) continue;
    const double before = heights[i - 1];
    if (before >= mean) continue;
    crossings.push_back(static_cast<double>(i - 1) + (mean - before) / (h - before));
    armed = false;
  }
  return crossings;
}

}  // namespace

std::optional<double> tProbeReading::PeriodSeconds(uint32_t msPerStep) const {
  if (!PeriodSteps) return std::nullopt;
  return *PeriodSteps * msPerStep / 1000.0;
}

std::optional<double> tProbeReading::Frequency(uint32_t msPerStep) const {
  const std::optional<double> seconds = PeriodSeconds(msPerStep);
  if (!seconds || *seconds <= 0) return std::nullopt;
  return 1.0 / *seconds;
}

tProbeReading ReadProbe(std::span<const float> heights) {
  tProbeReading reading;
  if (heights.empty()) return reading;
  const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
  reading.PeakToPeak = static_cast<double>(*high) - *low;
  if (!(reading.PeakToPeak > 0)) return reading;  // still water, or not a number
  double sum = 0;
  for (float h : heights) sum += h;
  const double mean = sum / static_cast<double>(heights.size());
  const std::vector<double> crossings =
      UpwardCrossings(heights, mean, HysteresisShare * reading.PeakToPeak / 2);
  if (crossings.size() < CrossingsForAPeriod) return reading;
  reading.PeriodSteps =
      (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
  return reading;
}
