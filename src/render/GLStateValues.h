#pragma once
// What the two OpenGL devices (tGLDevice on OpenGL 3.3, tWebGLDevice on
// WebGL2) both turn the 3D layer's values into: primitive modes, blend
// factors, filters, colour channels, the normal matrix. Header only; include
// it after the platform's GL header (Qt's or OpenGL ES 3's), whose GL_*
// names it uses; both give them the same numbers.

#include <array>
#include <cstdint>

#include "Device3D.h"
#include "Matrix3D.h"

inline GLenum PrimitiveMode(tPrimitiveType type) {
  switch (type) {
    case tPrimitiveType::LineList:
      return GL_LINES;
    case tPrimitiveType::LineStrip:
      return GL_LINE_STRIP;
    case tPrimitiveType::TriangleList:
      return GL_TRIANGLES;
    case tPrimitiveType::TriangleStrip:
      return GL_TRIANGLE_STRIP;
    case tPrimitiveType::TriangleFan:
      return GL_TRIANGLE_FAN;
  }
  return 0;  // no primitive type: nothing is drawn
}

// The GL factor of a blend state value; anything else counts as `fallback`.
inline GLenum BlendFactor(uint32_t value, GLenum fallback) {
  switch (value) {
    case BlendZero:
      return GL_ZERO;
    case BlendOne:
      return GL_ONE;
    case BlendSrcColor:
      return GL_SRC_COLOR;
    case BlendInvSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case BlendSrcAlpha:
      return GL_SRC_ALPHA;
    case BlendInvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case BlendDestAlpha:
      return GL_DST_ALPHA;
    case BlendInvDestAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case BlendDestColor:
      return GL_DST_COLOR;
    case BlendInvDestColor:
      return GL_ONE_MINUS_DST_COLOR;
    case BlendSrcAlphaSat:
      return GL_SRC_ALPHA_SATURATE;
    default:
      return fallback;
  }
}

// Mirror-once is taken as mirror; an unknown value wraps. Border addressing
// is `border`: the device's clamp-to-border, or (WebGL2, which has none) the
// edge clamp with the fragment stage's border (TEXTURE_BORDER).
inline GLint TextureAddress(uint32_t value, GLint border) {
  switch (value) {
    case TaddressMirror:
    case TaddressMirrorOnce:
      return GL_MIRRORED_REPEAT;
    case TaddressClamp:
      return GL_CLAMP_TO_EDGE;
    case TaddressBorder:
      return border;
    default:
      return GL_REPEAT;
  }
}

// Point (and none, 0) sample the nearest texel; linear and anisotropic filter.
inline GLint TextureFilter(uint32_t value) { return value >= TexfLinear ? GL_LINEAR : GL_NEAREST; }

// The channels of 0xAARRGGBB as 0..1.
inline std::array<float, 4> Channels(uint32_t argb) {
  auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

// The inverse transpose of the upper 3 x 3 of m, row-major: a normal as a row
// vector becomes n * result and stays perpendicular to its surface under
// non-uniform scaling. It is the cofactor matrix over the determinant; a
// singular m gives its own 3 x 3.
inline std::array<float, 9> NormalMatrix(const tMatrix& matrix) {
  const auto& a = matrix.m;
  const std::array<float, 9> cofactors = {
      a[1][1] * a[2][2] - a[1][2] * a[2][1], a[1][2] * a[2][0] - a[1][0] * a[2][2],
      a[1][0] * a[2][1] - a[1][1] * a[2][0], a[0][2] * a[2][1] - a[0][1] * a[2][2],
      a[0][0] * a[2][2] - a[0][2] * a[2][0], a[0][1] * a[2][0] - a[0][0] * a[2][1],
      a[0][1] * a[1][2] - a[0][2] * a[1][1], a[0][2] * a[1][0] - a[0][0] * a[1][2],
      a[0][0] * a[1][1] - a[0][1] * a[1][0]};
  const float determinant =
      a[0][0] * cofactors[0] + a[0][1] * cofactors[1] + a[0][2] * cofactors[2];
  std::array<float, 9> result{};
  for (int i = 0; i < 9; ++i)
    result[i] = determinant != 0.0f ? cofactors[i] / determinant : a[i / 3][i % 3];
  return result;
}

inline const void* ByteOffset(uint64_t bytes) {
  return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes));
}
