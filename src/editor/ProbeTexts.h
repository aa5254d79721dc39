#pragma once
// The German lines the probe panel shows beside a probe's graph, with the
// decimal comma: "Periode: 24 Schritte = 0,62 s", "Frequenz: 1,60 Hz",
// "Spitze-Spitze: 0,84". A dash stands for a value there is no reading of.
// Implemented in ProbeTexts.cpp.

#include <cstdint>
#include <string>

#include "ProbeReading.h"

struct tProbeTexts {
  std::u16string Period;
  std::u16string Frequency;
  std::u16string PeakToPeak;
};

// The texts of `reading` at `msPerStep` ms of simulated time per step. The
// period in steps shows whole when it lies within 0.05 of a whole number,
// else with one decimal; seconds and hertz show two decimals, heights two
// below 100 and none from there on (the grid's heights, as --height-csv
// writes them, run into the hundred thousands).
tProbeTexts ProbeReadingTexts(const tProbeReading& reading, uint32_t msPerStep);

// The panel's title of probe `number`: "Messpunkt 1".
std::u16string ProbeTitle(int32_t number);
