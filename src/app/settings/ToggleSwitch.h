#pragma once
// An on/off switch, 40 x 17 pixels: a rounded frame with a round thumb on the
// left (off) or the right (on), both in the palette's highlight colour; on,
// the frame is filled. A click or, when focused, the Space key toggles it;
// `toggled` reports every change, also one made by setChecked.
// Implemented in ToggleSwitch.cpp.

#include <QAbstractButton>

class tToggleSwitch final : public QAbstractButton {
 public:
  static constexpr int Width = 40, Height = 17;
  explicit tToggleSwitch(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {Width, Height}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
