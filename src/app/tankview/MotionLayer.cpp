#include "MotionLayer.h"

#include <QPainter>

#include "Overlay.h"

namespace {

const QColor HaloColor(0, 0, 0, 140);
constexpr double DotRadius = 3.5;  // pixels

}  // namespace

tMotionLayer::tMotionLayer(QWidget* image) : QWidget(image) {
  setObjectName("MotionLayer");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(image->rect());
}

void tMotionLayer::Show(const std::vector<tMotionPath>& paths) {
  if (paths == paths_) return;
  paths_ = paths;
  update();
}

void tMotionLayer::paintEvent(QPaintEvent*) {
  if (paths_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor core = QColor::fromRgba(OverlayMotionColor);
  const auto pixel = [this](tVector2f p) {
    return QPointF(p.x * width() / 100.0, p.y * height() / 100.0);
  };
  for (const tMotionPath& path : paths_) {
    const QLineF line(pixel(path.Start), pixel(path.End));
    painter.setPen(QPen(HaloColor, 3.0, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(core, 1.0, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(line);
  }
  painter.setPen(QPen(HaloColor, 1.0));
  painter.setBrush(core);
  for (const tMotionPath& path : paths_) painter.drawEllipse(pixel(path.Now), DotRadius, DotRadius);
}
