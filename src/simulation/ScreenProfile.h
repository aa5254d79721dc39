#pragma once
// The profile of a screen as a table: where along its line each sample lies
// and the value the screen graph draws there, for a lab report.
// Implemented in ScreenProfile.cpp.

#include <string>
#include <vector>

#include "UTarvoRippleTankProcedures.h"

struct tScreenProfilePoint {
  // Distance along the line from the end the samples start at (LineWalk.h),
  // in tank units (the tank is 100 units wide): the share of the way from the
  // cell of that end to the cell of the other that the sampled cell lies at,
  // held within 0 and 1, times the screen's length. The first sample so lies
  // at 0 and, while the line stays inside the grid, the last at the length.
  double Position;
  float Velocity;   // the sample, as SampleScreen gives it, in grid values
  float Intensity;  // the root mean square of the sample over time (Intensity.h)
};

// One point per sample of the screen `objectIndex`, in SampleScreen's order.
std::vector<tScreenProfilePoint> ScreenProfile(const tRippleTank& tank, const tObjectTable& objects,
                                               int32_t objectIndex);

// The profile as CSV: the header line "Position,Geschwindigkeit,Intensität"
// in every language, then one line per sample, each number in the shortest
// form that reads back exactly (as the headless tool's tables): the velocity
// and its root mean square in the grids' own numbers, thousandths of the
// amplitude unit (AmplitudeUnit.h), as --velocity-csv writes them. UTF-8,
// lines end with "\n".
std::string ScreenProfileCsv(const tRippleTank& tank, const tObjectTable& objects,
                             int32_t objectIndex);
