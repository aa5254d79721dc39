#pragma once
// Which pixels a filled area covers, without antialiasing. Corners are
// snapped to 1/64 pixel; a pixel is covered when its sample point, a hair
// above and left of its centre, lies inside the area. So an edge through
// pixel centres takes the pixels on its right and lower side, and two figures
// that share an edge never both cover a pixel on it. Where a corner of the
// outline lies exactly on a pixel's centre, the samples 1/64 pixel above and
// below decide (see CoverOutlines).
// Implemented in RasterCoverage.cpp.

#include <cstdint>
#include <functional>
#include <vector>

// A point in 1/64 pixel: (x, y) pixels is (64 x, 64 y).
struct tSubPoint {
  int64_t x = 0;
  int64_t y = 0;
};

inline constexpr int64_t SubPixels = 64;

// How a point in pixels becomes one in 1/64 pixel: to the nearest (halves
// away from zero), as the outlines of curves are taken, or down, as the
// sides of straight lines are.
enum class tSnap { Nearest, Down };

// The point in 1/64 pixel, saturated far outside any raster; not finite
// values go far to the negative side.
tSubPoint ToSubPoint(double x, double y, tSnap snap = tSnap::Nearest);

// Receives the covered pixels x1 <= x < x2 of row y, already clipped to the raster.
using tSpanSink = std::function<void(int32_t y, int32_t x1, int32_t x2)>;

// How the outlines' crossings left of a sample decide that it is inside: an
// odd count of them, or a sum of their directions other than zero.
enum class tFillRule { EvenOdd, Winding };

// Calls `sink` for every run of covered pixels of the area bounded by the
// closed outlines inside a raster of width x height pixels, row by row from
// the top.
void CoverOutlines(const std::vector<std::vector<tSubPoint>>& outlines, tFillRule rule,
                   int32_t width, int32_t height, const tSpanSink& sink);
