#pragma once
// The OpenGL side of the 3D layer's resources: vertex and index buffers and
// the A4R4G4B4 texture, each a copy in CPU memory plus a GL object that
// receives it. Implemented in GLResources.cpp; tGLDevice (GLDevice.cpp)
// creates them and binds them at its draws.
//
// Contract: a resource belongs to the context current when the device made
// it. Its GL object is made, filled and bound only while that context (or one
// sharing its objects) is current, and deleted with the resource under the
// same condition; otherwise it goes with the context.

#include <QOpenGLContext>
#include <QPointer>
#include <cstdint>
#include <utility>
#include <vector>

#include "Device3D.h"
#include "TexelMemory.h"

class QOpenGLExtraFunctions;

// True when `context` still exists and it, or a context sharing its objects,
// is current: only then may its GL objects be used or deleted.
bool CurrentIn(const QPointer<QOpenGLContext>& context);

// CPU memory of a fixed size and a GL buffer object that receives it on
// Unlock (or, if no suitable context is current then, at the next draw).
// An index buffer knows the size of its indices (2 or 4 bytes); a vertex
// buffer has none (0).
class tGLBuffer final : public tBuffer3D {
 public:
  tGLBuffer(QOpenGLContext* context, uint32_t bytes, uint32_t indexSize = 0);
  ~tGLBuffer() override;
  tGLBuffer(const tGLBuffer&) = delete;
  tGLBuffer& operator=(const tGLBuffer&) = delete;

  uint32_t Size() const override { return static_cast<uint32_t>(memory_.size()); }
  void* Lock() override { return memory_.data(); }
  void Unlock() override;
  // Binds the GL object to `target`, uploading changed contents first; false
  // when no suitable context is current.
  bool Bind(GLenum target);
  const uint8_t* Data() const { return memory_.data(); }
  uint32_t IndexSize() const { return indexSize_; }
  // Index `i` of the buffer (i < Size() / IndexSize()).
  uint32_t IndexAt(size_t i) const;

  // The smallest and largest index anywhere in the buffer, found once per
  // content (a draw checks a whole water grid's indices every frame).
  std::pair<uint32_t, uint32_t> IndexRange();

 private:
  QPointer<QOpenGLContext> context_;
  std::vector<uint8_t> memory_;
  uint32_t indexSize_;
  GLuint name_ = 0;
  bool pending_ = true;
  bool indexRangeKnown_ = false;
  std::pair<uint32_t, uint32_t> indexRange_{};
};

// 16-bit A4R4G4B4 or 32-bit A8R8G8B8 texels in CPU memory (rows of width
// texels, tightly packed) and a GL texture of one level receiving them on
// UnlockRect. The texel layouts (blue in the lowest bits up to alpha in the
// highest) are GL's BGRA with GL_UNSIGNED_SHORT_4_4_4_4_REV and
// GL_UNSIGNED_INT_8_8_8_8_REV, so the memory is uploaded as it is.
class tGLTexture final : public tTexelMemory {
 public:
  tGLTexture(QOpenGLContext* context, uint32_t width, uint32_t height, uint32_t format);
  ~tGLTexture() override;
  tGLTexture(const tGLTexture&) = delete;
  tGLTexture& operator=(const tGLTexture&) = delete;

  int32_t UnlockRect() override;
  // Binds the texture to GL_TEXTURE_2D of the active unit, uploading changed
  // texels first; false when no suitable context is current.
  bool Bind();

 private:
  void Upload(QOpenGLExtraFunctions& gl);

  QPointer<QOpenGLContext> context_;
  GLuint name_ = 0;
  bool pending_ = true;
};
