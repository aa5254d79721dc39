/*
 * Keeps vertex, index and texel data in CPU memory and copies it into GL objects when it has
 * changed. Unlocking marks the copy as pending and tries to bind at once; without a suitable
 * current context the mark stays, and the next successful Bind does the upload. GL names are
 * generated in Bind too, so constructing a resource makes no GL call. CurrentIn guards the GL work
 * of both classes, including the deletes in their destructors.
 */
#include "GLResources.h"

#include <QOpenGLExtraFunctions>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Dereferences the current context unchecked, so CurrentIn must have succeeded first.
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

tGLBuffer::tGLBuffer(QOpenGLContext* context, uint32_t bytes, uint32_t indexSize)
    : context_(context), memory_(bytes, 0), indexSize_(indexSize) {}

tGLBuffer::~tGLBuffer() {
  if (name_ != 0 && CurrentIn(context_)) CurrentFunctions()->glDeleteBuffers(1, &name_);
}

void tGLBuffer::Unlock() {
  pending_ = true;
  // The caller may have written new indices, so the cached bounds no longer hold.
  indexRangeKnown_ = false;
  // This target is not part of vertex array state; binding to GL_ELEMENT_ARRAY_BUFFER here would
  // change the index buffer of whichever vertex array is bound.
  Bind(GL_COPY_WRITE_BUFFER);
}

bool tGLBuffer::Bind(GLenum target) {
  if (!CurrentIn(context_)) return false;
  QOpenGLExtraFunctions* gl = CurrentFunctions();
  if (name_ == 0) gl->glGenBuffers(1, &name_);
  gl->glBindBuffer(target, name_);
  if (pending_) {
    // Respecifying the whole store, rather than writing into it, lets draws already issued keep
    // reading the old contents.
    gl->glBufferData(target, static_cast<GLsizeiptr>(memory_.size()), memory_.data(),
                     GL_STREAM_DRAW);
    pending_ = false;
  }
  return true;
}

namespace {

// One index of type T from unaligned memory.
template <typename T>
uint32_t ReadIndex(const uint8_t* at) {
  T index;
  // Copying bytes avoids a misaligned read through a T pointer.
  std::memcpy(&index, at, sizeof(T));
  return index;
}

// The smallest and largest of `count` indices of type T; (max, 0) for none.
template <typename T>
std::pair<uint32_t, uint32_t> IndexBounds(const uint8_t* data, size_t count) {
  // Starting from the opposite extremes lets the first index set both bounds; with no indices low
  // stays above high, which marks an empty range.
  uint32_t low = UINT32_MAX, high = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = ReadIndex<T>(data + i * sizeof(T));
    low = std::min(low, index);
    high = std::max(high, index);
  }
  return {low, high};
}

}  // namespace

uint32_t tGLBuffer::IndexAt(size_t i) const {
  const uint8_t* at = memory_.data() + i * indexSize_;
  return indexSize_ == 4 ? ReadIndex<uint32_t>(at) : ReadIndex<uint16_t>(at);
}

std::pair<uint32_t, uint32_t> tGLBuffer::IndexRange() {
  if (!indexRangeKnown_) {
    // A vertex buffer has index size 0 and counts as empty, which also avoids dividing by zero.
    // Twelve bytes of 2-byte indices give a count of 6.
    const size_t count = indexSize_ == 0 ? 0 : memory_.size() / indexSize_;
    indexRange_ = indexSize_ == 4 ? IndexBounds<uint32_t>(memory_.data(), count)
                                  : IndexBounds<uint16_t>(memory_.data(), count);
    indexRangeKnown_ = true;
  }
  return indexRange_;
}

// ---- Textures ----

tGLTexture::tGLTexture(QOpenGLContext* context, uint32_t width, uint32_t height, uint32_t format)
    : tTexelMemory(width, height, format), context_(context) {}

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
  // With an unpack buffer bound, GL would take the texel pointer below as an offset into that
  // buffer.
  gl.glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  // Rows have no padding: three 16-bit texels take 6 bytes, but an alignment of 4 would make GL
  // step 8 bytes to the next row.
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, Format() == FormatA8R8G8B8 ? 4 : 2);
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (Format() == FormatA8R8G8B8)
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(Width()),
                    static_cast<GLsizei>(Height()), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    Texels32().data());
  else
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(Width()),
                    static_cast<GLsizei>(Height()), 0, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV,
                    Texels().data());
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // Only level 0 exists; limiting the range to it keeps the texture complete even under a
  // mipmapping filter.
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}
