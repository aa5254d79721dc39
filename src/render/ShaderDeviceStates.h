#pragma once
// What both shader devices of the 3D layer (tGLDevice on OpenGL 3.3,
// tWebGLDevice on WebGL2) keep of the classic fixed-function states until a
// draw applies them: render, texture stage and sampler states, transforms,
// lights, the material, the stream, the indices and the texture, with the
// classic defaults; and the lights packed as the shaders' uniform arrays.
// Implemented in ShaderDeviceStates.cpp.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Device3D.h"
#include "ShaderSources.h"

// The lights as the vertex stage takes them (uLightOn, uLightPosition, ...):
// positions in view space, only point lights on.
// One draw of DrawPrimitives that a device makes: `Count` vertices of `Type`
// from vertex `First` of the stream.
struct tVertexRange {
  tPrimitiveType Type;
  uint32_t First, Count;
};

// The draws of `ranges` a device makes, in order: those of a primitive type,
// with at least one primitive, lying wholly inside the `available` vertices
// of the stream (a range outside it is left out, as DrawPrimitive leaves it).
std::vector<tVertexRange> DrawableRanges(std::span<const tDrawRange> ranges, uint64_t available);

struct tLightUniforms {
  std::array<int32_t, DeviceMaxLights> On{};
  std::array<float, 3 * DeviceMaxLights> Position{}, Diffuse{}, Specular{}, Ambient{};
  std::array<float, 4 * DeviceMaxLights> Factors{};  // range, attenuation 0, 1, 2
};

class tShaderDeviceStates : public tDevice3D {
 public:
  static constexpr uint32_t MaxLights = DeviceMaxLights;

  tShaderDeviceStates();

  void SetRenderState(tRenderState state, uint32_t value) override;
  // Only stage 0 and sampler 0 exist.
  void SetTextureStageState(uint32_t stage, tTextureStageState state, uint32_t value) override;
  void SetSamplerState(uint32_t sampler, tSamplerState state, uint32_t value) override;
  void SetTransform(tTransformType type, const tMatrix& matrix) override;
  void SetLight(uint32_t index, const tLight& light) override;
  void LightEnable(uint32_t index, bool enable) override;
  void SetMaterial(const tMaterial& material) override;
  void SetStreamSource(uint32_t stream, tBuffer3D* buffer, uint32_t offset,
                       uint32_t stride) override;
  // There is one vertex layout (tVertex), so the format carries nothing to keep.
  void SetFVF(uint32_t format) override;
  void SetIndices(tBuffer3D* buffer) override;
  void SetTexture(uint32_t stage, tTexture3D* texture) override;

 protected:
  // Render states are kept by their numeric value; all values in use are below this.
  static constexpr uint32_t RenderStateSlots = 256;

  uint32_t RenderState(tRenderState state) const;
  bool StateOn(tRenderState state) const { return RenderState(state) != False3D; }
  // Vertices of the stream source that lie wholly inside its buffer; 0
  // without a stream or with a stride below a vertex.
  uint64_t StreamVertices() const;
  tLightUniforms PackedLights() const;

  std::array<uint32_t, RenderStateSlots> renderStates_{};
  uint32_t colorOp_ = TopModulate, alphaOp_ = TopSelectArg1, alphaArg1_ = TaTexture;
  uint32_t addressU_ = TaddressWrap, addressV_ = TaddressWrap;
  uint32_t magFilter_ = TexfPoint, minFilter_ = TexfPoint;
  tMatrix world_, view_, projection_;
  std::array<tLight, MaxLights> lights_{};
  std::array<bool, MaxLights> lightOn_{};
  tMaterial material_;

  tBuffer3D* stream_ = nullptr;
  uint32_t streamOffset_ = 0, streamStride_ = 0;  // bytes
  tBuffer3D* indices_ = nullptr;
  tTexture3D* texture_ = nullptr;
};
