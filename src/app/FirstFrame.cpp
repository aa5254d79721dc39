#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLWidget>
#include <QPaintEvent>
#include <QTimer>
#include <QWindow>

tFirstFrame::tFirstFrame(QOpenGLWidget& view) : QObject(&view), view_(view) {
  // frameSwapped follows every composition of the window that took a new
  // frame of the view, also the first, which may hold none yet.
  connect(&view_, &QOpenGLWidget::frameSwapped, this, [this] { Swapped(); });
}

bool tFirstFrame::WindowExposed() const {
  const QWindow* window = view_.window()->windowHandle();
  return window && window->isExposed();
}

bool tFirstFrame::MayDraw() {
  if (shown_ || drawing_) return true;
  if (awaiting_) {
    heldBack_ = true;
    return false;
  }
  return WindowExposed();
}

void tFirstFrame::Drawn() {
  if (!shown_) ++framesBeforeShown_;
}

void tFirstFrame::Resized() { awaiting_ = false; }

void tFirstFrame::ViewShown() {
  if (QWindow* window = view_.window()->windowHandle(); window && !shown_)
    window->installEventFilter(this);
}

// Runs before the window handles an exposure.
bool tFirstFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == view_.window()->windowHandle()) {
    if (shown_) {
      watched->removeEventFilter(this);
    } else if (!awaiting_ && view_.isVisible() && WindowExposed()) {
      DrawForExposure();
    }
  }
  return QObject::eventFilter(watched, event);
}

// A paint event sent to an OpenGL widget draws into its framebuffer at once.
// The window composes it while handling the exposure; should the handling end
// without a composition, whatever Qt wanted painted meanwhile is painted next.
void tFirstFrame::DrawForExposure() {
  drawing_ = true;
  QPaintEvent paint(view_.rect());
  QCoreApplication::sendEvent(&view_, &paint);
  drawing_ = false;
  awaiting_ = true;
  QTimer::singleShot(0, this, [this] {
    const bool repaint = awaiting_ && heldBack_ && !shown_;
    awaiting_ = heldBack_ = false;
    if (repaint) view_.update();
  });
}

void tFirstFrame::Swapped() {
  if (shown_ || framesBeforeShown_ == 0) return;
  shown_ = true;
  awaiting_ = heldBack_ = false;
  if (OnShown) OnShown();
}
