#pragma once
// The sliders of the panels: horizontal, tick marks on both sides, and while
// the thumb is dragged its value shows in a tool tip above the thumb. Once
// focused (by a click or Tab) the arrow keys and Page Up/Down move it.
// Implemented in ValueSlider.cpp.

#include <QSlider>
#include <functional>
#include <vector>

class tValueSlider final : public QSlider {
 public:
  // `tickInterval` 0: ticks at the two ends only.
  tValueSlider(int minimum, int maximum, int tickInterval, QWidget* parent = nullptr);

  // The tip's text for a value; the plain number without one.
  std::function<QString(int value)> ValueText;

 private:
  void ShowValueTip(int value);
};

// Reports every value of `slider` with whether the user still holds its
// thumb (a drag is one change, taken on release), and the thumb's release.
void ReportValues(QSlider* slider, QObject* context,
                  std::function<void(int value, bool held)> changed,
                  std::function<void()> released);

// The last of `sliders` (in the panel's order) that is visible and enabled,
// so it can take the keyboard focus; nullptr for none.
QSlider* LastFocusable(const std::vector<QSlider*>& sliders);
