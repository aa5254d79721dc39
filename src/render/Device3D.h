#pragma once
// Our 3D layer: the operations the renderer passes draw with — clear,
// begin/end scene, present, render/texture-stage/sampler states, transforms,
// two point lights, materials, vertex and index buffers, a small texture and
// draw calls for line lists and strips and triangle lists, strips and fans,
// one at a time or many of one stream in one call. The states and
// constants carry the numeric values of the classic fixed-function pipeline, so the passes read
// like a description of what is drawn. A state stays set until it is set again, across passes and
// frames.
//
// Two implementations: tGLDevice (OpenGL 3.3 core, shaders that reproduce the
// fixed-function behaviour the passes rely on) and tRecordingDevice (keeps
// every call and state, for tests and benchmarks without a GPU), implemented
// in GLDevice.cpp and RecordingDevice.cpp; this header has no .cpp of its own.

#include <cstdint>
#include <memory>
#include <span>

#include "Matrix3D.h"
#include "TarvoMath.h"

// ---- Constants ----

enum class tRenderState : uint32_t {
  ZEnable = 7,
  FillMode = 8,
  AlphaTestEnable = 15,
  SrcBlend = 19,
  DestBlend = 20,
  CullMode = 22,
  AlphaRef = 24,
  AlphaFunc = 25,
  AlphaBlendEnable = 27,
  SpecularEnable = 29,
  Lighting = 137,
  Ambient = 139,  // a colour 0xAARRGGBB
  NormalizeNormals = 143,
  AntialiasedLineEnable = 176,
};

enum class tTextureStageState : uint32_t { ColorOp = 1, AlphaOp = 4, AlphaArg1 = 5 };
enum class tSamplerState : uint32_t { AddressU = 1, AddressV = 2, MagFilter = 5, MinFilter = 6 };
enum class tTransformType : uint32_t { View = 2, Projection = 3, World = 256 };
// Lines are one pixel wide, with the vertex colour and every state a triangle has.
enum class tPrimitiveType : uint32_t {
  LineList = 2,
  LineStrip = 3,
  TriangleList = 4,
  TriangleStrip = 5,
  TriangleFan = 6
};

// Values of the states above, numbered as the classic fixed-function pipeline
// numbers them. The OpenGL device's shaders get the same values as #defines
// (GLShaders.cpp), so no number is written twice.
// clang-format off
inline constexpr uint32_t False3D = 0, True3D = 1;
inline constexpr uint32_t FillPoint = 1, FillWireframe = 2, FillSolid = 3;
inline constexpr uint32_t CullNone = 1, CullCW = 2, CullCCW = 3;  // the screen winding dropped
// Compare functions (the alpha test: the pixel's alpha against the reference).
inline constexpr uint32_t CmpNever = 1, CmpLess = 2, CmpEqual = 3, CmpLessEqual = 4,
                          CmpGreater = 5, CmpNotEqual = 6, CmpGreaterEqual = 7, CmpAlways = 8;
// Blend factors (Blend...Dest... are the colour already in the picture).
inline constexpr uint32_t BlendZero = 1, BlendOne = 2,
                          BlendSrcColor = 3, BlendInvSrcColor = 4,
                          BlendSrcAlpha = 5, BlendInvSrcAlpha = 6,
                          BlendDestAlpha = 7, BlendInvDestAlpha = 8,
                          BlendDestColor = 9, BlendInvDestColor = 10,
                          BlendSrcAlphaSat = 11;  // min(source alpha, 1 - destination alpha)
// Texture stage operations.
inline constexpr uint32_t TopDisable = 1, TopSelectArg1 = 2, TopSelectArg2 = 3, TopModulate = 4,
                          TopModulate2X = 5, TopModulate4X = 6, TopAdd = 7;
// Texture stage arguments.
inline constexpr uint32_t TaDiffuse = 0, TaTexture = 2;
// Sampler filters and texture addressing.
inline constexpr uint32_t TexfPoint = 1, TexfLinear = 2, TexfAnisotropic = 3;
inline constexpr uint32_t TaddressWrap = 1, TaddressMirror = 2, TaddressClamp = 3,
                          TaddressBorder = 4, TaddressMirrorOnce = 5;
// Flags of Clear.
inline constexpr uint32_t ClearTarget = 1, ClearZBuffer = 2, ClearStencil = 4;
// clang-format on
inline constexpr uint32_t UsageWriteOnly = 8;
inline constexpr uint32_t PoolDefault = 0, PoolManaged = 1;
inline constexpr uint32_t FormatIndex16 = 101, FormatIndex32 = 102, FormatA4R4G4B4 = 26,
                          FormatA8R8G8B8 = 21;
inline constexpr uint32_t LightPoint = 1;

// The one vertex format: position, normal, diffuse colour, one texture
// coordinate pair (36 bytes).
inline constexpr uint32_t VertexFormat = 0x152;

struct tVertex {
  float X, Y, Z;
  float NX, NY, NZ;
  uint32_t Color;  // 0xAARRGGBB
  float TU, TV;
};
static_assert(sizeof(tVertex) == 36);

struct tColorValue {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const tColorValue&) const = default;
};

struct tLight {
  uint32_t Type = LightPoint;
  tColorValue Diffuse, Specular, Ambient;
  tVector3f Position, Direction;
  float Range = 0, Falloff = 0, Attenuation0 = 0, Attenuation1 = 0, Attenuation2 = 0;
  float Theta = 0, Phi = 0;
  bool operator==(const tLight&) const = default;
};

struct tMaterial {
  tColorValue Diffuse, Ambient, Specular, Emissive;
  float Power = 0;
  bool operator==(const tMaterial&) const = default;
};

// One of the draws of DrawPrimitives: `PrimitiveCount` primitives of `Type`
// from vertex `StartVertex` of the stream on.
struct tDrawRange {
  tPrimitiveType Type;
  uint32_t StartVertex, PrimitiveCount;
  bool operator==(const tDrawRange&) const = default;
};

// ---- Resources ----

// Writable memory of a fixed size; Unlock hands the contents to the device.
class tBuffer3D {
 public:
  virtual ~tBuffer3D() = default;
  virtual uint32_t Size() const = 0;  // bytes
  virtual void* Lock() = 0;           // the whole buffer
  virtual void Unlock() = 0;
};

// A texture of 16-bit A4R4G4B4 or 32-bit A8R8G8B8 texels (0xAARRGGBB, the
// colours of vertices); only level 0 is written.
class tTexture3D {
 public:
  virtual ~tTexture3D() = default;
  virtual uint32_t Width() const = 0;
  virtual uint32_t Height() const = 0;
  virtual uint32_t Format() const = 0;
  // Level 0 of an A4R4G4B4 texture: a pointer to the texels and the row pitch
  // in bytes; nullptr on failure and for the other format.
  virtual uint16_t* LockRect(uint32_t& pitch) = 0;
  // The same for an A8R8G8B8 texture.
  virtual uint32_t* LockRect32(uint32_t& pitch) = 0;
  // 0 on success.
  virtual int32_t UnlockRect() = 0;
};

// ---- The device ----

class tDevice3D {
 public:
  virtual ~tDevice3D() = default;

  virtual void BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void Present() = 0;
  // `flags` of ClearTarget/ClearZBuffer; colour 0xAARRGGBB.
  virtual void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) = 0;

  virtual void SetRenderState(tRenderState state, uint32_t value) = 0;
  virtual void SetTextureStageState(uint32_t stage, tTextureStageState state, uint32_t value) = 0;
  virtual void SetSamplerState(uint32_t sampler, tSamplerState state, uint32_t value) = 0;
  virtual void SetTransform(tTransformType type, const tMatrix& matrix) = 0;
  virtual void SetLight(uint32_t index, const tLight& light) = 0;
  virtual void LightEnable(uint32_t index, bool enable) = 0;
  virtual void SetMaterial(const tMaterial& material) = 0;

  // Nullptr when the device cannot make it.
  virtual std::unique_ptr<tBuffer3D> CreateVertexBuffer(uint32_t bytes, uint32_t usage,
                                                        uint32_t format, uint32_t pool) = 0;
  // `format` FormatIndex16 or FormatIndex32 (indices of 2 or 4 bytes, in
  // machine order); the draws read indices of that size from the buffer.
  virtual std::unique_ptr<tBuffer3D> CreateIndexBuffer(uint32_t bytes, uint32_t usage,
                                                       uint32_t format, uint32_t pool) = 0;
  // `levels` 0 asks for the full chain; only level 0 is used. `format`
  // FormatA4R4G4B4 or FormatA8R8G8B8.
  virtual std::unique_ptr<tTexture3D> CreateTexture(uint32_t width, uint32_t height,
                                                    uint32_t levels, uint32_t usage,
                                                    uint32_t format, uint32_t pool) = 0;

  // The buffers and texture stay owned by the caller and must outlive the draws.
  virtual void SetStreamSource(uint32_t stream, tBuffer3D* buffer, uint32_t offset,
                               uint32_t stride) = 0;
  virtual void SetFVF(uint32_t format) = 0;
  virtual void SetIndices(tBuffer3D* buffer) = 0;
  virtual void SetTexture(uint32_t stage, tTexture3D* texture) = 0;
  virtual void DrawPrimitive(tPrimitiveType type, uint32_t startVertex,
                             uint32_t primitiveCount) = 0;
  // The draws in order, each as DrawPrimitive draws it, with the states,
  // stream and texture set now: the meshes of many objects of a kind in one
  // call. A range outside the stream is left out, as DrawPrimitive leaves it.
  virtual void DrawPrimitives(std::span<const tDrawRange> ranges) = 0;
  virtual void DrawIndexedPrimitive(tPrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                                    uint32_t vertexCount, uint32_t startIndex,
                                    uint32_t primitiveCount) = 0;
};

// Bytes of one index in an index buffer of `format`: 2 or 4, and 0 for a
// format that is no index format (a device makes no index buffer of it).
inline uint32_t IndexSizeOf(uint32_t format) {
  return format == FormatIndex16 ? 2 : format == FormatIndex32 ? 4 : 0;
}

// Vertices a draw of `count` primitives of `type` uses.
inline uint32_t VerticesOfPrimitives(tPrimitiveType type, uint32_t count) {
  switch (type) {
    case tPrimitiveType::LineList:
      return 2 * count;
    case tPrimitiveType::LineStrip:
      return count + 1;
    case tPrimitiveType::TriangleList:
      return 3 * count;
    case tPrimitiveType::TriangleStrip:
    case tPrimitiveType::TriangleFan:
      return count + 2;
  }
  return 0;  // no primitive type: nothing is drawn
}
