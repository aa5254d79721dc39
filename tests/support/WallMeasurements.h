#pragma once
// Measuring a swallowing wall: the share of a plane wave's amplitude it
// reflects and lets through, against a reference tank without the wall.
// Shared by the tests and the measurement program bench/measure_walls.
// Implemented in WallMeasurements.cpp.

#include <cstdint>

#include "PhysicsMode.h"

// A straight swallowing wall across the whole tank along x at y = 60 units,
// met by the plane wave of a line exciter at `degreesPerStep` (Speed 7, no
// loss, the border band's defaults switched on so that the tank's edges
// answer little): at normal incidence from a line along y = 30, at 45 degrees
// from a line from (5, 45) to (45, 5). Both tanks, with the wall and without,
// are locked in over the same steps; the reflected wave is their difference
// in front of the wall (a row of cells 10 units before it), compared with the
// reference's wave at the mirror images of those cells behind the wall's
// middle, where a mirror's reflection would come from (the method of
// images). The transmitted share is the walled tank's wave 10 units behind
// the wall over the reference's there. Means over the row's cells.
struct tWallReflection {
  double reflected = 0.0, transmitted = 0.0;
};
tWallReflection SwallowingWallReflection(tPhysicsMode mode, int32_t n, int32_t degreesPerStep,
                                         bool oblique);
