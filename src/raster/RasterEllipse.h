#pragma once
// The ellipse inscribed in a pixel box, drawn by the midpoint method: for
// each row its outline pixels at both ends and the interior between them.
// The box is `left`, `top` and its size in pixels minus one (a box of 11 x 7
// pixels has width 10 and height 6). Implemented in RasterEllipse.cpp.

#include <cstdint>
#include <functional>

// Receives the pixels x1 <= x < x2 of row y, outline (true) or interior; not clipped.
using tEllipseSpanSink = std::function<void(int64_t y, int64_t x1, int64_t x2, bool outline)>;

void WalkMidpointEllipse(int64_t left, int64_t top, int64_t width, int64_t height,
                         const tEllipseSpanSink& span);
