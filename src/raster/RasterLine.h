#pragma once
// The one-pixel line between two pixel positions: one
// pixel per column along a flat line (per row along a steep one), in the row
// that the line passes through at the column's middle; a line falling to the
// right takes the row it passes at the column's left edge. Where the line
// passes exactly through a pixel corner the upper (left) pixel is taken.
// Either end's own pixel may be left out (where an outline turns, see
// PixelOutlineCorners).
// Implemented in RasterLine.cpp.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Receives each pixel of the line once, in no particular order; the caller clips.
using tPixelSink = std::function<void(int64_t x, int64_t y)>;

// Visits the pixels of the line from (x1, y1) to (x2, y2) that lie within
// the columns and rows 0 <= x < width, 0 <= y < height.
void WalkPixelLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool withStart, bool withEnd,
                   int32_t width, int32_t height, const tPixelSink& pixel);

// For a closed outline of one-pixel lines through `corners` (in pixels):
// whether each corner's own pixel is drawn. A corner where a flat side
// running right meets a steep one running up, or a steep side running down
// meets a flat one running left, leaves its pixel out.
std::vector<bool> PixelOutlineCorners(const std::vector<std::pair<int64_t, int64_t>>& corners);
