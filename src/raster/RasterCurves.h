#pragma once
// Elliptic arcs as cubic Bezier curves, their offsets at a pen's half width
// and their flattening into short straight segments. An arc is built from
// the four quarter curves of its ellipse (the usual circle constant), cut
// where it starts and ends; a curve's offset moves its control points along
// their legs' normals, halving the curve until the offset keeps its distance
// within a quarter pixel; a curve is flattened by halving until each piece
// lies within a quarter pixel of its chord. Implemented in RasterCurves.cpp.

#include <vector>

#include "RasterStroke.h"

struct tCubic {
  tPointF p0, p1, p2, p3;
};

// The arc of the ellipse in the box (left, top, width, height) from the
// angle `fromDegrees` over `sweepDegrees` (at most one turn), counter-
// clockwise on screen for a positive sweep; the angles are those of the
// ellipse's parameter, 0 at 3 o'clock.
std::vector<tCubic> EllipseArc(double left, double top, double width, double height,
                               double fromDegrees, double sweepDegrees);

// The curve moved `distance` pixels to its left (seen along its direction):
// each control point along the mean of its legs' normals.
tCubic OffsetCubic(const tCubic& curve, double distance);

// The offset of the curve, halved until each piece keeps its distance.
std::vector<tCubic> OffsetCurves(const tCubic& curve, double distance);

// Appends the flattened curve to `points`, without its start point.
void FlattenCubic(const tCubic& curve, std::vector<tPointF>& points);

// The centre line of the curves, flattened, from the first one's start.
std::vector<tPointF> FlattenCurves(const std::vector<tCubic>& curves);

// The outlines (winding rule) of a solid pen `width` pixels wide along the
// curves, each of which starts where the one before ends: the flattened
// offsets at half the width on both sides, joined straight; an open run gets
// square caps, a closed one (a whole ellipse) two outlines, outside and inside.
std::vector<tPolygonF> StrokeCurves(const std::vector<tCubic>& curves, double width, bool closed);
