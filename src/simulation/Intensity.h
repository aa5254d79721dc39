#pragma once
// The intensity of the waves: a running, exponentially weighted mean of the
// squared height of every cell, which shows the pattern of an interference
// (still along the nodal lines, strongest on the antinodes) instead of the
// moving surface. StepTank keeps it in every step: the classic second pass
// takes each new height into the mean while it is in a register, the faithful
// step each row after its last substep, both in the strips of the step's
// threads. ClearTank (every restart of the water) clears it.
// Implemented in Intensity.cpp.

#include <cstdint>
#include <vector>

#include "TarvoRecords.h"

// What the water surface shows: the heights now (the displacement), or the
// root mean square of the heights over time (the intensity).
enum class tWaterDisplay { Displacement, Intensity };

// The time constant of the mean, in steps, for these objects: three periods
// of the slowest enabled periodic exciter with a Frequency of 1..179 degrees
// per step, at least 30 steps; 100 steps when there is none (drops and rain
// only). A change of the exciters changes it from the next step on.
double IntensityTimeConstant(const tObjectTable& objects);

// The weight of a step's new heights for a time constant of `steps`:
// w = 1 - exp(-1 / steps), so that a step response reaches 1 - 1/e after
// `steps` steps. Time constants below one step count as one.
float IntensityWeight(double steps);

// Readies the mean for one step with this time constant: the weight and the
// mean laid out for the tank's size (all 0 when that changed). Nothing while
// the tank keeps no intensity (tIntensity::Kept). EndIntensityStep sets the
// weight back to 0, so that surface updates outside a step leave the mean alone.
void BeginIntensityStep(tRippleTank& tank, double timeConstant);
void EndIntensityStep(tRippleTank& tank);

// Row x of the mean while a step takes heights into it, else nullptr (also
// outside the active area).
float* IntensityRow(tRippleTank& tank, int32_t x);

// Takes row x's heights into the mean, m := m + w (H^2 - m), during a step;
// nothing outside one or for the rim row.
void AverageIntensityRow(tRippleTank& tank, int32_t x);

// Takes the velocities every enabled screen samples into its own running
// mean with weight `w` (IntensityWeight), after a step's field. A screen whose
// cells changed (moved, or a new grid) starts its mean anew; the means of
// other objects are dropped.
void AverageScreens(tRippleTank& tank, const tObjectTable& objects, float w);

// The root mean square of what screen `objectIndex` samples, one value per
// sample in SampleScreen's order; zeros while its mean holds nothing for its
// current cells.
std::vector<float> ScreenRootMeanSquare(const tRippleTank& tank, const tObjectTable& objects,
                                        int32_t objectIndex);

// The mean and the screens' means back to 0 (the water restarts).
void ClearIntensity(tRippleTank& tank);

// The root mean square height sqrt(m) of an active cell; 0 before any step
// and outside the active area.
float RootMeanSquareHeight(const tRippleTank& tank, int32_t x, int32_t y);

// The root mean square height of a cell as a surface vertex height, on the
// scale the surface gives the heights (SurfaceRow.h), so that a steady wave
// of amplitude A stands A / sqrt 2 high.
float IntensityVertexZ(const tRippleTank& tank, int32_t x, int32_t y);
