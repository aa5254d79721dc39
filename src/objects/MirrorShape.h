#pragma once
// The parabolic mirror's curve, from its record: `Position1` is the vertex,
// `Position2` the focus (their distance is the focal length f, their
// direction the axis), `Custom1Single` the aperture, the mirror's width
// across its axis. With s the distance from the axis (-aperture/2 ..
// +aperture/2) the curve is vertex + s^2 / (4 f) * axis + s * across, the
// parabola whose rays parallel to the axis all meet at the focus. Every
// length in tank units. The top view, the wall map, the 3D view, the
// handles and the theory draw the one curve made here.
// Implemented in MirrorShape.cpp.

#include <cstdint>
#include <optional>
#include <vector>

#include "TarvoRecords.h"

// The shortest focal length the curve is drawn with: a focus dragged onto
// the vertex keeps a mirror (a narrow one) instead of a curve of infinite
// depth. Tank units.
inline constexpr double MinFocalLength = 0.5;
// The widest aperture drawn, tank units: wider values (only a file brings
// them) are drawn at this width, four tank widths.
inline constexpr double MaxAperture = 400.0;

struct tMirrorShape {
  double VertexX = 0, VertexY = 0;
  double FocalLength = 0;       // >= MinFocalLength
  double AxisX = 1, AxisY = 0;  // unit, from the vertex towards the focus
  double Aperture = 0;          // 0..MaxAperture

  // The point of the curve at distance `s` from the axis (signed: + along
  // the axis turned by +90 degrees, x towards y).
  tVector2f PointAt(double s) const;
  // The unit normal at `s`, on the focus's (concave) side.
  void NormalAt(double s, double& nx, double& ny) const;
  double HalfAperture() const { return Aperture / 2; }
};

// The curve of a mirror record; nothing when its vertex or focus is not a
// finite point. A focus on the vertex takes the axis +x; a negative
// aperture (or not a number) is 0.
std::optional<tMirrorShape> MirrorShapeOf(const tObjects& mirror);

// The curve as `segments` + 1 points (segments >= 1), evenly in s from
// -aperture/2 to +aperture/2.
std::vector<tVector2f> MirrorCurve(const tMirrorShape& shape, int32_t segments);

// The length of the curve, tank units.
double MirrorCurveLength(const tMirrorShape& shape);

// The curve as chords of about `chordLength` units of a raster of `extent`
// units across the tank (pixels, cells), at least `minChords` and at most
// `maxChords` of them.
std::vector<tVector2f> MirrorChords(const tMirrorShape& shape, int32_t extent, double chordLength,
                                    int32_t minChords, int32_t maxChords);

// The handle of the aperture: the rim at s = +aperture/2.
tVector2f MirrorRim(const tMirrorShape& shape);

// The aperture a rim handle at `at` asks for: twice its distance from the
// axis, tank units.
double ApertureForRim(const tMirrorShape& shape, tVector2f at);

// Writes the focal length `f` (tank units) by moving the focus along the
// axis (+x for a focus on the vertex); the vertex stays.
void SetMirrorFocalLength(tObjects& mirror, double f);
