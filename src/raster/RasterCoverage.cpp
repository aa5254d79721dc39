#include "RasterCoverage.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinates are kept within +-2^26 pixels (2^32 sub-pixels), so that every
// product below fits into 64 bits.
constexpr double SubLimit = 4294967296.0;

int64_t ToSub(double v, tSnap snap) {
  if (std::isnan(v)) return -static_cast<int64_t>(SubLimit);
  const double scaled = std::clamp(v * SubPixels, -SubLimit, SubLimit);
  return static_cast<int64_t>(snap == tSnap::Nearest ? std::round(scaled) : std::floor(scaled));
}

// Floor of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The sample row of pixel row y, in sub-pixels.
int64_t SampleOf(int64_t pixel) { return pixel * SubPixels + SubPixels / 2; }

// The first pixel column whose sample lies right of the edge's crossing with
// the sample row sy; the edge runs downwards from a to b (a.y < b.y).
int64_t FirstColumnRightOf(const tSubPoint& a, const tSubPoint& b, int64_t sy) {
  // Crossing X = a.x + (sy - a.y)(b.x - a.x) / (b.y - a.y) = num / den.
  const int64_t den = b.y - a.y;
  const int64_t num = a.x * den + (sy - a.y) * (b.x - a.x);
  // The smallest x with 64 x + 32 > num / den.
  return FloorDiv(num - SubPixels / 2 * den, SubPixels * den) + 1;
}

}  // namespace

tSubPoint ToSubPoint(double x, double y, tSnap snap) { return {ToSub(x, snap), ToSub(y, snap)}; }

namespace {

struct tCrossing {
  int64_t column;     // the first pixel column right of the crossing
  int32_t direction;  // +1 for an edge running downwards, -1 upwards
};

bool Inside(tFillRule rule, int32_t count, int32_t winding) {
  return rule == tFillRule::EvenOdd ? (count & 1) != 0 : winding != 0;
}

}  // namespace

namespace {

// The runs [x1, x2) of pixel columns whose samples at height sy (in 1/64
// pixel) lie inside, appended to `spans`.
void RowSpans(const std::vector<std::vector<tSubPoint>>& outlines, tFillRule rule, int64_t sy,
              int32_t width, std::vector<tCrossing>& crossings,
              std::vector<std::pair<int64_t, int64_t>>& spans) {
  crossings.clear();
  for (const std::vector<tSubPoint>& outline : outlines) {
    if (outline.size() < 3) continue;
    for (size_t i = 0; i < outline.size(); ++i) {
      tSubPoint a = outline[i];
      tSubPoint b = outline[(i + 1) % outline.size()];
      if (a.y == b.y) continue;
      const int32_t direction = a.y < b.y ? 1 : -1;
      if (a.y > b.y) std::swap(a, b);
      if (a.y < sy && sy <= b.y) crossings.push_back({FirstColumnRightOf(a, b, sy), direction});
    }
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const tCrossing& l, const tCrossing& r) { return l.column < r.column; });
  int32_t count = 0, winding = 0;
  for (size_t i = 0; i < crossings.size(); ++i) {
    const bool wasInside = Inside(rule, count, winding);
    ++count;
    winding += crossings[i].direction;
    if (wasInside || !Inside(rule, count, winding)) continue;
    size_t j = i + 1;
    int32_t c = count, w = winding;
    for (; j < crossings.size(); ++j) {
      ++c;
      w += crossings[j].direction;
      if (!Inside(rule, c, w)) break;
    }
    const int64_t x1 = std::max<int64_t>(crossings[i].column, 0);
    const int64_t x2 =
        std::min<int64_t>(j < crossings.size() ? crossings[j].column : int64_t{width}, width);
    if (x1 < x2) spans.push_back({x1, x2});
    count = c;
    winding = w;
    i = j;
  }
}

}  // namespace

void CoverOutlines(const std::vector<std::vector<tSubPoint>>& outlines, tFillRule rule,
                   int32_t width, int32_t height, const tSpanSink& sink) {
  if (width <= 0 || height <= 0) return;
  bool any = false;
  int64_t top = 0, bottom = 0;
  for (const std::vector<tSubPoint>& outline : outlines) {
    if (outline.size() < 3) continue;
    for (const tSubPoint& p : outline) {
      top = any ? std::min(top, p.y) : p.y;
      bottom = any ? std::max(bottom, p.y) : p.y;
      any = true;
    }
  }
  if (!any) return;
  const int64_t firstRow = std::max<int64_t>(FloorDiv(top - SubPixels / 2, SubPixels) + 1, 0);
  const int64_t lastRow =
      std::min<int64_t>(FloorDiv(bottom - SubPixels / 2, SubPixels), int64_t{height} - 1);
  std::vector<tCrossing> crossings;
  std::vector<std::pair<int64_t, int64_t>> spans;
  std::vector<std::pair<int64_t, int>> events;
  for (int64_t row = firstRow; row <= lastRow; ++row) {
    // Two of three samples, at the middle and 1/64 pixel above and below it:
    // the middle's verdict, but where an outline's corner lies exactly on the
    // middle, where the corner's two sides decide as the pixel's area would
    // (out at a corner that points outwards, in at one that points inwards).
    const int64_t sy = SampleOf(row);
    spans.clear();
    for (int64_t d : {-1, 0, 1}) RowSpans(outlines, rule, sy + d, width, crossings, spans);
    events.clear();
    for (const auto& [x1, x2] : spans) {
      events.push_back({x1, 1});
      events.push_back({x2, -1});
    }
    std::sort(events.begin(), events.end());
    int level = 0;
    int64_t runStart = 0;
    for (size_t i = 0; i < events.size();) {
      const int64_t x = events[i].first;
      const int before = level;
      for (; i < events.size() && events[i].first == x; ++i) level += events[i].second;
      if (before < 2 && level >= 2) runStart = x;
      if (before >= 2 && level < 2 && runStart < x)
        sink(static_cast<int32_t>(row), static_cast<int32_t>(runStart), static_cast<int32_t>(x));
    }
  }
}
