/*
 * Turns the exciters and the recorded traces into a span and a height scale common to all graphs.
 */
#include "ProbeGraph.h"

#include <algorithm>
#include <cmath>

#include "ObjectKinds.h"

size_t ProbeGraphSteps(const tObjectTable& objects) {
  const std::optional<int32_t> slowest = SlowestPeriodicFrequency(objects);  // degrees per step
  if (!slowest) return ProbeHistorySteps;
  // An exciter at 40 degrees a step gives 8 * 360 / 40 = 72 steps before the clamp.
  const auto steps = static_cast<size_t>(std::lround(ProbeGraphPeriods * 360.0 / *slowest));
  return std::clamp(steps, ProbeGraphShortestSteps, ProbeHistorySteps);
}

std::vector<float> RecentHeights(const tProbeTrace& trace, size_t steps) {
  return trace.Recent(steps);
}

double ProbeGraphRange(const tProbes& probes, size_t steps) {
  double largest = 0;
  // Heights that are not finite are skipped, so they cannot spoil the shared scale.
  for (int32_t number : probes.Numbers())
    for (float h : RecentHeights(probes.Trace(number), steps))
      if (std::isfinite(h)) largest = std::max(largest, std::fabs(static_cast<double>(h)));
  return largest;
}
