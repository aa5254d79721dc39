#pragma once
// What the textbook predicts for the scene, to be drawn over the simulation:
// the nodal lines of two point exciters, the directions of the maxima of a
// double slit (or the minima of a single slit) lit by a line exciter, and the
// rays of a line exciter's wave at the edge of a prism (reflected, refracted,
// or totally reflected). Plain functions of the objects and the tank; every
// length in tank units (0..100), every wavelength from the one law of the
// mode (ExciterWavelength) converted from cells (lambda_units = cells * 100 / N).
// What the scene does not fit yields nothing.
// Implemented in Theory.cpp (and files beside it, one per kind of prediction).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TarvoRecords.h"

enum class tTheoryKind { Nodal, Maximum, Minimum, Ray };

// The word of the kind in the headless tool's JSON: "nodal", "maximum",
// "minimum", "ray".
const char* TheoryKindKey(tTheoryKind kind);

// One predicted line: a polyline in tank coordinates, clipped to the tank and
// to open water (split into several lines where it crosses a wall).
struct tTheoryLine {
  tTheoryKind Kind = tTheoryKind::Nodal;
  // The order: m of r1 - r2 = (m + 1/2 + dphi/360) lambda for nodal lines,
  // of d sin(theta) = m lambda (maxima) or a sin(theta) = m lambda (minima);
  // for rays 0 incident, 1 reflected, 2 refracted.
  int32_t M = 0;
  std::vector<tVector2f> Points;
  std::u16string Label;  // short German label drawn beside the line ("m = 1"), may be empty
};

// The wavelength of one periodic exciter, tank units.
struct tTheoryWavelength {
  int32_t Object = -1;  // index in the object table
  double Wavelength = 0;
};

struct tTheory {
  std::vector<tTheoryLine> Lines;
  std::vector<tTheoryWavelength> Wavelengths;  // every enabled periodic exciter that has one
  // The legend's German lines: what is drawn and lambda; in the classic mode
  // also that the classic wave is dispersive, so the lines are approximate.
  // Empty when nothing is drawn.
  std::vector<std::u16string> Legend;
};

// Everything the scene fits, in a fixed order (nodal lines, slits, rays).
tTheory PredictTheory(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);
