/*
 * Paints a red dot and an elapsed time that its owner pushes in through SetElapsed; the widget has
 * no timer of its own.
 */
#include "RecordingIndicator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

tRecordingIndicator::tRecordingIndicator(QWidget* parent) : QWidget(parent) {
  setObjectName("RecordingIndicator");
  setFixedSize(64, 35);
  setToolTip(QCoreApplication::translate("RecordingIndicator", "Aufnahme läuft"));
}

void tRecordingIndicator::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange)
    setToolTip(QCoreApplication::translate("RecordingIndicator", "Aufnahme läuft"));
  QWidget::changeEvent(event);
}

void tRecordingIndicator::SetElapsed(uint32_t milliseconds) {
  // Whole seconds, rounded down: 65999 ms gives 65, shown as "1:05". Minutes are not split into
  // hours, so an hour reads "60:00".
  const uint32_t seconds = milliseconds / 1000;
  const QString text =
      QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  // Calls come far more often than the text changes; this repaints about once a second.
  if (text == text_) return;
  text_ = text;
  update();
}

void tRecordingIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 30, 30));
  painter.drawEllipse(QRectF(8, height() / 2.0 - 5, 10, 10));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(22, 0, width() - 24, height()), Qt::AlignVCenter | Qt::AlignLeft, text_);
}
