#pragma once
// The surface's numbers, shared by UpdateSurface (TankGrid.cpp) and the
// intensity's relief (Intensity.cpp) so that both give the same bits, and the
// faithful field step of StepTank (FaithfulStep.cpp).

#include <cstdint>

#include "TarvoRecords.h"

class tStepThreads;

// World coordinate of grid index i on an axis of n cells: (i - n/2) * 10 / n * 2.
// A position between two cells (the display mesh's, DisplaySurface.h) is a
// fraction of an index; a whole one gives the cell's own coordinate.
inline float SurfaceCoordinate(double i, int32_t n) {
  const double half = n / 2.0;
  return static_cast<float>((i - half) * 10.0 / n * 2.0);
}

// Vertex height of a cell: height / speed / 1024 / n * 2, in single precision.
// A speed of 0 (only a broken file brings it) gives 0 instead of a division by 0.
// Written without a branch around the division so that it vectorises.
inline float SurfaceHeight(float height, float speed, float n) {
  const bool still = speed == 0.0f;
  const float z = height / (still ? 1.0f : speed) / 1024.0f / n * 2.0f;
  return still ? 0.0f : z;
}

// The faithful field step of StepTank, whose last substep takes the new
// heights into the intensity row by row. Implemented in FaithfulStep.cpp.
void StepTankFaithfulField(tRippleTank& tank, tStepThreads* threads);
