#include "RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "RasterCurves.h"
#include "RasterEllipse.h"

namespace {

// Coordinates beyond this are clamped before drawing; the raster is far smaller.
constexpr int32_t CoordinateLimit = 1 << 20;

int32_t Clamp(int32_t v) { return std::clamp(v, -CoordinateLimit, CoordinateLimit); }

// The box of an outline figure: its left and top pixel and its size minus
// one, so that the right and bottom edges (x2, y2) stay just outside.
struct tBox {
  int64_t left, top, width, height;
};

tBox BoxOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t left = Clamp(std::min(x1, x2)), top = Clamp(std::min(y1, y2));
  const int64_t right = Clamp(std::max(x1, x2)), bottom = Clamp(std::max(y1, y2));
  return {left, top, std::max<int64_t>(right - left - 1, 0),
          std::max<int64_t>(bottom - top - 1, 0)};
}

// Points on the ellipse with centre (cx, cy) and radii (rx, ry) from the
// parametric angle `from` over `span` radians, counter-clockwise on screen,
// close enough that no chord strays more than a 500th of a pixel from it.
std::vector<tPointF> EllipsePoints(double cx, double cy, double rx, double ry, double from,
                                   double span) {
  const double r = std::max({rx, ry, 1.0});
  const double step = 2 * std::sqrt(2 * 0.002 / r);
  const int count = std::clamp(static_cast<int>(std::ceil(std::abs(span) / step)), 4, 1 << 16);
  std::vector<tPointF> points;
  points.reserve(static_cast<size_t>(count) + 1);
  for (int i = 0; i <= count; ++i) {
    const double a = from + span * i / count;
    points.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return points;
}

// The angle in radians, counter-clockwise on screen from 3 o'clock, of the
// ray from the box's middle through `p`.
double ScreenAngle(const tBox& box, tPoint p) {
  const double cx = box.left + box.width / 2.0, cy = box.top + box.height / 2.0;
  return std::atan2(cy - p.y, p.x - cx);
}

}  // namespace

void tRasterCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t left = Clamp(std::min(x1, x2)), right = Clamp(std::max(x1, x2));
  const int64_t top = std::max<int64_t>(Clamp(std::min(y1, y2)), 0);
  const int64_t bottom = std::min<int64_t>(Clamp(std::max(y1, y2)), height_);
  for (int64_t y = top; y < bottom; ++y) BrushSpan(y, left, right);
}

void tRasterCanvas::MoveTo(int32_t x, int32_t y) { current_ = {x, y}; }

void tRasterCanvas::LineTo(int32_t x, int32_t y) {
  StrokePath({{static_cast<double>(Clamp(current_.x)), static_cast<double>(Clamp(current_.y))},
              {static_cast<double>(Clamp(x)), static_cast<double>(Clamp(y))}},
             false);
  current_ = {x, y};
}

void tRasterCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const tBox b = BoxOf(x1, y1, x2, y2);
  for (int64_t y = b.top; y < b.top + b.height; ++y) BrushSpan(y, b.left, b.left + b.width);
  const double l = static_cast<double>(b.left), t = static_cast<double>(b.top);
  const double r = l + static_cast<double>(b.width), d = t + static_cast<double>(b.height);
  StrokePath({{l, t}, {r, t}, {r, d}, {l, d}}, true);
}

void tRasterCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const tBox b = BoxOf(x1, y1, x2, y2);
  const double rx = b.width / 2.0, ry = b.height / 2.0;
  const double cx = b.left + 0.5 + rx, cy = b.top + 0.5 + ry;
  const double h = std::max(Pen.Width, 1) / 2.0;
  if (!Pen.Geometric && h * 2 >= static_cast<double>(std::min(b.width, b.height))) {
    // A solid pen at least as wide as the ellipse is small covers it
    // entirely: a disc out to the outline's outer edge.
    FillOutlines({EllipsePoints(cx, cy, rx + h, ry + h, 0, 2 * std::numbers::pi)}, Pen.Color);
    return;
  }
  if (OnePixelPen() && !Dashed()) {
    // The midpoint ellipse: outline pixels in the pen, the rows between in the brush.
    WalkMidpointEllipse(b.left, b.top, b.width, b.height,
                        [&](int64_t y, int64_t xa, int64_t xb, bool outline) {
                          if (outline) {
                            ColorSpan(y, xa, xb, Pen.Color);
                          } else {
                            BrushSpan(y, xa, xb);
                          }
                        });
    return;
  }
  // The outline through the pixels' middles around the interior.
  const std::vector<tPointF> outline = EllipsePoints(cx, cy, rx, ry, 0, 2 * std::numbers::pi);
  BrushPolygon(outline);
  StrokePath(outline, true);
}

void tRasterCanvas::Polygon(const std::vector<tPoint>& corners) {
  tPolygonF polygon;
  for (const tPoint& p : corners)
    polygon.push_back({static_cast<double>(Clamp(p.x)), static_cast<double>(Clamp(p.y))});
  BrushPolygon(polygon);
  StrokePath(polygon, true);
}

void tRasterCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, tPoint start, tPoint end) {
  const tBox b = BoxOf(x1, y1, x2, y2);
  constexpr double Degrees = 180 / std::numbers::pi;
  const double from = ScreenAngle(b, start) * Degrees;
  double span = ScreenAngle(b, end) * Degrees - from;
  if (span <= 0) span += 360;  // counter-clockwise; equal rays: the whole ellipse
  // The ellipse through the middles of the box's edge pixels.
  const std::vector<tCubic> curves =
      EllipseArc(b.left + 0.5, b.top + 0.5, static_cast<double>(b.width),
                 static_cast<double>(b.height), from, span);
  if (OnePixelPen() || Dashed()) {
    StrokePath(FlattenCurves(curves), false);
    return;
  }
  FillOutlines(StrokeCurves(curves, Pen.Width, span >= 360), Pen.Color);
}
