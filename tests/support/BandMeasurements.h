#pragma once
// Measuring the faithful mode's absorbing band: the reflection of a locked-in
// plane wave running into it, and of a pulse at normal and oblique incidence
// against a reference tank without band. Shared by the tests and the
// measurement programs under bench/. Implemented in BandMeasurements.cpp.

#include <cstdint>

#include "PhysicsMode.h"
#include "WaveMeasurements.h"

// A plane wave from a line exciter across the whole width of an n-cell tank
// at y = 30, running towards the band at the far side (the defaults: width
// 10, factor 1.2, switched on; no other loss), locked in.
struct tPlaneWave {
  int32_t n;
  tLockedField field;
  int32_t Cells(double units) const;
  // Along the middle column from 6 tank units past the exciter to 3 before the band.
  int32_t Row() const;
  int32_t From() const;
  int32_t To() const;
  double Reflection() const;
  double Wavelength() const;  // in tank units
};

// `channel`: between two walls along y at the inner edges of the band along x,
// which mirror it, the wave is plane however long it is (otherwise it is a
// beam 80 units wide, and a long one spreads from its sides).
tPlaneWave PlaneWave(tPhysicsMode mode, int32_t degreesPerStep, int32_t n, int32_t speed = 7,
                     bool channel = false);

// The largest reflection of a pulse at two points 3 units before the band
// along y = 0 of an n-cell tank (the band's defaults, no loss): below the
// pulse (normal incidence) and where the path by the tank's edge meets it at
// 45 degrees. The pulse is a smooth bump (its spectrum mostly waves longer
// than 20 units) at (20, 30) units. The reflection is what the tank has beyond
// a reference: the same bump in a tank 3 times as wide without band, centred,
// whose speed values are a third (so the same cells per step and every cell
// steps the same way), run only until the reference's own edges could answer.
// Each maximum over time is divided by the largest height of the reference at
// the image point behind the tank's edge, where the reflected pulse would be
// if the edge were a mirror. n at most a third of the largest grid.
struct tPulseReflection {
  double normal = 0.0, oblique = 0.0;
};
tPulseReflection PulseReflection(int32_t n, int32_t speed);

// The same measure for every grid up to the largest: the bump sits at
// (40, 20) units, the points are 13 units above the tank's edge y = 0, below
// the bump and 33 units further along x (45 degrees by the image of the bump
// behind the edge). The reference has the tank's size and speed without
// band, moved 40 units down, so that it holds the water beyond the edge; it
// is run only while nothing from its own edges or the tank's other edges
// (at least 80 units away by their images, against the 33 and 47 units of
// the reflected paths) can reach the points.
tPulseReflection PulseReflectionAtTheEdge(int32_t n, int32_t speed);
