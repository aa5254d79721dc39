#pragma once
// The integer line walk shared by the line exciter and the screens.
//
// The walk from (x1, y1) to (x2, y2), both ends included: the ends are
// exchanged so that x1 <= x2; a line at most 45 degrees steep is walked along
// x, a steeper one along y (a steep line falling in y from its smaller y end).
// The minor coordinate steps by one when the accumulated error reaches half a
// cell; a tie steps. After k steps along the major axis the minor coordinate
// has moved by floor((2·k·d + L) / (2·L)), where L is the major length and d
// the minor length, which lets the walk start where it enters the window
// instead of walking every cell of a very long line.
// Header only.

#include <algorithm>
#include <cstdint>
#include <utility>

// Coordinates are clamped to this magnitude before walking, so that every
// intermediate product fits into 64 bits.
inline constexpr int64_t LineWalkLimit = 1000000000;

// Calls visit(x, y) for every cell of the walk that lies inside
// 0 <= x <= maxX, 0 <= y <= maxY, in walk order. Cells outside are skipped.
template <typename Visit>
void WalkLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t maxX, int64_t maxY,
              Visit&& visit) {
  auto clampEnd = [](int64_t v) { return std::clamp(v, -LineWalkLimit, LineWalkLimit); };
  x1 = clampEnd(x1), y1 = clampEnd(y1), x2 = clampEnd(x2), y2 = clampEnd(y2);
  if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);

  int64_t dx = x2 - x1;  // >= 0
  int64_t dy = y2 - y1;
  const bool alongX = dy >= 0 ? dy <= dx : dx >= -dy;
  if (!alongX && dy < 0) {
    // Steep and falling in y: walk from the end with the smaller y, x falling.
    std::swap(x1, x2), std::swap(y1, y2);
    dx = x2 - x1, dy = y2 - y1;
  }

  // Major axis: the one walked one cell per step; minor: the other.
  const int64_t majorStart = alongX ? x1 : y1;
  const int64_t minorStart = alongX ? y1 : x1;
  const int64_t length = alongX ? dx : dy;  // >= 0
  const int64_t minorDelta = alongX ? dy : dx;
  const int64_t minorStep = minorDelta < 0 ? -1 : 1;
  const int64_t minorLength = minorDelta < 0 ? -minorDelta : minorDelta;  // <= length
  const int64_t maxMajor = alongX ? maxX : maxY;
  const int64_t maxMinor = alongX ? maxY : maxX;

  // Only the steps whose major coordinate lies in 0..maxMajor can be visited.
  const int64_t kFirst = std::max<int64_t>(0, -majorStart);
  const int64_t kLast = std::min<int64_t>(length, maxMajor - majorStart);
  for (int64_t k = kFirst; k <= kLast; ++k) {
    const int64_t moved = length == 0 ? 0 : (2 * k * minorLength + length) / (2 * length);
    const int64_t minor = minorStart + minorStep * moved;
    if (minor < 0 || minor > maxMinor) continue;
    const int64_t major = majorStart + k;
    if (alongX) {
      visit(static_cast<int32_t>(major), static_cast<int32_t>(minor));
    } else {
      visit(static_cast<int32_t>(minor), static_cast<int32_t>(major));
    }
  }
}
