#pragma once
// The sliders of the panels: horizontal, tick marks on both sides, and while
// the thumb is dragged its value shows in a tool tip above the thumb. Once
// focused (by a click or Tab) the arrow keys and Page Up/Down move it.
// Implemented in ValueSlider.cpp.

#include <QSlider>

class tValueSlider final : public QSlider {
 public:
  // `tickInterval` 0: ticks at the two ends only.
  tValueSlider(int minimum, int maximum, int tickInterval, QWidget* parent = nullptr);

 private:
  void ShowValueTip(int value);
};
