#pragma once
// The profile of a screen as a table: where along its line each sample lies
// and the value the screen graph draws there, for a lab report.
// Implemented in ScreenProfile.cpp.

#include <string>
#include <vector>

#include "UTarvoRippleTankProcedures.h"

struct tScreenProfilePoint {
  // Distance from the screen's first end (Position1), in tank units (the
  // tank is 100 units wide), of the sampled cell's centre projected onto the line.
  double Position;
  float Height;     // the sample, as SampleScreen gives it
  float Intensity;  // the root mean square of the sample over time (Intensity.h)
};

// One point per sample of the screen `objectIndex`, in SampleScreen's order.
std::vector<tScreenProfilePoint> ScreenProfile(const tRippleTank& tank, const tObjectTable& objects,
                                               int32_t objectIndex);

// The profile as CSV: the header line "Position,Höhe,Intensität", then one line per
// sample, each number in the shortest form that reads back exactly (as the
// headless tool's tables). UTF-8, lines end with "\n".
std::string ScreenProfileCsv(const tRippleTank& tank, const tObjectTable& objects,
                             int32_t objectIndex);
