#include "RasterEllipse.h"

#include <algorithm>

namespace {

struct tEllipseBox {
  int64_t left, top, width, height;
};

// One step of the walk: the outline pixels x .. x + length - 1 (relative to
// the middle) in row y below the middle, mirrored to the left and upwards,
// with the interior between the mirrored runs.
void EmitPoints(const tEllipseBox& box, int64_t x, int64_t y, int64_t length,
                const tEllipseSpanSink& span) {
  if (length == 0) return;
  const int64_t midx = box.left + (box.width + 1) / 2;
  const int64_t midy = box.top + box.height / 2;
  const int64_t right = x + midx;
  const int64_t bottom = y + midy;
  const int64_t left = midx + (midx - right) - (length - 1) - (box.width & 1);
  const int64_t leftLength = std::min(length, right - left);
  const int64_t top = midy + (midy - bottom) + (box.height & 1);
  const bool twoRows = top < bottom;
  if (left + leftLength < right) {
    span(top, left + leftLength, right, false);
    if (twoRows) span(bottom, left + leftLength, right, false);
  }
  span(top, left, left + leftLength, true);
  span(top, right, right + length, true);
  if (twoRows) {
    span(bottom, left, left + leftLength, true);
    span(bottom, right, right + length, true);
  }
}

}  // namespace

void WalkMidpointEllipse(int64_t left, int64_t top, int64_t width, int64_t height,
                         const tEllipseSpanSink& span) {
  const tEllipseBox box{left, top, width, height};
  const double a = width / 2.0;
  const double b = height / 2.0;
  const double aa = a * a, bb = b * b;
  double d = bb - aa * b + 0.25 * aa;
  int64_t x = 0;
  int64_t y = (height + 1) / 2;
  int64_t startx = x;

  // Region 1: the flat part near the top and bottom, x steps.
  while (aa * (2 * y - 1) > 2 * bb * (x + 1)) {
    if (d < 0) {
      d += bb * (2 * x + 3);
      ++x;
    } else {
      d += bb * (2 * x + 3) + aa * (-2 * y + 2);
      EmitPoints(box, startx, y, x - startx + 1, span);
      startx = ++x;
      --y;
    }
  }
  EmitPoints(box, startx, y, x - startx + 1, span);

  // Region 2: the steep part near the sides, y steps.
  d = bb * (x + 0.5) * (x + 0.5) + aa * ((y - 1) * (y - 1) - bb);
  while (y > (height & 1)) {
    if (d < 0) {
      d += bb * (2 * x + 2) + aa * (-2 * y + 3);
      ++x;
    } else {
      d += aa * (-2 * y + 3);
    }
    --y;
    EmitPoints(box, x, y, 1, span);
  }
}
