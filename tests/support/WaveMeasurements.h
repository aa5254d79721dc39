#pragma once
// Measuring the waves of a tank the way a physics teacher would: the
// locked-in field of a periodic source, its wavenumber along a ray or in a
// patch, the reflection of a border from a fit of incident plus reflected
// wave, and the share of short waves in the field.
// Implemented in WaveMeasurements.cpp.

#include <complex>
#include <cstdint>
#include <vector>

#include "TarvoRecords.h"

// The complex amplitude of Height at one frequency, for every active cell:
// sum over the steps t of H(t) exp(-i w t).
struct tLockedField {
  int32_t sizeX = 0, sizeY = 0;
  std::vector<std::complex<double>> z;
  std::complex<double> At(int32_t x, int32_t y) const { return z[x * sizeY + y]; }
};

// Steps the tank (with its objects, clock 26 ms per step) `settleSteps`
// times, then `periods` whole periods of `degreesPerStep` while locking in.
tLockedField LockIn(tRippleTank& tank, tObjectTable& objects, int32_t degreesPerStep,
                    int32_t settleSteps, int32_t periods);

// The wavenumber (radians per cell, real part) of the waves along the ray
// from cell (x0, y0) in direction (dx, dy) (an axis or a diagonal), from the
// recurrence g(n+1) + g(n-1) = 2 cos(k |d|) g(n), g = sqrt(r) Z, over the
// ray's points n = from..to. Reflections along the ray and damping (complex
// k) do not disturb it; the sqrt(r) makes a circular wave a plane one.
double RayWavenumber(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy,
                     int32_t from, int32_t to);

// The same recurrence in a patch of cells [x0, x1] x [y0, y1] along x and
// along y: the magnitudes of the wave vector's components (a plane wave
// and its mirror images give the same values).
struct tWaveVector {
  double kx = 0.0, ky = 0.0;
};
tWaveVector PatchWaveVector(const tLockedField& field, int32_t x0, int32_t x1, int32_t y0,
                            int32_t y1);

// The amplitude reflection of whatever lies ahead of a wave along the ray
// from (x0, y0) in direction (dx, dy): least-squares fit of an incident and a
// reflected wave, g(r) = A exp(-i k r) + B exp(i k r) s(r), over the points
// from..to, with the wavenumber k that fits best. For a plane wave g = Z and
// s = 1; for a circular wave from a source at (x0, y0), g = sqrt(r) Z and
// s = sqrt(r / (2 D - r)), the spreading of its image behind the tank's edge at
// distance D. Returns |B| / |A|, both taken at the edge.
double RayReflection(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy,
                     int32_t from, int32_t to, bool circular);

// The same fit for plane waves, referred to the ray's start (x0, y0):
// g(r) = incident exp(-i k r) + reflected exp(i k r), r in cells along the ray.
// Their standing wave has its antinodes where both phases agree.
struct tRayWaves {
  double k = 0.0;  // radians per cell
  std::complex<double> incident, reflected;
};
tRayWaves FitRayWaves(const tLockedField& field, int32_t x0, int32_t y0, int32_t dx, int32_t dy,
                      int32_t from, int32_t to);

// The share of the power of Height (2D discrete Fourier transform over the
// active area) at wavelengths shorter than `wavelength` cells.
double ShortWavePowerShare(const tRippleTank& tank, double wavelength);
