/*
 * Keeps a copy of the lines last given to Show and paints them over the picture, in tank units
 * scaled to the layer's size. Focus entries become labelled rings at their points, the other kinds
 * become one open path each.
 */
#include "TheoryLayer.h"

#include <QPainter>
#include <QPainterPath>

#include "Overlay.h"

tTheoryLayer::tTheoryLayer(QWidget* image) : tTopViewLayer(image, "TheoryLayer") {}

void tTheoryLayer::Show(const std::vector<tTheoryLine>& lines) {
  lines_ = lines;
  update();
}

namespace {

constexpr double FocusRadius = 5.0;  // pixels

}  // namespace

void tTheoryLayer::paintEvent(QPaintEvent*) {
  if (lines_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor core = QColor::fromRgba(OverlayTheoryColor);
  for (const tTheoryLine& line : lines_) {
    if (line.Kind == tTheoryKind::Focus) {
      for (const tVector2f& at : line.Points) DrawFocus(painter, Pixel(at), line.Label, core);
      continue;
    }
    // A path needs two points; a shorter line is skipped, halo and all.
    if (line.Points.size() < 2) continue;
    QPainterPath path(Pixel(line.Points.front()));
    for (size_t i = 1; i < line.Points.size(); ++i) path.lineTo(Pixel(line.Points[i]));
    const Qt::PenStyle style = line.Kind == tTheoryKind::Minimum ? Qt::DashLine : Qt::SolidLine;
    // The halo goes first: the 1.5 pixel core then covers its middle and leaves 0.75 pixels of
    // dark on each side.
    painter.setPen(QPen(Halo, 3.0, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(core, 1.5, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
}

void tTheoryLayer::DrawFocus(QPainter& painter, QPointF at, const std::u16string& label,
                             const QColor& core) {
  // The label to the upper right of the ring, as the 3D view's markers have it.
  QPainterPath text;
  text.addText(at + QPointF(FocusRadius + 3.0, -FocusRadius), font(),
               QString::fromStdU16String(label));
  // Ring and label share one path so that a single stroke lays the translucent halo under both.
  // The core pass treats them apart: the ring is stroked, the text filled.
  QPainterPath mark = text;
  mark.addEllipse(at, FocusRadius, FocusRadius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Halo, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(mark);
  painter.setPen(QPen(core, 1.5));
  painter.drawEllipse(at, FocusRadius, FocusRadius);
  painter.setPen(Qt::NoPen);
  painter.setBrush(core);
  painter.drawPath(text);
}
