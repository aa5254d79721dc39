#pragma once
// A panel with a 1-pixel frame in a colour of its own: the framing panels of
// the window (the left column, the play buttons, the settings panel) and the
// separator line. The frame colour does not spread to the children, as a
// palette's text colour would.
// Implemented in FramedPanel.cpp.

#include <QFrame>

class tFramedPanel : public QFrame {
 public:
  explicit tFramedPanel(QWidget* parent = nullptr);
  void SetFrameColor(const QColor& color);
  QColor FrameColor() const { return frameColor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor frameColor_{160, 160, 160};
};
