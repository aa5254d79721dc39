#pragma once
// Rays through waters of different speed, for the theory's rays (Theory.h):
// the outlines of the enabled prisms, and one ray followed from a point,
// refracted at every outline between different waters by sin(theta1) /
// sin(theta2) = lambda1 / lambda2 (both from the mode's law at the ray's
// frequency; at one frequency the phase speed lambda f makes this Snell's
// c1 / c2), totally reflected where sin(theta2) would exceed 1, and stopped
// by a wall and at the tank's edge. Lengths in tank units.
// Implemented in TheoryOptics.cpp.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "TheoryGeometry.h"

// Interfaces followed along one ray after its start.
constexpr int32_t MaxRayInterfaces = 8;

struct tPrismEdge {
  tPlanePoint From, To;
};
// An ellipse prism as the speed map draws it: its cells are those of the
// box from the cell of Position1 to the cell before that of Position2 (both
// ways), so the ellipse spans from the first cell's outer edge to the last
// one's.
struct tPrismOval {
  tPlanePoint Centre;
  double A = 0, B = 0;  // semi-axes along x and y, > 0
  int32_t Object = -1;  // index in the object table
};
struct tPrismOutlines {
  std::vector<tPrismEdge> Edges;  // of every polygon prism, corner to corner in slot order
  std::vector<tPrismOval> Ovals;  // every ellipse prism that covers a cell
  bool Empty() const { return Edges.empty() && Ovals.empty(); }
};
tPrismOutlines PrismOutlines(const tRippleTank& tank, const tObjectTable& objects);

// Where a ray meets an outline between two waters.
struct tInterface {
  tPlanePoint At;
  tPlanePoint Normal;           // unit, against the ray
  float Before = 0, After = 0;  // speed values on either side
  int32_t Oval = -1;            // index in tPrismOutlines::Ovals, -1 for a polygon's edge
};

// The first outline the ray from `from` along the unit `direction` meets
// inside the tank with different water on its two sides (outlines between
// equal waters are passed); nothing when it leaves the tank first. The two
// waters are read from the speed map across the outline.
std::optional<tInterface> NextInterface(const tRippleTank& tank, const tPrismOutlines& outlines,
                                        tPlanePoint from, tPlanePoint direction);

// The direction after the interface: refracted with lambda2 / lambda1 =
// `ratio`, or reflected when sin(theta2) would exceed 1 (or there is no wave
// beyond, ratio 0). `reflected` tells which.
tPlanePoint Turn(tPlanePoint direction, tPlanePoint normal, double ratio, bool& reflected);

// `direction` mirrored at the outline of unit `normal`.
tPlanePoint Mirrored(tPlanePoint direction, tPlanePoint normal);

// The speed value of the water at `p` (the speed map's cell, clamped to the grid).
float SpeedAt(const tRippleTank& tank, tPlanePoint p);

// The wavelength of `frequency` in water of speed value `speed`, tank units; 0 without a wave.
double WavelengthIn(const tRippleTank& tank, tPhysicsMode mode, int32_t frequency, float speed);

// What a ray is traced through: the tank with its maps, the mode's law and
// the frequency of the exciter whose wave it follows.
struct tRayScene {
  const tRippleTank& Tank;
  const tPrismOutlines& Outlines;
  tPhysicsMode Mode;
  int32_t Frequency;
  // WavelengthIn at this frequency, remembered for each speed value asked
  // (the faithful law's time step is read from the whole speed map).
  double Wavelength(float speed) const;
  mutable std::vector<std::pair<float, double>> Known = {};  // Wavelength's memory
};

// One ray followed from its start.
struct tTracedRay {
  // The start, every interface met, the end (none more where the last
  // interface lies on the tank's edge and the ray leaves there).
  std::vector<tPlanePoint> Corners;
  std::vector<tInterface> Interfaces;  // those interfaces, in order
  std::vector<bool> Reflected;         // for each: totally reflected (else refracted)
  bool StoppedByWall = false;          // ends at a wall's edge (else at the tank's edge)
  tPlanePoint Heading;                 // after the last interface
  float Water = 0;                     // the speed value of the water it ends in
  // The phase it carries at its last interface (its start without one), in
  // periods from its start: each leg's length over the wavelength of its
  // water (the rays of a plane wave start in one phase).
  double Phase = 0;
  bool TotallyReflected() const;
};

// The ray from `from` along the unit `heading` through at most
// `maxInterfaces` interfaces, then straight on to the tank's edge; a wall
// cell on the way ends it at the wall's edge.
tTracedRay TraceRay(const tRayScene& scene, tPlanePoint from, tPlanePoint heading,
                    int32_t maxInterfaces = MaxRayInterfaces);

// The samples of the ray's corners, half a cell apart, without repeats.
std::vector<tPlanePoint> RaySamples(const tRippleTank& tank,
                                    const std::vector<tPlanePoint>& corners);
