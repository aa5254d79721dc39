#include "TheoryLayer.h"

#include <QPainter>
#include <QPainterPath>

#include "Overlay.h"

namespace {

const QColor HaloColor(0, 0, 0, 140);

}  // namespace

tTheoryLayer::tTheoryLayer(QWidget* image) : QWidget(image) {
  setObjectName("TheoryLayer");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(image->rect());
}

void tTheoryLayer::Show(const std::vector<tTheoryLine>& lines) {
  lines_ = lines;
  update();
}

void tTheoryLayer::paintEvent(QPaintEvent*) {
  if (lines_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor core = QColor::fromRgba(OverlayTheoryColor);
  const auto pixel = [this](tVector2f p) {
    return QPointF(p.x * width() / 100.0, p.y * height() / 100.0);
  };
  for (const tTheoryLine& line : lines_) {
    if (line.Points.size() < 2) continue;
    QPainterPath path(pixel(line.Points.front()));
    for (size_t i = 1; i < line.Points.size(); ++i) path.lineTo(pixel(line.Points[i]));
    const Qt::PenStyle style = line.Kind == tTheoryKind::Minimum ? Qt::DashLine : Qt::SolidLine;
    painter.setPen(QPen(HaloColor, 3.0, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(core, 1.5, style, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
  }
}
