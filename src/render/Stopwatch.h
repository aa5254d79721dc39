#pragma once
// The stopwatch of the 3D view: the simulated time since the water last
// restarted. Implemented in Stopwatch.cpp.

#include <cstdint>

#include "TarvoRecords.h"

// "t = 12,48 s": `steps` steps of MillisecondsPerStep each, in seconds with
// the language's decimal sign and two decimals, cut (not rounded) to the hundredth, as a
// stopwatch shows only time that has passed.
tString StopwatchText(uint64_t steps);
