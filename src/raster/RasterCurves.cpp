#include "RasterCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The distance of the middle control points along the tangent, per radius,
// that makes a cubic closest to a quarter circle.
constexpr double Kappa = 0.5522847498;
// How far (in pixels, summed over both middle control points) a flattened
// piece may lie from its chord.
constexpr double FlatnessLimit = 0.25;
constexpr int MaxHalvings = 9;
// How far (in pixels) an offset curve may stray from its distance to the
// curve at a quarter, half and three quarters of the way before the curve is
// halved and each half offset on its own.
constexpr double OffsetTolerance = 0.25;
constexpr int MaxOffsetHalvings = 5;

tPointF Mix(const tPointF& a, const tPointF& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

tPointF PointAt(const tCubic& c, double t) {
  const tPointF a = Mix(c.p0, c.p1, t), b = Mix(c.p1, c.p2, t), d = Mix(c.p2, c.p3, t);
  return Mix(Mix(a, b, t), Mix(b, d, t), t);
}

// Splits `c` at t: `left` gets the part before, `c` keeps the part after.
void SplitLeft(tCubic& c, double t, tCubic& left) {
  left.p0 = c.p0;
  left.p1 = {c.p0.x + t * (c.p1.x - c.p0.x), c.p0.y + t * (c.p1.y - c.p0.y)};
  left.p2 = {c.p1.x + t * (c.p2.x - c.p1.x), c.p1.y + t * (c.p2.y - c.p1.y)};  // held here
  c.p2 = {c.p2.x + t * (c.p3.x - c.p2.x), c.p2.y + t * (c.p3.y - c.p2.y)};
  c.p1 = {left.p2.x + t * (c.p2.x - left.p2.x), left.p2.y + t * (c.p2.y - left.p2.y)};
  left.p2 = {left.p1.x + t * (left.p2.x - left.p1.x), left.p1.y + t * (left.p2.y - left.p1.y)};
  left.p3 = c.p0 = {left.p2.x + t * (c.p1.x - left.p2.x), left.p2.y + t * (c.p1.y - left.p2.y)};
}

// The part of the curve between the parameters t0 < t1.
tCubic Interval(const tCubic& curve, double t0, double t1) {
  if (t0 == 0 && t1 == 1) return curve;
  tCubic c = curve, result;
  SplitLeft(c, t0, result);
  SplitLeft(c, (t1 - t0) / (1 - t0), result);
  return result;
}

// The four quarter curves of the ellipse, counter-clockwise on screen from 3 o'clock.
struct tQuarters {
  tCubic quarter[4];
};

tQuarters QuartersOf(double left, double top, double width, double height) {
  const double w2 = width / 2, h2 = height / 2, w2k = w2 * Kappa, h2k = h2 * Kappa;
  const double cx = left + w2, cy = top + h2;
  tQuarters q;
  q.quarter[0] = {{cx + w2, cy}, {cx + w2, cy - h2k}, {cx + w2k, cy - h2}, {cx, cy - h2}};
  q.quarter[1] = {{cx, cy - h2}, {cx - w2k, cy - h2}, {cx - w2, cy - h2k}, {cx - w2, cy}};
  q.quarter[2] = {{cx - w2, cy}, {cx - w2, cy + h2k}, {cx - w2k, cy + h2}, {cx, cy + h2}};
  q.quarter[3] = {{cx, cy + h2}, {cx + w2k, cy + h2}, {cx + w2, cy + h2k}, {cx + w2, cy}};
  return q;
}

// The parameter of a quarter curve (of the unit circle) at the angle
// `degrees` (0..90) from its start: two Newton steps on the curve's x for the
// cosine and two on its y for the sine, averaged.
double ParameterAtAngle(double degrees) {
  if (std::abs(degrees) < 1e-12) return 0;
  if (std::abs(degrees - 90) < 1e-12 * 90) return 1;
  const double radians = degrees * (std::numbers::pi / 180);
  const double cosAngle = std::cos(radians), sinAngle = std::sin(radians);
  const double k = Kappa;
  double tc = degrees / 90;
  for (int i = 0; i < 2; ++i)
    tc -= ((((2 - 3 * k) * tc + 3 * (k - 1)) * tc) * tc + 1 - cosAngle) /
          (((6 - 9 * k) * tc + 6 * (k - 1)) * tc);
  double ts = tc;
  for (int i = 0; i < 2; ++i)
    ts -= ((((3 * k - 2) * ts - 6 * k + 3) * ts + 3 * k) * ts - sinAngle) /
          (((9 * k - 6) * ts + 12 * k - 6) * ts + 3 * k);
  return 0.5 * (tc + ts);
}

tPointF UnitNormal(const tPointF& from, const tPointF& to) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  if (!(length > 0)) return {0, 0};
  return {(to.y - from.y) / length, -(to.x - from.x) / length};
}

}  // namespace

std::vector<tCubic> EllipseArc(double left, double top, double width, double height,
                               double fromDegrees, double sweepDegrees) {
  std::vector<tCubic> curves;
  sweepDegrees = std::clamp(sweepDegrees, 0.0, 360.0);
  if (!std::isfinite(fromDegrees) || !(sweepDegrees > 0)) return curves;
  const tQuarters q = QuartersOf(left, top, width, height);
  const double end = fromDegrees + sweepDegrees;
  for (double quarterStart = std::floor(fromDegrees / 90) * 90; quarterStart < end;
       quarterStart += 90) {
    const double a0 = std::max(fromDegrees, quarterStart) - quarterStart;
    const double a1 = std::min(end, quarterStart + 90) - quarterStart;
    if (a1 - a0 <= 1e-9) continue;
    const int index = ((static_cast<int>(quarterStart / 90) % 4) + 4) % 4;
    const double t0 = ParameterAtAngle(a0), t1 = ParameterAtAngle(a1);
    curves.push_back(t0 <= 0 && t1 >= 1 ? q.quarter[index] : Interval(q.quarter[index], t0, t1));
  }
  return curves;
}

tCubic OffsetCubic(const tCubic& c, double distance) {
  const tPointF points[4] = {c.p0, c.p1, c.p2, c.p3};
  // Legs of zero length take the direction of the next one.
  tPointF normals[3];
  for (int i = 0; i < 3; ++i) {
    normals[i] = UnitNormal(points[i], points[i + 1]);
    if (normals[i].x == 0 && normals[i].y == 0) normals[i] = UnitNormal(points[0], points[3]);
  }
  tPointF shifted[4];
  shifted[0] = {c.p0.x + distance * normals[0].x, c.p0.y + distance * normals[0].y};
  for (int i = 1; i < 3; ++i) {
    const tPointF sum{normals[i - 1].x + normals[i].x, normals[i - 1].y + normals[i].y};
    const double r = 1 + normals[i - 1].x * normals[i].x + normals[i - 1].y * normals[i].y;
    // Where the two shifted legs meet; opposite legs keep the first shift.
    if (std::abs(r) < 1e-12) {
      shifted[i] = {points[i].x + distance * normals[i - 1].x,
                    points[i].y + distance * normals[i - 1].y};
    } else {
      shifted[i] = {points[i].x + distance / r * sum.x, points[i].y + distance / r * sum.y};
    }
  }
  shifted[3] = {c.p3.x + distance * normals[2].x, c.p3.y + distance * normals[2].y};
  return {shifted[0], shifted[1], shifted[2], shifted[3]};
}

namespace {

// Whether `offset` keeps `distance` from `curve` at a quarter, half and
// three quarters of the way.
bool GoodOffset(const tCubic& curve, const tCubic& offset, double distance) {
  for (double t : {0.25, 0.5, 0.75}) {
    const tPointF a = PointAt(curve, t), b = PointAt(offset, t);
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (std::abs(std::sqrt(dx * dx + dy * dy) - std::abs(distance)) > OffsetTolerance) return false;
  }
  return true;
}

void Halve(const tCubic& b, tCubic& first, tCubic& second) {
  const tPointF a = Mix(b.p0, b.p1, 0.5), m = Mix(b.p1, b.p2, 0.5), e = Mix(b.p2, b.p3, 0.5);
  const tPointF am = Mix(a, m, 0.5), me = Mix(m, e, 0.5), mid = Mix(am, me, 0.5);
  first = {b.p0, a, am, mid};
  second = {mid, me, e, b.p3};
}

void AddOffsets(const tCubic& curve, double distance, int depth, std::vector<tCubic>& out) {
  const tCubic offset = OffsetCubic(curve, distance);
  if (depth == 0 || GoodOffset(curve, offset, distance)) {
    out.push_back(offset);
    return;
  }
  tCubic first, second;
  Halve(curve, first, second);
  AddOffsets(first, distance, depth - 1, out);
  AddOffsets(second, distance, depth - 1, out);
}

}  // namespace

std::vector<tCubic> OffsetCurves(const tCubic& curve, double distance) {
  std::vector<tCubic> out;
  AddOffsets(curve, distance, MaxOffsetHalvings, out);
  return out;
}

void FlattenCubic(const tCubic& curve, std::vector<tPointF>& points) {
  struct tPiece {
    tCubic c;
    int halvingsLeft;
  };
  std::vector<tPiece> stack{{curve, MaxHalvings}};
  while (!stack.empty()) {
    const tPiece piece = stack.back();
    const tCubic& b = piece.c;
    const double dx = b.p3.x - b.p0.x, dy = b.p3.y - b.p0.y;
    double l = std::abs(dx) + std::abs(dy);
    double d;
    if (l > 1) {
      d = std::abs(dx * (b.p0.y - b.p1.y) - dy * (b.p0.x - b.p1.x)) +
          std::abs(dx * (b.p0.y - b.p2.y) - dy * (b.p0.x - b.p2.x));
    } else {
      d = std::abs(b.p0.x - b.p1.x) + std::abs(b.p0.y - b.p1.y) + std::abs(b.p0.x - b.p2.x) +
          std::abs(b.p0.y - b.p2.y);
      l = 1;
    }
    if (d < FlatnessLimit * l || piece.halvingsLeft == 0) {
      points.push_back(b.p3);
      stack.pop_back();
      continue;
    }
    // Halve: the first half is flattened first.
    const tPointF a = Mix(b.p0, b.p1, 0.5), m = Mix(b.p1, b.p2, 0.5), e = Mix(b.p2, b.p3, 0.5);
    const tPointF am = Mix(a, m, 0.5), me = Mix(m, e, 0.5), mid = Mix(am, me, 0.5);
    const int left = piece.halvingsLeft - 1;
    stack.pop_back();
    stack.push_back({{mid, me, e, b.p3}, left});
    stack.push_back({{b.p0, a, am, mid}, left});
  }
}

std::vector<tPointF> FlattenCurves(const std::vector<tCubic>& curves) {
  std::vector<tPointF> points;
  if (curves.empty()) return points;
  points.push_back(curves.front().p0);
  for (const tCubic& c : curves) FlattenCubic(c, points);
  return points;
}

namespace {

// The unit tangent at the curve's end (or start), from the nearest control
// point that differs from it.
tPointF EndTangent(const tPointF& end, const tPointF& a, const tPointF& b, const tPointF& c) {
  for (const tPointF* p : {&a, &b, &c}) {
    const double length = std::hypot(end.x - p->x, end.y - p->y);
    if (length > 0) return {(end.x - p->x) / length, (end.y - p->y) / length};
  }
  return {1, 0};
}

}  // namespace

std::vector<tPolygonF> StrokeCurves(const std::vector<tCubic>& curves, double width, bool closed) {
  std::vector<tPolygonF> outlines;
  if (curves.empty()) return outlines;
  const double h = width / 2;
  tPolygonF left, right;
  for (const tCubic& c : curves) {
    for (const tCubic& l : OffsetCurves(c, h)) {
      left.push_back(l.p0);
      FlattenCubic(l, left);
    }
    for (const tCubic& r : OffsetCurves(c, -h)) {
      right.push_back(r.p0);
      FlattenCubic(r, right);
    }
  }
  if (closed) {
    outlines.push_back(left);
    outlines.push_back(tPolygonF(right.rbegin(), right.rend()));
    return outlines;
  }
  const tCubic& first = curves.front();
  const tCubic& last = curves.back();
  const tPointF out = EndTangent(last.p3, last.p2, last.p1, last.p0);
  const tPointF in = EndTangent(first.p0, first.p1, first.p2, first.p3);
  tPolygonF outline = left;
  outline.push_back({left.back().x + out.x * h, left.back().y + out.y * h});
  outline.push_back({right.back().x + out.x * h, right.back().y + out.y * h});
  outline.insert(outline.end(), right.rbegin(), right.rend());
  outline.push_back({right.front().x + in.x * h, right.front().y + in.y * h});
  outline.push_back({left.front().x + in.x * h, left.front().y + in.y * h});
  outlines.push_back(outline);
  return outlines;
}
