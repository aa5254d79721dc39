#pragma once
// An OpenGL 3.3 core context without a window: an offscreen surface, its
// context and a framebuffer object of a fixed size with a depth attachment.
// The headless tool renders frames into it and the GL tests read pixels back
// from it. Needs a QGuiApplication (or QApplication) and the GUI thread.
// Implemented in OffscreenGL.cpp.

#include <QImage>
#include <memory>
#include <string>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class tOffscreenGL {
 public:
  // Creates everything for a picture of width x height pixels (both >= 1) and
  // leaves the context current with the framebuffer bound and the viewport
  // covering it. On failure IsValid() is false and ErrorText() says why.
  tOffscreenGL(int width, int height);
  ~tOffscreenGL();
  tOffscreenGL(const tOffscreenGL&) = delete;
  tOffscreenGL& operator=(const tOffscreenGL&) = delete;

  bool IsValid() const { return framebuffer_ != nullptr; }
  const std::string& ErrorText() const { return error_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  QOpenGLContext* Context() const { return context_.get(); }

  // Makes the context current, binds the framebuffer and sets the viewport to
  // the whole picture; false when invalid or the platform refuses.
  bool MakeCurrent();
  void DoneCurrent();

  // The picture drawn so far, top row first, as Format_ARGB32 with the
  // framebuffer's alpha as drawn (not premultiplied). A null image when invalid.
  QImage Grab();

 private:
  bool Fail(std::string message);

  int width_, height_;
  std::string error_;
  std::unique_ptr<QOffscreenSurface> surface_;
  std::unique_ptr<QOpenGLContext> context_;
  std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
};
