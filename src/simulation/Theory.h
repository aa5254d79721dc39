#pragma once
// What the textbook predicts for the scene, to be drawn over the simulation:
// the nodal lines of two point exciters, the directions of the maxima of a
// double slit or a grating (or the minima of a single slit) lit by a line
// exciter, the rays of a line exciter's wave at the edge of a prism
// (reflected, refracted, or totally reflected) and through ellipse prisms
// (lenses) with their focal points, and the focus of parabolic mirrors with
// the reflected rays of a plane wave. Plain functions of the objects and the
// tank; every length in tank units (0..100), every wavelength from the one
// law of the mode (ExciterWavelength) converted from cells (lambda_units =
// cells * 100 / N). What the scene does not fit yields nothing.
// Implemented in Theory.cpp (and files beside it, one per kind of prediction).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TarvoRecords.h"

enum class tTheoryKind { Nodal, Maximum, Minimum, Ray, Focus };

// The word of the kind in the headless tool's JSON: "nodal", "maximum",
// "minimum", "ray", "focus".
const char* TheoryKindKey(tTheoryKind kind);

// One predicted line: a polyline in tank coordinates, clipped to the tank and
// to open water (split into several lines where it crosses a wall); a focus
// is a single point in open water.
struct tTheoryLine {
  tTheoryKind Kind = tTheoryKind::Nodal;
  // The order: m of r1 - r2 = (m + 1/2 + dphi/360) lambda for nodal lines,
  // of d sin(theta) = m lambda (maxima of two openings or of a grating's) or
  // a sin(theta) = m lambda (minima); for rays 0 incident, 1 reflected, 2
  // refracted (on through every further outline); for a focus 0 the paraxial
  // one, 1 the brightest point of the wave.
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

// Everything the scene fits, in a fixed order (nodal lines, slits and
// gratings, rays and foci, mirrors).
tTheory PredictTheory(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);

// ---- The kinds of prediction, each with its legend lines ----
// PredictTheory joins them; they are exposed for their tests.

struct tTheoryPart {
  std::vector<tTheoryLine> Lines;
  std::vector<std::u16string> Legend;
};

// Appends `line` to the part's legend unless it holds it already.
void AddLegendLine(const std::u16string& line, tTheoryPart& part);

// The nodal lines of every pair of enabled point exciters of one frequency
// (1..179) whose waters have the same wavelength where they stand.
tTheoryPart PredictNodalLines(const tRippleTank& tank, const tObjectTable& objects,
                              tPhysicsMode mode);

// A straight barrier and the openings it leaves: every enabled linear wall
// and slit plate on one line (within half a tank unit of the first one's line). Openings are
// read from the wall map along the line, so they are the gaps the waves
// really meet on this grid (dashes and pen width included): runs of open
// water between wall cells, inside the tank and between the barrier's ends.
struct tSlitOpening {
  tVector2f From, To;  // the opening's ends on the barrier line, tank units
};
struct tSlitBarrier {
  tVector2f Start;                     // a point on the line
  tVector2f Direction;                 // unit, pointing towards +x (towards +y when upright)
  std::vector<int32_t> Walls;          // the walls on the line, table order
  std::vector<tSlitOpening> Openings;  // along Direction
};
std::vector<tSlitBarrier> FindSlitBarriers(const tRippleTank& tank, const tObjectTable& objects);

// For each barrier lit by an enabled line exciter parallel to it, drawn on
// the far side from the exciter: the minima of one opening, the maxima of
// two, and the principal maxima d sin(theta) = m lambda of three or more
// evenly spaced ones (a grating: every spacing between the middles of
// neighbouring openings within a cell, or 3 % if more, of their mean d).
tTheoryPart PredictSlits(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);

// For each enabled line exciter whose wave meets the edge of a polygon prism:
// the incident ray from the exciter's middle along its normal, the reflected
// ray, and the refracted ray followed through the further outlines it meets,
// of this prism and the ones beyond (or the total reflection); for each
// ellipse prism its wave meets first: a bundle of rays through it and its
// foci (TheoryLens.h).
tTheoryPart PredictRays(const tRippleTank& tank, const tObjectTable& objects, tPhysicsMode mode);

// For each enabled parabolic mirror of some aperture (MirrorShape.h): its
// focus (focus, m 0, "F") where it lies in open water, and rays of a plane
// wave across the mirror, evenly spaced, none on its rims: incident (ray,
// m 0) from where each starts to the curve, reflected (ray, m 1) from the
// curve to the next wall or the tank's edge. The wave is that of every
// enabled line exciter, along its normal towards the mirror's vertex, over
// the part of the mirror the exciter's length covers; without one, a plane
// wave along the axis into the mirror from the tank's edge (its reflected
// rays all pass the focus). The legend gives the focal length.
tTheoryPart PredictMirrors(const tRippleTank& tank, const tObjectTable& objects);
