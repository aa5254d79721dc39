/*
 * Turns the pointer's height on the strip into a continuous zoom rate. Press and move share one
 * path, which moves the handle and starts the camera's zoom at the new rate; release stops the
 * zoom and returns the handle to the middle.
 */
#include "ZoomSlider.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "UTarvoCameraProcedures.h"

namespace {
constexpr int HandleSize = 24;
}

tZoomSliderMove ZoomSliderMove(int y, int stripHeight, int handleHeight) {
  const int half = handleHeight / 2;
  // Keeps the whole handle inside the strip.
  y = std::max(half, std::min(y, stripHeight - half - 1));
  const int d = y - stripHeight / 2;
  const double sign = d < 0 ? -1.0 : 1.0;
  const double magnitude = std::abs(static_cast<double>(d));
  // The speed grows with the distance to the power 1.5, with the sign put back after the root. In
  // a strip 200 high with a handle of 24, y = 125 gives d = 25 and 125 / 7.5, rounded to 17; y =
  // 10 is clamped to 12, giving -110.
  const auto speed =
      static_cast<int>(std::nearbyint(std::sqrt(magnitude * magnitude * magnitude) / 7.5 * sign));
  return {y - half, speed};
}

tZoomSlider::tZoomSlider(QWidget* parent, std::function<tCamera&()> camera,
                         std::function<bool()> isTwoD)
    : QFrame(parent), camera_(std::move(camera)), isTwoD_(std::move(isTwoD)) {
  setObjectName("PanelZoomSlider");
  handle_ = new QLabel(this);
  handle_->setObjectName("ImageZoomSlider");
  handle_->setFixedSize(HandleSize, HandleSize);
  handle_->setStyleSheet("border-radius: 12px; background: #888;");
  // Lets presses on the handle reach the strip, whose coordinates the calculation expects.
  handle_->setAttribute(Qt::WA_TransparentForMouseEvents);
  CentreHandle();
}

void tZoomSlider::CentreHandle() {
  handle_->move((width() - HandleSize) / 2 + 5, (height() - HandleSize) / 2);
}

void tZoomSlider::mousePressEvent(QMouseEvent* event) { mouseMoveEvent(event); }

// Only the left button alone drives the zoom, and not in the 2D view.
void tZoomSlider::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::LeftButton || isTwoD_()) return;
  const tZoomSliderMove move =
      ZoomSliderMove(event->position().toPoint().y(), height(), HandleSize);
  handle_->move(handle_->x(), move.HandleTop);
  camera_().StartAutoZoom(0, move.Speed);
}

void tZoomSlider::mouseReleaseEvent(QMouseEvent*) {
  camera_().StopAutoZoom();
  CentreHandle();
}
