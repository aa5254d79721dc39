/*
 * Provides the panels' slider and two helpers that work on plain QSlider pointers. The slider
 * shows its tip only from the signals of a drag, while ReportValues passes on changes from any
 * source and tells the two apart by the held flag.
 */
#include "ValueSlider.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>

tValueSlider::tValueSlider(int minimum, int maximum, int tickInterval, QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
  setRange(minimum, maximum);
  setTickPosition(QSlider::TicksBothSides);
  // An interval of the whole range puts ticks on the ends only.
  const int range = std::max(1, maximum - minimum);
  // With a range of 0 to 360, an interval of 30 gives ticks and page steps of 30; an interval of 0
  // gives ticks 360 apart and page steps of 36. The lower limit of 1 keeps a short range such as 0
  // to 5 from getting a page step of 0.
  setTickInterval(tickInterval > 0 ? std::min(tickInterval, range) : range);
  setPageStep(std::max(1, tickInterval > 0 ? std::min(tickInterval, range) : range / 10));
  setFocusPolicy(Qt::StrongFocus);
  // sliderMoved comes only while the thumb is dragged, so filling the panel or using the keys
  // raises no tip.
  connect(this, &QSlider::sliderMoved, this, [this](int value) { ShowValueTip(value); });
  connect(this, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
}

void tValueSlider::ShowValueTip(int value) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect thumb =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  // The style gives the thumb in the slider's own coordinates, but QToolTip expects those of the
  // screen.
  const QPoint above = mapToGlobal(QPoint(thumb.center().x(), thumb.top() - 28));
  QToolTip::showText(above, ValueText ? ValueText(value) : QString::number(value), this);
}

void ReportValues(QSlider* slider, QObject* context,
                  std::function<void(int value, bool held)> changed,
                  std::function<void()> released) {
  QObject::connect(slider, &QSlider::valueChanged, context,
                   [slider, changed = std::move(changed)](int value) {
                     changed(value, slider->isSliderDown());
                   });
  // With Qt's default tracking the last value of a drag has already been reported as held when the
  // thumb is let go, so only this signal marks the end of the drag.
  QObject::connect(slider, &QSlider::sliderReleased, context, std::move(released));
}

QSlider* LastFocusable(const std::vector<QSlider*>& sliders) {
  QSlider* last = nullptr;
  // isVisible is also false when a parent is hidden, so a panel that is not on screen yields
  // nullptr.
  for (QSlider* slider : sliders)
    if (slider->isVisible() && slider->isEnabled()) last = slider;
  return last;
}
