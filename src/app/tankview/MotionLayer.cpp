/*
 * Keeps a copy of the last paths it was given and paints them in two passes whenever Qt asks for a
 * repaint, with Pixel turning each tank position into a place on the layer.
 */
#include "MotionLayer.h"

#include <QPainter>

#include "Overlay.h"

namespace {

constexpr double DotRadius = 3.5;  // pixels

}  // namespace

tMotionLayer::tMotionLayer(QWidget* image) : tTopViewLayer(image, "MotionLayer") {}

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
  for (const tMotionPath& path : paths_) {
    const QLineF line(Pixel(path.Start), Pixel(path.End));
    painter.setPen(QPen(Halo, 3.0, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(core, 1.0, Qt::DashLine, Qt::FlatCap));
    painter.drawLine(line);
  }
  // The circles come after all the lines, so no path's line crosses another exciter's circle.
  painter.setPen(QPen(Halo, 1.0));
  painter.setBrush(core);
  for (const tMotionPath& path : paths_) painter.drawEllipse(Pixel(path.Now), DotRadius, DotRadius);
}
