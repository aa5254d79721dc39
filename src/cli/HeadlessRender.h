#pragma once
// Frames of the 3D view rendered offscreen with OpenGL: one as PNG bytes, or
// one after another for a film. Needs a window system with OpenGL (in CI:
// Xvfb with Mesa's software renderer).
// Implemented in HeadlessRender.cpp.

#include <QImage>
#include <memory>
#include <stdexcept>

#include "UTarvoData.h"
#include "UTarvoDiskProcedures.h"

// The frame could not be rendered (no display, no OpenGL 3.3); what() is in
// the tool's language.
class tRenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class tRenderMode { AsStored, TwoD, ThreeD };

struct tRenderOptions {
  int32_t Width = 1280;
  int32_t Height = 800;
  bool Dark = false;
  tRenderMode Mode = tRenderMode::AsStored;
};

class tOffscreenGL;
class tGLDevice;
class tRenderer;

// The 3D view without a window. Creating it switches the view as asked and
// lets the camera and the fades arrive (creating the Qt application it needs
// from argc/argv); each Frame() then draws `data` as it is now. Throws
// tRenderError when OpenGL 3.3 is not there.
class tHeadlessView {
 public:
  tHeadlessView(tProgramData& data, const tRenderOptions& options, int argc, char** argv);
  ~tHeadlessView();
  tHeadlessView(const tHeadlessView&) = delete;
  tHeadlessView& operator=(const tHeadlessView&) = delete;

  // The picture as the window shows it: opaque, over the clear colour.
  QImage Frame();

 private:
  tRenderOptions options_;
  std::unique_ptr<tOffscreenGL> gl_;
  std::unique_ptr<tGLDevice> device_;
  std::unique_ptr<tRenderer> renderer_;
};

// One frame of a tHeadlessView as PNG bytes.
tBytes RenderPng(tProgramData& data, const tRenderOptions& options, int argc, char** argv);
