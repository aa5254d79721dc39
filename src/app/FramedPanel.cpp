#include "FramedPanel.h"

#include <QPainter>

tFramedPanel::tFramedPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
}

void tFramedPanel::SetFrameColor(const QColor& color) {
  frameColor_ = color;
  update();
}

void tFramedPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(frameColor_);
  painter.setBrush(Qt::NoBrush);
  // A line of one pixel: a panel one pixel wide (the separator) is all frame.
  if (width() <= 2 || height() <= 2)
    painter.fillRect(rect(), frameColor_);
  else
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
