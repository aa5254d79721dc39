/*
 * Builds a windowless OpenGL target in stages, each needing the one before: surface, context,
 * version check, framebuffer. A stage that fails stores its message through Fail and ends the
 * constructor, so framebuffer_ stays null, and that pointer is all IsValid tests. Grab goes
 * through MakeCurrent first, so it reads this object's framebuffer even if another context or
 * framebuffer was bound in between.
 */
#include "OffscreenGL.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace {

// OpenGL 3.3 core, a depth buffer, no multisampling: what tGLDevice needs.
QSurfaceFormat RequestedFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setAlphaBufferSize(8);
  format.setSamples(0);
  return format;
}

bool AtLeast33(const QSurfaceFormat& format) {
  return format.majorVersion() > 3 || (format.majorVersion() == 3 && format.minorVersion() >= 3);
}

}  // namespace

tOffscreenGL::tOffscreenGL(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1) {
    Fail("picture size must be at least 1 x 1");
    return;
  }
  if (QGuiApplication::instance() == nullptr) {
    Fail("an OpenGL context needs a QGuiApplication");
    return;
  }
  surface_ = std::make_unique<QOffscreenSurface>();
  surface_->setFormat(RequestedFormat());
  surface_->create();
  if (!surface_->isValid()) {
    Fail("the offscreen surface could not be created");
    return;
  }
  context_ = std::make_unique<QOpenGLContext>();
  context_->setFormat(RequestedFormat());
  if (!context_->create()) {
    Fail("the OpenGL context could not be created");
    return;
  }
  // create() can succeed with a lower version than requested, so the format obtained is tested:
  // 4.1 passes, 3.2 ends here with "got 3.2" in the message.
  if (!AtLeast33(context_->format())) {
    Fail("OpenGL 3.3 is not available (got " + std::to_string(context_->format().majorVersion()) +
         "." + std::to_string(context_->format().minorVersion()) + ")");
    return;
  }
  if (!context_->makeCurrent(surface_.get())) {
    Fail("the OpenGL context could not be made current");
    return;
  }
  QOpenGLFramebufferObjectFormat fboFormat;
  fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
  fboFormat.setSamples(0);
  // Held in a local until it proves valid; a failed one is destroyed on return, while the context
  // is still current.
  auto framebuffer = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
  if (!framebuffer->isValid()) {
    Fail("the framebuffer object could not be created");
    return;
  }
  framebuffer_ = std::move(framebuffer);
  MakeCurrent();
}

tOffscreenGL::~tOffscreenGL() {
  // The framebuffer's GL objects are released with the context current.
  if (context_ && surface_ && context_->makeCurrent(surface_.get())) {
    framebuffer_.reset();
    context_->doneCurrent();
  }
  // Still set here only if the context could not be made current. The context goes before the
  // surface it was made current on.
  framebuffer_.reset();
  context_.reset();
  surface_.reset();
}

bool tOffscreenGL::Fail(std::string message) {
  error_ = std::move(message);
  return false;
}

bool tOffscreenGL::MakeCurrent() {
  if (!IsValid()) return false;
  if (!context_->makeCurrent(surface_.get()))
    return Fail("the OpenGL context could not be made current");
  framebuffer_->bind();
  context_->functions()->glViewport(0, 0, width_, height_);
  return true;
}

void tOffscreenGL::DoneCurrent() {
  if (context_) context_->doneCurrent();
}

QImage tOffscreenGL::Grab() {
  if (!MakeCurrent()) return {};
  // glReadPixels gives rows bottom first, R, G, B, A bytes each.
  QImage picture(width_, height_, QImage::Format_RGBA8888);
  QOpenGLFunctions* gl = context_->functions();
  // A row takes width * 4 bytes, so this alignment adds no padding and the rows match QImage's
  // 32-bit aligned scan lines.
  gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  gl->glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.bits());
  // Flips vertically only: in a picture 3 rows high, GL's row 0 becomes row 2.
  return picture.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
}
