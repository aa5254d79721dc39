#pragma once
// The theory's rays through ellipse prisms (lenses): what the files of the
// rays share. Lengths in tank units. Implemented in TheoryLens.cpp,
// TheoryWaveFocus.cpp and TheoryRays.cpp.

#include <optional>
#include <string>
#include <vector>

#include "Theory.h"
#include "TheoryOptics.h"

// For each ellipse prism that the plane wave of the line exciter `exciter`
// meets first on the ray through the prism's middle: a bundle of rays
// through the opening it leaves (the rays that pass it without a wall or a
// total reflection), the central ray and pairs at a quarter, a half, three
// quarters and nearly all of the way out on each side, each as its incident
// line (m 0) and its refracted path (m 2), and a totally reflected one on
// each side where some rays within reach are; the paraxial focus (focus, m 0,
// "F"), where rays close to the central one meet behind it, and the brightest
// point of the wave through the opening on the central ray's way on (focus,
// m 1, "F (Welle)"), each where it lies in open water; with the legend.
void AddLensRays(const tRayScene& scene, const tObjects& exciter, tTheoryPart& part);

// Where one ray of a bundle leaves its last outline: the point, its unit
// direction and its phase there in periods.
struct tExitRay {
  tPlanePoint At, Heading;
  double Phase = 0;
};

// The brightest point of the wave the rays carry, on the line from
// `axisFrom` along the unit `axis` up to `reach` beyond it. `rays` are in
// their order across the bundle, each standing for `spacing` of the incident
// plane wave's width; behind the prism the wavelength is `lambda`. The wave
// is summed after Huygens over a line across the axis behind the furthest
// exit: each ray crosses it with its phase and the amplitude its share of the
// incident wave gives over the width its tube has there (the two-dimensional
// wave of each piece falls off as 1 / sqrt(r)). Nothing when the brightest
// point is the first or the last one looked at (no focus in between).
std::optional<tPlanePoint> BrightestOnAxis(const std::vector<tExitRay>& rays, double spacing,
                                           double lambda, tPlanePoint axisFrom, tPlanePoint axis,
                                           double reach);

// The legend's line for rays from water of wavelength lambda1 into water of
// lambda2 (0: none beyond), or totally reflected there.
std::u16string SnellLegend(double lambda1, double lambda2, bool total);
