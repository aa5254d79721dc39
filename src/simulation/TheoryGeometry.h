#pragma once
// Plane geometry shared by the theory's predictions (Theory.h): points and
// directions in tank units (double), and the cutting of a sampled line into
// the pieces that lie in the tank (0..100) and in open water (WallMap 0).
// Implemented in TheoryGeometry.cpp.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "TarvoStrings.h"
#include "Theory.h"

struct tPlanePoint {
  double x = 0, y = 0;
};

inline tPlanePoint operator+(tPlanePoint a, tPlanePoint b) { return {a.x + b.x, a.y + b.y}; }
inline tPlanePoint operator-(tPlanePoint a, tPlanePoint b) { return {a.x - b.x, a.y - b.y}; }
inline tPlanePoint operator*(double s, tPlanePoint a) { return {s * a.x, s * a.y}; }
inline double Dot(tPlanePoint a, tPlanePoint b) { return a.x * b.x + a.y * b.y; }
inline double Cross(tPlanePoint a, tPlanePoint b) { return a.x * b.y - a.y * b.x; }
inline double Length(tPlanePoint a) { return std::hypot(a.x, a.y); }
inline tPlanePoint Unit(tPlanePoint a) { return (1.0 / Length(a)) * a; }
// `a` turned by +90 degrees (x towards y).
inline tPlanePoint Perpendicular(tPlanePoint a) { return {-a.y, a.x}; }
inline tPlanePoint PlanePoint(const tVector2f& v) { return {v.x, v.y}; }

// Tank units per cell of the tank's grid.
double UnitsPerCell(const tRippleTank& tank);

// The wavelength of ExciterWavelength in tank units; nothing where it has none.
std::optional<double> ExciterWavelengthUnits(const tRippleTank& tank, const tObjects& exciter,
                                             tPhysicsMode mode);

// True where the point lies in a wall cell (the cell Round(p N / 100), clamped
// to the active area).
bool InWall(const tRippleTank& tank, tPlanePoint p);

// The points of a line sampled densely (at most half a cell apart), cut into
// the pieces that lie inside the tank and in open water: a segment of two
// samples is kept when its part inside the tank has both ends in open water;
// the pieces end exactly on the tank's edge. Pieces of fewer than two points
// are dropped. Each piece becomes a line of `kind`, order `m` and `label`.
void AddClippedLines(const tRippleTank& tank, const std::vector<tPlanePoint>& samples,
                     tTheoryKind kind, int32_t m, const std::u16string& label,
                     std::vector<tTheoryLine>& lines);

// Samples of the straight line from `from` along `direction` (unit) up to
// where it leaves the tank (nothing when it starts outside and misses it),
// half a cell apart.
std::vector<tPlanePoint> RayToTankEdge(const tRippleTank& tank, tPlanePoint from,
                                       tPlanePoint direction);

// Samples of the segment from `a` to `b`, at most half a cell apart, both ends included.
std::vector<tPlanePoint> SampleSegment(const tRippleTank& tank, tPlanePoint a, tPlanePoint b);

// The distance along the unit `direction` from `from`, a point inside or on
// the tank, to the tank's edge.
double DistanceToTankEdge(tPlanePoint from, tPlanePoint direction);
