#pragma once
// The zoom slider: a round handle dragged up and down a narrow strip at the
// right edge of the 3D view; the further from the middle, the faster the
// continuous zoom (up: towards the look point). The strip stays hidden.
// Implemented in ZoomSlider.cpp.

#include <QFrame>
#include <functional>

// Where the handle goes and how fast the camera zooms for a pointer at y
// (strip coordinates), in a strip `stripHeight` high with a handle
// `handleHeight` high.
struct tZoomSliderMove {
  int HandleTop;
  int Speed;  // the rate for the camera's continuous zoom
};
tZoomSliderMove ZoomSliderMove(int y, int stripHeight, int handleHeight);

class QLabel;
class tCamera;

class tZoomSlider final : public QFrame {
 public:
  tZoomSlider(QWidget* parent, std::function<tCamera&()> camera, std::function<bool()> isTwoD);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void CentreHandle();

  QLabel* handle_;
  std::function<tCamera&()> camera_;
  std::function<bool()> isTwoD_;
};
