#include "RasterLine.h"

#include <algorithm>
#include <utility>

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The minor coordinate of major step `a` on a line from (a1, b1) to (a2, b2)
// with a1 < a2; the slope is (b2 - b1) / (a2 - a1).
int64_t MinorAt(int64_t a, int64_t a1, int64_t b1, int64_t a2, int64_t b2) {
  const int64_t da = a2 - a1, db = b2 - b1;
  if (db == 0) return b1;
  if (db > 0) {
    // The value at the middle of the step, b1 + (a + 1/2 - a1) db / da; an
    // exact pixel edge belongs to the pixel before it: ceil(v) - 1.
    const int64_t num = 2 * b1 * da + (2 * (a - a1) + 1) * db;
    return -FloorDiv(-num, 2 * da) - 1;
  }
  // Falling: the value at the step's start, rounded down.
  return FloorDiv(b1 * da + (a - a1) * db, da);
}

// Walks the major axis a, clipped to [0, majorSize); `emit` gets (a, b).
template <typename Emit>
void WalkMajor(int64_t a1, int64_t b1, int64_t a2, int64_t b2, bool withStart, bool withEnd,
               int64_t majorSize, int64_t minorSize, Emit emit) {
  if (a2 < a1) {
    std::swap(a1, a2);
    std::swap(b1, b2);
    std::swap(withStart, withEnd);
  }
  if (a1 == a2) {
    if (withStart && withEnd && a1 >= 0 && a1 < majorSize && b1 >= 0 && b1 < minorSize)
      emit(a1, b1);
    return;
  }
  const int64_t first = std::max<int64_t>(withStart ? a1 : a1 + 1, 0);
  const int64_t last = std::min<int64_t>(withEnd ? a2 : a2 - 1, majorSize - 1);
  for (int64_t a = first; a <= last; ++a) {
    const int64_t b = MinorAt(a, a1, b1, a2, b2);
    if (b >= 0 && b < minorSize) emit(a, b);
  }
}

}  // namespace

void WalkPixelLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool withStart, bool withEnd,
                   int32_t width, int32_t height, const tPixelSink& pixel) {
  const int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const int64_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
  if (dx >= dy) {
    WalkMajor(x1, y1, x2, y2, withStart, withEnd, width, height,
              [&](int64_t x, int64_t y) { pixel(x, y); });
  } else {
    WalkMajor(y1, x1, y2, x2, withStart, withEnd, height, width,
              [&](int64_t y, int64_t x) { pixel(x, y); });
  }
}

namespace {

enum class tRun { Right, Left, Down, Up };

tRun RunOf(int64_t dx, int64_t dy) {
  const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  if (ax >= ay) return dx > 0 ? tRun::Right : tRun::Left;
  return dy > 0 ? tRun::Down : tRun::Up;
}

}  // namespace

std::vector<bool> PixelOutlineCorners(const std::vector<std::pair<int64_t, int64_t>>& corners) {
  const size_t n = corners.size();
  std::vector<bool> drawn(n, true);
  if (n < 3) return drawn;
  const auto run = [&](size_t from) {
    const auto& a = corners[from];
    const auto& b = corners[(from + 1) % n];
    return RunOf(b.first - a.first, b.second - a.second);
  };
  for (size_t i = 0; i < n; ++i) {
    const tRun in = run((i + n - 1) % n), out = run(i);
    drawn[i] = !((in == tRun::Right && out == tRun::Up) || (in == tRun::Down && out == tRun::Left));
  }
  return drawn;
}
