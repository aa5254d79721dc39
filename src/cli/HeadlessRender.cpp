#include "HeadlessRender.h"

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <memory>

#include "GLDevice.h"
#include "HeadlessPictures.h"
#include "OffscreenGL.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoSceneProcedures.h"

namespace {

// More than any flight or fade needs (a flight takes 20 updates, a fade 26).
constexpr int MostAnimationTicks = 1000;

// The one Qt application of the process, made on first use.
void EnsureGuiApplication(int argc, char** argv) {
  if (QGuiApplication::instance()) return;
  static int count = argc;
  static auto* application = new QGuiApplication(count, argv);
  (void)application;
}

void SwitchView(tProgramData& data, tRenderMode mode) {
  if (mode == tRenderMode::TwoD) SwitchTo2D(*data.RippleTank, *data.Camera, data.Scene);
  if (mode == tRenderMode::ThreeD) SwitchTo3D(*data.RippleTank, *data.Camera);
}

// Runs the animation ticks until the camera has arrived and the fades ended.
void LetAnimationsArrive(tProgramData& data) {
  for (int i = 0; i < MostAnimationTicks; ++i) {
    if (!data.Camera->IsMoving() && !IsEnvironmentFading(data.Scene) &&
        !IsBackgroundColorPending(data.Scene))
      return;
    UpdateSceneAnimations(data.Scene, *data.Camera);
  }
}

}  // namespace

tBytes RenderPng(tProgramData& data, const tRenderOptions& options, int argc, char** argv) {
  EnsureGuiApplication(argc, argv);
  SwitchView(data, options.Mode);
  LetAnimationsArrive(data);

  tOffscreenGL gl(options.Width, options.Height);
  if (!gl.IsValid()) throw tRenderError("Das Bild kann nicht gezeichnet werden: " + gl.ErrorText());
  tGLDevice device;
  if (!device.Initialize())
    throw tRenderError("Das Bild kann nicht gezeichnet werden: " + device.ErrorText());
  device.SetViewport(options.Width, options.Height);
  tRenderer renderer(device, data);
  renderer.isDarkMode = options.Dark;
  // States set by a pass stay for the next frame (the water pass turns culling
  // off); the second frame is the one the window shows from then on.
  renderer.RenderFrame(options.Width, options.Height);
  renderer.RenderFrame(options.Width, options.Height);
  // The picture as the window shows it: opaque, over the clear colour.
  QImage picture = gl.Grab().convertToFormat(QImage::Format_RGB32);
  renderer.Close();
  return PngBytes(picture);
}
