#pragma once
// What the probes' graphs show, the same for every probe: the span of
// recent steps (which their readings read too) and the one vertical scale
// they share, so that a probe on a nodal line stays small beside one on a
// maximum. Implemented in ProbeGraph.cpp.

#include <cstddef>
#include <vector>

#include "Probes.h"

// The periods of the slowest periodic exciter a graph spans: enough for a
// reading of the period, few enough that each period stays wide on a small graph.
inline constexpr double ProbeGraphPeriods = 8;

// One second of simulated time, in whole steps: the shortest span.
inline constexpr size_t ProbeGraphShortestSteps =
    (1000 + MillisecondsPerStep - 1) / MillisecondsPerStep;

// The steps the graphs span: ProbeGraphPeriods periods of the slowest
// periodic exciter (SlowestPeriodicFrequency; 360 / f steps a period),
// rounded to whole steps and held within one second and the ten seconds a
// graph may span (ProbeHistorySteps); those ten seconds without a periodic
// exciter. A change of the exciters changes it at once.
size_t ProbeGraphSteps(const tObjectTable& objects);

// The last `steps` heights of `trace` (all of them while it keeps fewer), oldest first.
std::vector<float> RecentHeights(const tProbeTrace& trace, size_t steps);

// The largest finite magnitude among the last `steps` heights of every
// probe: the height every graph draws at its top (and its negative at the
// bottom). 0 while all the water there is still.
double ProbeGraphRange(const tProbes& probes, size_t steps);
