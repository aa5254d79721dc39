#pragma once
// The intensity of the waves: a running, exponentially weighted mean of the
// squared height of every cell, which shows the pattern of an interference
// (still along the nodal lines, strongest on the antinodes) instead of the
// moving surface. StepTank keeps it in every step: the surface update takes
// each row's new heights into the mean while the row is in the cache, in the
// strips of the step's threads. ClearTank (every restart of the water) clears
// it. Implemented in Intensity.cpp.

#include <cstdint>

#include "TarvoRecords.h"

// The time constant of the mean, in steps, for these objects: three periods
// of the slowest enabled periodic exciter with a Frequency of 1..179 degrees
// per step, at least 30 steps; 100 steps when there is none (drops and rain
// only). A change of the exciters changes it from the next step on.
double IntensityTimeConstant(const tObjectTable& objects);

// Readies the mean for one step with this time constant: the weight
// w = 1 - exp(-1 / timeConstant) of the new heights, and the mean laid out
// for the tank's size (all 0 when that changed). EndIntensityStep sets the
// weight back to 0, so that other surface updates leave the mean alone.
void BeginIntensityStep(tRippleTank& tank, double timeConstant);
void EndIntensityStep(tRippleTank& tank);

// Takes row x's heights into the mean, m := m + w (H^2 - m), during a step;
// nothing outside one or for the rim row.
void AverageIntensityRow(tRippleTank& tank, int32_t x);

// The mean back to 0 (the water restarts).
void ClearIntensity(tRippleTank& tank);

// The root mean square height sqrt(m) of an active cell; 0 before any step.
float RootMeanSquareHeight(const tRippleTank& tank, int32_t x, int32_t y);
