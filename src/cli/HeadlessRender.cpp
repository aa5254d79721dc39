#include "HeadlessRender.h"

#include <QGuiApplication>
#include <QSurfaceFormat>
#include <memory>

#include "GLDevice.h"
#include "HeadlessPictures.h"
#include "OffscreenGL.h"
#include "PngWriter.h"
#include "ToolText.h"
#include "UTarvoDirect3DProcedures.h"
#include "UTarvoSceneProcedures.h"

namespace {

// More than any flight or fade needs (a flight takes 20 updates, a fade 26).
constexpr int MostAnimationTicks = 1000;

// Why no picture can be drawn, `reason` as OpenGL's side gives it.
std::string CannotDraw(const std::string& reason) {
  return ToolText(VELMORA_TEXT("CliTool", "Das Bild kann nicht gezeichnet werden: %1"),
                  {tText::Verbatim(reason)});
}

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

tHeadlessView::tHeadlessView(tProgramData& data, const tRenderOptions& options, int argc,
                             char** argv)
    : options_(options) {
  EnsureGuiApplication(argc, argv);
  SwitchView(data, options.Mode);
  LetAnimationsArrive(data);

  gl_ = std::make_unique<tOffscreenGL>(options.Width, options.Height);
  if (!gl_->IsValid()) throw tRenderError(CannotDraw(gl_->ErrorText()));
  device_ = std::make_unique<tGLDevice>();
  if (!device_->Initialize()) throw tRenderError(CannotDraw(device_->ErrorText()));
  device_->SetViewport(options.Width, options.Height);
  renderer_ = std::make_unique<tRenderer>(*device_, data);
  renderer_->isDarkMode = options.Dark;
  // States set by a pass stay for the next frame (the water pass turns culling
  // off); from the second frame on, frames are the ones the window shows.
  renderer_->RenderFrame(options.Width, options.Height);
}

tHeadlessView::~tHeadlessView() {
  if (renderer_) renderer_->Close();
}

QImage tHeadlessView::Frame() {
  renderer_->RenderFrame(options_.Width, options_.Height);
  return gl_->Grab().convertToFormat(QImage::Format_RGB32);
}

namespace {

// The frame's pixels as 0x00RRGGBB, row by row from the top.
std::vector<tColor> FramePixels(const QImage& frame) {
  std::vector<tColor> pixels;
  pixels.reserve(static_cast<size_t>(frame.width()) * static_cast<size_t>(frame.height()));
  for (int y = 0; y < frame.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x) pixels.push_back(row[x] & 0xFFFFFFu);
  }
  return pixels;
}

}  // namespace

tBytes RenderPng(tProgramData& data, const tRenderOptions& options, int argc, char** argv) {
  tHeadlessView view(data, options, argc, argv);
  const QImage frame = view.Frame();
  return PngBytes(frame.width(), frame.height(), FramePixels(frame));
}
