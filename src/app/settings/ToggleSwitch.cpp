#include "ToggleSwitch.h"

#include <QPainter>

tToggleSwitch::tToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setFixedSize(Width, Height);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void tToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor accent =
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Highlight);
  const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal radius = frame.height() / 2;
  painter.setPen(QPen(accent, hasFocus() ? 2.0 : 1.2));
  painter.setBrush(isChecked() ? accent : Qt::transparent);
  painter.drawRoundedRect(frame, radius, radius);
  // The thumb: the highlight colour on the empty frame, the frame's own
  // background colour on the filled one, so it always stands out.
  const qreal d = frame.height() - 6;
  const qreal x = isChecked() ? frame.right() - 3 - d : frame.left() + 3;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? palette().color(QPalette::Window) : accent);
  painter.drawEllipse(QRectF(x, frame.top() + 3, d, d));
}
