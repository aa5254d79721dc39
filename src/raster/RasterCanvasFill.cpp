/*
 * Turns paths and areas into pixels of the row-by-row array that SetSize allocates. StrokePath
 * sends one-pixel pens along whole pixels and hands wider ones to StrokeWide, which builds
 * outlines for FillOutlines. Filled areas pass through CoverOutlines, whose runs come back to
 * ColorSpan or, for the brush, BrushSpan. These two clip again, because other figures call them
 * with unclipped spans.
 */
#include <algorithm>
#include <cmath>

#include "RasterCanvas.h"
#include "RasterLine.h"

namespace {

// The hatch lines are 8 pixels apart, fixed to the raster's origin.
constexpr int64_t HatchSpacing = 8;

// Pixel coordinates of path points, which the canvas keeps within +-2^20.
int64_t Floor(double v) { return static_cast<int64_t>(std::floor(v)); }

// The % operator keeps the dividend's sign, so the second step is needed: -3 with m = 8 gives -3,
// then 5. Hatch lines thus go on unbroken where x - y is negative.
int64_t Modulo(int64_t a, int64_t m) { return ((a % m) + m) % m; }

bool OnHatch(tBrushStyle style, int64_t x, int64_t y) {
  const bool forward = Modulo(x - y, HatchSpacing) == 0;  // top left to bottom right
  const bool backward = Modulo(x + y, HatchSpacing) == 0;
  if (style == tBrushStyle::ForwardDiagonal) return forward;
  return forward || backward;  // the diagonal cross
}

}  // namespace

tRasterCanvas::tRasterCanvas(int32_t width, int32_t height) { SetSize(width, height); }

void tRasterCanvas::SetSize(int32_t width, int32_t height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // Overwrites every pixel, so a call with an unchanged size also wipes the picture.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFFFFFF);
}

void tRasterCanvas::SetPixel(int32_t x, int32_t y, tColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = color & 0xFFFFFFu;
}

tColor tRasterCanvas::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void tRasterCanvas::ColorSpan(int64_t y, int64_t x1, int64_t x2, tColor color) {
  if (y < 0 || y >= height_) return;
  x1 = std::max<int64_t>(x1, 0);
  x2 = std::min<int64_t>(x2, width_);
  // Tested after clipping, so it also drops spans beside the raster: at width 10, 12..15 becomes
  // 12..10, a reversed range that std::fill must not get.
  if (x1 >= x2) return;
  tColor* row = pixels_.data() + static_cast<size_t>(y) * width_;
  std::fill(row + x1, row + x2, color & 0xFFFFFFu);
}

void tRasterCanvas::BrushSpan(int64_t y, int64_t x1, int64_t x2) {
  switch (Brush.Style) {
    case tBrushStyle::Clear:
      return;
    case tBrushStyle::Solid:
      ColorSpan(y, x1, x2, Brush.Color);
      return;
    case tBrushStyle::DiagonalCross:
    case tBrushStyle::ForwardDiagonal:
      break;
  }
  if (y < 0 || y >= height_) return;
  for (int64_t x = std::max<int64_t>(x1, 0); x < std::min<int64_t>(x2, width_); ++x)
    if (OnHatch(Brush.Style, x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = Brush.Color;
}

namespace {

std::vector<std::vector<tSubPoint>> ToSubOutlines(const std::vector<tPolygonF>& outlines,
                                                  tSnap snap) {
  std::vector<std::vector<tSubPoint>> sub;
  for (const tPolygonF& outline : outlines) {
    sub.emplace_back();
    for (const tPointF& p : outline) sub.back().push_back(ToSubPoint(p.x, p.y, snap));
  }
  return sub;
}

}  // namespace

// With the winding rule, overlapping parts of the same direction stay filled, while a ring's
// reversed inner outline cancels the outer one and leaves the hole open.
void tRasterCanvas::FillOutlines(const std::vector<tPolygonF>& outlines, tColor color, tSnap snap) {
  CoverOutlines(ToSubOutlines(outlines, snap), tFillRule::Winding, width_, height_,
                [&](int32_t y, int32_t x1, int32_t x2) { ColorSpan(y, x1, x2, color); });
}

// With the even-odd rule, a part that a self-crossing polygon encloses twice, such as a
// pentagram's middle, stays unpainted.
void tRasterCanvas::BrushPolygon(const tPolygonF& polygon) {
  CoverOutlines(ToSubOutlines({polygon}, tSnap::Nearest), tFillRule::EvenOdd, width_, height_,
                [&](int32_t y, int32_t x1, int32_t x2) { BrushSpan(y, x1, x2); });
}

void tRasterCanvas::StrokeWide(const std::vector<tPointF>& path, bool closed) {
  const double w = Pen.Width;
  const bool line = path.size() == 2 && !closed;
  // Zero also for a line whose ends coincide; the test below then avoids dividing by it and takes
  // StrokeOutlines instead.
  const double length = line ? std::hypot(path[1].x - path[0].x, path[1].y - path[0].y) : 0;
  if (!Dashed()) {
    FillOutlines(line && length > 0 ? LineOutline(path[0], path[1], w / length)
                                    : StrokeOutlines(path, w, closed),
                 Pen.Color, tSnap::Down);
    return;
  }
  // Each dash of Dash pixels, caps included, starts Dash + Gap pixels after
  // the one before; the first covers the first Dash pixels of the path. A
  // dash shorter than the pen is its two caps around a sliver. The pattern
  // counts in pen widths, as the sliver's thousandth of a pixel does.
  tDashes dashes;
  // With w = 4, Dash = 12 and Gap = 4, on and off are both 8 / 4 = 2, a period of 16 pixels, and
  // phase is 3.5. That starts the path half a pen width before a dash's body, leaving room for its
  // cap.
  dashes.on = std::max(0.001, Pen.Dash - w) / w;
  dashes.off = (Pen.Gap + w) / w;
  dashes.phase = dashes.on + dashes.off - 0.5;
  if (line) {
    FillOutlines(DashedLineOutlines(path[0], path[1], w, dashes), Pen.Color, tSnap::Down);
    return;
  }
  // DashPieces is not given the pen width, so the pattern goes back to pixels: 8, 8 and 14 in the
  // example above.
  dashes.on *= w;
  dashes.off *= w;
  dashes.phase *= w;
  std::vector<tPointF> loop = path;
  // The closing side is otherwise only implied by the flag and would get no dashes.
  if (closed && !loop.empty()) loop.push_back(loop.front());
  for (const std::vector<tPointF>& piece : DashPieces(loop, dashes))
    FillOutlines(StrokeOutlines(piece, w), Pen.Color, tSnap::Down);
}

void tRasterCanvas::StrokePath(const std::vector<tPointF>& path, bool closed) {
  if (!OnePixelPen()) {
    StrokeWide(path, closed);
    return;
  }
  std::vector<std::pair<int64_t, int64_t>> corners;
  for (const tPointF& p : path) {
    const std::pair<int64_t, int64_t> corner{Floor(p.x), Floor(p.y)};
    // Neighbouring points that fall into the same pixel merge, so that no line of zero length
    // arises between them.
    if (corners.empty() || corner != corners.back()) corners.push_back(corner);
  }
  if (closed && corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
  // A closed outline leaves out some corners' pixels; an open path draws every one.
  const std::vector<bool> drawn =
      closed ? PixelOutlineCorners(corners) : std::vector<bool>(corners.size(), true);
  // A closed path has one line more, back to its start: three corners give three lines, or two if
  // open. Two closed corners give just one, which would otherwise be drawn there and back.
  const size_t lines = closed && corners.size() > 2 ? corners.size() : corners.size() - 1;
  const auto plot = [&](int64_t x, int64_t y) { ColorSpan(y, x, x + 1, Pen.Color); };
  // A path that shrank to one pixel has no lines for the loop below, so it is drawn as a line from
  // that pixel to itself.
  if (corners.size() == 1) {
    WalkPixelLine(corners[0].first, corners[0].second, corners[0].first, corners[0].second, true,
                  true, width_, height_, plot);
    return;
  }
  for (size_t i = 0; i < lines; ++i) {
    const size_t j = (i + 1) % corners.size();
    WalkPixelLine(corners[i].first, corners[i].second, corners[j].first, corners[j].second,
                  drawn[i], drawn[j], width_, height_, plot);
  }
}
