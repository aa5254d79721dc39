#include "View3D.h"

#include <qopengl.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <cmath>

#include "GLDevice.h"
#include "Messages.h"
#include "Overlay.h"
#include "QtTextPainter.h"
#include "TarvoStrings.h"
#include "UserTexts.h"

tView3D::tView3D(tProgramData& data, QWidget* parent)
    : QOpenGLWidget(parent), data_(data), firstFrame_(*new tFirstFrame(*this)) {
  setObjectName("PanelDirect3D");
  setMinimumSize(1, 1);
  // The picture is opaque: without an alpha channel the blending and the
  // dark theme's transparent clear colour never make the view see-through.
  setTextureFormat(GL_RGB8);
}

std::string DeviceFailureText(const std::string& reason) {
  return tText(VELMORA_TEXT("Render", "OpenGL 3.3 konnte nicht initialisiert werden.\n\nGrund: %1"),
               {tText::Verbatim(reason)})
      .ShownUtf8();
}

tView3D::~tView3D() {
  makeCurrent();
  CloseDirect3D();
  doneCurrent();
}

void tView3D::InitDirect3D() {
  CloseDirect3D();
  device_ = std::make_unique<tGLDevice>();
  if (!device_->Initialize()) {
    // Without a 3D device the program cannot show anything: it ends.
    ShowMessage(FromUtf8(DeviceFailureText(device_->ErrorText())));
    QCoreApplication::exit(1);
    return;
  }
  renderer_ = std::make_unique<tRenderer>(*device_, data_);
  text_ = std::make_unique<tQtTextPainter>();
  renderer_->Text = text_.get();
  if (OnDeviceCreated) OnDeviceCreated();
}

void tView3D::CloseDirect3D() {
  if (renderer_) renderer_->Close();
  renderer_.reset();
  device_.reset();
}

void tView3D::initializeGL() { InitDirect3D(); }

// A resize changes only the size of the picture: the next frame renders at
// the new size (the widget sets the viewport before it paints), and the water,
// the phases and the play state stay as they are.
void tView3D::resizeGL(int, int) { firstFrame_.Resized(); }

void tView3D::showEvent(QShowEvent* event) {
  QOpenGLWidget::showEvent(event);
  firstFrame_.ViewShown();
}

void tView3D::paintGL() {
  if (!renderer_ || !firstFrame_.MayDraw()) return;
  renderer_->isDarkMode = isDarkMode;
  renderer_->WaterDisplay = WaterDisplay;
  renderer_->SelectedObject = SelectedObject ? SelectedObject() : -1;
  renderer_->ScreenGraph = ScreenGraph;
  const qreal ratio = devicePixelRatioF();
  const bool exporting = Filming || grabbingPicture_;
  renderer_->TopInset2D = exporting ? 0 : static_cast<int32_t>(std::lround(TopInset2D * ratio));
  renderer_->FitTank = FitTank && (Presenting || exporting);
  text_->SetScale(ratio);
  text_->SetTextPixels(OverlayTextPixels(height()));
  renderer_->Overlay.Clear();
  if (FillOverlay) FillOverlay(renderer_->Overlay);
  renderer_->RenderFrame(static_cast<int32_t>(width() * ratio),
                         static_cast<int32_t>(height() * ratio));
  firstFrame_.Drawn();
  if (OnFrameDrawn) OnFrameDrawn();
}

QImage tView3D::GrabPicture() {
  grabbingPicture_ = true;
  const QImage picture = grabFramebuffer();
  grabbingPicture_ = false;
  update();  // the view itself as it was
  return picture;
}

QImage tView3D::ReadDrawnFrame() {
  const qreal ratio = devicePixelRatioF();
  QImage frame(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio),
               QImage::Format_RGB32);
  QOpenGLFunctions* gl = context()->functions();
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);  // Format_RGB32 rows: 4 bytes a pixel
  gl->glReadPixels(0, 0, frame.width(), frame.height(), GL_BGRA, GL_UNSIGNED_BYTE, frame.bits());
  return frame;
}

// Any button starts an orbit (outside the 2D view); the release always ends it.
void tView3D::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
    // A drop where the mouse points at the water, as the last frame shows it.
    if (!renderer_ || !OnDropAt) return;
    const tOverlayView& shown = renderer_->LastView();
    const qreal ratio = devicePixelRatioF();
    const QPointF p = event->position() * ratio;
    if (const std::optional<tVector2f> at =
            TankPointAtPixel(shown.View, shown.Projection, shown.Width, shown.Height, p.x(), p.y(),
                             renderer_->LastFraming()))
      OnDropAt(*at);
    return;
  }
  if (!data_.RippleTank->Mode2D) {
    const QPoint p = event->position().toPoint();
    data_.Camera->StartManualRotation(p.x(), p.y());
  }
}

// Only the left button alone (no modifier key, no other button) orbits.
void tView3D::mouseMoveEvent(QMouseEvent* event) {
  if (data_.RippleTank->Mode2D) return;
  if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) return;
  const QPoint p = event->position().toPoint();
  data_.Camera->ManualRotation(p.x(), p.y());
  if (OnCameraInput) OnCameraInput();
}

void tView3D::mouseReleaseEvent(QMouseEvent*) {
  data_.Camera->StopManualRotation();
  if (OnCameraInput) OnCameraInput();
}
