/*
 * Turns a mirror record into a parabola in tank coordinates and samples it. MirrorShapeOf bounds
 * the record's values into a tMirrorShape, and PointAt maps a signed distance from the axis to a
 * tank point; the curve, the chords and the rim handle go through PointAt, so they agree.
 * ApertureForRim and SetMirrorFocalLength work backwards, from a handle position or a length to
 * the record's values.
 */
#include "MirrorShape.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsFinitePoint(const tVector2f& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The unit axis from the vertex to the focus and their distance; +x and 0
// for a focus on the vertex.
void AxisOf(const tObjects& mirror, double& ax, double& ay, double& distance) {
  const double dx = static_cast<double>(mirror.Position2.x) - mirror.Position1.x;
  const double dy = static_cast<double>(mirror.Position2.y) - mirror.Position1.y;
  distance = std::hypot(dx, dy);
  ax = distance > 0 ? dx / distance : 1.0;
  ay = distance > 0 ? dy / distance : 0.0;
}

}  // namespace

tVector2f tMirrorShape::PointAt(double s) const {
  // Needs FocalLength above 0, which MirrorShapeOf ensures and a default-made shape lacks. Vertex
  // (80, 50), focus (60, 50), s = 30: depth 900 / 80 = 11.25, point (68.75, 20).
  const double depth = s * s / (4 * FocalLength);
  // across = axis turned by +90 degrees: (-AxisY, AxisX)
  return {static_cast<float>(VertexX + depth * AxisX - s * AxisY),
          static_cast<float>(VertexY + depth * AxisY + s * AxisX)};
}

void tMirrorShape::NormalAt(double s, double& nx, double& ny) const {
  // The tangent is (s / 2f) axis + across; the normal axis - (s / 2f) across.
  const double k = s / (2 * FocalLength);
  const double x = AxisX + k * AxisY, y = AxisY - k * AxisX;
  // At least 1 for a unit axis, so the divisions below hold.
  const double length = std::hypot(x, y);
  nx = x / length;
  ny = y / length;
}

std::optional<tMirrorShape> MirrorShapeOf(const tObjects& mirror) {
  if (!IsFinitePoint(mirror.Position1) || !IsFinitePoint(mirror.Position2)) return std::nullopt;
  tMirrorShape shape;
  shape.VertexX = mirror.Position1.x;
  shape.VertexY = mirror.Position1.y;
  double distance = 0;
  AxisOf(mirror, shape.AxisX, shape.AxisY, distance);
  shape.FocalLength = std::max(distance, MinFocalLength);
  const double aperture = std::fabs(static_cast<double>(mirror.Custom1Single));
  // NaN is tested first because std::min would hand it through.
  shape.Aperture = std::isnan(aperture) ? 0.0 : std::min(aperture, MaxAperture);
  return shape;
}

std::vector<tVector2f> MirrorCurve(const tMirrorShape& shape, int32_t segments) {
  segments = std::max(segments, 1);
  std::vector<tVector2f> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  const double half = shape.HalfAperture();
  for (int32_t i = 0; i <= segments; ++i)
    points.push_back(shape.PointAt(-half + shape.Aperture * i / segments));
  return points;
}

double MirrorCurveLength(const tMirrorShape& shape) {
  // The arc length of y = x^2 / 4f from 0 to h, twice.
  const double h = shape.HalfAperture(), f = shape.FocalLength;
  // With u = x / 2f the integral becomes 2f times that of sqrt(1 + u^2) from 0 to q. For h = 30, f
  // = 20: q = 0.75, length about 65.2.
  const double q = h / (2 * f);
  return 2 * f * (q * std::sqrt(1 + q * q) + std::asinh(q));
}

std::vector<tVector2f> MirrorChords(const tMirrorShape& shape, int32_t extent, double chordLength,
                                    int32_t minChords, int32_t maxChords) {
  const double length = MirrorCurveLength(shape) * extent / 100.0;
  // Clamped while still a double, so a huge count cannot overflow the cast below.
  const double chords = std::clamp(std::ceil(length / chordLength), static_cast<double>(minChords),
                                   static_cast<double>(maxChords));
  return MirrorCurve(shape, static_cast<int32_t>(chords));
}

tVector2f MirrorRim(const tMirrorShape& shape) { return shape.PointAt(shape.HalfAperture()); }

double ApertureForRim(const tMirrorShape& shape, tVector2f at) {
  const double dx = at.x - shape.VertexX, dy = at.y - shape.VertexY;
  // The projection on the across direction; dropping its sign lets either side of the axis serve.
  return 2 * std::fabs(-dx * shape.AxisY + dy * shape.AxisX);
}

void SetMirrorFocalLength(tObjects& mirror, double f) {
  double ax = 1, ay = 0, distance = 0;
  // The axis must be read before Position2 is overwritten. An f of 0 puts the focus on the vertex,
  // and the next call then starts from +x.
  AxisOf(mirror, ax, ay, distance);
  mirror.Position2 = {static_cast<float>(mirror.Position1.x + f * ax),
                      static_cast<float>(mirror.Position1.y + f * ay)};
}
