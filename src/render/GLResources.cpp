#include "GLResources.h"

#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cstring>

namespace {

QOpenGLExtraFunctions* CurrentFunctions() {
  return QOpenGLContext::currentContext()->extraFunctions();
}

}  // namespace

bool CurrentIn(const QPointer<QOpenGLContext>& context) {
  QOpenGLContext* current = QOpenGLContext::currentContext();
  return context && current &&
         (current == context.data() || QOpenGLContext::areSharing(current, context.data()));
}

// ---- Buffers ----

tGLBuffer::tGLBuffer(QOpenGLContext* context, uint32_t bytes)
    : context_(context), memory_(bytes, 0) {}

tGLBuffer::~tGLBuffer() {
  if (name_ != 0 && CurrentIn(context_)) CurrentFunctions()->glDeleteBuffers(1, &name_);
}

void tGLBuffer::Unlock() {
  pending_ = true;
  indexRangeKnown_ = false;
  Bind(GL_COPY_WRITE_BUFFER);
}

bool tGLBuffer::Bind(GLenum target) {
  if (!CurrentIn(context_)) return false;
  QOpenGLExtraFunctions* gl = CurrentFunctions();
  if (name_ == 0) gl->glGenBuffers(1, &name_);
  gl->glBindBuffer(target, name_);
  if (pending_) {
    gl->glBufferData(target, static_cast<GLsizeiptr>(memory_.size()), memory_.data(),
                     GL_STREAM_DRAW);
    pending_ = false;
  }
  return true;
}

std::pair<uint16_t, uint16_t> tGLBuffer::IndexRange() {
  if (!indexRangeKnown_) {
    const size_t count = memory_.size() / 2;
    uint16_t low = 0xFFFF, high = 0;
    for (size_t i = 0; i < count; ++i) {
      uint16_t index;
      std::memcpy(&index, memory_.data() + 2 * i, 2);
      low = std::min(low, index);
      high = std::max(high, index);
    }
    indexRange_ = {low, high};
    indexRangeKnown_ = true;
  }
  return indexRange_;
}

// ---- Textures ----

tGLTexture::tGLTexture(QOpenGLContext* context, uint32_t width, uint32_t height)
    : context_(context), width_(width), height_(height), texels_(size_t{width} * height, 0) {}

tGLTexture::~tGLTexture() {
  if (name_ != 0 && CurrentIn(context_)) CurrentFunctions()->glDeleteTextures(1, &name_);
}

int32_t tGLTexture::UnlockRect() {
  pending_ = true;
  Bind();
  return 0;
}

bool tGLTexture::Bind() {
  if (!CurrentIn(context_)) return false;
  QOpenGLExtraFunctions* gl = CurrentFunctions();
  if (name_ == 0) gl->glGenTextures(1, &name_);
  gl->glBindTexture(GL_TEXTURE_2D, name_);
  if (pending_) {
    Upload(*gl);
    pending_ = false;
  }
  return true;
}

// One level, tightly packed rows; the caller's unpack alignment is restored.
void tGLTexture::Upload(QOpenGLExtraFunctions& gl) {
  GLint alignment = 4;
  gl.glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  gl.glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width_),
                  static_cast<GLsizei>(height_), 0, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV,
                  texels_.data());
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
