#pragma once
// The 3D view: an OpenGL widget that owns the 3D device and the renderer,
// draws a frame whenever it is asked to repaint, and turns mouse drags into
// camera orbits.
// Implemented in View3D.cpp.

#include <QOpenGLWidget>
#include <functional>
#include <memory>
#include <string>

#include "FirstFrame.h"
#include "UTarvoData.h"
#include "UTarvoDirect3DProcedures.h"

class tGLDevice;
class tQtTextPainter;

// The message shown when the 3D view cannot start, with the reason the
// device or driver gave.
std::string DeviceFailureText(const std::string& reason);

class tView3D final : public QOpenGLWidget {
 public:
  tView3D(tProgramData& data, QWidget* parent = nullptr);
  ~tView3D() override;

  // Runs after the device is created: the window's reset command.
  std::function<void()> OnDeviceCreated;
  // Runs after input moved the camera, so the window schedules a frame.
  std::function<void()> OnCameraInput;
  // Ctrl + click on the water: the tank point under the mouse.
  std::function<void(tVector2f at)> OnDropAt;

  // The renderer; nullptr until the OpenGL context exists.
  tRenderer* Renderer() { return renderer_.get(); }
  bool isDarkMode = false;
  tWaterDisplay WaterDisplay = tWaterDisplay::Displacement;
  // Pixels at the view's top that the 2D view keeps clear of the tank (the
  // play strip lies there); pictures and films take the whole view.
  int TopInset2D = 0;
  // "Wanne einpassen": the tank fills the view while Presenting, in
  // pictures (GrabPicture) and while a film records (Filming).
  bool FitTank = false;
  bool Presenting = false;
  bool Filming = false;
  // A picture of the view as it is now, drawn for export.
  QImage GrabPicture();
  // Index of the selected object (-1 for none), asked before every frame so
  // the screen pass refreshes the selected screen's graph.
  std::function<int32_t()> SelectedObject;
  // Where the screen pass draws the selected screen's graph (no image: none).
  tScreenGraphTarget ScreenGraph;
  // Fills the overlay of the frame about to be drawn (it arrives empty).
  std::function<void(tOverlay&)> FillOverlay;
  // Runs after every frame drawn, so the window can show the screen graph.
  std::function<void()> OnFrameDrawn;

  // The first frame: drawn once the window is on the screen (FirstFrame.h).
  tFirstFrame& FirstFrame() { return firstFrame_; }

  // Only inside OnFrameDrawn: the frame just drawn as it lies in OpenGL's
  // framebuffer (bottom row first, BGRA bytes as Format_RGB32), without
  // drawing it again or converting it as grabFramebuffer() does (the film
  // encoder flips it for free). With Mesa's llvmpipe at 1280 x 800 this takes
  // about 15 ms, mostly waiting for the drawing to finish.
  QImage ReadDrawnFrame();

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool grabbingPicture_ = false;  // GrabPicture draws the frame it reads
  // Creates the device and renderer on the current context and runs the
  // reset command; once, when the widget gets its context.
  void InitDirect3D();
  void CloseDirect3D();

  tProgramData& data_;
  std::unique_ptr<tGLDevice> device_;
  std::unique_ptr<tRenderer> renderer_;
  std::unique_ptr<tQtTextPainter> text_;
  tFirstFrame& firstFrame_;  // a child of the view
};
