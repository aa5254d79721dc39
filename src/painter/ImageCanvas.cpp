#include "ImageCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Coordinates beyond this are clamped before they reach the painter, whose
// fixed-point rasteriser misbehaves on huge values; the raster is far smaller.
constexpr int32_t CoordinateLimit = 1 << 20;

int32_t Clamp(int32_t v) { return std::clamp(v, -CoordinateLimit, CoordinateLimit); }
QPoint ToQt(int32_t x, int32_t y) { return {Clamp(x), Clamp(y)}; }

QColor ToQColor(tColor c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// A solid pen, or the geometric dashed one. Qt measures dashes in pen widths
// and a square cap extends every dash by half a width at each end, so a dash
// of d pixels becomes d - w and a gap of g pixels g + w; the pattern is
// started half a width early so that the first dash covers exactly the d
// pixels from the line's start.
QPen ToQPen(const tPen& pen) {
  const int32_t width = std::max(pen.Width, 0);
  QPen q(ToQColor(pen.Color));
  q.setWidth(width <= 1 ? 0 : width);  // 0: the one-pixel cosmetic pen
  if (!pen.Geometric) return q;
  q.setCapStyle(Qt::SquareCap);
  q.setJoinStyle(Qt::BevelJoin);
  if (pen.Gap > 0 && pen.Dash >= 0) {
    const double w = std::max(width, 1);
    // Qt draws nothing for a dash of length 0; a sliver still gets its caps.
    const double dash = std::max(0.001, pen.Dash - w) / w;
    const double gap = (pen.Gap + w) / w;
    q.setDashPattern({dash, gap});
    q.setDashOffset(dash + gap - 0.5);
  }
  return q;
}

QBrush ToQBrush(const tBrush& brush) {
  switch (brush.Style) {
    case tBrushStyle::Clear:
      return Qt::NoBrush;
    case tBrushStyle::DiagonalCross:
      return QBrush(ToQColor(brush.Color), Qt::DiagCrossPattern);
    case tBrushStyle::ForwardDiagonal:
      return QBrush(ToQColor(brush.Color), Qt::FDiagPattern);
    case tBrushStyle::Solid:
      break;
  }
  return QBrush(ToQColor(brush.Color));
}

// The box of an outline figure, with the right and bottom edges just outside.
// A QRect of width w is outlined over w + 1 pixels, hence the - 1.
QRect Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const QPoint a = ToQt(std::min(x1, x2), std::min(y1, y2));
  const QPoint b = ToQt(std::max(x1, x2), std::max(y1, y2));
  return QRect(a.x(), a.y(), std::max(b.x() - a.x() - 1, 0), std::max(b.y() - a.y() - 1, 0));
}

// Angle in degrees, counter-clockwise on screen from 3 o'clock, of the ray from
// the box's centre through `p`.
double ScreenAngle(const QRect& box, tPoint p) {
  const QRectF r(box);
  const double dx = p.x - r.center().x();
  const double dy = r.center().y() - p.y;
  return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

}  // namespace

tImageCanvas::tImageCanvas(int32_t width, int32_t height) { SetSize(width, height); }

void tImageCanvas::SetSize(int32_t width, int32_t height) {
  image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image_.fill(Qt::white);
}

namespace {

// Each figure paints with a fresh painter: no antialiasing, and a transparent
// background behind hatch lines.
void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace

void tImageCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  QPainter painter(&image_);
  Prepare(painter);
  painter.fillRect(QRect(ToQt(x1, y1), ToQt(x2, y2) - QPoint(1, 1)), ToQBrush(Brush));
}

void tImageCanvas::MoveTo(int32_t x, int32_t y) { current_ = {x, y}; }

void tImageCanvas::LineTo(int32_t x, int32_t y) {
  QPainter painter(&image_);
  Prepare(painter);
  painter.setPen(ToQPen(Pen));
  painter.drawLine(ToQt(current_.x, current_.y), ToQt(x, y));
  current_ = {x, y};
}

void tImageCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  QPainter painter(&image_);
  Prepare(painter);
  painter.setPen(ToQPen(Pen));
  painter.setBrush(ToQBrush(Brush));
  painter.drawRect(Box(x1, y1, x2, y2));
}

void tImageCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const QRect box = Box(x1, y1, x2, y2);
  QPainter painter(&image_);
  Prepare(painter);
  // A solid pen at least as wide as the ellipse is small covers it entirely: a
  // disc out to the outline's outer edge. Qt's stroker would leave holes
  // where the inner edge of so wide an outline folds over.
  const double halfPen = std::max(Pen.Width, 1) / 2.0;
  if (!Pen.Geometric && halfPen * 2 >= std::min(box.width(), box.height())) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(Pen.Color));
    painter.drawEllipse(QRectF(box).adjusted(-halfPen, -halfPen, halfPen + 1, halfPen + 1));
    return;
  }
  painter.setPen(ToQPen(Pen));
  painter.setBrush(ToQBrush(Brush));
  painter.drawEllipse(box);
}

void tImageCanvas::Polygon(const std::vector<tPoint>& corners) {
  QPolygon polygon;
  for (const tPoint& p : corners) polygon << ToQt(p.x, p.y);
  QPainter painter(&image_);
  Prepare(painter);
  painter.setPen(ToQPen(Pen));
  painter.setBrush(ToQBrush(Brush));
  painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void tImageCanvas::Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, tPoint start, tPoint end) {
  const QRect box = Box(x1, y1, x2, y2);
  const double from = ScreenAngle(box, start);
  double span = ScreenAngle(box, end) - from;
  if (span <= 0) span += 360.0;  // counter-clockwise; equal rays: the whole ellipse
  // Shifted by half a pixel so that the aliased path covers the same pixels as
  // an ellipse drawn in the same box.
  const QRectF r = QRectF(box).translated(0.5, 0.5);
  QPainterPath path;
  path.arcMoveTo(r, from);
  path.arcTo(r, from, span);
  QPainter painter(&image_);
  Prepare(painter);
  painter.setPen(ToQPen(Pen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

void tImageCanvas::SetPixel(int32_t x, int32_t y, tColor color) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  image_.setPixel(x, y, 0xFF000000u | (color & 0xFFFFFFu));
}

tColor tImageCanvas::GetPixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return image_.pixel(x, y) & 0xFFFFFFu;
}
