#pragma once
// One frame of the 3D view rendered offscreen with OpenGL, as PNG bytes. Needs
// a window system with OpenGL (in CI: Xvfb with Mesa's software renderer).
// Implemented in HeadlessRender.cpp.

#include <stdexcept>

#include "UTarvoData.h"
#include "UTarvoDiskProcedures.h"

// The frame could not be rendered (no display, no OpenGL 3.3); what() is German.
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

// Switches the view as asked, lets the camera and the fades arrive, then
// renders one frame. Creates the Qt application it needs from argc/argv.
tBytes RenderPng(tProgramData& data, const tRenderOptions& options, int argc, char** argv);
