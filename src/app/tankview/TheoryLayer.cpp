/*
 * Keeps a copy of the lines last handed to Show and strokes each as one open path in paintEvent,
 * converting tank units to pixels at paint time.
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

void tTheoryLayer::paintEvent(QPaintEvent*) {
  if (lines_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor core = QColor::fromRgba(OverlayTheoryColor);
  for (const tTheoryLine& line : lines_) {
    if (line.Points.size() < 2) continue;
    QPainterPath path(Pixel(line.Points.front()));
    for (size_t i = 1; i < line.Points.size(); ++i) path.lineTo(Pixel(line.Points[i]));
    const Qt::PenStyle style = line.Kind == tTheoryKind::Minimum ? Qt::DashLine : Qt::SolidLine;
    // The path is stroked twice, the wider halo first, so 0.75 pixels of it stay visible on either
    // side of the core.
    painter.setPen(QPen(Halo, 3.0, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(core, 1.5, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
}
