#pragma once
// The 3D view's first frame: drawn once, when the window is on the screen at
// its final size, and shown by the composition of the window's first exposure.
//
// Without it the view drew three times before its first frame was shown: Qt
// paints an OpenGL widget on every resize, also on those of the window's start
// before the window is on the screen (its first size while it shows, the
// window manager's maximising), and the backing store may or may not paint it
// again at the window's first exposure (it paints render-to-texture widgets
// only along with other dirty parts of the window). So until the first frame
// is shown: no frame is drawn before the window is exposed; at its first
// exposure, before the window handles it, the view draws the frame; and no
// other paint of that handling draws again (they come before any change: the
// frame drawn shows what they would). A resize in between draws anew.
// Implemented in FirstFrame.cpp.

#include <QObject>
#include <functional>

class QOpenGLWidget;

class tFirstFrame final : public QObject {
 public:
  // Watches `view`, whose paintGL asks MayDraw and reports Drawn.
  explicit tFirstFrame(QOpenGLWidget& view);

  // At the start of every paintGL: false for a paint that draws nothing.
  bool MayDraw();
  // After every frame drawn.
  void Drawn();
  // From the view's resizeGL: a frame drawn before no longer fits.
  void Resized();
  // From the view's showEvent: the window it shows in exists now.
  void ViewShown();

  // Runs once, when the first frame drawn has reached the screen (the
  // window's first buffer swap after it).
  std::function<void()> OnShown;
  bool Shown() const { return shown_; }
  // The frames drawn until the first one was shown (so far, while none is).
  int FramesDrawnBeforeShown() const { return framesBeforeShown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool WindowExposed() const;
  void DrawForExposure();
  void Swapped();

  QOpenGLWidget& view_;
  bool shown_ = false;
  int framesBeforeShown_ = 0;
  bool drawing_ = false;   // the paint event sent at the exposure runs
  bool awaiting_ = false;  // drawn for the exposure; its composition is due
  bool heldBack_ = false;  // a paint of Qt's drew nothing meanwhile
};
