/*
 * Turns pen strokes into polygons for a winding fill, keeping nothing between calls.
 * StrokeOutlines offsets a whole path to both sides. Dashes have two routes: DashPieces cuts a
 * bent path into shorter ones, measured in pixels, that can each be stroked as an open path, while
 * DashedLineOutlines takes one straight line, measures in pen widths and gets its quadrangles from
 * LineOutline. Both fall back to solid when the pattern is unusable or repeats too often.
 */
#include "RasterStroke.h"

#include <cmath>

namespace {

double Distance(const tPointF& a, const tPointF& b) { return std::hypot(b.x - a.x, b.y - a.y); }

tPointF Between(const tPointF& a, const tPointF& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The unit direction from a to b; (1, 0) when they coincide.
tPointF Direction(const tPointF& a, const tPointF& b) {
  const double length = Distance(a, b);
  if (!(length > 0)) return {1, 0};
  return {(b.x - a.x) / length, (b.y - a.y) / length};
}

// The path without repeated points.
std::vector<tPointF> WithoutRepeats(const std::vector<tPointF>& path) {
  // Only neighbouring equal points are dropped. A repeat would make a segment without direction,
  // whose sides would be laid out along (1, 0).
  std::vector<tPointF> points;
  for (const tPointF& p : path)
    if (points.empty() || p.x != points.back().x || p.y != points.back().y) points.push_back(p);
  return points;
}

}  // namespace

std::vector<std::vector<tPointF>> DashPieces(const std::vector<tPointF>& path,
                                             const tDashes& dashes) {
  std::vector<std::vector<tPointF>> pieces;
  const double period = dashes.on + dashes.off;
  double total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
  // The negated comparisons also catch NaN. The whole path then comes back as one piece.
  if (path.empty() || !(dashes.on > 0) || !(dashes.off > 0) || !std::isfinite(period) ||
      total / period > DashRepetitionLimit) {
    if (!path.empty()) pieces.push_back(path);
    return pieces;
  }
  // Position in the pattern at the path's start, in [0, period).
  double position = std::fmod(dashes.phase, period);
  // fmod keeps the sign of the phase: with on 3 and off 2, a phase of -1 becomes 4, in the gap
  // with 1 pixel left until the next dash.
  if (position < 0) position += period;
  bool drawing = position < dashes.on;
  double left = drawing ? dashes.on - position : period - position;  // until the next switch
  if (drawing) pieces.push_back({path.front()});
  for (size_t i = 1; i < path.size(); ++i) {
    const tPointF a = path[i - 1], b = path[i];
    const double length = Distance(a, b);
    double done = 0;  // along this segment
    // A switch exactly at the segment's end waits for the next segment, so the path's end starts
    // no new piece. Inside the loop length > left >= 0 held, so the division by length is never by
    // zero.
    while (length - done > left) {
      done += left;
      const tPointF cut = Between(a, b, done / length);
      if (drawing) {
        pieces.back().push_back(cut);
      } else {
        pieces.push_back({cut});
      }
      drawing = !drawing;
      left = drawing ? dashes.on : dashes.off;
    }
    // The unused rest of the dash or gap carries over the corner, so a dash can bend and its piece
    // keeps the corner point.
    left -= length - done;
    if (drawing) pieces.back().push_back(b);
  }
  return pieces;
}

std::vector<tPolygonF> StrokeOutlines(const std::vector<tPointF>& path, double width, bool closed) {
  std::vector<tPolygonF> outlines;
  std::vector<tPointF> points = WithoutRepeats(path);
  if (closed && points.size() > 1 && points.back().x == points.front().x &&
      points.back().y == points.front().y)
    points.pop_back();
  if (points.empty()) return outlines;
  const double h = width / 2;
  if (points.size() == 1) {
    const tPointF p = points.front();
    outlines.push_back(
        {{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}});
    return outlines;
  }
  // Closing two points would only run back over the same segment, so they are stroked as an open
  // line with caps.
  if (points.size() == 2) closed = false;
  // Each segment's two sides at half a width; consecutive sides meet with a
  // straight bevel. The ends of an open path reach half a width further.
  const size_t segments = closed ? points.size() : points.size() - 1;
  tPolygonF left, right;
  for (size_t i = 0; i < segments; ++i) {
    const tPointF a = points[i], b = points[(i + 1) % points.size()];
    const tPointF u = Direction(a, b);
    const tPointF n{-u.y * h, u.x * h};
    const double back = i == 0 && !closed ? h : 0;
    const double ahead = i + 1 == segments && !closed ? h : 0;
    const tPointF from{a.x - u.x * back, a.y - u.y * back};
    const tPointF to{b.x + u.x * ahead, b.y + u.y * ahead};
    left.push_back({from.x + n.x, from.y + n.y});
    left.push_back({to.x + n.x, to.y + n.y});
    right.push_back({from.x - n.x, from.y - n.y});
    right.push_back({to.x - n.x, to.y - n.y});
  }
  if (closed) {
    // Two outlines in opposite directions: the ring between them is covered.
    outlines.push_back(left);
    outlines.push_back(tPolygonF(right.rbegin(), right.rend()));
  } else {
    left.insert(left.end(), right.rbegin(), right.rend());
    outlines.push_back(left);
  }
  return outlines;
}

std::vector<tPolygonF> LineOutline(const tPointF& a, const tPointF& b, double relativeWidth) {
  // Scaling the line's own vector needs no unit direction: from (0, 0) to (10, 0) with
  // relativeWidth 0.4, the ends move to x = -2 and 12 and the sides to y = 2 and -2.
  const tPointF delta{b.x - a.x, b.y - a.y};
  if ((delta.x == 0 && delta.y == 0) || !(relativeWidth > 0)) return {};
  const double half = 0.5 * relativeWidth;
  const tPointF from{a.x - half * delta.x, a.y - half * delta.y};
  const tPointF to{b.x + half * delta.x, b.y + half * delta.y};
  const tPointF across{-delta.y * relativeWidth * 0.5, delta.x * relativeWidth * 0.5};
  return {{{from.x + across.x, from.y + across.y},
           {to.x + across.x, to.y + across.y},
           {to.x - across.x, to.y - across.y},
           {from.x - across.x, from.y - across.y}}};
}

std::vector<tPolygonF> DashedLineOutlines(tPointF a, tPointF b, double width,
                                          const tDashes& dashes) {
  const double pattern[2] = {dashes.on, dashes.off};
  const double period = dashes.on + dashes.off;
  double length = std::hypot(b.x - a.x, b.y - a.y);
  if (!(length > 0)) return StrokeOutlines({a}, width);
  if (!(dashes.on > 0) || !(dashes.off > 0) || !std::isfinite(period) ||
      length / (period * width) > DashRepetitionLimit)
    return LineOutline(a, b, width / length);
  // Where in the pattern the line starts.
  int index = 0;
  bool drawing = true;
  double into = std::fmod(dashes.phase, period);
  if (into < 0) into += period;
  // With on 3, off 1 and phase 3.5 the line starts 0.5 pen widths into the gap. `drawing` is true
  // exactly while `index` is 0.
  while (into >= pattern[index]) {
    into -= pattern[index];
    index = 1 - index;
    drawing = !drawing;
  }
  std::vector<tPolygonF> outlines;
  while (length > 0) {
    double dash = (pattern[index] - into) * width;
    tPointF end = b;
    const bool drawn = drawing;
    if (dash >= length) {
      // The last piece is measured anew, since `length` carries the rounding of the subtractions.
      // It can come out 0, which the test before the division by `dash` catches.
      dash = std::hypot(b.x - a.x, b.y - a.y);
      length = 0;
    } else {
      into = 0;
      drawing = !drawing;
      index = 1 - index;
      length -= dash;
      // The dash cut off the line: `dash` pixels along it from a.
      const double rest = std::hypot(b.x - a.x, b.y - a.y);
      end = {a.x + dash * ((b.x - a.x) / rest), a.y + dash * ((b.y - a.y) / rest)};
    }
    if (drawn && dash > 0) {
      const std::vector<tPolygonF> quad = LineOutline(a, end, width / dash);
      outlines.insert(outlines.end(), quad.begin(), quad.end());
    }
    a = end;
  }
  return outlines;
}
