#pragma once
// The area a wide pen covers along a path of straight segments: the pen's
// width across the path, square caps (half a width beyond each end of every
// drawn piece) and bevel joins, optionally cut into dashes. The area is given
// as outlines to be filled with the winding rule. Implemented in RasterStroke.cpp.

#include <vector>

struct tPointF {
  double x = 0;
  double y = 0;
};

using tPolygonF = std::vector<tPointF>;

// A dash pattern along the path, in pixels: `on` drawn, then `off` open,
// repeating; the path starts `phase` pixels into the pattern. The caps of
// each dash reach half a pen width beyond its `on` length at both ends. A
// path that would repeat the pattern more than DashRepetitionLimit times is
// drawn solid, as the painter draws it (and so that no path costs more than
// that many dashes).
inline constexpr double DashRepetitionLimit = 10000;
struct tDashes {
  double on = 0;
  double off = 0;
  double phase = 0;
};

// The quadrangle a wide pen covers along the straight line from a to b, with
// square caps: `relativeWidth` is the pen's width per length of the line, so
// that the pen's half width across it and the caps along it are each
// (b - a) relativeWidth / 2. Nothing for a line of no length.
std::vector<tPolygonF> LineOutline(const tPointF& a, const tPointF& b, double relativeWidth);

// The outlines of the dashes of a straight line from a to b with a pen
// `width` pixels wide: `dashes` in pen widths, the line starting `phase` pen
// widths into the pattern. Each dash is cut off the rest of the line in
// turn, as far along as the pattern says; a line of no length is one square
// of the pen's width.
std::vector<tPolygonF> DashedLineOutlines(tPointF a, tPointF b, double width,
                                          const tDashes& dashes);

// The pieces of `path` that the pattern draws, each a path of its own.
std::vector<std::vector<tPointF>> DashPieces(const std::vector<tPointF>& path,
                                             const tDashes& dashes);

// The outlines of a pen `width` pixels wide along `path`. An open
// path gets square caps; a closed one (its last point joins its first) gets a
// bevel there instead. A path of one point (or of equal points) gives the
// square of the two caps.
std::vector<tPolygonF> StrokeOutlines(const std::vector<tPointF>& path, double width,
                                      bool closed = false);
